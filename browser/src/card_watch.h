#pragma once

#include <platform/message_port.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace ovidra {

/// Whether the folder at `mountPoint` holds a camera's pictures: a "DCIM" folder with an entry whose name has 8
/// characters, the first three a number from 100 to 999.
bool HoldsCameraPictures(const QString& mountPoint);

/// Watches the removable volumes for memory cards on a thread of its own and posts `OVM_REFRESH` to the main window
/// whenever a card came or went since the last look. The thread waits while "EnableCardChangeThread" is 0 or while
/// it is paused. Made, started and stopped on the user-interface thread.
class CardWatch
{
public:
    explicit CardWatch(std::chrono::milliseconds interval = std::chrono::milliseconds(5000));
    ~CardWatch();

    void Start(platform::PortHandle mainWindow);
    /// Asks the thread to end and waits at most `limit` for it.
    void Stop(std::chrono::milliseconds limit = std::chrono::milliseconds(600));
    bool isRunning() const { return m_alive; }

    /// Holds the thread at its next wait, or lets it go on.
    void SetPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    /// One look at the volumes; true when a card came or went. The thread's own step.
    bool Poll();

private:
    void Run(std::stop_token stop);
    bool Wait(std::stop_token& stop, std::chrono::milliseconds time);

    const std::chrono::milliseconds m_interval;
    platform::PortHandle m_mainWindow = 0;
    std::set<QString> m_cards; ///< the thread's own
    std::atomic<bool> m_paused = false;
    std::atomic<bool> m_alive = false;
    std::jthread m_thread;
};

} // namespace ovidra
