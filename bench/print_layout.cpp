// Adds pictures to a print layout as the print dialog does before it opens, and prints the time that took and how far
// the process's peak memory rose. The exit code is 0 whatever the files hold.
//
//   bench_print_layout FILE...
//   bench_print_layout --make COUNT FOLDER    first writes one 24-megapixel JPEG there and COUNT links to it
//
// Run it with PICTAVO_HOME set to an empty folder: it asks the media database for each picture's comment.

#include "large_pictures.h"
#include <printcore/print_layout.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    if (files.size() == 3 && files[0] == QLatin1String("--make"))
        files = bench::MakeLargePictures(files[1].toInt(), files[2]);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_print_layout FILE... | --make COUNT FOLDER\n");
        return 0;
    }

    CPrintLayout layout;
    // The codecs and the database are loaded by the first picture; that is not the pictures' memory.
    layout.AddImage(files.front());
    layout.RemoveAll();
    const long before = bench::PeakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    int added = 0;
    for (const QString& path : files)
        added += layout.AddImage(path) ? 1 : 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d of %lld pictures added in %.2f s; peak memory rose by %.1f MB\n", added,
                static_cast<long long>(files.size()), seconds, (bench::PeakKilobytes() - before) / 1024.0);
    return 0;
}
