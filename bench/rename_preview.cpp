// How long the batch rename's preview takes for a folder of many pictures, a third of whose new names other files of
// the folder bear already.

#include "rename_dialog.h"
#include "rename_plan.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's settings stay out of it: the dialog starts on the defaults.
    QTemporaryDir home;
    qputenv("PICTAVO_HOME", QFile::encodeName(home.path()));
    QApplication application(argc, argv);
    QTemporaryDir folder;
    constexpr int kPictures = 10'000;
    QStringList paths;
    for (int number = 1; number <= kPictures; ++number) {
        paths << folder.filePath(QStringLiteral("P%1.JPG").arg(number, 7, 10, QChar(u'0')));
        QFile file(paths.back());
        if (!file.open(QIODevice::WriteOnly))
            return 1;
    }
    for (int number = 1; number <= kPictures / 2; number += 1) {
        QFile outside(folder.filePath(QStringLiteral("IMGA%1.jpg").arg(number * 3, 5, 10, QChar(u'0'))));
        if (!outside.open(QIODevice::WriteOnly))
            return 1;
    }

    RenameSettings settings;
    settings.digits = 5;
    constexpr int kRounds = 5;
    RenamePlan plan;
    const auto start = Clock::now();
    const std::vector<RenameFile> files = DescribeRenameFiles(paths);
    const double described = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const auto planned = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        plan = PlanRename(files, settings, {});
    const double each = std::chrono::duration<double, std::milli>(Clock::now() - planned).count() / kRounds;
    // The dialog's preview: the names, the busy window and the list's "after" column.
    CRenameDlg dialog(paths);
    if (!dialog.Prepare())
        return 1;
    dialog.show();
    const auto shown = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        dialog.UpdateRenamePreview();
    const double inDialog = std::chrono::duration<double, std::milli>(Clock::now() - shown).count() / kRounds;
    std::printf("looking at %d files:          %8.2f ms\n", kPictures, described);
    std::printf("preview of %d files:          %8.2f ms (last name %s, numbers skipped: %s)\n", kPictures, each,
                qPrintable(plan.names.value(plan.names.size() - 1)), plan.skipped ? "yes" : "no");
    std::printf("preview in the dialog:             %8.2f ms\n", inDialog);
    return plan.ok() && plan.names.size() == kPictures ? 0 : 1;
}
