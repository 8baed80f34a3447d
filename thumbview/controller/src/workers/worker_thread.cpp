#include "workers/worker_thread.h"

namespace trevant {

COvWorkerThread::~COvWorkerThread()
{
    // A derived class has stopped the thread already; this only catches a base that never had one.
    if (m_thread.joinable()) {
        m_stopRequested = true;
        m_thread.join();
    }
}

long COvWorkerThread::Start()
{
    std::lock_guard lock(m_lock);
    COvWorkerThread::Stop();
    m_stopRequested = false;
    m_running = true;
    m_thread = std::thread([this] {
        Run();
        m_interrupted = m_stopRequested.load();
        m_running = false;
    });
    return 0;
}

long COvWorkerThread::Stop()
{
    std::lock_guard lock(m_lock);
    if (!m_thread.joinable())
        return 1;
    RequestStop();
    m_thread.join();
    m_stopRequested = false;
    return 0;
}

void COvWorkerThread::Join()
{
    std::lock_guard lock(m_lock);
    if (m_thread.joinable())
        m_thread.join();
}

int COvWorkerThread::RequestStop()
{
    m_stopRequested = true;
    m_interrupted = true;
    return 1;
}

} // namespace trevant
