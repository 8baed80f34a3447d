// Plays a plain slide show of the given pictures full screen, each for one second, and prints when each slide came
// on, in milliseconds from the first, and the whole time that the show took against the sum of the slides' times.
// It needs a display.
//
//   bench_slide_show FILE...

#include "show/slide_show.h"
#include "files/resource_files.h"
#include "show/slide_window.h"
#include "window/main_frame.h"

#include <platform/application.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    const QStringList paths = application.arguments().mid(1);
    if (paths.isEmpty() || !slidora::ResourceFiles::Load()) {
        std::fprintf(stderr, "usage: bench_slide_show FILE...\n");
        return 2;
    }
    slidora::Session session{slidora::CommandLine({})};
    session.endProcess = [](int) {};
    slidora::CMainFrame frame(session);
    slidora::CSlidoraView& view = frame.view();
    view.importDropped(paths, std::nullopt);
    for (int i = 0; i < view.slides().count(); ++i)
        view.slides().at(i).time = 1;
    const int count = view.slides().count();

    QElapsedTimer clock;
    QList<qint64> shown;
    QTimer watch;
    QString title;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        slidora::SlideShow* show = view.show();
        if (!show || !show->window())
            return;
        if (show->window()->windowTitle() != title && show->window()->windowTitle().contains(QStringLiteral(" / "))) {
            title = show->window()->windowTitle();
            if (shown.isEmpty())
                clock.start();
            shown.append(clock.elapsed());
        }
    });
    watch.start(1);
    view.play();
    QEventLoop loop;
    QTimer::singleShot(count * 1000 + 4000, &loop, &QEventLoop::quit);
    QTimer ended;
    QObject::connect(&ended, &QTimer::timeout, [&] {
        if (shown.size() == count && clock.elapsed() >= shown.back() + 1000)
            loop.quit();
    });
    ended.start(5);
    loop.exec();
    for (int i = 0; i < shown.size(); ++i)
        std::printf("slide %d at %lld ms\n", i + 1, static_cast<long long>(shown[i]));
    std::printf("%d slides of 1 s: %lld ms in all\n", int(shown.size()),
                static_cast<long long>(shown.isEmpty() ? 0 : shown.back() + 1000));
    return 0;
}
