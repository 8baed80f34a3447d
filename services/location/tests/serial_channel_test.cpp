// The serial channel against a device played on a pseudo-terminal.

#include "serial_channel.h"

#include <support/home.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using geovane::CSerialChannel;
using namespace std::chrono_literals;

/// The far end of a pseudo-terminal, which plays the device.
class FakeDevice
{
public:
    FakeDevice()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            path_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~FakeDevice() { HangUp(); }

    QString Path() const { return path_; }
    void Write(const std::string& bytes)
    {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    /// What the channel sent, waiting up to a second for `length` bytes.
    std::string Read(std::size_t length)
    {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + 1s;
        while (text.size() < length && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{master_, POLLIN, 0};
            if (::poll(&fd, 1, 50) > 0) {
                char buffer[256];
                const ssize_t got = ::read(master_, buffer, sizeof buffer);
                if (got > 0)
                    text.append(buffer, static_cast<std::size_t>(got));
            }
        }
        return text;
    }

    void HangUp()
    {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

/// What the channel reported, in order.
struct Recorder
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int32_t> events;
    std::vector<std::string> reads;
    bool autoRead = true;

    static void Callback(CSerialChannel* channel, int32_t event)
    {
        auto* self = static_cast<Recorder*>(channel->Owner());
        std::lock_guard lock(self->mutex);
        self->events.push_back(event);
        if (event == CSerialChannel::kReceived) {
            self->reads.emplace_back(channel->ReceiveBuffer(), static_cast<std::size_t>(channel->ReceivedCount()));
            if (self->autoRead)
                channel->RequestRead();
        }
        self->changed.notify_all();
    }

    bool WaitFor(auto condition)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 2s, [&] { return condition(*this); });
    }
};

class SerialChannel : public testing::Test
{
protected:
    void OpenChannel()
    {
        ASSERT_FALSE(device.Path().isEmpty());
        channel.SetCallback(&Recorder::Callback);
        channel.SetOwner(&recorder);
        ASSERT_EQ(channel.Open(device.Path(), 115200, CSerialChannel::kNoParity, 8, true), CSerialChannel::kOpened);
        ASSERT_TRUE(recorder.WaitFor([](Recorder& r) { return !r.events.empty(); }));
    }

    FakeDevice device;
    Recorder recorder;
    CSerialChannel channel;
};

TEST_F(SerialChannel, RefusesMissingPorts)
{
    EXPECT_EQ(channel.Open(support::TestPath("ttyS99"), 115200, 0, 8, true), CSerialChannel::kNotOpened);
    EXPECT_EQ(channel.Open(QString(), 115200, 0, 8, true), CSerialChannel::kNoPortName);
    // A file is no port.
    EXPECT_EQ(channel.Open(support::WriteFile("plain", "x"), 115200, 0, 8, true), CSerialChannel::kNoPortState);
    EXPECT_FALSE(channel.IsRunning());
}

TEST_F(SerialChannel, DeliversReadsOfTheReadSize)
{
    channel.SetReadSize(300);
    EXPECT_EQ(channel.ReadSize(), 256);
    channel.SetReadSize(5);
    OpenChannel();
    device.Write("hello world!");
    ASSERT_TRUE(recorder.WaitFor([](Recorder& r) { return r.reads.size() == 2; }));
    std::this_thread::sleep_for(100ms);
    {
        std::lock_guard lock(recorder.mutex);
        EXPECT_EQ(recorder.reads, (std::vector<std::string>{"hello", " worl"}));
    }
    // The last two bytes wait for three more.
    device.Write("abc");
    ASSERT_TRUE(recorder.WaitFor([](Recorder& r) { return r.reads.size() == 3; }));
    std::lock_guard lock(recorder.mutex);
    EXPECT_EQ(recorder.reads.back(), "d!abc");
}

TEST_F(SerialChannel, ReadsOnlyWhenAsked)
{
    recorder.autoRead = false;
    OpenChannel();
    device.Write("ab");
    ASSERT_TRUE(recorder.WaitFor([](Recorder& r) { return r.reads.size() == 1; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(recorder.reads.size(), 1u);
    channel.RequestRead();
    ASSERT_TRUE(recorder.WaitFor([](Recorder& r) { return r.reads.size() == 2; }));
    EXPECT_EQ(recorder.reads.back(), "b");
}

TEST_F(SerialChannel, SendsCommandsAndDropsTooLongOnes)
{
    OpenChannel();
    channel.Send(std::string(256, 'x').data(), 256);
    channel.Send(nullptr, 3);
    channel.Send("ATI4\r", 5);
    EXPECT_EQ(device.Read(5), "ATI4\r");
    ASSERT_TRUE(recorder.WaitFor(
        [](Recorder& r) { return std::count(r.events.begin(), r.events.end(), CSerialChannel::kWriteDone) == 1; }));
    channel.Send("AT@LBC?\r", 8);
    EXPECT_EQ(device.Read(8), "AT@LBC?\r");
}

TEST_F(SerialChannel, EndsWhenTheDeviceHangsUp)
{
    OpenChannel();
    device.HangUp();
    ASSERT_TRUE(recorder.WaitFor([](Recorder& r) { return r.events.back() == CSerialChannel::kEnded; }));
    EXPECT_EQ(recorder.events.front(), CSerialChannel::kStarted);
    // Stopping a channel whose worker has ended returns at once.
    const auto start = std::chrono::steady_clock::now();
    channel.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_FALSE(channel.IsRunning());
}

TEST_F(SerialChannel, StopsAndDeletesRightAfterTheStart)
{
    for (int i = 0; i < 20; ++i) {
        Recorder local;
        auto early = std::make_unique<CSerialChannel>();
        early->SetCallback(&Recorder::Callback);
        early->SetOwner(&local);
        ASSERT_EQ(early->Open(device.Path(), 115200, 0, 8, true), CSerialChannel::kOpened);
        early->Send("AT\r", 3);
        early->Stop();
        early.reset();
        ASSERT_FALSE(local.events.empty());
        EXPECT_EQ(local.events.back(), CSerialChannel::kEnded);
    }
}

} // namespace
