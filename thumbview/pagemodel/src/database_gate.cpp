#include "database_gate.h"

#include <pagemodel/cubevault.h>
#include <pagemodel/file_system.h>

#include <arcalog/results.h>
#include <cmlib/dib.h>
#include <cmlib/disks.h>
#include <cmlib/profile.h>
#include <platform/folders.h>
#include <tablink/tablink.h>
#include <tablinkex/disk_full.h>
#include <tablinkex/thumbnails.h>

#include <atomic>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

namespace cubevault::gate {

namespace {

constexpr int kDatabaseError = 1383;

/// Guards the count and the operations that change rows of several files.
std::recursive_mutex& GateLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::atomic<int> g_uses = 0;

/// The threads that the first use makes to read the settings and the mount table, and to examine the database, beside
/// its opening. Joined at the last use, or when the next first use makes others; first made after the database's
/// lock, so that they go before that at the end of the process.
struct Helpers
{
    std::jthread reader;
    std::jthread examiner;
};

Helpers& TheHelpers()
{
    static Helpers helpers;
    return helpers;
}

int Answer(HRESULT result)
{
    return FAILED(result) ? kDatabaseError : ERROR_SUCCESS;
}

int MoveLocked(const QString& oldPath, const QString& newPath)
{
    int result = Answer(OvDBWMoveFile(oldPath, newPath));
    const std::optional<std::vector<FindRecord>> entries = ListFolderEntries(newPath);
    if (!entries)
        return result;
    for (const FindRecord& entry : *entries) {
        const QString from = oldPath + u'/' + entry.name;
        const QString to = newPath + u'/' + entry.name;
        int moved = ERROR_SUCCESS;
        if (entry.type == FindRecord::Type::Folder)
            moved = MoveLocked(from, to);
        else if (entry.type != FindRecord::Type::System)
            moved = Answer(OvDBWMoveFile(from, to));
        if (moved != ERROR_SUCCESS)
            result = kDatabaseError;
    }
    return result;
}

} // namespace

bool InUse()
{
    return g_uses.load() > 0;
}

int ReadComment(const QString& path, QString& comment)
{
    comment.clear();
    if (path.isEmpty())
        return ERROR_INVALID_PARAMETER;
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    const HRESULT result = OvDBWReadComment(path, &comment);
    return Answer(result);
}

int WriteComment(const QString& path, const QString& comment)
{
    if (path.isEmpty())
        return ERROR_INVALID_PARAMETER;
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    return Answer(OvDBWUpdateComment(path, comment));
}

int Copy(const QString& source, const QString& destination)
{
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    return Answer(OvDBWCopyFile(source, destination));
}

int Move(const QString& oldPath, const QString& newPath)
{
    const std::lock_guard lock(GateLock());
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    if (oldPath.isEmpty() || newPath.isEmpty())
        return kDatabaseError;
    return MoveLocked(oldPath, newPath);
}

int Delete(const QString& path)
{
    const std::lock_guard lock(GateLock());
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    return Answer(OvDBWDeleteFile(path));
}

int WritePicture(const QString& path, const CCMDIB& thumbnail, QSize fullSize)
{
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    _tagIMAGEDATA record;
    const std::span<const uint8_t> bits = thumbnail.GetBits();
    record.pThumbnail = QByteArray(reinterpret_cast<const char*>(bits.data()), qsizetype(bits.size()));
    record.nThumbnailWidth = thumbnail.GetWidth();
    record.nThumbnailHeight = thumbnail.GetHeight();
    record.nWidth = fullSize.width();
    record.nHeight = fullSize.height();
    record.nBitcount = thumbnail.GetBitCount();
    const HRESULT updated = OvDBWUpdateImage(path, &record);
    if (SUCCEEDED(updated)) {
        tablinkex::TellWhenDiskFull(updated);
        return ERROR_SUCCESS;
    }
    const HRESULT enrolled = updated == E_DISK_FULL ? updated : OvDBWEnrollImage(path, &record);
    tablinkex::TellWhenDiskFull(enrolled);
    return Answer(enrolled);
}

int RefreshThumbnail(const QString& path)
{
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    CCMDIB image;
    return Answer(OvDBWxGetThumbnail(path, &image, nullptr));
}

int ReadThumbnail(const QString& path, QSize size, CCMDIB& image)
{
    if (!InUse())
        return ERROR_INVALID_HANDLE;
    constexpr int32_t kStretchedThumbnail = 16;
    const HRESULT result =
        OvDBWxGetThumbnailEx(path, kStretchedThumbnail, &size, &image, nullptr, nullptr, nullptr, nullptr);
    if (result == kErrorCodecRefused)
        return -1;
    return Answer(result);
}

} // namespace cubevault::gate

using namespace cubevault::gate;

HRESULT CubevaultInitialize()
{
    // While a use goes on, another one only counts, without the lock: every thumbnail is one.
    for (int uses = g_uses.load(); uses > 0;) {
        if (g_uses.compare_exchange_weak(uses, uses + 1))
            return S_OK;
    }
    const std::lock_guard lock(GateLock());
    if (g_uses.load() == 0) {
        // Each thumbnail asks the settings and whether its volume is fixed: one thread reads the settings and the
        // mount table while the database opens and the caller goes on, so that the first pictures do not wait for
        // them. Another examines the database, once open, that the first opening in the process leaves to be
        // examined. They are made before the codecs begin to load: a thread that is made while another loads a library
        // waits for all of that.
        Helpers helpers;
        std::promise<bool> opening;
        try {
            helpers.reader = std::jthread([] {
                IsThumbnailCacheEnabled();
                OvDBWxReadSettings();
                CMTLIsFixedDrive(platform::DataFolder());
            });
            helpers.examiner = std::jthread([opened = opening.get_future()]() mutable {
                if (opened.get())
                    OvDBWExamineDatabase();
            });
        } catch (const std::system_error&) {
        }
        // The pictures that follow need the codecs: they load while the database opens.
        CCMDIB::LoadCodecsAhead();
        // The database stays open from the first use to the last.
        const HRESULT opened = OvDBWInitDatabase();
        opening.set_value(SUCCEEDED(opened));
        TheHelpers() = std::move(helpers);
        if (FAILED(opened))
            return opened;
    }
    ++g_uses;
    return S_OK;
}

HRESULT CubevaultFinalize()
{
    // A use that others outlast only ends itself; the last one takes the lock to close the database.
    for (int uses = g_uses.load(); uses > 1;) {
        if (g_uses.compare_exchange_weak(uses, uses - 1))
            return S_OK;
    }
    const std::lock_guard lock(GateLock());
    if (g_uses.load() < 1) {
        g_uses = 0;
        return S_OK;
    }
    if (--g_uses == 0) {
        TheHelpers() = {};
        OvDBWExitDatabase(kEndOneUse);
    }
    return S_OK;
}

void CubevaultReleaseMemory()
{
    OvDBWReleaseMemory();
}

HRESULT CubevaultUpdate(const QString& source, const QString& destination)
{
    const std::lock_guard lock(GateLock());
    if (source.isEmpty() || destination.isEmpty() || !CMTLIsFixedDrive(destination))
        return E_INVALIDARG;
    if (FAILED(CubevaultInitialize()))
        return E_FAIL;
    int result = ERROR_SUCCESS;
    if (source != destination)
        result = IsValidPath(source) ? Copy(source, destination) : Move(source, destination);
    else
        result = RefreshThumbnail(source);
    CubevaultFinalize();
    return result == ERROR_SUCCESS ? S_OK : E_FAIL;
}
