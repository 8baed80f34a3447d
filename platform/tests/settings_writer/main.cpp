// Writes numbered settings as fast as it can and says which are done, for the tests of several processes.
//
//   settings_writer NAME COUNT
//   settings_writer --examine      opens the store as a program starting does, says where a damaged one went
//                                  ("sound" if it was not), then writes and reads back one value
//   settings_writer --hold NAME    opens the store and keeps it open, taking lines from its standard input:
//                                  "N" writes the value N under NAME from a new thread, "mN" from the main thread,
//                                  and says "N" once it is stored and read back; "r" reads the first bytes of
//                                  each of the store's files and closes them, as a viewer of their folder would,
//                                  and says "read"; "q" quits

#include <platform/folders.h>
#include <platform/settings.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--examine") {
        const std::optional<QString> aside = platform::settings::DamagedStorePath();
        std::printf("%s\n", aside ? qPrintable(*aside) : "sound");
        const QString key = QStringLiteral("Software\\Tessavo\\Test\\Examined");
        if (!platform::settings::WriteNumber(key, QStringLiteral("Value"), 7))
            return 1;
        std::printf("%u\n", platform::settings::ReadNumber(key, QStringLiteral("Value")).value_or(0));
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--hold") {
        const QString key = QStringLiteral("Software\\Tessavo\\Test\\%1").arg(QString::fromUtf8(argv[2]));
        // A program's first setting, read on its main thread, keeps that thread's connection open.
        platform::settings::ReadNumber(key, QStringLiteral("Start"));
        std::printf("open\n");
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line) && line != "q") {
            if (line == "r") {
                for (const char* suffix : {"", "-wal", "-shm", "-changes"}) {
                    const QByteArray path = QFile::encodeName(platform::ConfigFolder() + "/settings.db" + suffix);
                    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
                    if (file < 0)
                        continue;
                    char start[64];
                    [[maybe_unused]] const ssize_t got = ::read(file, start, sizeof start);
                    ::close(file);
                }
                std::printf("read\n");
                std::fflush(stdout);
                continue;
            }
            const bool onMainThread = line.front() == 'm';
            const auto value = uint32_t(std::stoul(line.substr(onMainThread ? 1 : 0)));
            const auto store = [&] {
                return platform::settings::WriteNumber(key, QStringLiteral("Value%1").arg(value), value) &&
                       platform::settings::ReadNumber(key, QStringLiteral("Value%1").arg(value)) == value;
            };
            bool stored = false;
            if (onMainThread)
                stored = store();
            else // by a thread of its own, whose connection closes as it ends
                std::thread([&] { stored = store(); }).join();
            if (stored)
                std::printf("%u\n", value);
            else
                std::printf("failed\n");
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc != 3)
        return 2;
    const QString key = QStringLiteral("Software\\Tessavo\\Test\\%1").arg(QString::fromUtf8(argv[1]));
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        if (!platform::settings::WriteNumber(key, QStringLiteral("Value%1").arg(i), static_cast<uint32_t>(i)))
            return 1;
        // Readers and writers meet: every write is read back at once, with a neighbour's value.
        if (platform::settings::ReadNumber(key, QStringLiteral("Value%1").arg(i)) != static_cast<uint32_t>(i))
            return 1;
        platform::settings::ReadNumber(QStringLiteral("Software\\Tessavo\\Test\\W0"), QStringLiteral("Value%1").arg(i));
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
