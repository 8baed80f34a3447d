// Opens the mail dialog on many large pictures and sends them all, as a user who presses Send at once. Prints how
// long the previews took to load, the longest time that the window went without handling its events meanwhile, the
// time of the conversion and the process's peak memory. The exit code is 0 whatever the files hold.
//
//   bench_mail_send FILE...
//   bench_mail_send --make COUNT FOLDER    first writes one 24-megapixel JPEG there and COUNT links to it
//
// Run it with PICTAVO_HOME set to an empty folder and a display (or QT_QPA_PLATFORM=offscreen). Nothing is mailed:
// the converted files are listed and left in the cache folder.

#include "large_pictures.h"
#include "mail_dialog.h"
#include "send_check_dialog.h"

#include <uictrl/buttons.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    if (files.size() == 3 && files[0] == QLatin1String("--make"))
        files = bench::MakeLargePictures(files[1].toInt(), files[2]);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_mail_send FILE... | --make COUNT FOLDER\n");
        return 0;
    }
    QList<CGFILEINFO> list;
    for (const QString& path : files)
        list.append({path, CGFILEINFO::kSelected});
    const long before = bench::PeakKilobytes() / 1024;

    CMailDlg dialog(CMailDlg::kMail);
    if (FAILED(dialog.ReadImageFiles(QStringLiteral("Reading..."), 0, 0, CMailDlg::kMail, list, 1, 20))) {
        std::fprintf(stderr, "no picture could be read\n");
        return 0;
    }
    // How long the window goes without its events while the previews load.
    QElapsedTimer sinceTick, loading;
    qint64 longestGap = 0;
    QTimer ticks;
    ticks.setInterval(10);
    QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    loading.start();
    sinceTick.start();
    ticks.start();
    dialog.show();
    while (!dialog.started())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 loaded = loading.elapsed();
    ticks.stop();
    const long afterLoading = bench::PeakKilobytes() / 1024;

    QStringList sent;
    dialog.setSender([&](QWidget*, const QStringList& paths) {
        sent = paths;
        return S_OK;
    });
    QTimer confirm;
    QObject::connect(&confirm, &QTimer::timeout, [] {
        if (auto* check = qobject_cast<CSendCheckDlg*>(QApplication::activeModalWidget()))
            check->accept();
    });
    confirm.start(50);
    QElapsedTimer converting;
    converting.start();
    dialog.sendButton()->click();
    std::printf("%lld pictures: previews in %lld ms, the window's longest wait %lld ms; %lld sent after %lld ms "
                "of conversion; peak memory %ld MB while loading, %ld MB in all (%ld MB at the start)\n",
                static_cast<long long>(dialog.images().size()), static_cast<long long>(loaded),
                static_cast<long long>(longestGap), static_cast<long long>(sent.size()),
                static_cast<long long>(converting.elapsed()), afterLoading, bench::PeakKilobytes() / 1024, before);
    return 0;
}
