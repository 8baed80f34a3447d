#pragma once

// Runs an effect on a copy of a small preview picture on a worker thread of its own. A request that has not started
// when a newer one comes is dropped, and only the newest request's result reaches the owner, on the
// user-interface thread. Made, used and destroyed on the user-interface thread.

#include <basisel/dib24.h>

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace retouch {

class CPreviewRunner : public QObject
{
    Q_OBJECT

public:
    /// Changes the picture in place; false when it failed. Runs on the worker: it must touch nothing else.
    using Effect = std::function<bool(basisel::CDib24*)>;
    /// Takes the newest result, on the user-interface thread; only successful results come.
    using Deliver = std::function<void(basisel::CDib24& result)>;

    explicit CPreviewRunner(Deliver deliver, QObject* parent = nullptr);
    ~CPreviewRunner() override;

    /// Runs `effect` on a copy of `source`; false when no copy could be made.
    bool Request(const basisel::CDib24& source, Effect effect);
    /// Forgets every request: nothing more is delivered until the next one.
    void Cancel();
    /// Waits for the newest request and delivers its result now, so that what follows sees it.
    void Finish();
    /// Whether a request is waiting or running.
    bool IsBusy() const;

private:
    struct Job
    {
        uint64_t generation = 0;
        std::unique_ptr<basisel::CDib24> picture;
        Effect effect;
    };
    struct Done
    {
        uint64_t generation = 0;
        std::unique_ptr<basisel::CDib24> picture;
        bool ok = false;
    };

    void Run(std::stop_token stop);
    void Take(Done done);

    Deliver m_deliver;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_finished;
    std::unique_ptr<Job> m_waiting;
    bool m_running = false;
    std::shared_ptr<Done> m_done;
    uint64_t m_newest = 0;
    uint64_t m_delivered = 0;
    std::jthread m_worker;
};

} // namespace retouch
