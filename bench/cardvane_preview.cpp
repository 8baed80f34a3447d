// How long the acquire dialog takes to open on a card that holds 10,000 pictures, and to show its first thumbnails.
//
//   bench_cardvane_preview [PICTURES]
//
// It runs in a folder of its own, with a home and a card there, and needs an X server (xvfb-run serves).

#include "acquire_dialog.h"
#include "preview_model.h"

#include <platform/application.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    const QString card = folder.filePath(QStringLiteral("card"));
    const int pictures = argc > 1 ? std::atoi(argv[1]) : 10000;
    ::setenv("PICTAVO_HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))).constData(), 1);
    ::setenv("HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))).constData(), 1);
    ::setenv("PICTAVO_CARDS", QFile::encodeName(card).constData(), 1);
    platform::Application application(argc, argv);

    // A card of 100 folders of 100 small JPEG pictures each.
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    {
        const QString sample = folder.filePath(QStringLiteral("sample.jpg"));
        QFile file(sample);
        if (!picture.save(sample, "JPG") || !file.open(QIODevice::ReadOnly))
            return 1;
        jpeg = file.readAll();
    }
    for (int number = 0; number < pictures; ++number) {
        const QString dcf = QStringLiteral("%1/DCIM/%2PHOTO").arg(card).arg(100 + number / 100);
        if (number % 100 == 0 && !QDir().mkpath(dcf))
            return 1;
        QFile file(QStringLiteral("%1/P%2.JPG").arg(dcf).arg(1000001 + number));
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            return 1;
    }

    QElapsedTimer clock;
    clock.start();
    cardvane::CAcquireDialog dialog(nullptr, {card});
    const qint64 built = clock.elapsed();
    dialog.show();
    while (dialog.preview().thumbnailCount() < 8)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const qint64 shown = clock.elapsed();
    std::printf("acquire dialog on %d pictures: %lld ms to open, %lld ms to the first thumbnails (%d listed)\n",
                pictures, static_cast<long long>(built), static_cast<long long>(shown),
                static_cast<int>(dialog.preview().paths().size()));
    return 0;
}
