// Builds a self-running slide show of the given pictures, each taken `--repeat` times, and prints the file's size
// against the limit and how long the build took. It needs a display.
//
//   bench_self_running_show [--repeat N] FILE...

#include "files/resource_files.h"
#include "saver/show_file_maker.h"
#include "window/main_frame.h"

#include <platform/application.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    int repeat = 1;
    if (arguments.size() >= 2 && arguments.front() == QStringLiteral("--repeat")) {
        repeat = std::max(1, arguments[1].toInt());
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || !slidora::ResourceFiles::Load()) {
        std::fprintf(stderr, "usage: bench_self_running_show [--repeat N] FILE...\n");
        return 2;
    }
    QStringList paths;
    for (int i = 0; i < repeat; ++i)
        paths += arguments;
    slidora::Session session{slidora::CommandLine({})};
    session.endProcess = [](int) {};
    slidora::CMainFrame frame(session);
    slidora::CSlidoraView& view = frame.view();
    QElapsedTimer clock;
    clock.start();
    view.importDropped(paths, std::nullopt);
    const qint64 imported = clock.restart();

    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("show.run"));
    slidora::ShowFileMaker maker(&frame, view.slides(), view.settings(), {});
    const bool built = maker.build(target);
    const qint64 took = clock.elapsed();
    const qint64 kilobytes = QFileInfo(target).size() / 1024;
    std::printf("%d slides imported in %lld ms; built %s in %lld ms: %lld KB of at most %lld KB (%.1f %%)\n",
                view.slides().count(), static_cast<long long>(imported), built ? "whole" : "NOT whole",
                static_cast<long long>(took), static_cast<long long>(kilobytes),
                static_cast<long long>(slidora::ShowFileMaker::kMaxKilobytes),
                100.0 * double(kilobytes) / double(slidora::ShowFileMaker::kMaxKilobytes));
    return built ? 0 : 1;
}
