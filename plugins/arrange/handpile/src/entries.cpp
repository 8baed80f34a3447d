// Classifies the chosen pictures by keyword: the user drags them into folders named after keywords, and
// OK adds each folder's name to the keywords that the media database holds for its pictures.

#include "variant.h"

#include <interfaces/arrange_plugin.h>
#include <platform/art.h>
#include <property/property_sheet.h>

#include <QCoreApplication>

namespace {

constexpr int32_t kPriority = 140;

} // namespace

namespace handpile {

const arrange::ClassifyVariant kVariant{
    .kind = arrange::ClassifyKind::Keyword,
    .texts =
        {
            .context = "Handpile",
            .title = QT_TRANSLATE_NOOP("Handpile", "By Keyword"),
            .caption = QT_TRANSLATE_NOOP("Handpile", "Organize by Keyword"),
            .hint = QT_TRANSLATE_NOOP("Handpile", "Organize by dragging and dropping into the right-hand window."),
            .createFolder = QT_TRANSLATE_NOOP("Handpile", "Create New Category Folder"),
            .ok = QT_TRANSLATE_NOOP("Handpile", "OK"),
            .cancel = QT_TRANSLATE_NOOP("Handpile", "Cancel"),
            .properties = QT_TRANSLATE_NOOP("Handpile", "Properties"),
            .label = QT_TRANSLATE_NOOP("Handpile", "Keyword"),
            .deleteButton = QT_TRANSLATE_NOOP("Handpile", "DEL"),
            .prompt = QT_TRANSLATE_NOOP("Handpile", "Enter a keyword."),
            .separator = nullptr,
            .noPictures = QT_TRANSLATE_NOOP("Handpile", "There are no images to be processed."),
            .notOnFixedDisk = QT_TRANSLATE_NOOP(
                "Handpile", "You have selected files that do not exist on the HDD. \nThese files can't be registered."),
            .tooManyPictures = QT_TRANSLATE_NOOP(
                "Handpile", "The number of files exceeds the maximum that can be organized at a time. \nSelect %1 "
                            "supported files or less and try to organize them again."),
            .resourcesShort = QT_TRANSLATE_NOOP(
                "Handpile", "Could not read all the images due to insufficient system resources.\nTo read all the "
                            "images, restart the PC and try to perform the organize function again."),
            .readingTitle = QT_TRANSLATE_NOOP("Handpile", "Read images to be processed"),
            .readingText = QT_TRANSLATE_NOOP("Handpile", "Reading(%1/%2)[%3]"),
            .copyingTitle = QT_TRANSLATE_NOOP("Handpile", "Copying images to the category folder"),
            .copyingText = QT_TRANSLATE_NOOP("Handpile", "Copying(%1/%2)[%3]"),
            .markingTitle = QT_TRANSLATE_NOOP("Handpile", "Sorted Images are being check-marked."),
            .markingText = QT_TRANSLATE_NOOP("Handpile", "Checking(%1/%2)[%3]"),
            .registeringTitle = QT_TRANSLATE_NOOP("Handpile", "Register processed images"),
            .registeringText = QT_TRANSLATE_NOOP("Handpile", "Registering(%1/%2)[%3]"),
            .noMoreFolders = QT_TRANSLATE_NOOP("Handpile", "No more category folders can be created."),
            .deleteFolder =
                QT_TRANSLATE_NOOP("Handpile", "Deletes this category folder. \nAre you sure you want to proceed?"),
            .deletePictures = QT_TRANSLATE_NOOP(
                "Handpile", "Deletes images in this category folder. \nAre you sure you want to proceed?"),
            .cannotDelete = QT_TRANSLATE_NOOP("Handpile", "Can't delete."),
            .nameMissing = QT_TRANSLATE_NOOP("Handpile", "Enter a keyword."),
            .forbidden = QT_TRANSLATE_NOOP("Handpile", "The following characters can't be used. "),
            .nameTooLong = QT_TRANSLATE_NOOP("Handpile", "Enter a keyword of 64 bytes or less."),
            .emptyFolder = QT_TRANSLATE_NOOP(
                "Handpile", "There is a category folder containing no images. \nDo you want to continue registration?"),
            .tooManyEntries = QT_TRANSLATE_NOOP("Handpile", "You can register up to 10000 files at a time."),
            .tooManyNames = QT_TRANSLATE_NOOP("Handpile", "You can register up to 1000 keywords per file."),
            .notStored = QT_TRANSLATE_NOOP("Handpile", "%1 images could not be registered in the media database."),
            .noCity = nullptr,
        },
    .maxFolders = 100,
    .propertyMode = kPropertyModeNoKeywordAdding,
    .widerFrenchLabel = false,
};

} // namespace handpile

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
        *title = arrange::Text(handpile::kVariant, handpile::kVariant.texts.title);
    if (icon)
        *icon = platform::ArtIcon(QStringLiteral(":/Handpile/by-keyword.svg"));
    return S_OK;
}

HRESULT OpenWindow(int32_t, QWidget* parent, uint32_t scope)
{
    return arrange::OpenClassifyWindow(handpile::kVariant, parent, scope);
}
