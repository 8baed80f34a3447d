// How long the classification dialog takes with many pictures: reading their thumbnails, and then selecting all of
// them and dropping them into a category folder, which also marks them.

#include "classify_dialog.h"

#include <classify/variant.h>
#include <platform/application.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr arrange::ClassifyTexts kTexts{
    .context = nullptr,
    .title = "",
    .caption = "Bench",
    .hint = "",
    .createFolder = "",
    .ok = "",
    .cancel = "",
    .properties = "",
    .label = "",
    .deleteButton = "",
    .prompt = "",
    .separator = nullptr,
    .noPictures = "",
    .notOnFixedDisk = "",
    .tooManyPictures = "%1",
    .resourcesShort = "",
    .readingTitle = "Reading",
    .readingText = "%1 %2 %3",
    .copyingTitle = "Copying",
    .copyingText = "%1 %2 %3",
    .markingTitle = "Marking",
    .markingText = "%1 %2 %3",
    .registeringTitle = "",
    .registeringText = "",
    .noMoreFolders = "",
    .deleteFolder = "",
    .deletePictures = "",
    .cannotDelete = "",
    .nameMissing = "",
    .forbidden = "",
    .nameTooLong = "",
    .emptyFolder = "",
    .tooManyEntries = "",
    .tooManyNames = "",
    .notStored = "%1",
    .noCity = nullptr,
};
constexpr arrange::ClassifyVariant kVariant{arrange::ClassifyKind::Person, kTexts, 100, 0, false};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    const int pictures = argc > 1 ? std::atoi(argv[1]) : 10000;
    ::setenv("PICTAVO_HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))).constData(), 1);
    ::setenv("HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))).constData(), 1);
    platform::Application application(argc, argv);

    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString sample = folder.filePath(QStringLiteral("sample.jpg"));
    if (!picture.save(sample, "JPG"))
        return 1;
    QDir().mkpath(folder.filePath(QStringLiteral("photos")));
    QStringList paths;
    for (int i = 0; i < pictures; ++i) {
        paths << folder.filePath(QStringLiteral("photos/%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        if (!QFile::copy(sample, paths.back()))
            return 1;
    }

    arrange::ClassifyDialog dialog(kVariant, paths);
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    dialog.start();
    const qint64 reading = timer.elapsed();
    if (dialog.files()->rowCount() != pictures)
        return 1;
    timer.restart();
    dialog.fileList()->selectAll();
    const QStringList selected = dialog.fileList()->selectedPaths();
    emit dialog.folderList(0)->picturesDropped(dialog.fileList(), selected, Qt::CopyAction);
    dialog.endDrag(dialog.fileList(), Qt::CopyAction);
    const qint64 dropping = timer.elapsed();
    if (dialog.folderList(0)->pictures()->rowCount() != pictures)
        return 1;
    std::printf("pictures:                       %8d\n", pictures);
    std::printf("reading their thumbnails:       %8lld ms\n", static_cast<long long>(reading));
    std::printf("select all, drop and mark:      %8lld ms\n", static_cast<long long>(dropping));
    return 0;
}
