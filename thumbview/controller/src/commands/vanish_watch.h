#pragma once

// Watches files that another program has taken: a file manager moves dragged or cut files only after the drop or the
// paste has returned to us. The watch tells once that one of them is gone, or gives up after a while. For the
// user-interface thread.

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

namespace trevant {

class CVanishWatch : public QObject
{
public:
    CVanishWatch();

    /// Calls `gone` as soon as one of `paths` no longer exists, and at once when one is gone already. A watch that
    /// runs is replaced.
    void Watch(QStringList paths, std::function<void()> gone,
               std::chrono::milliseconds limit = std::chrono::seconds(15));
    void Stop();
    bool IsWatching() const { return m_timer.isActive(); }

private:
    void Look();

    QTimer m_timer;
    QStringList m_paths;
    std::function<void()> m_gone;
    std::chrono::steady_clock::time_point m_end;
};

} // namespace trevant
