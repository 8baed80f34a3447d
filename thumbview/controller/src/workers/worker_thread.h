#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace trevant {

/// The base of the view's workers: one thread at a time that runs `Run`, which polls `StopRequested` between items.
/// `Start` and `Stop` are for the user-interface thread; a derived class calls `Stop` in its own destructor.
class COvWorkerThread
{
public:
    COvWorkerThread() = default;
    virtual ~COvWorkerThread();
    COvWorkerThread(const COvWorkerThread&) = delete;
    COvWorkerThread& operator=(const COvWorkerThread&) = delete;

    /// Stops a running thread, then begins a new one: 0.
    virtual long Start();
    /// Asks the thread to stop and waits for it: 0, or 1 when there was none.
    virtual long Stop();
    virtual int RequestStop();
    /// Waits for a thread that ends by itself, without asking it to stop.
    void Join();
    /// Whether the thread has not ended yet.
    bool IsActive() const { return m_running; }
    /// Whether the last run ended on a stop request, or was stopped since.
    bool IsInterrupted() const { return m_interrupted; }

protected:
    virtual int Run() = 0;
    bool StopRequested() const { return m_stopRequested; }

    std::atomic<bool> m_stopRequested = false;
    std::atomic<bool> m_interrupted = false;

private:
    std::recursive_mutex m_lock;
    std::thread m_thread;
    std::atomic<bool> m_running = false;
};

} // namespace trevant
