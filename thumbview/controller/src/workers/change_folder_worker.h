#pragma once

#include "model/copy_data.h"
#include "model/folder_fill.h"
#include "model/groups.h"
#include "workers/worker_thread.h"

#include <atomic>
#include <functional>
#include <memory>

namespace trevant {

/// What a folder change found, handed to the user-interface thread, which shows it.
struct FolderChangeResult
{
    uint64_t ticket = 0;
    GroupList groups;
    bool added = false;
};

/// Fills a new group list from one request on its own thread: the folders of an explorer request, the categories of
/// a favourite request, or nothing. It never touches the view: `finished` gets the result, on the worker's thread,
/// unless the change was cancelled. Cancelling is cooperative, through `context.shouldContinue`.
class CChangeFolderWorker : public COvWorkerThread
{
public:
    using Finished = std::function<void(std::unique_ptr<FolderChangeResult>)>;

    CChangeFolderWorker(std::unique_ptr<CCopyDataDispatcher> request, FillContext context, uint64_t ticket,
                        Finished finished, std::function<void()> onStopRequest);
    ~CChangeFolderWorker() override;

    int RequestStop() override;
    const CCopyDataDispatcher& Request() const { return *m_request; }
    /// Whether the last run handed its result over. Read once the thread has ended: a stop asked for after the run's
    /// last look at it stops nothing then, and the folder only waits to be shown.
    bool HasDelivered() const { return m_delivered; }
    /// For the tests: runs on the worker's thread once the folder is filled and the run has looked for the last time
    /// whether it goes on, just before the result is handed over.
    void SetBeforeDelivery(std::function<void()> hook) { m_beforeDelivery = std::move(hook); }

protected:
    int Run() override;

private:
    std::unique_ptr<CCopyDataDispatcher> m_request;
    FillContext m_context;
    uint64_t m_ticket;
    Finished m_finished;
    std::function<void()> m_onStopRequest;
    std::function<void()> m_beforeDelivery;
    std::atomic<bool> m_delivered = false;
};

} // namespace trevant
