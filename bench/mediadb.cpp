// Enrols N files with a thumbnail, keywords and a shooting date in the media database of PICTAVO_HOME, then times
// reading, updating and deleting single files and building the classification tree.
//
//   PICTAVO_HOME=/tmp/bench bench_mediadb N

#include <tablink/database_use.h>
#include <tablinkex/classify_tree.h>
#include <tablinkex/metadata.h>

#include <platform/folders.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start, int count)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / std::max(count, 1);
}

QString PathOf(int i)
{
    return QStringLiteral("/bench/folder%1/IMG_%2.JPG").arg(i / 1000, 4, 10, QLatin1Char('0')).arg(i);
}

MetaDataList RecordsOf(int i, int variant)
{
    MetaDataList records;
    OvDBWxCreateDateTimeInfoList(&records, 1'000'000'000 + time_t(i) * 3607, 0, 0);
    OvDBWxCreateKeywordList(&records, QStringLiteral("word%1|theme%2").arg((i + variant) % 200).arg(i % 7));
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int count = argc == 2 ? QString::fromUtf8(argv[1]).toInt() : 0;
    if (count < 1 || qEnvironmentVariableIsEmpty("PICTAVO_HOME")) {
        std::fprintf(stderr, "usage: PICTAVO_HOME=FOLDER bench_mediadb N\n");
        return 2;
    }
    if (QFileInfo::exists(platform::DataFolder() + QStringLiteral("/media.db"))) {
        std::fprintf(stderr, "PICTAVO_HOME already holds a media database; use an empty one.\n");
        return 2;
    }
    const tablink::DatabaseUse use;
    if (FAILED(use.result()))
        return 1;

    _tagIMAGEDATA image;
    image.nThumbnailWidth = 40;
    image.nThumbnailHeight = 30;
    image.nWidth = 4000;
    image.nHeight = 3000;
    image.nBitcount = 24;
    image.pThumbnail = QByteArray(image.blockSize(), '\x5a');
    image.stUpdateTM = {2004, 6, 1, 21, 14, 5, 9, 123};

    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        const MetaDataList records = RecordsOf(i, 0);
        if (FAILED(OvDBWEnrollFile(PathOf(i), &records)) || FAILED(OvDBWUpdateImage(PathOf(i), &image)))
            return 1;
    }
    const double enrol = MicrosecondsSince(start, count);

    // Single files at random, each once, as a viewer or a property sheet would touch them.
    std::vector<int> files(static_cast<size_t>(count));
    std::iota(files.begin(), files.end(), 0);
    std::shuffle(files.begin(), files.end(), std::mt19937(7));
    files.resize(size_t(std::min(count, 1000)));
    const int sample = int(files.size());

    start = Clock::now();
    for (const int file : files) {
        MetaDataList records;
        _tagIMAGEDATA read;
        if (FAILED(OvDBWReadFile(PathOf(file), &records)) || FAILED(OvDBWReadImage(PathOf(file), &read)))
            return 1;
    }
    const double reading = MicrosecondsSince(start, sample);

    start = Clock::now();
    for (const int file : files) {
        const MetaDataList records = RecordsOf(file, 1);
        if (FAILED(OvDBWUpdateFile(PathOf(file), &records)))
            return 1;
    }
    const double updating = MicrosecondsSince(start, sample);

    start = Clock::now();
    CClassifyTag root;
    OvDBWxCreateClassifyTree(&root);
    const double tree = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    start = Clock::now();
    for (const int file : files)
        OvDBWDeleteFile(PathOf(file));
    const double deleting = MicrosecondsSince(start, sample);

    std::printf("enrol_us=%.1f read_us=%.1f update_us=%.1f delete_us=%.1f tree_ms=%.0f\n", enrol, reading, updating,
                deleting, tree);
    return 0;
}
