#include "volume_writeback.h"

#include <platform/files.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace fileops {
namespace {

using platform::FileDescriptor;
using platform::NativePath;

/// Files are handed to the thread a few at a time, so that the transfer seldom has to wake it.
constexpr size_t kHandOverFiles = 16;
/// The most files that the thread holds open. When it falls behind, the transfer closes its files itself: the flush
/// at the end still puts them on the medium.
constexpr size_t kMostHeldFiles = 128;
/// After this many files or bytes the thread waits for the medium to keep what it was sent, so that its cache does
/// not fill up until the end.
constexpr int kFilesBetweenKeeps = 1024;
constexpr int64_t kBytesBetweenKeeps = int64_t(256) << 20;

/// Whether a failure only says that the volume cannot do what was asked.
bool NotSupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ESPIPE || error == EROFS;
}

} // namespace

VolumeWriteback::VolumeWriteback(const NativePath& folder)
    : m_folder(folder), m_volume(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    m_gathered.reserve(kHandOverFiles);
}

VolumeWriteback::~VolumeWriteback()
{
    stop();
    for (const Written& written : m_gathered)
        ::close(written.descriptor);
}

void VolumeWriteback::take(FileDescriptor file, int64_t bytes)
{
    m_gathered.push_back({file.release(), bytes});
    if (m_gathered.size() >= kHandOverFiles)
        handOver();
}

void VolumeWriteback::handOver(bool atEnd)
{
    if (m_gathered.empty())
        return;
    bool taken = false;
    if (!atEnd || m_thread.joinable()) {
        const std::lock_guard lock(m_lock);
        if (m_held + m_gathered.size() <= kMostHeldFiles) {
            m_waiting.insert(m_waiting.end(), m_gathered.begin(), m_gathered.end());
            m_held += m_gathered.size();
            taken = true;
        }
    }
    if (taken) {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { work(); });
        m_changed.notify_one();
    } else {
        for (const Written& written : m_gathered)
            ::close(written.descriptor);
    }
    m_gathered.clear();
}

void VolumeWriteback::work()
{
    int filesSinceKeep = 0;
    int64_t bytesSinceKeep = 0;
    std::vector<Written> batch;
    std::unique_lock lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_ending; });
        if (m_waiting.empty())
            return;
        batch.swap(m_waiting);
        lock.unlock();
        int failure = 0;
        for (const Written& written : batch) {
            // Only starts the writing: the medium takes it while the transfer goes on.
            if (::sync_file_range(written.descriptor, 0, 0, SYNC_FILE_RANGE_WRITE) != 0 && !NotSupported(errno))
                failure = errno;
            ++filesSinceKeep;
            bytesSinceKeep += written.bytes;
            if (filesSinceKeep >= kFilesBetweenKeeps || bytesSinceKeep >= kBytesBetweenKeeps) {
                // Waiting for one file makes the medium keep all that reached it before.
                if (::fdatasync(written.descriptor) != 0 && !NotSupported(errno))
                    failure = errno;
                filesSinceKeep = 0;
                bytesSinceKeep = 0;
            }
            ::close(written.descriptor);
        }
        lock.lock();
        if (failure != 0 && m_failure == 0)
            m_failure = failure;
        m_held -= batch.size();
        batch.clear();
    }
}

void VolumeWriteback::stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

TransferResult VolumeWriteback::finish()
{
    handOver(true);
    stop();
    const TransferResult flushed = FlushVolumeOf(m_folder, m_volume.get());
    const std::lock_guard lock(m_lock);
    if (flushed.outcome == Outcome::Done && m_failure != 0)
        return TransferResult::fromErrno(m_failure);
    return flushed;
}

} // namespace fileops
