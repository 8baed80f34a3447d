// The wallpaper button of the browser's export pane: it stands last, below the mail buttons, and sets the selected
// picture as the background of the bare X display. The real browser and plug-in on their own X server, driven as a
// user drives them.

#include "panes.h"

#include <cmlib/profile.h>
#include <platform/folders.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QImageReader>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kMainWindow = QStringLiteral("^Tessavo - Pictavo for DV$");
const QString kWallpaperDialog = QStringLiteral("^Wallpaper Setup$");
/// Home page, slide show, print, mail and mobile phone come first.
constexpr int kWallpaperButton = 5;
constexpr int kButtonStep = 68;

} // namespace

TEST(WallpaperExport, TheLastButtonSetsTheSelectedPictureAsTheBackground)
{
    qunsetenv("XDG_CURRENT_DESKTOP");
    support::SavePicture(QStringLiteral("photos/trip/view.jpg"), support::FlatPicture({640, 480}, Qt::magenta));
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"),
                         support::TestPath(QStringLiteral("photos")));
    const QString programs =
        support::MakeProgramFolder({QStringLiteral("sample_source.kxf")}, {QStringLiteral("*.kxf")});
    support::RunningProgram browser(programs + QStringLiteral("/Ovidra2"));
    const qulonglong window = support::desktop::WaitForWindow(kMainWindow);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
    const QRect client = support::desktop::WindowRect(window);

    // The sample tree's only folder, "trip", lies at the top of the folder pane; its one picture is selected.
    const QPoint trip = journeys::SampleFolderRow(client);
    ASSERT_FALSE(trip.isNull()) << "the folder pane with the sample tree";
    support::desktop::Click(trip);
    const int paneTop = journeys::PanesTop(support::desktop::GrabScreen(), client);
    const QRect view(client.left() + client.width() / 6, client.top() + 90, client.width() * 2 / 3,
                     client.height() / 2);
    ASSERT_TRUE(support::WaitFor([&] {
        return support::CountPixelsNear(support::desktop::GrabScreen().copy(view), Qt::magenta, 12) > 1500;
    })) << "the folder's picture to show";
    support::desktop::Click(view.center());
    support::desktop::PressKeys(QStringLiteral("ctrl+a"));
    QTest::qWait(500);

    int paneLeft = -1;
    ASSERT_TRUE(support::WaitFor([&] {
        paneLeft = journeys::ExportPaneLeft(support::desktop::GrabScreen(), client, paneTop + 8);
        return paneLeft > 0;
    })) << "the export pane";
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-wallpaper-pane"));
    support::desktop::Click({paneLeft + 40, paneTop + 36 + kButtonStep * kWallpaperButton});

    // The browser may ask which pictures first; then the window shows the picture, and Enter sets it.
    qulonglong dialog = 0;
    ASSERT_TRUE(support::WaitFor([&] {
        if (const qulonglong scope = support::desktop::FindWindow(QStringLiteral("^Read Image Setup$"))) {
            support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(scope)});
            support::desktop::PressKeys(QStringLiteral("Return"));
        }
        dialog = support::desktop::FindWindow(kWallpaperDialog);
        return dialog != 0;
    })) << "the wallpaper window";
    QTest::qWait(500);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-wallpaper-dialog"));
    support::desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(dialog)});
    support::desktop::PressKeys(QStringLiteral("Return"));
    ASSERT_TRUE(support::WaitFor([] { return support::desktop::FindWindow(kWallpaperDialog) == 0; }));

    const QString written = QDir(platform::DataFolder()).filePath(QStringLiteral("Pictavowallpaper1.bmp"));
    EXPECT_TRUE(support::WaitFor([&] { return QFileInfo::exists(written); }));
    EXPECT_EQ(QImageReader(written).size(), QSize(640, 480));

    ASSERT_TRUE(support::WaitFor([&] {
        support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        support::desktop::PressKeys(QStringLiteral("ctrl+q"));
        return browser.hasEnded(500);
    })) << "the browser to close on ctrl+q";
}
