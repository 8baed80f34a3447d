#include <platform/urgent_call.h>

#include "urgent_calls.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <glib.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

// A source of the main context with a higher priority than Qt's own: GLib dispatches, in each round of its loop, only
// the ready sources of the highest priority, so the call comes before the posted events, timers and window events that
// are waiting. Any thread makes the source ready by giving it a ready time, which also wakes the loop.
namespace {

struct CallSource
{
    GSource base;
    UrgentCall* owner;
};

gboolean Dispatch(GSource* source, GSourceFunc, gpointer)
{
    // Made ready again by an ask that comes after this point.
    g_source_set_ready_time(source, -1);
    reinterpret_cast<CallSource*>(source)->owner->MakeIfAsked();
    return G_SOURCE_CONTINUE;
}

/// The calls that live on the user-interface thread, which alone touches the list. It outlives every call, also one
/// that an object of static storage owns.
std::vector<UrgentCall*>& Calls()
{
    static auto* const calls = new std::vector<UrgentCall*>;
    return *calls;
}

/// How many calls have been asked for and not made yet.
std::atomic<int> g_asked = 0;

/// Whether the thread is making a call: the events that a call delivers do not make others inside it.
thread_local bool t_making = false;

GSourceFuncs kFuncs = {nullptr, nullptr, Dispatch, nullptr, nullptr, nullptr};

/// Whether the user-interface thread's event loop is GLib's, on the main context.
bool LoopIsGlib()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(application->thread());
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

} // namespace

UrgentCall::UrgentCall(std::function<void()> call) : m_call(std::move(call))
{
    if (!LoopIsGlib())
        return;
    Calls().push_back(this);
    GSource* source = g_source_new(&kFuncs, sizeof(CallSource));
    reinterpret_cast<CallSource*>(source)->owner = this;
    g_source_set_priority(source, G_PRIORITY_HIGH);
    g_source_set_can_recurse(source, FALSE);
    g_source_attach(source, g_main_context_default());
    m_source = source;
}

UrgentCall::~UrgentCall()
{
    if (m_source) {
        std::erase(Calls(), this);
        if (m_asked)
            --g_asked;
        g_source_destroy(m_source);
        g_source_unref(m_source);
    }
}

void UrgentCall::Ask()
{
    if (m_source) {
        // Asked before the source is made ready, so that the source, which is made unready before it looks, finds
        // the ask.
        if (!m_asked.exchange(true))
            ++g_asked;
        g_source_set_ready_time(m_source, 0);
        return;
    }
    if (m_posted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        &m_receiver,
        [this] {
            m_posted = false;
            m_call();
        },
        Qt::QueuedConnection);
}

void UrgentCall::MakeIfAsked()
{
    if (!m_asked.exchange(false))
        return;
    --g_asked;
    const bool making = std::exchange(t_making, true);
    m_call();
    t_making = making;
}

bool UrgentCallsAsked()
{
    return g_asked.load(std::memory_order_relaxed) > 0;
}

void MakeAskedUrgentCalls()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (t_making || !application || QThread::currentThread() != application->thread() ||
        QThread::currentThread()->loopLevel() < 1)
        return;
    // A call may make or destroy calls: each is looked for again before it is made.
    const std::vector<UrgentCall*> calls = Calls();
    for (UrgentCall* call : calls)
        if (std::ranges::find(Calls(), call) != Calls().end())
            call->MakeIfAsked();
}

} // namespace platform
