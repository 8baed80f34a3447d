// Loads pictures as the suite does and prints one line for each file: path, the result of Load, width, height, Exif
// orientation, shooting time, and the milliseconds for Load and for the 160 x 120 thumbnail. Every information record
// is read too. The exit code is 0 whatever the files hold.
//
//   bench_pictures [--threads N] FILE...
//
// With --threads the files are shared among N threads, and the whole time goes to the standard error.

#include <cmlib/dib.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QString Measure(const QString& path)
{
    CCMDIB picture;
    const auto loadStart = Clock::now();
    const HRESULT loaded = picture.Load(path, kLoadMain);
    const double loadMs = MillisecondsSince(loadStart);

    CCMDIB thumbnail;
    const auto thumbStart = Clock::now();
    thumbnail.LoadEx(path, kExifThumbnailSize, kThumbFit);
    const double thumbMs = MillisecondsSince(thumbStart);

    PictureInfoList records;
    picture.GetInfo(path, &records, kInfoAllStill | kInfoDvCamera);
    const int orientation = picture.GetOrientationInfo(path);
    time_t shot = 0;
    int source = 0;
    picture.GetTime(path, &shot, nullptr, nullptr, &source);
    const QString when = source == kTimeFromPicture
                             ? QDateTime::fromSecsSinceEpoch(shot).toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                             : QStringLiteral("-");
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8")
        .arg(path)
        .arg(uint32_t(loaded), 8, 16, QChar(u'0'))
        .arg(std::max(picture.GetWidth(), 0))
        .arg(std::max(picture.GetHeight(), 0))
        .arg(orientation)
        .arg(when)
        .arg(loadMs, 0, 'f', 1)
        .arg(thumbMs, 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    int threads = 1;
    if (files.size() >= 2 && files[0] == u"--threads") {
        threads = std::max(1, files[1].toInt());
        files = files.mid(2);
    }
    std::vector<QString> lines(files.size());
    std::atomic<qsizetype> next = 0;
    const auto start = Clock::now();
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (qsizetype i = next++; i < files.size(); i = next++)
                    lines[size_t(i)] = Measure(files[i]);
            });
        }
    }
    for (const QString& line : lines)
        std::printf("%s\n", qPrintable(line));
    if (threads > 1)
        std::fprintf(stderr, "%d threads: %.1f ms\n", threads, MillisecondsSince(start));
    return 0;
}
