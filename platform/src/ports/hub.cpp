#include "hub.h"

#include <platform/folders.h>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::ports {
namespace {

constexpr uint64_t kWakeId = 0;
constexpr size_t kReadChunk = 64 * 1024;

/// Abstract names vanish with the process that listens, so a killed program leaves nothing behind.
bool MakeAddress(const QByteArray& name, sockaddr_un& address, socklen_t& length)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) + 1 > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    return true;
}

/// Abstract sockets have no file permissions, so both ends make sure that the other is this user.
bool PeerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == geteuid();
}

const QByteArray& Namespace()
{
    static const QByteArray name =
        "pictavo:" + QByteArray::number(geteuid()) + ':' +
        QCryptographicHash::hash(RuntimeFolder().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return name;
}

} // namespace

QByteArray PortAddress(PortHandle port)
{
    return Namespace() + ':' + QByteArray::number(port, 16).rightJustified(8, '0');
}

int ConnectToAddress(const QByteArray& name)
{
    sockaddr_un address;
    socklen_t length = 0;
    if (!MakeAddress(name, address, length))
        return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int status;
    do
        status = connect(fd, reinterpret_cast<const sockaddr*>(&address), length);
    while (status < 0 && errno == EINTR);
    if (status < 0 || !PeerIsThisUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Connection::write(const QByteArray& bytes)
{
    const std::lock_guard lock(writeMutex);
    const char* next = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        if (fd < 0)
            return false;
        const ssize_t written = ::send(fd, next, left, MSG_NOSIGNAL);
        if (written > 0) {
            next += written;
            left -= size_t(written);
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wanted{fd, POLLOUT, 0};
            if (poll(&wanted, 1, -1) < 0 && errno != EINTR)
                return false;
            if (wanted.revents & POLLNVAL)
                return false;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

Hub& Hub::instance()
{
    // Never destroyed: its thread serves until the process ends.
    static Hub* const hub = new Hub;
    return *hub;
}

Hub::Hub()
{
    m_epoll = epoll_create1(EPOLL_CLOEXEC);
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    watch(kWakeId, m_wakeFd);
    m_thread = std::thread([this] { serve(); });
    m_thread.detach();
}

PortHandle Hub::open(const std::shared_ptr<PortState>& port)
{
    PortHandle handle = 0;
    int fd = -1;
    for (int attempt = 0; attempt < 1000 && fd < 0; ++attempt) {
        handle = QRandomGenerator::system()->generate();
        if (handle == 0 || local(handle))
            continue;
        sockaddr_un address;
        socklen_t length = 0;
        if (!MakeAddress(PortAddress(handle), address, length))
            break;
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            break;
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 128) == 0)
            break;
        const int error = errno;
        ::close(fd);
        fd = -1;
        if (error != EADDRINUSE)
            break;
    }
    if (fd < 0)
        qWarning("A message port cannot be reached from other programs: %s", std::strerror(errno));

    port->handle = handle;
    uint64_t id = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_ports[handle] = port;
        if (fd >= 0) {
            id = m_nextId++;
            m_listeners[id] = {handle, fd};
        }
    }
    if (fd >= 0)
        watch(id, fd);
    return handle;
}

void Hub::close(PortHandle handle)
{
    std::promise<void> closed;
    {
        const std::lock_guard lock(m_mutex);
        m_ports.erase(handle);
        m_commands.push_back([this, handle, &closed] {
            std::vector<std::shared_ptr<Connection>> inbound;
            {
                const std::lock_guard lock(m_mutex);
                for (auto listener = m_listeners.begin(); listener != m_listeners.end();) {
                    if (listener->second.port != handle) {
                        ++listener;
                        continue;
                    }
                    epoll_ctl(m_epoll, EPOLL_CTL_DEL, listener->second.fd, nullptr);
                    ::close(listener->second.fd);
                    listener = m_listeners.erase(listener);
                }
                for (const auto& [id, connection] : m_connections)
                    if (!connection->outbound && connection->port == handle)
                        inbound.push_back(connection);
            }
            for (const auto& connection : inbound)
                drop(connection);
            closed.set_value();
        });
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    closed.get_future().wait();
}

std::shared_ptr<PortState> Hub::local(PortHandle handle) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_ports.find(handle);
    return found == m_ports.end() ? nullptr : found->second;
}

bool Hub::isRemoteAlive(PortHandle handle)
{
    const int fd = ConnectToAddress(PortAddress(handle));
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::shared_ptr<Connection> Hub::outboundTo(PortHandle handle, bool fresh)
{
    if (!fresh) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_outbound.find(handle);
        if (found != m_outbound.end() && !found->second->closed)
            return found->second;
    }
    const int fd = ConnectToAddress(PortAddress(handle));
    if (fd < 0)
        return nullptr;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    auto connection = std::make_shared<Connection>();
    connection->outbound = true;
    connection->port = handle;
    connection->fd = fd;
    {
        const std::lock_guard lock(m_mutex);
        connection->id = m_nextId++;
        m_connections[connection->id] = connection;
        m_outbound[handle] = connection;
    }
    watch(connection->id, fd);
    return connection;
}

std::optional<int64_t> Hub::send(PortHandle handle, const Message& message)
{
    // A cached connection may have broken unnoticed; one fresh attempt tells whether the port is really gone.
    for (const bool fresh : {false, true}) {
        const auto connection = outboundTo(handle, fresh);
        if (!connection)
            return std::nullopt;
        const std::shared_ptr<Mailbox>& mailbox = Mailbox::current();
        const auto pending = std::make_shared<Pending>(mailbox);
        uint64_t request = 0;
        {
            const std::lock_guard lock(m_mutex);
            if (connection->closed)
                continue;
            request = m_nextRequest++;
            m_waiting[request] = {pending, connection->id};
        }
        if (connection->write(EncodeFrame({FrameKind::Send, request, message})))
            return mailbox->wait(*pending);
        const std::lock_guard lock(m_mutex);
        m_waiting.erase(request);
    }
    return std::nullopt;
}

bool Hub::post(PortHandle handle, const Message& message)
{
    for (const bool fresh : {false, true}) {
        const auto connection = outboundTo(handle, fresh);
        if (!connection)
            return false;
        if (connection->write(EncodeFrame({FrameKind::Post, 0, message})))
            return true;
    }
    return false;
}

void Hub::answer(const std::shared_ptr<Connection>& connection, uint64_t request, std::optional<int64_t> result)
{
    Frame frame{result ? FrameKind::Reply : FrameKind::Gone, request};
    frame.result = result.value_or(0);
    connection->write(EncodeFrame(frame));
}

void Hub::watch(uint64_t id, int fd)
{
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.u64 = id;
    epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
}

void Hub::serve()
{
    epoll_event events[64];
    for (;;) {
        const int count = epoll_wait(m_epoll, events, 64, -1);
        for (int i = 0; i < count; ++i) {
            const uint64_t id = events[i].data.u64;
            if (id == kWakeId) {
                uint64_t ignored;
                [[maybe_unused]] const ssize_t got = ::read(m_wakeFd, &ignored, sizeof ignored);
                runCommands();
                continue;
            }
            // Looked up by id, never by descriptor: an earlier event of this batch may have closed it.
            std::optional<Listener> listener;
            std::shared_ptr<Connection> connection;
            {
                const std::lock_guard lock(m_mutex);
                if (const auto found = m_listeners.find(id); found != m_listeners.end())
                    listener = found->second;
                else if (const auto open = m_connections.find(id); open != m_connections.end())
                    connection = open->second;
            }
            if (listener)
                accept(*listener);
            else if (connection)
                read(connection);
        }
    }
}

void Hub::runCommands()
{
    std::vector<std::function<void()>> commands;
    {
        const std::lock_guard lock(m_mutex);
        commands.swap(m_commands);
    }
    for (const auto& command : commands)
        command();
}

void Hub::accept(const Listener& listener)
{
    for (;;) {
        const int fd = accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_shared<Connection>();
        connection->port = listener.port;
        connection->fd = fd;
        {
            const std::lock_guard lock(m_mutex);
            connection->id = m_nextId++;
            m_connections[connection->id] = connection;
        }
        watch(connection->id, fd);
    }
}

void Hub::read(const std::shared_ptr<Connection>& connection)
{
    QByteArray& buffer = connection->buffer;
    for (;;) {
        // Once a frame's header is in, the rest of it is read in one go.
        size_t wanted = kReadChunk;
        if (const size_t frameSize = FrameSize(buffer.constData(), size_t(buffer.size()));
            frameSize > size_t(buffer.size()))
            wanted = std::max(wanted, frameSize - size_t(buffer.size()));
        const qsizetype before = buffer.size();
        buffer.resize(before + qsizetype(wanted));
        const ssize_t got = ::recv(connection->fd, buffer.data() + before, wanted, 0);
        buffer.resize(before + std::max<qsizetype>(got, 0));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got <= 0) {
            drop(connection);
            return;
        }

        size_t offset = 0;
        for (;;) {
            Frame frame;
            size_t used = 0;
            const DecodeStatus status =
                DecodeFrame(buffer.constData() + offset, size_t(buffer.size()) - offset, frame, used);
            if (status == DecodeStatus::Incomplete)
                break;
            if (status == DecodeStatus::Malformed || !handle(connection, std::move(frame))) {
                drop(connection);
                return;
            }
            offset += used;
        }
        buffer.remove(0, qsizetype(offset));
    }
}

