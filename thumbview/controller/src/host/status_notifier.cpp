#include "host/status_notifier.h"

#include "support/resources.h"

namespace trevant {

COvStatusNotifier::COvStatusNotifier(IViewHost* host) : m_host(host), m_owner(std::this_thread::get_id()) {}

void COvStatusNotifier::Deliver(Call call, bool progress)
{
    if (!m_host)
        return;
    if (std::this_thread::get_id() == m_owner) {
        call(*m_host);
        return;
    }
    std::lock_guard lock(m_pendingMutex);
    if (progress && m_progressLast)
        m_pending.back() = std::move(call);
    else
        m_pending.push_back(std::move(call));
    m_progressLast = progress;
}

void COvStatusNotifier::Collect()
{
    std::vector<Call> calls;
    {
        std::lock_guard lock(m_pendingMutex);
        calls.swap(m_pending);
        m_progressLast = false;
    }
    for (const Call& call : calls)
        call(*m_host);
}

void COvStatusNotifier::SetProgress(int percent)
{
    if (percent >= 100)
        percent = -1;
    m_progress = percent;
    Deliver([percent](IViewHost& host) { host.SetStatusProgress(percent); }, true);
}

void COvStatusNotifier::ShowCount(int files)
{
    const QString text = FormatResString(text::kFileCount, QString::number(files));
    Deliver([text](IViewHost& host) { host.SetStatusText(IViewHost::StatusPart::FileCount, text); });
}

void COvStatusNotifier::ShowText(int selected)
{
    const QString text = FormatResString(text::kSelectCount, QString::number(selected));
    Deliver([text](IViewHost& host) { host.SetStatusText(IViewHost::StatusPart::SelectCount, text); });
}

void COvStatusNotifier::Tick()
{
    const int count = ++fileCounter;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    int64_t last = m_lastTick;
    if (now - last >= 1000 && m_lastTick.compare_exchange_strong(last, now))
        ShowCount(count);
}

CFileCountDisplayer::~CFileCountDisplayer()
{
    if (!m_status)
        return;
    m_status->SetProgress(-1);
    m_status->ShowCount(m_status->fileCounter);
}

} // namespace trevant
