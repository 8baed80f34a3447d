#pragma once

#include <controller/view_host.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace trevant {

/// Shows the view's progress and counts in the host's status bar. Any thread may call: on the thread that made the
/// notifier the host is told at once; an update from any other thread waits until that thread calls `Collect`, so
/// a worker never waits. Of the progresses that wait one after another only the last is kept, as each would be drawn
/// only to be drawn over at once.
class COvStatusNotifier
{
public:
    explicit COvStatusNotifier(IViewHost* host);

    /// 0 to 99 shows a progress; 100 and -1 end it.
    void SetProgress(int percent);
    /// The number of files, in the file-count part.
    void ShowCount(int files);
    /// The number of selected files, in the selection part.
    void ShowText(int selected);

    bool IsProgressShown() const { return m_progress >= 0; }

    /// The running count of files shown while a folder is read, shared by every counter.
    std::atomic<int> fileCounter = 0;
    /// Adds one to the running count and shows it, at most once a second.
    void Tick();
    /// Shows what other threads asked for since the last call. For the thread that made the notifier.
    void Collect();

private:
    using Call = std::function<void(IViewHost&)>;
    void Deliver(Call call, bool progress = false);

    IViewHost* m_host;
    std::thread::id m_owner;
    std::atomic<int> m_progress = -1;
    std::atomic<int64_t> m_lastTick = 0;
    /// Updates from other threads, waiting for the thread that made the notifier.
    std::mutex m_pendingMutex;
    std::vector<Call> m_pending;
    /// The last of `m_pending` is a progress.
    bool m_progressLast = false;
};

/// Shows the running file count when it ends, and ends the progress.
class CFileCountDisplayer
{
public:
    explicit CFileCountDisplayer(COvStatusNotifier* status) : m_status(status) {}
    ~CFileCountDisplayer();
    CFileCountDisplayer(const CFileCountDisplayer&) = delete;
    CFileCountDisplayer& operator=(const CFileCountDisplayer&) = delete;

private:
    COvStatusNotifier* m_status;
};

} // namespace trevant
