#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace trevant {

/// A fixed set of threads that run jobs in the order in which they were handed in. A job owns what it uses, so that
/// nobody has to wait for it; the destructor drops the jobs that have not begun and waits for the running ones.
class WorkPool
{
public:
    /// 0 threads means one a core that the process may use.
    explicit WorkPool(int threads = 0);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    int ThreadCount() const { return static_cast<int>(m_threads.size()); }

    std::future<void> Submit(std::function<void()> job);
    /// Runs `job` for 0 to `count` - 1 on all threads and returns when all have run.
    void ForEach(int count, const std::function<void(int)>& job);

private:
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void()>> m_jobs;
    bool m_closing = false;
    std::vector<std::thread> m_threads;
};

} // namespace trevant
