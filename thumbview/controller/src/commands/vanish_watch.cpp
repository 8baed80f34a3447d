#include "commands/vanish_watch.h"

#include "commands/drag_data.h"

namespace trevant {
namespace {

constexpr std::chrono::milliseconds kLookInterval(200);

} // namespace

CVanishWatch::CVanishWatch()
{
    m_timer.setInterval(kLookInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
}

void CVanishWatch::Watch(QStringList paths, std::function<void()> gone, std::chrono::milliseconds limit)
{
    Stop();
    if (paths.isEmpty())
        return;
    m_paths = std::move(paths);
    m_gone = std::move(gone);
    m_end = std::chrono::steady_clock::now() + limit;
    m_timer.start();
    Look();
}

void CVanishWatch::Stop()
{
    m_timer.stop();
    m_paths.clear();
    m_gone = nullptr;
}

void CVanishWatch::Look()
{
    if (AnyDraggedFileGone(m_paths)) {
        const std::function<void()> gone = std::move(m_gone);
        Stop();
        if (gone)
            gone();
    } else if (std::chrono::steady_clock::now() >= m_end) {
        Stop();
    }
}

} // namespace trevant
