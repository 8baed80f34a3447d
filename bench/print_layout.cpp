// Adds pictures to a print layout as the print dialog does before it opens, and prints the time that took and how far
// the process's peak memory rose. The exit code is 0 whatever the files hold.
//
//   bench_print_layout FILE...
//   bench_print_layout --make COUNT FOLDER    first writes one 24-megapixel JPEG there and COUNT links to it
//
// Run it with PICTAVO_HOME set to an empty folder: it asks the media database for each picture's comment.

#include <printcore/print_layout.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QStringList MakePictures(int count, const QString& folder)
{
    QDir().mkpath(folder);
    QImage picture(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 6000, 4000);
    gradient.setColorAt(0, QColor(0x2C, 0x57, 0x67));
    gradient.setColorAt(1, QColor(0xE8, 0x91, 0x3A));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QString original = folder + QStringLiteral("/original.jpg");
    picture.save(original, "JPEG", 90);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString link = folder + QStringLiteral("/picture-%1.jpg").arg(i, 4, 10, QChar(u'0'));
        QFile::remove(link);
        if (::link(QFile::encodeName(original).constData(), QFile::encodeName(link).constData()) == 0)
            paths << link;
    }
    return paths;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    if (files.size() == 3 && files[0] == QLatin1String("--make"))
        files = MakePictures(files[1].toInt(), files[2]);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_print_layout FILE... | --make COUNT FOLDER\n");
        return 0;
    }

    CPrintLayout layout;
    // The codecs and the database are loaded by the first picture; that is not the pictures' memory.
    layout.AddImage(files.front());
    layout.RemoveAll();
    const long before = PeakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    int added = 0;
    for (const QString& path : files)
        added += layout.AddImage(path) ? 1 : 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d of %lld pictures added in %.2f s; peak memory rose by %.1f MB\n", added,
                static_cast<long long>(files.size()), seconds, (PeakKilobytes() - before) / 1024.0);
    return 0;
}
