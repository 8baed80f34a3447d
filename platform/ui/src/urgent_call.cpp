#include <platform/urgent_call.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <glib.h>

namespace platform {

// A source of the main context with a higher priority than Qt's own: GLib dispatches, in each round of its loop, only
// the ready sources of the highest priority, so the call comes before the posted events, timers and window events that
// are waiting. Any thread makes the source ready by giving it a ready time, which also wakes the loop.
namespace {

struct CallSource
{
    GSource base;
    const std::function<void()>* call;
};

gboolean Dispatch(GSource* source, GSourceFunc, gpointer)
{
    g_source_set_ready_time(source, -1);
    (*reinterpret_cast<CallSource*>(source)->call)();
    return G_SOURCE_CONTINUE;
}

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
    GSource* source = g_source_new(&kFuncs, sizeof(CallSource));
    reinterpret_cast<CallSource*>(source)->call = &m_call;
    g_source_set_priority(source, G_PRIORITY_HIGH);
    g_source_set_can_recurse(source, FALSE);
    g_source_attach(source, g_main_context_default());
    m_source = source;
}

UrgentCall::~UrgentCall()
{
    if (m_source) {
        g_source_destroy(m_source);
        g_source_unref(m_source);
    }
}

void UrgentCall::Ask()
{
    if (m_source) {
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

} // namespace platform
