// Classifies the chosen pictures by the persons on them: the user drags them into folders named after persons, and
// OK adds each folder's name to the person names that the media database holds for its pictures.

#include "variant.h"

#include <interfaces/arrange_plugin.h>
#include <platform/art.h>
#include <property/property_sheet.h>

#include <QCoreApplication>

namespace {

constexpr int32_t kPriority = 150;

} // namespace

namespace peoplepile {

const arrange::ClassifyVariant kVariant{
    .kind = arrange::ClassifyKind::Person,
    .texts =
        {
            .context = "Peoplepile",
            .title = QT_TRANSLATE_NOOP("Peoplepile", "By Person Name"),
            .caption = QT_TRANSLATE_NOOP("Peoplepile", "Organize by Person Name"),
            .hint = QT_TRANSLATE_NOOP("Peoplepile", "Organize by dragging and dropping into the right-hand window."),
            .createFolder = QT_TRANSLATE_NOOP("Peoplepile", "Create New Category Folder"),
            .ok = QT_TRANSLATE_NOOP("Peoplepile", "OK"),
            .cancel = QT_TRANSLATE_NOOP("Peoplepile", "Cancel"),
            .properties = QT_TRANSLATE_NOOP("Peoplepile", "Properties"),
            .label = QT_TRANSLATE_NOOP("Peoplepile", "Person Name"),
            .deleteButton = QT_TRANSLATE_NOOP("Peoplepile", "DEL"),
            .prompt = QT_TRANSLATE_NOOP("Peoplepile", "Enter a person's name."),
            .separator = "------------------------------",
            .noPictures = QT_TRANSLATE_NOOP("Peoplepile", "There are no images to be processed."),
            .notOnFixedDisk = QT_TRANSLATE_NOOP(
                "Peoplepile",
                "You have selected files that do not exist on the HDD. \nThese files can't be registered."),
            .tooManyPictures = QT_TRANSLATE_NOOP(
                "Peoplepile", "The number of files exceeds the maximum that can be organized at a time. \nSelect %1 "
                              "supported files or less and try to organize them again."),
            .resourcesShort = QT_TRANSLATE_NOOP(
                "Peoplepile", "Could not read all the images due to insufficient system resources.\nTo read all the "
                              "images, restart the PC and try to perform the organize function again."),
            .readingTitle = QT_TRANSLATE_NOOP("Peoplepile", "Read images to be processed"),
            .readingText = QT_TRANSLATE_NOOP("Peoplepile", "Reading(%1/%2)[%3]"),
            .copyingTitle = QT_TRANSLATE_NOOP("Peoplepile", "Copying images to the category folder"),
            .copyingText = QT_TRANSLATE_NOOP("Peoplepile", "Copying(%1/%2)[%3]"),
            .markingTitle = QT_TRANSLATE_NOOP("Peoplepile", "Sorted Images are being check-marked."),
            .markingText = QT_TRANSLATE_NOOP("Peoplepile", "Checking(%1/%2)[%3]"),
            .registeringTitle = QT_TRANSLATE_NOOP("Peoplepile", "Register processed images"),
            .registeringText = QT_TRANSLATE_NOOP("Peoplepile", "Registering(%1/%2)[%3]"),
            .noMoreFolders = QT_TRANSLATE_NOOP("Peoplepile", "No more category folders can be created."),
            .deleteFolder =
                QT_TRANSLATE_NOOP("Peoplepile", "Deletes this category folder. \nAre you sure you want to proceed?"),
            .deletePictures = QT_TRANSLATE_NOOP(
                "Peoplepile", "Deletes images in this category folder. \nAre you sure you want to proceed?"),
            .cannotDelete = QT_TRANSLATE_NOOP("Peoplepile", "Can't delete."),
            .nameMissing = QT_TRANSLATE_NOOP("Peoplepile", "Enter a person's name."),
            .forbidden = QT_TRANSLATE_NOOP("Peoplepile", "The following characters can't be used. "),
            .nameTooLong = QT_TRANSLATE_NOOP("Peoplepile", "Enter 64 bytes or less for a person's name."),
            .emptyFolder = QT_TRANSLATE_NOOP(
                "Peoplepile",
                "There is a category folder containing no images. \nDo you want to continue registration?"),
            .tooManyEntries = QT_TRANSLATE_NOOP("Peoplepile", "You can register up to 10000 files at a time."),
            .tooManyNames = QT_TRANSLATE_NOOP("Peoplepile", "You can register up to 1000 person's names per file."),
            .notStored = QT_TRANSLATE_NOOP("Peoplepile", "%1 images could not be registered in the media database."),
            .noCity = nullptr,
        },
    .maxFolders = 100,
    .propertyMode = kPropertyModeNoPersonAdding,
    .widerFrenchLabel = true,
};

} // namespace peoplepile

HRESULT GetPriority(int32_t* priority)
{
    if (!priority)
        return E_INVALIDARG;
    *priority = kPriority;
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    if (title)
        *title = arrange::Text(peoplepile::kVariant, peoplepile::kVariant.texts.title);
    if (icon)
        *icon = platform::ArtIcon(QStringLiteral(":/Peoplepile/by-person.svg"));
    return S_OK;
}

HRESULT OpenWindow(int32_t, QWidget* parent, uint32_t scope)
{
    return arrange::OpenClassifyWindow(peoplepile::kVariant, parent, scope);
}
