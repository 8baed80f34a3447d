#include "workers/change_folder_worker.h"

namespace trevant {

namespace {

constexpr int kExplorer = 1;
constexpr int kFavorite = 2;

} // namespace

CChangeFolderWorker::CChangeFolderWorker(std::unique_ptr<CCopyDataDispatcher> request, FillContext context,
                                         uint64_t ticket, Finished finished, std::function<void()> onStopRequest)
    : m_request(std::move(request)), m_context(std::move(context)), m_ticket(ticket), m_finished(std::move(finished)),
      m_onStopRequest(std::move(onStopRequest))
{
    const auto ask = m_context.shouldContinue;
    m_context.shouldContinue = [this, ask] { return !StopRequested() && ask(); };
}

CChangeFolderWorker::~CChangeFolderWorker()
{
    Stop();
}

int CChangeFolderWorker::RequestStop()
{
    if (m_onStopRequest)
        m_onStopRequest();
    return COvWorkerThread::RequestStop();
}

int CChangeFolderWorker::Run()
{
    m_delivered = false;
    auto result = std::make_unique<FolderChangeResult>();
    result->ticket = m_ticket;
    if (!m_context.shouldContinue())
        return -1;
    int added = 0;
    switch (m_request->nMode) {
    case kExplorer:
        added = AddExplorerFolder(result->groups, *m_request, m_context);
        break;
    case kFavorite:
        added = AddFavoriteFolder(result->groups, *m_request, m_context);
        break;
    default:
        break;
    }
    if (!m_context.shouldContinue())
        return -1;
    if (m_beforeDelivery)
        m_beforeDelivery();
    result->added = added == 1;
    if (result->added && m_context.filled)
        m_context.filled(result->groups);
    m_finished(std::move(result));
    m_delivered = true;
    return 0;
}

} // namespace trevant
