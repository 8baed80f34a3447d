#include "preview_runner.h"

#include <QMetaObject>

namespace retouch {

CPreviewRunner::CPreviewRunner(Deliver deliver, QObject* parent) : QObject(parent), m_deliver(std::move(deliver))
{
    m_worker = std::jthread([this](std::stop_token stop) { Run(stop); });
}

CPreviewRunner::~CPreviewRunner()
{
    m_worker.request_stop();
    m_wake.notify_all();
    m_worker.join();
}

bool CPreviewRunner::Request(const basisel::CDib24& source, Effect effect)
{
    auto job = std::make_unique<Job>();
    job->picture = std::make_unique<basisel::CDib24>();
    if (source.IsEmpty() || !job->picture->Clone(&source))
        return false;
    job->effect = std::move(effect);
    {
        const std::lock_guard lock(m_mutex);
        job->generation = ++m_newest;
        m_waiting = std::move(job);
    }
    m_wake.notify_all();
    return true;
}

void CPreviewRunner::Cancel()
{
    const std::lock_guard lock(m_mutex);
    m_waiting.reset();
    m_delivered = ++m_newest;
}

bool CPreviewRunner::IsBusy() const
{
    const std::lock_guard lock(m_mutex);
    return m_waiting || m_running;
}

void CPreviewRunner::Run(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (!m_waiting) {
            m_wake.wait(lock, stop, [this] { return m_waiting != nullptr; });
            continue;
        }
        std::unique_ptr<Job> job = std::move(m_waiting);
        m_running = true;
        lock.unlock();
        Done done;
        done.generation = job->generation;
        done.ok = job->effect(job->picture.get());
        done.picture = std::move(job->picture);
        lock.lock();
        m_running = false;
        auto shared = std::make_shared<Done>(std::move(done));
        m_done = shared;
        m_finished.notify_all();
        // The owner takes it on its own thread; a result that Finish took already is not delivered twice.
        QMetaObject::invokeMethod(
            this,
            [this, shared] {
                if (shared->picture)
                    Take(std::move(*shared));
            },
            Qt::QueuedConnection);
    }
}

void CPreviewRunner::Take(Done done)
{
    {
        const std::lock_guard lock(m_mutex);
        if (done.generation != m_newest || done.generation <= m_delivered)
            return;
        m_delivered = done.generation;
    }
    if (done.ok && m_deliver)
        m_deliver(*done.picture);
}

void CPreviewRunner::Finish()
{
    std::shared_ptr<Done> done;
    {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] {
            return !m_waiting && !m_running && (m_newest == m_delivered || (m_done && m_done->generation == m_newest));
        });
        if (m_newest == m_delivered)
            return;
        done = m_done;
    }
    Done taken = std::move(*done);
    if (taken.picture)
        Take(std::move(taken));
}

} // namespace retouch
