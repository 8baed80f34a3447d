#pragma once

// The messages that the view's own child controls exchange with each other and with the pane. A control never calls
// its owner: it posts or sends one of these to a target object, which handles it in `event()`. Posting goes through
// the event loop; a target may look at what still waits for it, keep one and drop the rest. User-interface thread
// only.

#include <platform/message_port.h>

#include <QEvent>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace trevant {

/// Message numbers of the controls.
namespace wm {
inline constexpr uint32_t kKillFocus = 0x0008;
inline constexpr uint32_t kMouseActivate = 0x0021;
inline constexpr uint32_t kNotify = 0x004E;
inline constexpr uint32_t kKeyDown = 0x0100;
inline constexpr uint32_t kLastKey = 0x0109;
inline constexpr uint32_t kCommand = 0x0111;
inline constexpr uint32_t kHScroll = 0x0114;
inline constexpr uint32_t kMouseWheel = 0x020A;
inline constexpr uint32_t kSetCheck = 0x00F1;
/// The folder-navigation bar's list of groups; the list travels in the message's `folders`.
inline constexpr uint32_t kFolderList = 1837;
/// The folder-navigation bar's position: wParam = (page << 16) | group.
inline constexpr uint32_t kFolderPosition = 1838;
/// A tool tip asks its parent for a text (`WM_NOTIFY` code).
inline constexpr int64_t kNeedText = -520;
} // namespace wm

/// The codes of `wm::kHScroll` in the low word of wParam; the position stands in the high word.
enum ScrollCode : int64_t {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
    kEndTrack = 8,
};

/// wParam of a scroll message.
constexpr int64_t ScrollParam(int64_t code, int position)
{
    return (code & 0xFFFF) | (static_cast<int64_t>(position & 0xFFFF) << 16);
}

struct CDlgFolderNaviInfo;

/// One message on its way to a control or to the pane.
class WidgetMessage : public QEvent
{
public:
    explicit WidgetMessage(const platform::Message& message, QObject* sender = nullptr);
    ~WidgetMessage() override;

    /// The event type of every widget message.
    static QEvent::Type Kind();
    /// The message that `event` carries; null for any other event and for a message that was taken back.
    static WidgetMessage* From(QEvent* event);

    platform::Message message;
    /// The control that sent it, if it still exists.
    QPointer<QObject> sender;
    /// What a sent message answers.
    int64_t result = 0;
    /// The text that answers a text request.
    QString text;
    /// The groups of a folder list.
    std::shared_ptr<const std::vector<CDlgFolderNaviInfo>> folders;

private:
    friend void PostWidgetMessage(QObject*, const platform::Message&, QObject*,
                                  std::shared_ptr<const std::vector<CDlgFolderNaviInfo>>);
    friend int WaitingMessages(const QObject*, uint32_t);
    friend std::vector<platform::Message> TakeWaitingMessages(QObject*, uint32_t);

    QObject* m_target = nullptr;
    bool m_taken = false;
    bool m_queued = false;
};

/// Queues `message` for `target`; nothing when the target is null.
void PostWidgetMessage(QObject* target, const platform::Message& message, QObject* sender = nullptr,
                       std::shared_ptr<const std::vector<CDlgFolderNaviInfo>> folders = {});
/// Delivers `message` at once and gives the target's answer; 0 when the target is null.
int64_t SendWidgetMessage(QObject* target, const platform::Message& message, QObject* sender = nullptr,
                          QString* text = nullptr);
/// The number of messages with this id that wait for `target`.
int WaitingMessages(const QObject* target, uint32_t id);
/// Takes the messages with this id that wait for `target` out of its queue, oldest first.
std::vector<platform::Message> TakeWaitingMessages(QObject* target, uint32_t id);

} // namespace trevant
