// Finding location devices and logging their answers, with devices played on pseudo-terminals.

#include "geovane/geovane.h"
#include "location_device.h"

#include <support/home.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// A device on a pseudo-terminal that answers each command, ended by a carriage return, with the writes that
/// `script` gives for it.
class ScriptedDevice
{
public:
    using Script = std::function<std::vector<std::string>(const std::string& command)>;

    explicit ScriptedDevice(Script script) : script_(std::move(script))
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            path_ = ptsname(master_);
        // Holding the far end open keeps the terminal alive between the suite's opens.
        keeper_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
        thread_ = std::thread([this] { Run(); });
    }
    ~ScriptedDevice()
    {
        stop_ = true;
        thread_.join();
        HangUp();
        if (keeper_ >= 0)
            ::close(keeper_);
    }

    std::string Path() const { return path_; }
    std::vector<std::string> Commands()
    {
        std::lock_guard lock(mutex_);
        return commands_;
    }
    void HangUp()
    {
        std::lock_guard lock(mutex_);
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    void Run()
    {
        std::string pending;
        while (!stop_) {
            std::unique_lock lock(mutex_);
            if (master_ < 0)
                return;
            pollfd fd{master_, POLLIN, 0};
            lock.unlock();
            if (::poll(&fd, 1, 20) <= 0)
                continue;
            lock.lock();
            char buffer[256];
            const ssize_t got = master_ < 0 ? -1 : ::read(master_, buffer, sizeof buffer);
            if (got <= 0)
                continue;
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end = pending.find('\r'); end != std::string::npos; end = pending.find('\r')) {
                const std::string command = pending.substr(0, end);
                pending.erase(0, end + 1);
                commands_.push_back(command);
                for (const std::string& part : script_(command)) {
                    [[maybe_unused]] const ssize_t written = ::write(master_, part.data(), part.size());
                    lock.unlock();
                    std::this_thread::sleep_for(20ms);
                    lock.lock();
                    if (master_ < 0)
                        return;
                }
            }
        }
    }

    Script script_;
    int master_ = -1;
    int keeper_ = -1;
    std::string path_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> commands_;
    std::thread thread_;
};

const std::string kPosition = "AT@LBC?\r\r\n35/39/29\r\n139/44/28\r\n12\r\n";

/// A location device; its position answers end with an "OK" split over two writes.
std::vector<std::string> LocationDevice(const std::string& command)
{
    if (command == "ATI4")
        return {"ATI4\r\r\n" + std::string(300, 'i') + "\r\n", "OK\r\n"};
    if (command == "AT@LBC?")
        return {kPosition + "O", "K\r\n"};
    return {command + "\r\r\nOK\r\n"};
}

void UsePorts(const std::vector<std::string>& paths)
{
    std::string joined;
    for (const std::string& path : paths)
        joined += (joined.empty() ? "" : ":") + path;
    setenv("PICTAVO_SERIAL_PORTS", joined.c_str(), 1);
}

TEST(LocationDevices, ProbingFindsOnlyDevicesThatAnswer)
{
    ScriptedDevice device(&LocationDevice);
    ScriptedDevice silent([](const std::string&) { return std::vector<std::string>{}; });
    ScriptedDevice refused([](const std::string&) { return std::vector<std::string>{"QX-T707T\r\nOK\r\n"}; });
    ScriptedDevice failing([](const std::string&) { return std::vector<std::string>{"ERROR\r\n"}; });
    UsePorts(
        {support::TestPath("missing").toStdString(), silent.Path(), device.Path(), refused.Path(), failing.Path()});

    CLocationDeviceList* devices = GVANEnumDevices();
    ASSERT_EQ(GVANGetNumOfDevices(devices), 2);
    EXPECT_EQ(GVANInitDevice(devices, 0, nullptr)->port(), 3);
    EXPECT_EQ(GVANInitDevice(devices, 1, nullptr)->port(), 5);
    EXPECT_EQ(GVANInitDevice(devices, 2, nullptr), nullptr);
    EXPECT_EQ(device.Commands(), (std::vector<std::string>{"ATI4"}));
    EXPECT_EQ(GVANDeleteEnumDevices(devices), 0);
}

std::mutex reportsMutex;
std::vector<std::pair<uint32_t, int32_t>> reports;

uint32_t Report(uint32_t event, int32_t result, int32_t)
{
    std::lock_guard lock(reportsMutex);
    reports.emplace_back(event, result);
    return 0;
}

