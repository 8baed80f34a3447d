#include "mailbox.h"

#include "hub.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <algorithm>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform::ports {
namespace {

// Qt hands a posted event to the other thread with locks that the thread sanitizer cannot see, so it is told.
void HandOver(QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(event);
#else
    Q_UNUSED(event);
#endif
}

void TakeOver(QEvent* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(event);
#else
    Q_UNUSED(event);
#endif
}

const QEvent::Type kWakeEvent = QEvent::Type(QEvent::registerEventType());

/// Lives in the mailbox's thread, so that the thread's event loop drains the mailbox.
class Notifier : public QObject
{
public:
    explicit Notifier(std::weak_ptr<Mailbox> mailbox) : m_mailbox(std::move(mailbox)) {}

    bool event(QEvent* event) override
    {
        TakeOver(event);
        if (event->type() != kWakeEvent)
            return QObject::event(event);
        if (const auto mailbox = m_mailbox.lock())
            mailbox->drain();
        return true;
    }

private:
    std::weak_ptr<Mailbox> m_mailbox;
};

struct ThreadMailbox
{
    std::shared_ptr<Mailbox> mailbox;

    ~ThreadMailbox()
    {
        if (mailbox)
            mailbox->close();
    }
};

thread_local ThreadMailbox t_thread;

void Answer(const Item& item, std::optional<int64_t> result)
{
    if (item.kind != FrameKind::Send)
        return;
    if (item.pending)
        item.pending->complete(result);
    else if (item.replyTo)
        Hub::instance().answer(item.replyTo, item.request, result);
}

} // namespace

void Pending::complete(std::optional<int64_t> answer)
{
    {
        const std::lock_guard lock(waiter->m_mutex);
        if (done)
            return;
        done = true;
        result = answer;
    }
    waiter->m_wake.notify_all();
}

const std::shared_ptr<Mailbox>& Mailbox::current()
{
    if (!t_thread.mailbox) {
        t_thread.mailbox = std::make_shared<Mailbox>();
        t_thread.mailbox->m_notifier = new Notifier(t_thread.mailbox);
    }
    return t_thread.mailbox;
}

Mailbox::~Mailbox()
{
    close();
}

bool Mailbox::push(Item item)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            return false;
        m_items.push_back(std::move(item));
        if (m_notifier && !m_notifyPending) {
            m_notifyPending = true;
            auto* wake = new QEvent(kWakeEvent);
            HandOver(wake);
            QCoreApplication::postEvent(m_notifier, wake);
        }
    }
    m_wake.notify_all();
    return true;
}

std::optional<int64_t> Mailbox::wait(Pending& pending)
{
    std::unique_lock lock(m_mutex);
    while (!pending.done) {
        const auto send = std::ranges::find(m_items, FrameKind::Send, &Item::kind);
        if (send == m_items.end()) {
            m_wake.wait(lock);
            continue;
        }
        // Serving sends while we wait is what lets two threads or processes send to each other.
        const Item item = std::move(*send);
        m_items.erase(send);
        lock.unlock();
        Run(item);
        lock.lock();
    }
    return pending.result;
}

void Mailbox::drain()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_notifyPending = false;
        if (m_items.empty())
            return;
        const Item item = std::move(m_items.front());
        m_items.pop_front();
        lock.unlock();
        Run(item);
    }
}

void Mailbox::close()
{
    std::deque<Item> left;
    QObject* notifier = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        left.swap(m_items);
        notifier = std::exchange(m_notifier, nullptr);
    }
    delete notifier;
    for (const Item& item : left)
        Answer(item, std::nullopt);
}

void Run(const Item& item)
{
    if (!item.port->alive) {
        Answer(item, std::nullopt);
        return;
    }
    const int64_t result = item.port->handler(item.message);
    Answer(item, result);
}

} // namespace platform::ports
