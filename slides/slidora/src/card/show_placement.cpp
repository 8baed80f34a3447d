#include "show_placement.h"

#include "autoplay_file.h"

#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>

#include <sys/stat.h>

namespace slidora {
namespace {

/// The folders as the auto-play file's lines hold them, in capitals.
const QByteArray kSlideKey = QByteArray(kSlideFolder).toUpper();
const QByteArray kWorkKey = QByteArray(kSlideWorkFolder).toUpper();

QString SlideFolderOf(const QString& card)
{
    return ResolveOnCard(card, QLatin1String(kSlideFolder));
}

QString WorkFolderOf(const QString& card)
{
    return ResolveOnCard(card, QLatin1String(kSlideWorkFolder));
}

/// The space that the JPEG files of `folder` take on a volume of blocks of `block` bytes.
int64_t SpaceOf(const QString& folder, int64_t block)
{
    int64_t space = 0;
    for (const QString& name : JpegFiles(folder))
        space += (QFileInfo(folder + u'/' + name).size() + block - 1) / block * block;
    return space;
}

/// Whether the copies of the work folder fit on the card once the slide folder's pictures are gone, with room for the
/// second auto-play file beside the first. Checked before the new show takes its place, so that a card too small
/// for both keeps the earlier show.
bool HasRoomForCopies(const QString& card, const QByteArray& list)
{
    QStorageInfo volume(card);
    if (!volume.isValid())
        return true;
    const int64_t block = std::max<int64_t>(volume.blockSize(), 512);
    const int64_t listSpace = (list.size() + block - 1) / block * block;
    return SpaceOf(WorkFolderOf(card), block) + listSpace <=
           volume.bytesAvailable() + SpaceOf(SlideFolderOf(card), block);
}

/// Removes the slide folder's pictures that `list` does not name.
HRESULT RemoveUnlisted(const QString& card, const QByteArray& list)
{
    QByteArray text = list;
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    QSet<QString> listed;
    const QString folder = QString::fromLatin1(kSlideFolder).chopped(1).toUpper();
    for (const AutoPlayEntry& entry : ReadAutoPlayJobs(buffer)) {
        const QFileInfo picture(entry.cardPath);
        if (picture.path().toUpper() == folder)
            listed.insert(picture.fileName().toUpper());
    }
    const QString slides = SlideFolderOf(card);
    for (const QString& name : JpegFiles(slides))
        if (!listed.contains(name.toUpper()) && !QFile::remove(slides + u'/' + name))
            return platform::ResultFromErrno(errno != 0 ? errno : EACCES);
    return S_OK;
}

/// The part of a placing that follows once the auto-play file `file` lists the work folder's pictures: they are
/// copied into the slide folder, and `list` then names them there.
HRESULT CompletePlacing(const QString& card, const QString& file, const QByteArray& list)
{
    const QString slides = SlideFolderOf(card);
    const QString work = WorkFolderOf(card);
    if (const HRESULT removed = DeleteJpegFiles(slides); FAILED(removed))
        return removed;
    for (const QString& name : JpegFiles(work))
        if (const HRESULT copied = platform::CopyWholeFile(work + u'/' + name, slides + u'/' + name); FAILED(copied))
            return copied;
    if (const HRESULT written = platform::WriteWholeFile(file, list); FAILED(written))
        return written;
    ClearWorkFolder(card);
    return S_OK;
}

} // namespace

QStringList JpegFiles(const QString& folder)
{
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            files.append(name);
    return files;
}

HRESULT DeleteJpegFiles(const QString& folder)
{
    for (const QString& name : JpegFiles(folder))
        if (!QFile::remove(folder + u'/' + name)) {
            const int error = errno;
            return error != 0 ? platform::ResultFromErrno(error) : E_ACCESSDENIED;
        }
    return S_OK;
}

HRESULT MakeWorkFolder(const QString& card, QString* folder)
{
    const QString path = WorkFolderOf(card);
    *folder = path + u'/';
    if (QFileInfo(path).isDir())
        return S_OK;
    QDir().mkpath(QFileInfo(path).path());
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST)
        return platform::ResultFromErrno(errno);
    return S_OK;
}

void ClearWorkFolder(const QString& card)
{
    const QString folder = WorkFolderOf(card);
    if (QFileInfo(folder).isDir())
        platform::RemoveTree(folder);
}

HRESULT PlaceShow(const QString& card, const QString& autoPlayName, const QByteArray& list)
{
    const QString file = ResolveOnCard(card, QLatin1String(kMiscFolder) + autoPlayName);
    if (QFileInfo::exists(file))
        if (const HRESULT copied = platform::CopyWholeFile(file, QFileInfo(file).path() + u'/' +
                                                                     AutoPlayBackupName(QFileInfo(file).fileName()));
            FAILED(copied))
            return copied;
    if (JpegFiles(WorkFolderOf(card)).isEmpty()) {
        if (const HRESULT written = platform::WriteWholeFile(file, list); FAILED(written))
            return written;
        ClearWorkFolder(card);
        return RemoveUnlisted(card, list);
    }
    if (!HasRoomForCopies(card, list))
        return E_DISK_FULL;
    if (const HRESULT written = platform::WriteWholeFile(file, QByteArray(list).replace(kSlideKey, kWorkKey));
        FAILED(written))
        return written;
    return CompletePlacing(card, file, list);
}

HRESULT FinishPlacing(const QString& card)
{
    if (!QFileInfo(WorkFolderOf(card)).isDir())
        return S_OK;
    // Either name may have been written, whichever the program was set to when it was cut short.
    for (const int nameType : {0, 1}) {
        const QString file = ResolveOnCard(card, QLatin1String(kMiscFolder) + AutoPlayName(nameType));
        QByteArray list;
        if (SUCCEEDED(platform::ReadWholeFile(file, list)) && list.contains(kWorkKey))
            return CompletePlacing(card, file, list.replace(kWorkKey, kSlideKey));
    }
    ClearWorkFolder(card);
    return S_OK;
}

} // namespace slidora
