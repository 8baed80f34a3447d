// Exports an effect slide show of many large pictures, as a user who writes a long show to a video file. Prints the
// time of the export, the size of the file against its estimate and the process's peak memory. The exit code is 0
// whatever the files hold.
//
//   bench_effect_export [COUNT [SECONDS [mpeg|avi]]]   300 pictures of 24 megapixels over 450 s, as MPEG-1
//
// Run it with PICTAVO_HOME set to an empty folder. The pictures are one JPEG and links to it, in a private folder,
// which goes with the video at the end.

#include "large_pictures.h"

#include <slidecorex/slidecorex.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

struct Notified : QObject
{
    int code = 0;
    bool event(QEvent* event) override
    {
        if (event->type() != SlideCoreNotifyEvent::eventType())
            return QObject::event(event);
        code = static_cast<SlideCoreNotifyEvent*>(event)->code();
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const int count = arguments.size() > 0 ? arguments[0].toInt() : 300;
    const int seconds = arguments.size() > 1 ? arguments[1].toInt() : 450;
    const bool avi = arguments.size() > 2 && arguments[2] == QLatin1String("avi");
    QTemporaryDir folder;
    const QStringList pictures = bench::MakeLargePictures(count, folder.filePath(QStringLiteral("pictures")));
    QString command = QStringLiteral("5|Explorer|1|");
    for (const QString& path : pictures)
        command += path + QStringLiteral("|0||");

    AnalysisList list;
    QMSVInit(0);
    QElapsedTimer clock;
    clock.start();
    QMSVSimilarImageOnTimeLine(command, &list, {}, 1);
    int32_t length = 0, used = 0;
    if (QMSVCreateScenario(kEffectPanZoom, &length, seconds, &used, 1, &list, QString(), {}) != 0) {
        std::fprintf(stderr, "no scenario\n");
        return 0;
    }
    const qint64 built = clock.restart();
    const QString video = folder.filePath(avi ? QStringLiteral("show.avi") : QStringLiteral("show.mpg"));
    Notified window;
    QMSVExport(&window, video, avi ? kExportAvi : kExportMpeg, 0);
    while (window.code == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 200);
    QMSVStopExport();
    const qint64 exported = clock.elapsed();
    const int64_t estimate =
        avi ? int64_t(std::llround(double(length) * 126608 + 65548)) / 1048576 + 1 : 1 + int64_t(length * 5.93) / 1024;
    std::printf("%d pictures of %dx%d, %d used, %d s, %s\n", count, 6000, 4000, used, seconds, avi ? "AVI" : "MPEG");
    std::printf("scenario %lld ms, export %lld ms, result %d\n", built, exported, window.code);
    std::printf("file %.1f MB, estimate %lld MB\n", double(QFileInfo(video).size()) / 1048576, (long long)estimate);
    std::printf("peak memory %ld MB\n", bench::PeakKilobytes() / 1024);
    AnzrDeleteImageList(&list);
    QMSVExit();
    return 0;
}
