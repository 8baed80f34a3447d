#pragma once

#include "model/copy_data.h"
#include "model/folder_fill.h"
#include "model/groups.h"
#include "workers/worker_thread.h"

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

protected:
    int Run() override;

private:
    std::unique_ptr<CCopyDataDispatcher> m_request;
    FillContext m_context;
    uint64_t m_ticket;
    Finished m_finished;
    std::function<void()> m_onStopRequest;
};

} // namespace trevant
