// Fills a page from a folder and gets the thumbnail of every entry on all cores, through the media database of
// PICTAVO_HOME, on THREADS threads (one a core by default). Run it twice: the first run decodes the files, the second
// finds the thumbnails in the database.
//
//   PICTAVO_HOME=/tmp/bench bench_thumbnails FOLDER [THREADS]

#include <pagemodel/cubevault.h>
#include <pagemodel/thumbnail_page.h>

#include <platform/files.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

/// The largest resident set so far, in MiB. A C++ stream would set up the C++ locales at its first use, which takes
/// longer than the read itself: it would count in the time of the whole process.
double PeakMebibytes()
{
    QByteArray status;
    if (FAILED(platform::ReadWholeFile("/proc/self/status", status)))
        return 0;
    // A line "VmHWM:   123456 kB", never the first.
    const qsizetype line = status.indexOf("\nVmHWM:");
    if (line < 0)
        return 0;
    const QByteArray kibibytes = status.mid(line + 7, status.indexOf('\n', line + 1) - line - 7).trimmed();
    return kibibytes.left(kibibytes.indexOf(' ')).toDouble() / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    // The look-ups and the decoding draw nothing: no window system is started for them.
    QCoreApplication application(argc, argv);
    if (argc < 2 || argc > 3 || qEnvironmentVariableIsEmpty("PICTAVO_HOME")) {
        std::fprintf(stderr, "usage: PICTAVO_HOME=FOLDER bench_thumbnails DIR [THREADS]\n");
        return 2;
    }
    // The media database keeps thumbnails under whole paths: a folder given from here is made whole first.
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const auto start = std::chrono::steady_clock::now();
    if (FAILED(CubevaultInitialize())) {
        std::fprintf(stderr, "the media database cannot be opened\n");
        return 1;
    }
    CThumbnailPage page;
    if (const int filled = page.Add(folder, QStringLiteral("*.*"), false); filled != ERROR_SUCCESS) {
        std::fprintf(stderr, "cannot fill a page from %s: %d\n", argv[1], filled);
        return 1;
    }
    const std::vector<ThumbnailPtr> entries = page.Entries();
    std::atomic<size_t> next = 0;
    std::atomic<int> pictures = 0;
    std::vector<std::jthread> workers;
    const unsigned threads =
        std::max(1u, argc > 2 ? unsigned(std::max(0, std::atoi(argv[2]))) : std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (size_t n = next++; n < entries.size(); n = next++) {
                entries[n]->SetDecodeSize(QSize(160, 120));
                if (entries[n]->GetThumbnail() && entries[n]->GetDecodeImageType() == DecodeKind::Picture)
                    ++pictures;
                // The view keeps only what it shows; the bench keeps nothing.
                entries[n]->ClearImage();
            }
        });
    }
    workers.clear();
    CubevaultFinalize();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("files=%zu pictures=%d threads=%u seconds=%.4f peak_mib=%.0f\n", entries.size(), pictures.load(),
                threads, seconds, PeakMebibytes());
    return 0;
}
