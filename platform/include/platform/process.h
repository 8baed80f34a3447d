#pragma once

#include <platform/rect.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace platform {

enum class ShowState { Normal, Minimized, Maximized };

/// Where and how a started program is to open its main window.
struct Placement
{
    Rect frame; ///< on the screen, with the window's frame
    ShowState state = ShowState::Normal;

    bool operator==(const Placement&) const = default;
};

struct StartRequest
{
    QString program; ///< a path, or a bare name to look for on `PATH`
    QStringList arguments = {};
    QString workingFolder = {}; ///< empty for the caller's
    std::optional<Placement> placement = {};
};

/// A program started from an argument vector, never through a shell. When the object goes the program runs on, and
/// is reaped once it ends. One thread at a time may call.
class PICTAVO_API ChildProcess
{
public:
    ChildProcess() = default;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();

    /// Starts a program, and lets go of the one started before.
    HRESULT start(const StartRequest& request);

    /// Never waits.
    bool isRunning();

    /// Waits for the end. Gives the exit code, or 128 plus the number of the signal that ended it; -1 if none started.
    int wait();

    /// The signal that ended the program; 0 while it runs, and when it exited by itself.
    int endSignal() const { return m_signal; }

    /// Ends the program at once.
    void kill();

    /// 0 unless the program is running.
    int processId() const { return m_processId; }

private:
    bool reap(int waitOptions);

    int m_processId = 0;
    int m_exitCode = -1;
    int m_signal = 0;
};

/// The placement that the starter of this program asked for.
PICTAVO_API std::optional<Placement> StartPlacement();

/// Hands the free memory of the heap back to the system. Threads take turns with each other and with
/// `HeapMappedBytes`: a heap that nothing has used yet (under the address sanitizer, the system's own) is set up by
/// the first of them, which two threads must not do at once.
PICTAVO_API void ReturnFreeMemory();

/// The bytes of the blocks that the heap gave mappings of their own.
PICTAVO_API size_t HeapMappedBytes();

/// Gives the calling thread, and no other, the lowest priority that the system has for threads that still run in
/// turn with the others (the nice value 19), for background work that must never hold up the user. It cannot be taken
/// back without privilege.
PICTAVO_API void RunThisThreadAtLowestPriority();

} // namespace platform
