#pragma once

#include <platform/export.h>

#include <QObject>

#include <atomic>
#include <functional>

struct _GSource;

namespace platform {

/// A call that the user-interface thread makes as soon as it is done with the event at hand, before the events that
/// wait behind it, once any thread has asked for it. Asking again before the call is made asks once. For what a worker
/// hands over and the user sees at once, such as the first sheet of a folder: a timer's turn or a posted event would
/// wait behind every paint and layout of the window that is due meanwhile. Under the suite's application object the
/// call also comes between two of the posted events or timers that the loop delivers in one go.
///
/// Made and destroyed on the user-interface thread; the threads that ask must be done asking before it is destroyed.
class PICTAVO_API UrgentCall
{
public:
    explicit UrgentCall(std::function<void()> call);
    ~UrgentCall();
    UrgentCall(const UrgentCall&) = delete;
    UrgentCall& operator=(const UrgentCall&) = delete;

    /// From any thread.
    void Ask();

    /// Makes the call if it was asked for; on the user-interface thread.
    void MakeIfAsked();

private:
    std::function<void()> m_call;
    std::atomic<bool> m_asked = false;
    /// A source of the event loop's own, where the loop is GLib's; otherwise the call is posted to `m_receiver`.
    struct _GSource* m_source = nullptr;
    QObject m_receiver;
    std::atomic<bool> m_posted = false;
};

} // namespace platform
