#pragma once

#include "frame.h"

#include <platform/message_port.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

class QObject;

namespace platform::ports {

class Mailbox;
struct Connection;

/// A port that this process made. The handler never changes, so a caller that holds the state may run it after the
/// port has gone from the table.
struct PortState
{
    PortHandle handle = 0;
    MessagePort::Handler handler;
    std::shared_ptr<Mailbox> mailbox;
    std::atomic<bool> alive = true;

    std::mutex propertiesMutex;
    std::map<QString, int64_t> properties;
};

/// What a waiting sender is given. `done` and `result` are guarded by the waiter's mutex.
struct Pending
{
    explicit Pending(std::shared_ptr<Mailbox> waiter) : waiter(std::move(waiter)) {}

    void complete(std::optional<int64_t> answer);

    std::shared_ptr<Mailbox> waiter;
    bool done = false;
    std::optional<int64_t> result;
};

/// A message that waits for its port's thread. A send is answered either to `pending`, when it came from this
/// process, or over `replyTo`.
struct Item
{
    FrameKind kind = FrameKind::Post;
    std::shared_ptr<PortState> port;
    Message message;
    std::shared_ptr<Pending> pending = {};
    std::shared_ptr<Connection> replyTo = {};
    uint64_t request = 0;
};

/// The queue of one thread's ports. Other threads push; the owning thread takes items in its event loop, or sends
/// alone while it waits for an answer of its own.
class Mailbox
{
public:
    /// The calling thread's mailbox, made on first use and closed when the thread ends.
    static const std::shared_ptr<Mailbox>& current();

    ~Mailbox();

    /// False once the thread has ended; the item is then dropped unanswered.
    bool push(Item item);

    /// Handles what is sent to this thread until `pending` is answered. Only the owning thread calls.
    std::optional<int64_t> wait(Pending& pending);

    /// Handles every waiting item, in order. Only the owning thread calls, from its event loop.
    void drain();

    /// Answers every waiting send with "gone" and refuses further items.
    void close();

private:
    friend struct Pending;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Item> m_items;
    QObject* m_notifier = nullptr;
    bool m_notifyPending = false;
    bool m_closed = false;
};

/// Runs an item's handler on the calling thread and answers its sender.
void Run(const Item& item);

} // namespace platform::ports
