#include "widgets/widget_message.h"

#include <QCoreApplication>

#include <algorithm>

namespace trevant {
namespace {

/// Every posted message that has not been delivered yet, oldest first.
std::vector<WidgetMessage*>& Waiting()
{
    static std::vector<WidgetMessage*> waiting;
    return waiting;
}

} // namespace

WidgetMessage::WidgetMessage(const platform::Message& message, QObject* sender)
    : QEvent(Kind()), message(message), sender(sender)
{}

WidgetMessage::~WidgetMessage()
{
    if (m_queued)
        std::erase(Waiting(), this);
}

QEvent::Type WidgetMessage::Kind()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

WidgetMessage* WidgetMessage::From(QEvent* event)
{
    if (!event || event->type() != Kind())
        return nullptr;
    auto* message = static_cast<WidgetMessage*>(event);
    if (message->m_queued) {
        // Delivered now: it no longer waits.
        std::erase(Waiting(), message);
        message->m_queued = false;
    }
    return message->m_taken ? nullptr : message;
}

void PostWidgetMessage(QObject* target, const platform::Message& message, QObject* sender,
                       std::shared_ptr<const std::vector<CDlgFolderNaviInfo>> folders)
{
    if (!target)
        return;
    auto* event = new WidgetMessage(message, sender);
    event->folders = std::move(folders);
    event->m_target = target;
    event->m_queued = true;
    Waiting().push_back(event);
    QCoreApplication::postEvent(target, event);
}

int64_t SendWidgetMessage(QObject* target, const platform::Message& message, QObject* sender, QString* text)
{
    if (!target)
        return 0;
    WidgetMessage event(message, sender);
    QCoreApplication::sendEvent(target, &event);
    if (text)
        *text = event.text;
    return event.result;
}

int WaitingMessages(const QObject* target, uint32_t id)
{
    int count = 0;
    for (const WidgetMessage* waiting : Waiting())
        if (waiting->m_target == target && !waiting->m_taken && waiting->message.id == id)
            ++count;
    return count;
}

std::vector<platform::Message> TakeWaitingMessages(QObject* target, uint32_t id)
{
    std::vector<platform::Message> taken;
    for (WidgetMessage* waiting : Waiting())
        if (waiting->m_target == target && !waiting->m_taken && waiting->message.id == id) {
            waiting->m_taken = true;
            taken.push_back(waiting->message);
        }
    return taken;
}

} // namespace trevant
