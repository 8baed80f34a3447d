#include "workers/work_pool.h"

#include <QThread>

#include <algorithm>

namespace trevant {

WorkPool::WorkPool(int threads)
{
    // The cores that this process may run on, which a cpuset or taskset can make fewer than the machine has.
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount());
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { Serve(); });
}

WorkPool::~WorkPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

std::future<void> WorkPool::Submit(std::function<void()> job)
{
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(task));
    }
    m_wake.notify_one();
    return done;
}

void WorkPool::ForEach(int count, const std::function<void(int)>& job)
{
    std::vector<std::future<void>> running;
    running.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        running.push_back(Submit([&job, i] { job(i); }));
    for (std::future<void>& one : running)
        one.wait();
}

void WorkPool::Serve()
{
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
            if (m_closing)
                return;
            task = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        task();
    }
}

} // namespace trevant
