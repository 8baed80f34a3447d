#pragma once

#include "mailbox.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::ports {

/// One local socket connection: to a port of another process, or from another process to one of ours.
struct Connection
{
    uint64_t id = 0;
    bool outbound = false;
    PortHandle port = 0; ///< the port at the far end of an outbound connection, at our end of an inbound one

    /// Writes whole frames; false when the connection is broken. Any thread may call.
    bool write(const QByteArray& bytes);

    std::mutex writeMutex;
    int fd = -1;            ///< guarded by `writeMutex`; closed by the hub's thread alone
    bool closed = false;    ///< guarded by the hub's mutex
    QByteArray buffer = {}; ///< bytes read but not yet framed; the hub's thread alone
};

/// The address of a port's listening socket: abstract, and private to this user and `PICTAVO_HOME`.
QByteArray PortAddress(PortHandle port);

/// Connects to the socket at `address` and checks that this user listens there; -1 if not.
int ConnectToAddress(const QByteArray& address);

/// The process's ports and connections, served by one thread that reads every socket. Readers hand what they read
/// to the mailboxes of the ports' threads; writers write from their own threads.
class Hub
{
public:
    static Hub& instance();

    /// Gives the port a fresh handle that no running process uses, and starts listening for it.
    PortHandle open(const std::shared_ptr<PortState>& port);

    /// Forgets the port and closes its socket and connections before it returns.
    void close(PortHandle handle);

    /// A port of this process, alive or not; null if it is not ours.
    std::shared_ptr<PortState> local(PortHandle handle) const;

    bool isRemoteAlive(PortHandle handle);
    std::optional<int64_t> send(PortHandle handle, const Message& message);
    bool post(PortHandle handle, const Message& message);

    /// Answers a send that came over `connection`; no answer means the port has gone.
    void answer(const std::shared_ptr<Connection>& connection, uint64_t request, std::optional<int64_t> result);

private:
    struct Listener
    {
        PortHandle port = 0;
        int fd = -1;
    };

    Hub();

    std::shared_ptr<Connection> outboundTo(PortHandle handle, bool fresh);
    void watch(uint64_t id, int fd);
    void serve();
    void runCommands();
    void accept(const Listener& listener);
    void read(const std::shared_ptr<Connection>& connection);
    bool handle(const std::shared_ptr<Connection>& connection, Frame frame);
    void drop(const std::shared_ptr<Connection>& connection);

    mutable std::mutex m_mutex;
    std::map<PortHandle, std::shared_ptr<PortState>> m_ports;
    std::map<uint64_t, Listener> m_listeners;
    std::map<uint64_t, std::shared_ptr<Connection>> m_connections;
    std::map<PortHandle, std::shared_ptr<Connection>> m_outbound;
    struct Waiting
    {
        std::shared_ptr<Pending> pending;
        uint64_t connection = 0;
    };
    std::map<uint64_t, Waiting> m_waiting;
    std::vector<std::function<void()>> m_commands;
    uint64_t m_nextId = 1;
    uint64_t m_nextRequest = 1;

    int m_epoll = -1;
    int m_wakeFd = -1;
    std::thread m_thread;
};

} // namespace platform::ports
