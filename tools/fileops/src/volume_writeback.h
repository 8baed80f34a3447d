#pragma once

#include "transfer.h"

#include <platform/file_descriptor.h>
#include <platform/native_path.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace fileops {

/// Puts what a transfer writes onto a removable volume on it while the transfer goes on, so that the flush that ends
/// the transfer has little left to wait for. Each new file that has its name is handed over still open; a thread of
/// its own starts writing it to the medium, now and then waits for the medium to keep what it has, and closes it.
///
/// `finish` flushes the whole volume, so that everything written onto it is on it, whatever the thread did. The
/// volume is opened when the object is made: a failure to write anything back from then on is reported by `finish`.
/// `take` and `finish` are called on the transferring thread.
class VolumeWriteback
{
public:
    explicit VolumeWriteback(const platform::NativePath& folder);
    /// Lets the thread end its work first.
    ~VolumeWriteback();
    Q_DISABLE_COPY_MOVE(VolumeWriteback)

    /// Takes a new file that has its final name, and its length.
    void take(platform::FileDescriptor file, int64_t bytes);

    /// Waits until everything written onto the volume, the files taken among it, is on it.
    TransferResult finish();

private:
    struct Written
    {
        int descriptor;
        int64_t bytes;
    };

    /// Gives the thread what was gathered. At the end a few files are not worth starting it for.
    void handOver(bool atEnd = false);
    void work();
    void stop();

    const platform::NativePath m_folder;
    const platform::FileDescriptor m_volume;
    /// What the transferring thread has gathered for the next hand-over.
    std::vector<Written> m_gathered;

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Written> m_waiting;
    /// The files that the thread has been given and not yet closed.
    size_t m_held = 0;
    bool m_ending = false;
    /// The first failure that the thread met, as an errno value.
    int m_failure = 0;
    std::thread m_thread;
};

} // namespace fileops
