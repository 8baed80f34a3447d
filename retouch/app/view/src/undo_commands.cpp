#include <retouchview/undo_commands.h>

#include <retouchview/photo_view.h>

#include <retouchdoc/object_archive.h>

#include <platform/archive.h>
#include <platform/files.h>
#include <platform/folders.h>

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <optional>

namespace retouch {

namespace {

/// A snapshot of a frame's photo: its path, width, height, the size of its pixels and the pixels, rows padded to 4
/// bytes. A frame without a photo stores 0, 0, 0 and no pixels. Then a byte 1 and the frame's objects when the
/// frame is the whole page, whose objects move and scale with the page when it takes the photo's size; else 0.
QByteArray StorePhoto(const PHOTOFRAME& frame, bool withObjects)
{
    platform::Archive archive;
    archive << frame.photoPath;
    const basisel::CDib24* photo = frame.photo && !frame.photo->IsEmpty() ? frame.photo.get() : nullptr;
    archive << int32_t(photo ? photo->GetWidth() : 0) << int32_t(photo ? photo->GetHeight() : 0)
            << uint32_t(photo ? photo->GetBitsLen() : 0);
    if (photo)
        archive.write(QByteArrayView(reinterpret_cast<const char*>(photo->GetDibBits()), photo->GetBitsLen()));
    archive << uint8_t(withObjects ? 1 : 0);
    if (withObjects) {
        std::vector<const CObjComm*> objects;
        for (const auto& object : frame.objects)
            objects.push_back(object.get());
        ObjectArchive(archive).WriteList(objects);
    }
    return archive.bytes();
}

/// Reads a snapshot back with the care of a file from outside; false for anything that does not add up.
bool LoadPhoto(const QByteArray& bytes, CPhotoDoc* owner, QString* path, std::unique_ptr<basisel::CDib24>* photo,
               std::optional<ObjectList>* objects)
{
    platform::Archive archive(bytes);
    int32_t width = 0;
    int32_t height = 0;
    uint32_t size = 0;
    archive >> *path >> width >> height >> size;
    if (!archive.ok() || width < 0 || height < 0)
        return false;
    photo->reset();
    if (width != 0 || height != 0 || size != 0) {
        if (width == 0 || height == 0 || int64_t{size} != int64_t{basisel::CDib24::CalcWidthBytes(width)} * height ||
            archive.remaining() < qsizetype(size))
            return false;
        auto image = std::make_unique<basisel::CDib24>();
        const QByteArrayView pixels = archive.read(size);
        if (!image->Create(QSize(width, height), reinterpret_cast<const uint8_t*>(pixels.data())))
            return false;
        *photo = std::move(image);
    }
    uint8_t withObjects = 0;
    archive >> withObjects;
    objects->reset();
    if (withObjects == 1) {
        ObjectList read;
        if (!ObjectArchive(archive).ReadList(read, owner))
            return false;
        *objects = std::move(read);
    } else if (withObjects != 0) {
        return false;
    }
    return archive.ok() && archive.remaining() == 0;
}

/// A new file that only the user may read, holding `bytes`; empty when it cannot be written whole.
QString WriteSnapshot(const QByteArray& bytes)
{
    // Without the program's own folder the snapshot stays in memory, never in a folder that others share.
    const QString folder = platform::PrivateTempFolder();
    if (folder.isEmpty())
        return {};
    QTemporaryFile file(folder + QStringLiteral("/qrtXXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const QString path = file.fileName();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.close();
        QFile::remove(path);
        return {};
    }
    return path;
}

} // namespace

CUndoCmd::CUndoCmd(CPhotoDoc* document, CPhotoView* view) : m_document(document), m_view(view) {}

std::unique_ptr<CUndoCmd> CUndoCmd::Execute()
{
    m_document->SetModifiedFlag(true);
    return nullptr;
}

CUndoPhotoCmd::CUndoPhotoCmd(CPhotoDoc* document, CPhotoView* view, int frame) : CUndoCmd(document, view)
{
    if (frame < 0 || frame >= document->FrameCount())
        return;
    m_frame = frame;
    m_frameRect = document->GetFrameRect(frame);
    m_title = document->GetTitle();
    m_pathName = document->GetPathName();
    const QByteArray snapshot = StorePhoto(document->Frame(frame), document->FrameCount() == 1);
    m_file = WriteSnapshot(snapshot);
    // Without a file the step still can be undone.
    if (m_file.isEmpty())
        m_memory = snapshot;
}

CUndoPhotoCmd::~CUndoPhotoCmd()
{
    Reset();
}

void CUndoPhotoCmd::Reset()
{
    if (!m_file.isEmpty())
        QFile::remove(m_file);
    m_file.clear();
    m_memory.clear();
    m_frame = -1;
}

std::unique_ptr<CUndoCmd> CUndoPhotoCmd::Execute()
{
    if (!IsRecorded() || m_frame < 0 || m_frame >= m_document->FrameCount())
        return nullptr;
    QByteArray snapshot = m_memory;
    if (!m_file.isEmpty() && FAILED(platform::ReadWholeFile(m_file, snapshot)))
        return nullptr;
    QString path;
    std::unique_ptr<basisel::CDib24> photo;
    std::optional<ObjectList> objects;
    if (!LoadPhoto(snapshot, m_document, &path, &photo, &objects))
        return nullptr;
    const bool wasUndo = m_undo;
    auto inverse = std::make_unique<CUndoPhotoCmd>(m_document, m_view, m_frame);
    CUndoCmd::Execute();
    m_document->SetPhoto(m_frame, path, std::move(photo));
    bool ok = true;
    if (m_document->FrameCount() == 1) {
        // The page takes the photo's size again.
        ok = m_document->Relayout({0, 0}, {m_document->GetFrameRect(0)}, {m_document->GetFrameShape(0)}, 1);
        // The objects come back as they were, not scaled there and back.
        if (ok && objects) {
            if (m_view)
                m_view->DeselectAll();
            m_document->m_frames[0].objects = std::move(*objects);
        }
    }
    if (m_view) {
        m_view->UpdateAllViews();
        emit m_view->PhotoPlaced(m_frame);
    }
    if (!ok)
        return nullptr;
    Reverse(*inverse, wasUndo);
    m_document->SetPathName(m_pathName);
    m_document->SetTitle(m_title);
    return inverse;
}

CUndoOrderCmd::CUndoOrderCmd(CPhotoDoc* document, CPhotoView* view, int frame, const CObjComm* object,
                             std::vector<const CObjComm*> order)
    : CUndoCmd(document, view)
{
    if (!view || frame != view->CurrentFrame() || frame < 0 || frame >= document->FrameCount())
        return;
    m_frame = frame;
    m_frameRect = document->GetFrameRect(frame);
    m_object = object;
    m_order = std::move(order);
}

bool CUndoOrderCmd::IsValid() const
{
    if (m_frame < 0 || m_frame >= m_document->FrameCount() || m_frame != m_view->CurrentFrame() ||
        m_document->GetFrameRect(m_frame) != m_frameRect || m_order.empty())
        return false;
    const ObjectList& objects = m_document->Frame(m_frame).objects;
    const auto holds = [&](const CObjComm* wanted) {
        return std::any_of(objects.begin(), objects.end(), [&](const auto& object) { return object.get() == wanted; });
    };
    return objects.size() == m_order.size() && holds(m_object) && std::all_of(m_order.begin(), m_order.end(), holds);
}

std::unique_ptr<CUndoCmd> CUndoOrderCmd::Execute()
{
    if (!IsValid())
        return nullptr;
    const bool wasUndo = m_undo;
    CUndoCmd::Execute();
    ObjectList& objects = m_document->m_frames[size_t(m_frame)].objects;
    std::vector<const CObjComm*> present;
    for (const auto& object : objects)
        present.push_back(object.get());
    auto inverse = std::make_unique<CUndoOrderCmd>(m_document, m_view, m_frame, m_object, present);
    // Each recorded object is in the list once: sort the list by its place in the record.
    std::stable_sort(objects.begin(), objects.end(), [&](const auto& a, const auto& b) {
        return std::find(m_order.begin(), m_order.end(), a.get()) < std::find(m_order.begin(), m_order.end(), b.get());
    });
    m_view->DeselectAll();
    for (const auto& object : objects) {
        m_view->InvalidateObject(object.get());
        if (object.get() == m_object)
            m_view->Select(object.get());
    }
    Reverse(*inverse, wasUndo);
    return inverse;
}

namespace {

bool FrameHolds(const CPhotoDoc* document, int frame, const CObjComm* wanted)
{
    const ObjectList& objects = document->Frame(frame).objects;
    return std::any_of(objects.begin(), objects.end(), [&](const auto& object) { return object.get() == wanted; });
}

/// Each object's own record, one after another.
QByteArray StoreObjects(const std::vector<CObjComm*>& objects)
{
    platform::Archive archive;
    for (CObjComm* object : objects)
        object->Serialize(archive);
    return archive.bytes();
}

/// Loads the records into `objects`; false, with every object as it was, when the bytes do not hold exactly one
/// sound record for each.
bool LoadObjects(const QByteArray& bytes, const std::vector<CObjComm*>& objects)
{
    {
        // A trial on copies first, so that a damaged snapshot changes nothing.
        platform::Archive trial(bytes);
        for (const CObjComm* object : objects) {
            std::unique_ptr<CObjComm> copy = object->Clone();
            copy->Serialize(trial);
            if (!trial.ok() || !ObjectArchive::AcceptLoaded(*copy))
                return false;
        }
        if (trial.remaining() != 0)
            return false;
    }
    platform::Archive archive(bytes);
    for (CObjComm* object : objects) {
        object->Serialize(archive);
        ObjectArchive::AcceptLoaded(*object);
    }
    return true;
}

} // namespace

CUndoModifyCmd::CUndoModifyCmd(CPhotoDoc* document, CPhotoView* view, int frame, CObjComm* object)
    : CUndoModifyCmd(document, view, frame, std::vector<CObjComm*>{object})
{}

CUndoModifyCmd::CUndoModifyCmd(CPhotoDoc* document, CPhotoView* view, int frame, std::vector<CObjComm*> objects)
    : CUndoCmd(document, view)
{
    if (!view || frame != view->CurrentFrame() || frame < 0 || frame >= document->FrameCount() || objects.empty())
        return;
    for (const CObjComm* object : objects) {
        if (!object || !FrameHolds(document, frame, object))
            return;
    }
    m_frame = frame;
    m_frameRect = document->GetFrameRect(frame);
    m_objects = std::move(objects);
    const QByteArray snapshot = StoreObjects(m_objects);
    m_file = WriteSnapshot(snapshot);
    // Without a file the step still can be undone.
    if (m_file.isEmpty())
        m_memory = snapshot;
}

CUndoModifyCmd::~CUndoModifyCmd()
{
    Reset();
}

void CUndoModifyCmd::Reset()
{
    if (!m_file.isEmpty())
        QFile::remove(m_file);
    m_file.clear();
    m_memory.clear();
    m_objects.clear();
    m_frame = -1;
}

bool CUndoModifyCmd::IsValid() const
{
    if (!IsRecorded() || m_frame < 0 || m_frame >= m_document->FrameCount() || m_frame != m_view->CurrentFrame() ||
        m_document->GetFrameRect(m_frame) != m_frameRect)
        return false;
    return std::all_of(m_objects.begin(), m_objects.end(),
                       [&](const CObjComm* object) { return FrameHolds(m_document, m_frame, object); });
}

std::unique_ptr<CUndoCmd> CUndoModifyCmd::Execute()
{
    if (!IsValid())
        return nullptr;
    QByteArray snapshot = m_memory;
    if (!m_file.isEmpty() && FAILED(platform::ReadWholeFile(m_file, snapshot)))
        return nullptr;
    const bool wasUndo = m_undo;
    auto inverse = std::make_unique<CUndoModifyCmd>(m_document, m_view, m_frame, m_objects);
    for (const CObjComm* object : m_objects)
        m_view->InvalidateObject(object);
    if (!LoadObjects(snapshot, m_objects))
        return nullptr;
    CUndoCmd::Execute();
    m_view->DeselectAll();
    for (CObjComm* object : m_objects) {
        m_view->InvalidateObject(object);
        m_view->Select(object);
    }
    Reverse(*inverse, wasUndo);
    return inverse;
}

} // namespace retouch
