// How the thumbnail view fills a large folder: the time until the first sheets stand, until the centre sheet shows
// its pictures and until every shown sheet does, the share of the cores that the decoding keeps busy, and how long a
// page turn takes while the pictures are still being decoded. It needs an X server. An empty FOLDER is first filled
// with 10,000 small JPEG files and 8 of 24 megapixels.
//
//   PICTAVO_HOME=/tmp/bench bench_view FOLDER [THREADS]

#include "host/view.h"

#include <platform/application.h>
#include <platform/field_escape.h>
#include <platform/message_port.h>

#include <cmlib/window_messages.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void MakePictures(const QString& folder)
{
    QImage small(320, 240, QImage::Format_RGB32);
    QImage large(6000, 4000, QImage::Format_RGB32);
    for (QImage* picture : {&small, &large}) {
        QPainter painter(picture);
        QLinearGradient gradient(0, 0, picture->width(), picture->height());
        gradient.setColorAt(0, QColor(40, 90, 160));
        gradient.setColorAt(1, QColor(230, 180, 60));
        painter.fillRect(picture->rect(), gradient);
    }
    const QString first = folder + QStringLiteral("/s00000.jpg");
    small.save(first, "JPG", 85);
    for (int i = 1; i < 10000; ++i)
        QFile::copy(first, folder + QStringLiteral("/s%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    for (int i = 0; i < 8; ++i)
        large.save(folder + QStringLiteral("/l%1.jpg").arg(i), "JPG", 90);
}

bool WaitFor(const std::function<bool()>& condition, int seconds = 600)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool CentreDecoded(const trevant::View& view)
{
    const CThumbnailPage* centre = view.Book().CentrePage();
    if (!centre)
        return false;
    for (const ThumbnailPtr& copy : centre->Entries())
        if (copy->GetAlias()->GetDecodeImageType() == DecodeKind::None)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    if (argc < 2 || qEnvironmentVariableIsEmpty("PICTAVO_HOME")) {
        std::fprintf(stderr, "usage: PICTAVO_HOME=FOLDER bench_view DIR [THREADS]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    if (QDir(folder).isEmpty(QDir::Files))
        MakePictures(folder);

    QWidget pane;
    pane.resize(1400, 900);
    pane.show();
    CTrevant::Binding binding;
    std::unique_ptr<trevant::View> view;
    platform::MessagePort port([&](const platform::Message& message) {
        int64_t result = 0;
        if (view)
            view->OnTransfer(message, &result);
        return result;
    });
    binding.pane = &pane;
    binding.port = port.handle();
    view = std::make_unique<trevant::View>(binding);
    if (argc > 2)
        view->SetDecodeThreads(std::atoi(argv[2]));
    view->Initialize();
    WaitFor([&] { return view->Device().Engine() != nullptr; }, 30);

    QElapsedTimer clock;
    clock.start();
    const double cpuStart = ProcessorSeconds();
    platform::SendMessage(
        port.handle(), platform::TextBlock(0, OVCD_CHANGE_FOLDER,
                                           QStringLiteral("0|Explorer|1|%1|1||").arg(platform::EscapeField(folder))));
    WaitFor([&] { return view->Book().IsPageListEnabled(); });
    const qint64 sheets = clock.elapsed();
    WaitFor([&] { return CentreDecoded(*view); });
    const qint64 centre = clock.elapsed();

    // Page turns while the other sheets decode.
    qint64 slowestTurn = 0;
    for (int turn = 0; turn < 4; ++turn) {
        QElapsedTimer one;
        one.start();
        view->MovePage(1, false);
        slowestTurn = std::max(slowestTurn, one.elapsed());
    }
    const double cpuDecode = ProcessorSeconds();
    const qint64 decodeStart = clock.elapsed();
    WaitFor([&] { return !view->IsDecoding() && CentreDecoded(*view); });
    const qint64 all = clock.elapsed();
    const double busy = (ProcessorSeconds() - cpuDecode) / std::max(1e-3, double(all - decodeStart) / 1000.0);

    std::printf("files=%d sheets_ms=%lld centre_ms=%lld all_shown_ms=%lld slowest_turn_ms=%lld cores_busy=%.1f of %d "
                "cpu_s=%.1f\n",
                view->Groups().IsEmpty() ? 0 : view->Groups().Page(0)->Count(), static_cast<long long>(sheets),
                static_cast<long long>(centre), static_cast<long long>(all), static_cast<long long>(slowestTurn), busy,
                QThread::idealThreadCount(), ProcessorSeconds() - cpuStart);
    view.reset();
    return 0;
}
