#include "port_peer/peer.h"
#include "ports/frame.h"

#include <platform/message_port.h>
#include <platform/process.h>
#include <support/home.h>
#include <support/wait.h>

#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <numeric>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// The peer program, started in this test's home unless `environment` says otherwise.
/// Started without Qt's process class, whose child shares our memory and so misleads the thread sanitizer.
struct Peer
{
    explicit Peer(const QStringList& environment = {})
    {
        static int count = 0;
        const QString report = support::TestPath(QStringLiteral("peer-%1").arg(++count));
        EXPECT_EQ(
            program.start({"env", environment + QStringList{support::TestOnlyFile("port_peer"), "--report", report}}),
            S_OK);
        EXPECT_TRUE(support::WaitFor([&] { return support::ReadFile(report).endsWith('\n'); }));
        port = QString::fromUtf8(support::ReadFile(report)).trimmed().section(u' ', 1).toUInt(nullptr, 16);
    }

    ~Peer() { program.kill(); }

    ChildProcess program;
    PortHandle port = 0;
};

/// The listening socket of a port, as the system lists it.
QByteArray SocketName(PortHandle port)
{
    QFile table("/proc/net/unix");
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QByteArray suffix = ':' + QByteArray::number(port, 16).rightJustified(8, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QByteArray path = line.split(' ').last();
        if (path.startsWith('@') && path.endsWith(suffix))
            return path.mid(1);
    }
    return {};
}

int ConnectAbstract(const QByteArray& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Whether the far end closes the connection within a few seconds, whatever it sends first.
bool ClosedByPeer(int fd)
{
    char ignored[256];
    for (int tries = 0; tries < 100; ++tries) {
        pollfd readable{fd, POLLIN, 0};
        if (poll(&readable, 1, 100) > 0 && recv(fd, ignored, sizeof ignored, 0) <= 0)
            return true;
    }
    return false;
}

} // namespace

TEST(MessagePort, TextBlockIsFilledWithNulsToAMultipleOfFour)
{
    const struct
    {
        QString text;
        qsizetype size;
    } cases[] = {{"abc", 8},      {"abcd", 8},      {"abcde", 8},
                 {"abcdefg", 12}, {"abcdefgh", 12}, {QString::fromUtf8("日本"), 8}};
    for (const auto& [text, size] : cases) {
        const Message block = TextBlock(7, 1534, text);
        EXPECT_EQ(block.id, WM_COPYDATA);
        EXPECT_EQ(block.wParam, 7);
        EXPECT_EQ(block.code, 1534u);
        ASSERT_EQ(block.data.size(), size) << text.toStdString();
        const QByteArray bytes = text.toUtf8();
        EXPECT_EQ(block.data.left(bytes.size()), bytes);
        EXPECT_EQ(block.data.mid(bytes.size()).count('\0'), size - bytes.size());
        EXPECT_EQ(block.text(), text);
    }
}

TEST(MessagePort, FramesWithBadHeadersAreRejectedAtOnce)
{
    using namespace ports;
    Frame sent{FrameKind::Send, 77, {WM_COPYDATA, 1, -2, 9, "block"}};
    QByteArray bytes = EncodeFrame(sent);

    Frame got;
    size_t used = 0;
    ASSERT_EQ(DecodeFrame(bytes.constData(), size_t(bytes.size()), got, used), DecodeStatus::Complete);
    EXPECT_EQ(used, size_t(bytes.size()));
    EXPECT_EQ(got.request, 77u);
    EXPECT_EQ(got.message.lParam, -2);
    EXPECT_EQ(got.message.data, "block");
    EXPECT_EQ(DecodeFrame(bytes.constData(), size_t(bytes.size()) - 1, got, used), DecodeStatus::Incomplete);

    const auto withWord = [&](int offset, uint32_t value) {
        QByteArray changed = bytes;
        qToLittleEndian(value, changed.data() + offset);
        return changed;
    };
    // Judged on the header alone: an oversized block never makes the reader wait for it.
    for (const QByteArray& bad : {withWord(0, 0x12345678), withWord(4, 9), withWord(40, kMaxBlockSize + 1),
                                  withWord(44, 1), EncodeFrame({FrameKind::Reply, 1}).replace(40, 1, "\x01")}) {
        EXPECT_EQ(DecodeFrame(bad.constData(), kHeaderSize, got, used), DecodeStatus::Malformed);
    }
}