bool Hub::handle(const std::shared_ptr<Connection>& connection, Frame frame)
{
    if (!connection->outbound) {
        if (frame.kind != FrameKind::Send && frame.kind != FrameKind::Post)
            return false;
        // Every frame on this connection is for one port. Once that port has gone, closing the connection answers
        // all of the sender's waiting sends at once, and this thread never waits to write.
        const auto port = local(connection->port);
        return port && port->alive &&
               port->mailbox->push({frame.kind, port, std::move(frame.message), nullptr, connection, frame.request});
    }

    if (frame.kind != FrameKind::Reply && frame.kind != FrameKind::Gone)
        return false;
    std::shared_ptr<Pending> pending;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_waiting.find(frame.request);
        if (found == m_waiting.end() || found->second.connection != connection->id)
            return true;
        pending = found->second.pending;
        m_waiting.erase(found);
    }
    pending->complete(frame.kind == FrameKind::Reply ? std::optional(frame.result) : std::nullopt);
    return true;
}

void Hub::drop(const std::shared_ptr<Connection>& connection)
{
    std::vector<std::shared_ptr<Pending>> unanswered;
    {
        const std::lock_guard lock(m_mutex);
        if (connection->closed)
            return;
        connection->closed = true;
        m_connections.erase(connection->id);
        if (const auto cached = m_outbound.find(connection->port);
            connection->outbound && cached != m_outbound.end() && cached->second == connection)
            m_outbound.erase(cached);
        for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
            if (waiting->second.connection == connection->id) {
                unanswered.push_back(waiting->second.pending);
                waiting = m_waiting.erase(waiting);
            } else {
                ++waiting;
            }
        }
    }
    // Shutting down first frees a writer that waits on the socket, so that it lets go of the descriptor.
    epoll_ctl(m_epoll, EPOLL_CTL_DEL, connection->fd, nullptr);
    ::shutdown(connection->fd, SHUT_RDWR);
    {
        const std::lock_guard lock(connection->writeMutex);
        ::close(connection->fd);
        connection->fd = -1;
    }
    for (const auto& pending : unanswered)
        pending->complete(std::nullopt);
}

} // namespace platform::ports
