#include "retouchdoc/object_clipboard.h"

#include "retouchdoc/object_archive.h"

#include <platform/archive.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace retouch {

namespace {

QString FormatName()
{
    return QString::fromLatin1(kRetouchClipboardFormat);
}

QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

Rect ObjectsBounds(const std::vector<const CObjComm*>& objects)
{
    Rect bounds;
    for (const CObjComm* object : objects)
        bounds = bounds.united(NormalisedBounds(*object));
    return bounds;
}

QByteArray StoreClipboardObjects(const std::vector<const CObjComm*>& objects)
{
    platform::Archive archive;
    const Rect bounds = ObjectsBounds(objects);
    archive << int32_t(objects.size()) << int32_t(bounds.left) << int32_t(bounds.top) << int32_t(bounds.right)
            << int32_t(bounds.bottom);
    ObjectArchive(archive).WriteList(objects);
    return archive.bytes();
}

bool LoadClipboardObjects(const QByteArray& bytes, CPhotoDoc* owner, ObjectList* objects, Rect* bounds)
{
    platform::Archive archive(bytes);
    // The count ahead of the list may differ from the list's own, which alone says how many objects follow.
    int32_t count = 0;
    Rect stored;
    archive >> count >> stored.left >> stored.top >> stored.right >> stored.bottom;
    if (!archive.ok())
        return false;
    ObjectList read;
    if (!ObjectArchive(archive).ReadList(read, owner) || !archive.ok())
        return false;
    // The group is measured afresh: a copy that did not count lines without area stored bounds beside the page.
    std::vector<const CObjComm*> pointers;
    for (const auto& object : read)
        pointers.push_back(object.get());
    *bounds = ObjectsBounds(pointers);
    for (auto& object : read)
        objects->push_back(std::move(object));
    return true;
}

bool CopyObjects(const std::vector<const CObjComm*>& objects)
{
    QClipboard* clipboard = Clipboard();
    if (objects.empty() || !clipboard)
        return false;
    auto* data = new QMimeData;
    data->setData(FormatName(), StoreClipboardObjects(objects));
    clipboard->setMimeData(data);
    return true;
}

bool ClipboardHoldsObjects()
{
    const QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasFormat(FormatName());
}

bool PasteObjects(CPhotoDoc& document, ObjectList* objects, Rect* bounds, QString* message)
{
    *message = CPhotoDoc::tr("General error.");
    const QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(FormatName()))
        return false;
    ObjectList read;
    if (!LoadClipboardObjects(data->data(FormatName()), &document, &read, bounds) || read.empty())
        return false;
    // The limit counts the objects that really came, whatever the head of the data says.
    if (!document.CanAddObjects(int(read.size()), message))
        return false;
    for (auto& object : read)
        objects->push_back(std::move(object));
    return true;
}

} // namespace retouch