std::size_t ReportCount()
{
    std::lock_guard lock(reportsMutex);
    return reports.size();
}

TEST(LocationDevices, LogsTheAnswersOfTheDevice)
{
    // Other cases of this process report too.
    {
        std::lock_guard lock(reportsMutex);
        reports.clear();
    }
    ScriptedDevice device(&LocationDevice);
    UsePorts({device.Path()});
    CLocationDevice logger(1);
    logger.SetQueryInterval(200);
    const QString log = support::TestPath("log.txt");
    ASSERT_EQ(GVANSetLogFilename(&logger, log, GVAN_LOG_CREATE | GVAN_LOG_CURRENT), 0);
    ASSERT_EQ(GVANStartLogging(&logger, &Report), 0);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (ReportCount() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(GVANStopLogging(&logger), 0);
    logger.Join();

    const std::vector<std::string> commands = device.Commands();
    ASSERT_GE(commands.size(), 4u);
    EXPECT_EQ(commands.front(), "AT@LBC1");
    EXPECT_EQ(commands[1], "AT@LBC?");
    EXPECT_EQ(commands.back(), "AT@LBC2");
    {
        std::lock_guard lock(reportsMutex);
        ASSERT_GE(reports.size(), 2u);
        for (const auto& report : reports)
            EXPECT_EQ(report, (std::pair<uint32_t, int32_t>{1825, 0x1000003}));
    }
    // Every answer reaches the file once, in order.
    std::string expected;
    for (const std::string& command : commands)
        expected += command == "AT@LBC?" ? kPosition + "OK\r\n" : command + "\r\r\nOK\r\n";
    EXPECT_EQ(support::ReadFile(log).toStdString(), expected);
}

TEST(LocationDevices, EndsCleanlyWhenStoppedEarlyDeletedOrHungUp)
{
    ScriptedDevice device(&LocationDevice);
    UsePorts({device.Path()});
    for (int i = 0; i < 3; ++i) {
        auto logger = std::make_unique<CLocationDevice>(1);
        GVANStartLogging(logger.get(), &Report);
        GVANStopLogging(logger.get());
        logger.reset();
    }
    {
        // Deleting right after the stop.
        auto logger = std::make_unique<CLocationDevice>(1);
        GVANStartLogging(logger.get(), &Report);
        std::this_thread::sleep_for(100ms);
        GVANUninitDevice(logger.get());
        logger.reset();
    }

    CLocationDevice logger(1);
    logger.SetQueryInterval(100);
    GVANStartLogging(&logger, &Report);
    std::this_thread::sleep_for(300ms);
    device.HangUp();
    std::this_thread::sleep_for(200ms);
    const auto start = std::chrono::steady_clock::now();
    GVANStopLogging(&logger);
    logger.Join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(LocationDevices, WithoutAPortTheFilesAreStillClosed)
{
    UsePorts({support::TestPath("missing").toStdString()});
    CLocationDevice logger(1);
    const QString existing = support::WriteFile("existing.txt", "old text");
    GVANSetLogFilename(&logger, existing, GVAN_LOG_OPEN_EXISTING);
    GVANSetLogFilename(&logger, support::TestPath("none/x.txt"), GVAN_LOG_CREATE);
    GVANStartLogging(&logger, &Report);
    GVANStopLogging(&logger);
    logger.Join();
    EXPECT_EQ(support::ReadFile(existing), "old text");
}

TEST(LocationAnswers, AreHandledOnceTheirLastLineIsComplete)
{
    CLocationDevice device(1);
    const QString log = support::TestPath("answers.txt");
    device.AddTarget(log, GVAN_LOG_CREATE | GVAN_LOG_CURRENT);
    // No file is open outside logging, so the texts are parsed and reported but not written.
    const auto parse = [&](const std::string& bytes) {
        return device.ParseAnswer(bytes.data(), static_cast<int32_t>(bytes.size()));
    };
    EXPECT_EQ(device.ParseAnswer(nullptr, 0), E_FAIL);
    EXPECT_EQ(parse(kPosition), 0);
    EXPECT_EQ(parse("O"), 0);
    EXPECT_EQ(parse("K\r"), 0);
    EXPECT_EQ(parse("\nAT"), GVAN_ANSWER_COMPLETE);
    EXPECT_EQ(parse("@LBC?\r\r\n-\r\n-\r\n-\r\nERROR\r\n"), GVAN_ANSWER_COMPLETE);
}

} // namespace