TEST(MessagePort, SendsRunAtOnceAndPostsWaitForTheEventLoopInOrder)
{
    std::vector<int64_t> seen;
    MessagePort port([&](const Message& message) {
        seen.push_back(message.lParam);
        return message.lParam * 10;
    });
    EXPECT_TRUE(IsPortAlive(port.handle()));

    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(PostMessage(port.handle(), {0x500, 0, i}));
    EXPECT_EQ(SendMessage(port.handle(), {0x500, 0, 9}), 90);
    EXPECT_EQ(seen, std::vector<int64_t>({9}));
    ASSERT_TRUE(support::WaitFor([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen, std::vector<int64_t>({9, 1, 2, 3}));

    PortHandle gone = 0;
    {
        MessagePort short_lived([](const Message&) { return 0; });
        gone = short_lived.handle();
    }
    EXPECT_FALSE(IsPortAlive(gone));
    EXPECT_FALSE(SendMessage(gone, {0x500}));
    EXPECT_FALSE(PostMessage(gone, {0x500}));
    EXPECT_FALSE(IsPortAlive(0));
}

TEST(MessagePort, TwoThreadsSendToEachOtherWithoutDeadlock)
{
    PortHandle mainPort = 0;
    MessagePort port([&](const Message& message) { return message.lParam + 1; });
    mainPort = port.handle();

    std::promise<PortHandle> ready;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QEventLoop loop;
        MessagePort workerPort([&](const Message& message) -> int64_t {
            if (message.id == 0x501) {
                loop.quit();
                return 0;
            }
            // Back to the main thread, which is waiting for this very send.
            return SendMessage(mainPort, {0x500, 0, message.lParam}).value_or(-1) * 2;
        });
        ready.set_value(workerPort.handle());
        loop.exec();
    }));
    worker->start();
    const PortHandle workerPort = ready.get_future().get();

    EXPECT_EQ(SendMessage(workerPort, {0x500, 0, 20}), 42);
    EXPECT_TRUE(PostMessage(workerPort, {0x501}));
    EXPECT_TRUE(worker->wait(10000));
    EXPECT_FALSE(IsPortAlive(workerPort));
    EXPECT_FALSE(SendMessage(workerPort, {0x500}));
}

TEST(MessagePort, AHandlerMayDestroyItsOwnPort)
{
    std::unique_ptr<MessagePort> port;
    port = std::make_unique<MessagePort>([&](const Message&) {
        port.reset();
        return 5;
    });
    const PortHandle handle = port->handle();
    EXPECT_EQ(SendMessage(handle, {0x500}), 5);
    EXPECT_FALSE(port);
    EXPECT_FALSE(IsPortAlive(handle));
}

TEST(MessagePort, RegisteredNamesHaveOneNumberInAllProcesses)
{
    const uint32_t first = RegisterMessage("OV3D_FIRST");
    EXPECT_GE(first, 0xC000u);
    EXPECT_EQ(RegisterMessage("ov3d_first"), first);
    EXPECT_NE(RegisterMessage("OV3D_SECOND"), first);

    Peer peer;
    const auto theirs = SendMessage(peer.port, {peer::kRegistered});
    ASSERT_TRUE(theirs);
    EXPECT_NE(*theirs, first);
    EXPECT_EQ(RegisterMessage("shared message"), *theirs);
}

