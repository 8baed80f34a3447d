// How long the next camera name takes in a card folder that holds many pictures.

#include <cmlibex/new_names.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

int main()
{
    QTemporaryDir folder;
    constexpr int kPictures = 9000;
    for (int number = 1; number <= kPictures; ++number) {
        QFile file(folder.filePath(QStringLiteral("P100%1.JPG").arg(number, 4, 10, QChar(u'0'))));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }

    constexpr int kRounds = 20;
    QString name;
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        CMTLxMakeDCFFileName(folder.path(), name);
    const double each = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kRounds;
    std::printf("next name among %d pictures:  %8.2f ms (%s)\n", kPictures, each, qPrintable(name));
    return 0;
}
