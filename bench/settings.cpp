// How long a read and a write of the settings store take: the pattern of panes that poll a value every 50 ms.

#include <platform/settings.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

namespace {

double MicrosecondsEach(Clock::time_point start, int count)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

} // namespace

int main()
{
    QTemporaryDir home;
    qputenv("PICTAVO_HOME", QFile::encodeName(home.path()));
    namespace settings = platform::settings;
    const QString key = QStringLiteral("Software\\Tessavo\\Ovidra2\\Cubeview");

    constexpr int kValues = 1000;
    auto start = Clock::now();
    for (int i = 0; i < kValues; ++i)
        settings::WriteNumber(key, QStringLiteral("Value%1").arg(i), i);
    std::printf("write:                         %8.2f us\n", MicrosecondsEach(start, kValues));

    constexpr int kReads = 200000;
    uint64_t sum = 0;
    start = Clock::now();
    for (int i = 0; i < kReads; ++i)
        sum += settings::ReadNumber(key, QStringLiteral("Value%1").arg(i % kValues)).value_or(0);
    std::printf("read, unchanged store:         %8.2f us\n", MicrosecondsEach(start, kReads));

    start = Clock::now();
    for (int i = 0; i < kReads; ++i)
        sum += settings::ReadNumber(key, QStringLiteral("Missing%1").arg(i % kValues)).value_or(0);
    std::printf("read of a missing value:       %8.2f us\n", MicrosecondsEach(start, kReads));

    constexpr int kRounds = 2000;
    start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        settings::WriteNumber(key, QStringLiteral("Busy"), i & 1);
        sum += settings::ReadNumber(key, QStringLiteral("Busy")).value_or(0);
    }
    std::printf("write, then read it back:      %8.2f us\n", MicrosecondsEach(start, kRounds));
    return sum == 0 ? 1 : 0;
}