TEST(MessagePort, TwoProcessesSendPostAndCopyBlocksNestedBothWays)
{
    Peer peer;
    ASSERT_TRUE(IsPortAlive(peer.port));

    PortHandle self = 0;
    std::vector<int64_t> records;
    QByteArray blockBack;
    MessagePort port([&](const Message& message) -> int64_t {
        switch (message.id) {
        case peer::kAsk:
            // We wait for the peer, which waits for us, and we send to it once more.
            return SendMessage(peer.port, {peer::kTwice, self, message.lParam}).value_or(-1000) + 1;
        case peer::kRecord:
            records.push_back(message.lParam);
            return 0;
        case WM_COPYDATA:
            blockBack = message.data;
            return message.data.size();
        default:
            return -1;
        }
    });
    self = port.handle();

    EXPECT_EQ(SendMessage(peer.port, {peer::kTwice, self, -21}), -42);
    EXPECT_EQ(SendMessage(peer.port, {peer::kAskBack, self, 4}), 4 * 2 + 1 + 100);

    for (int64_t i = 1; i <= 2000; ++i)
        ASSERT_TRUE(PostMessage(peer.port, {peer::kRecord, self, i}));
    EXPECT_EQ(SendMessage(peer.port, {peer::kCheckRecords, self}), 2000);
    EXPECT_EQ(SendMessage(peer.port, {peer::kPostBack, self, 500}), 0);
    ASSERT_TRUE(support::WaitFor([&] { return records.size() >= 500; }));
    std::vector<int64_t> expected(500);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(records, expected);

    QByteArray block(5 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
    QByteArray reversed = block;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(SendMessage(peer.port, {WM_COPYDATA, self, 0, peer::kBlockBack, block}), block.size());
    EXPECT_TRUE(blockBack == reversed);
}

TEST(MessagePort, KillingThePeerDuringASendFreesTheSender)
{
    Peer peer;
    const pid_t pid = pid_t(peer.program.processId());
    std::chrono::steady_clock::time_point killedAt;
    std::thread killer([&] {
        for (int tries = 0; tries < 3000 && !PortProperty(peer.port, "hanging"); ++tries)
            std::this_thread::sleep_for(10ms);
        killedAt = std::chrono::steady_clock::now();
        ::kill(pid, SIGKILL);
    });
    const auto answer = SendMessage(peer.port, {peer::kHang});
    const auto freedAt = std::chrono::steady_clock::now();
    killer.join();

    EXPECT_FALSE(answer);
    EXPECT_LT(freedAt - killedAt, 1s);
    ASSERT_TRUE(support::WaitFor([&] { return !IsPortAlive(peer.port); }));
    EXPECT_FALSE(PostMessage(peer.port, {peer::kTwice}));
    EXPECT_EQ(FindPortWithProperty(peer::kMarker), 0u);
}

TEST(MessagePort, APortThatGoesIsGoneForEveryProcess)
{
    Peer peer;
    ASSERT_EQ(FindPortWithProperty(peer::kMarker), peer.port);
    EXPECT_EQ(SendMessage(peer.port, {peer::kClosePort}), 1);
    ASSERT_TRUE(support::WaitFor([&] { return !IsPortAlive(peer.port); }));
    EXPECT_TRUE(peer.program.isRunning());
    EXPECT_FALSE(SendMessage(peer.port, {peer::kTwice, 0, 1}));
    EXPECT_FALSE(PostMessage(peer.port, {peer::kTwice}));
    EXPECT_FALSE(PortProperty(peer.port, peer::kMarker));
    EXPECT_EQ(FindPortWithProperty(peer::kMarker), 0u);
}

TEST(MessagePort, RandomBytesOnTheSocketHarmNobody)
{
    Peer peer;
    MessagePort port([](const Message& message) { return message.lParam; });
    const QByteArray ours = SocketName(port.handle());
    const QByteArray theirs = SocketName(peer.port);
    ASSERT_FALSE(ours.isEmpty());
    ASSERT_FALSE(theirs.isEmpty());

    QRandomGenerator random(11);
    for (const QByteArray& name : {ours, theirs}) {
        for (int round = 0; round < 5; ++round) {
            const int fd = ConnectAbstract(name);
            ASSERT_GE(fd, 0);
            QByteArray noise(1 << 16, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
            (void)::send(fd, noise.constData(), size_t(noise.size()), MSG_NOSIGNAL);
            EXPECT_TRUE(ClosedByPeer(fd));
            ::close(fd);
        }
    }
    EXPECT_EQ(SendMessage(peer.port, {peer::kTwice, port.handle(), 8}), 16);
    EXPECT_EQ(SendMessage(port.handle(), {0x500, 0, 3}), 3);
}

TEST(MessagePort, PropertiesAreFoundAcrossProcessesButNotAcrossHomes)
{
    Peer peer;
    const auto pid = int64_t(peer.program.processId());
    EXPECT_EQ(FindPortWithProperty(peer::kMarker), peer.port);
    EXPECT_EQ(PortProperty(peer.port, peer::kMarker), pid);
    EXPECT_FALSE(PortProperty(peer.port, "missing"));

    MessagePort port([](const Message&) { return 0; });
    port.setProperty(" 3kovel:ni ", -5);
    EXPECT_EQ(FindPortWithProperty(" 3kovel:ni "), port.handle());
    EXPECT_EQ(PortProperty(port.handle(), " 3kovel:ni "), -5);
    port.removeProperty(" 3kovel:ni ");
    EXPECT_EQ(FindPortWithProperty(" 3kovel:ni "), 0u);

    Peer stranger({"PICTAVO_HOME=" + support::MakeFolder("other home")});
    ASSERT_NE(stranger.port, 0u);
    EXPECT_FALSE(IsPortAlive(stranger.port));
    EXPECT_FALSE(SendMessage(stranger.port, {peer::kTwice, 0, 1}));
    EXPECT_FALSE(PostMessage(stranger.port, {peer::kTwice}));
    EXPECT_EQ(FindPortWithProperty(peer::kMarker), peer.port);
}
