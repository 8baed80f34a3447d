// How long a send and a post take between two processes, and how fast a large block of data travels. The program
// starts a copy of itself as the far end.

#include <platform/message_port.h>
#include <platform/process.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using Clock = std::chrono::steady_clock;
using platform::Message;

namespace {

constexpr uint32_t kEcho = 0x600;
constexpr uint32_t kPost = 0x601;
constexpr uint32_t kCount = 0x602;
constexpr const char* kProperty = "bench-far-end";

double MicrosecondsEach(Clock::time_point start, int count)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

int FarEnd(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int64_t posts = 0;
    platform::MessagePort port([&](const Message& message) -> int64_t {
        if (message.id == kCount)
            return posts;
        if (message.id == kPost)
            ++posts;
        return message.lParam + int64_t(message.data.size());
    });
    port.setProperty(kProperty, 1);
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--far-end") == 0)
        return FarEnd(argc, argv);

    QTemporaryDir home;
    qputenv("PICTAVO_HOME", QFile::encodeName(home.path()));
    QCoreApplication application(argc, argv);
    platform::ChildProcess farEnd;
    if (FAILED(farEnd.start({QCoreApplication::applicationFilePath(), {"--far-end"}})))
        return 1;
    platform::PortHandle port = 0;
    for (int tries = 0; tries < 5000 && !(port = platform::FindPortWithProperty(kProperty)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!port)
        return 1;

    constexpr int kSends = 20000;
    auto start = Clock::now();
    for (int i = 0; i < kSends; ++i)
        platform::SendMessage(port, {kEcho, 0, i});
    std::printf("send and answer:               %8.2f us\n", MicrosecondsEach(start, kSends));

    constexpr int kPosts = 100000;
    start = Clock::now();
    for (int i = 0; i < kPosts; ++i)
        platform::PostMessage(port, {kPost, 0, i});
    const auto counted = platform::SendMessage(port, {kCount});
    std::printf("post, until all are handled:   %8.2f us\n", MicrosecondsEach(start, kPosts));

    constexpr int kBlocks = 50;
    const QByteArray block(5 << 20, 'x');
    start = Clock::now();
    for (int i = 0; i < kBlocks; ++i)
        platform::SendMessage(port, {platform::WM_COPYDATA, 0, 0, 1, block});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("5 MB block, sent and answered: %8.2f ms (%.0f MB/s)\n", seconds * 1000 / kBlocks,
                kBlocks * 5 / seconds);

    farEnd.kill();
    return counted == kPosts ? 0 : 1;
}
