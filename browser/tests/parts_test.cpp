#include "busy_dialog.h"
#include "card_watch.h"
#include "child_program.h"
#include "collapse_splitter.h"
#include "progress_status_bar.h"
#include "startup.h"
#include "startup_checks.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/desktop_windows.h>
#include <platform/folders.h>

#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QProcess>
#include <QSurfaceFormat>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

namespace ovidra {
namespace {

TEST(StartupChecks, ClockDiskAndScreenLimits)
{
    EXPECT_FALSE(IsYearSupported(1970));
    EXPECT_TRUE(IsYearSupported(1971));
    EXPECT_TRUE(IsYearSupported(2035));
    EXPECT_FALSE(IsYearSupported(2036));
    EXPECT_FALSE(IsDiskSpaceEnough(307200));
    EXPECT_TRUE(IsDiskSpaceEnough(307201));
    EXPECT_TRUE(IsDisplaySupported(nullptr)); // no screen at this moment
    EXPECT_TRUE(IsDisplaySupported(QGuiApplication::primaryScreen()));
    EXPECT_TRUE(CanRenderOpenGL33());
}

TEST(StartupChecks, TheOpenGLCheckOnItsThreadLeavesNothingCurrentAndTheViewItsOwnContext)
{
    StartOpenGLCheck();
    StartOpenGLCheck(); // a second start changes nothing
    EXPECT_TRUE(CanRenderOpenGL33());
    EXPECT_TRUE(CanRenderOpenGL33());
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    // As the view does next, on this thread.
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QOpenGLContext context;
    context.setFormat(format);
    ASSERT_TRUE(context.create());
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));
    EXPECT_EQ(QOpenGLContext::currentContext(), &context);
    context.doneCurrent();
}

/// The DRI drivers that the process has loaded, each file once.
std::vector<QString> LoadedDrivers()
{
    std::vector<QString> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (QByteArray(info->dlpi_name).endsWith("_dri.so"))
                static_cast<std::vector<QString>*>(found)->push_back(QString::fromLocal8Bit(info->dlpi_name));
            return 0;
        },
        &drivers);
    return drivers;
}

/// The device and inode of a file, which a hard link or a symbolic one shares with it; zeros where there is none.
std::pair<dev_t, ino_t> FileIdentity(const QString& path)
{
    struct stat status = {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {status.st_dev, status.st_ino};
}

TEST(StartupChecks, TheDriverLoadedAheadIsFoundAsTheDriverLoaderFindsItAndIsTheOneThatTheCheckUses)
{
    const QString system = SoftwareOpenGLDriverPath();
    ASSERT_FALSE(system.isEmpty());
    EXPECT_TRUE(QFileInfo(system).isAbsolute());
    const QString own = support::WriteFile(QStringLiteral("drivers/swrast_dri.so"), "not loaded");
    const QString empty = support::MakeFolder(QStringLiteral("empty"));
    const struct
    {
        QString variable;
        QString driver;
    } cases[] = {
        {QString(), system},
        {QFileInfo(own).path(), own},
        {QStringLiteral(":") + empty + QStringLiteral("::") + QFileInfo(own).path(), own},
        {empty + QStringLiteral("/nowhere:") + empty, system},
    };
    for (const auto& [variable, driver] : cases) {
        qputenv("LIBGL_DRIVERS_PATH", variable.toLocal8Bit());
        EXPECT_EQ(SoftwareOpenGLDriverPath(), driver) << variable.toStdString();
    }
    qunsetenv("LIBGL_DRIVERS_PATH");

    LoadOpenGLDriverAhead();
    LoadOpenGLDriverAhead(); // a second load changes nothing
    StartOpenGLCheck();
    EXPECT_TRUE(CanRenderOpenGL33());
    // The probe's driver is the one loaded ahead, not a second copy of it beside it.
    const std::vector<QString> drivers = LoadedDrivers();
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_NE(FileIdentity(system), FileIdentity(QString()));
    EXPECT_EQ(FileIdentity(drivers.front()), FileIdentity(system)) << drivers.front().toStdString();
}

TEST(StartupChecks, TheDriverIsKeptLoadedWhileOtherThreadsLoadLibraries)
{
    // As the plug-ins are loaded at the start while the check on its thread pins the driver: a library that no one
    // else loads, loaded and let go again and again, each time mapped anew.
    ASSERT_TRUE(CanRenderOpenGL33());
    std::atomic<bool> pinned = false;
    std::atomic<int> loads = 0;
    std::thread loader([&] {
        while (!pinned) {
            if (void* library = dlopen("libbz2.so.1.0", RTLD_NOW | RTLD_LOCAL)) {
                dlclose(library);
                ++loads;
            }
        }
    });
    std::thread pinner([&] {
        for (int i = 0; i < 200; ++i)
            KeepOpenGLDriverLoaded();
        pinned = true;
    });
    const bool finished = support::WaitFor([&] { return pinned.load(); }, std::chrono::seconds(60));
    if (!finished) {
        // Both threads wait for each other's lock of the loader for good; the process cannot end normally.
        ADD_FAILURE() << "the loader and the driver's pinning wait for each other";
        std::_Exit(1);
    }
    pinner.join();
    loader.join();
    EXPECT_GT(loads.load(), 0);
    EXPECT_EQ(LoadedDrivers().size(), 1u);
}

TEST(ChildPrograms, RelativeAndAbsolutePathsAndNames)
{
    const platform::StartRequest relative = StartRequestFor(QStringLiteral("Slidora"), 0x1A2B, {"/ptv", "-D"});
    EXPECT_EQ(relative.program, platform::ProgramFolder() + QStringLiteral("/Slidora"));
    EXPECT_EQ(relative.workingFolder, platform::ProgramFolder());
    EXPECT_EQ(relative.arguments, (QStringList{"-w00001A2B", "/ptv", "-D"}));
    const platform::StartRequest absolute = StartRequestFor(QStringLiteral("/opt/suite/Pagorna"), 0xFFFFFFFF, {});
    EXPECT_EQ(absolute.program, QStringLiteral("/opt/suite/Pagorna"));
    EXPECT_EQ(absolute.workingFolder, QStringLiteral("/opt/suite"));
    EXPECT_EQ(absolute.arguments, (QStringList{"-wFFFFFFFF"}));
    EXPECT_TRUE(IsProgramNamed(QStringLiteral("/opt/SLIDORA.bin"), QStringLiteral("Slidora")));
    EXPECT_FALSE(IsProgramNamed(QStringLiteral("/opt/Slidora2"), QStringLiteral("Slidora")));

    // Reading stops at the first entry without a program; the defaults have eight.
    EXPECT_EQ(ReadRegisteredPrograms().size(), 8u);
    CMWriteProfileString(QStringLiteral("ExeState0004"), QStringLiteral("ExePath"), QString());
    EXPECT_EQ(ReadRegisteredPrograms().size(), 4u);
}

TEST(CardWatch, CameraFoldersMakeACard)
{
    const struct
    {
        const char* folder;
        bool card;
    } cases[] = {{"DCIM/100PHOTO", true}, {"DCIM/999_FUJI", true},  {"DCIM/099PHOTO", false},
                 {"DCIM/100PHO", false},  {"DCIM/ABCPHOTO", false}, {"MISC/100PHOTO", false}};
    for (const auto& test : cases) {
        const QString card = support::MakeFolder(QStringLiteral("cards/%1").arg(&test - cases));
        support::MakeFolder(card + u'/' + QLatin1String(test.folder));
        EXPECT_EQ(HoldsCameraPictures(card), test.card) << test.folder;
    }
}

TEST(CardWatch, ACardThatComesCausesOneRefresh)
{
    const QString card = support::MakeCard();
    support::MakeFolder(card + QStringLiteral("/DCIM/099PHOTO"));
    int refreshes = 0;
    platform::MessagePort main([&](const platform::Message& message) {
        refreshes += message.id == OVM_REFRESH;
        return 0;
    });
    CardWatch watch(std::chrono::milliseconds(100));
    watch.Start(main.handle());
    QTest::qWait(400);
    EXPECT_EQ(refreshes, 0);
    support::MakeFolder(card + QStringLiteral("/DCIM/100PHOTO"));
    ASSERT_TRUE(support::WaitFor([&] { return refreshes == 1; }));
    QTest::qWait(400);
    EXPECT_EQ(refreshes, 1);

    // Paused, it sees nothing; afterwards it sees the card go.
    watch.SetPaused(true);
    QTest::qWait(300); // it holds at its next wait, never within a look at the volumes
    QDir(card + QStringLiteral("/DCIM/100PHOTO")).removeRecursively();
    QTest::qWait(400);
    EXPECT_EQ(refreshes, 1);
    watch.SetPaused(false);
    ASSERT_TRUE(support::WaitFor([&] { return refreshes == 2; }));
    watch.Stop();
    EXPECT_FALSE(watch.isRunning());
}

TEST(CollapseSplitter, TheButtonHidesAndShowsItsColumn)
{
    CollapseSplitter splitter(Qt::Horizontal);
    splitter.setAttribute(Qt::WA_DontShowOnScreen); // sizes change at once, without a window manager
    splitter.setHandleWidth(15);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.setFixed(false);
    splitter.setButton(CollapseSplitter::Button::Left);
    splitter.resize(1015, 300);
    splitter.show();
    splitter.setSizes({200, 800});
    EXPECT_EQ(splitter.Toggle(), CollapseSplitter::kHidden);
    EXPECT_EQ(splitter.columnWidth(0), 0);
    EXPECT_EQ(splitter.Toggle(), CollapseSplitter::kShown);
    EXPECT_EQ(splitter.columnWidth(0), 200);

    // In a narrow window the other column keeps 498 pixels.
    splitter.setSizes({400, 600});
    splitter.Toggle();
    splitter.resize(815, 300);
    splitter.Toggle();
    EXPECT_EQ(splitter.columnWidth(1), 498);

    // A click on the button toggles; pressing it and moving drags the bar instead.
    CollapseHandle* bar = static_cast<CollapseHandle*>(splitter.handle(1));
    const QPoint button = bar->buttonRect().center();
    QTest::mouseMove(bar, button);
    QTest::mouseClick(bar, Qt::LeftButton, {}, button);
    EXPECT_EQ(splitter.columnWidth(0), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, button);
    const int shown = splitter.columnWidth(0);
    EXPECT_GT(shown, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, button);
    QTest::mouseMove(bar, button + QPoint(-40, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, button + QPoint(-40, 0));
    EXPECT_EQ(splitter.columnWidth(0), shown - 40);

    // The bar stays 500 pixels from the far edge.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(7, 10));
    QTest::mouseMove(bar, QPoint(700, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(700, 10));
    EXPECT_LE(splitter.columnWidth(0), splitter.width() - CollapseSplitter::kDragLimit);
    EXPECT_GT(splitter.columnWidth(0), shown);
}

TEST(CollapseSplitter, AFixedBarDoesNotMove)
{
    CollapseSplitter splitter(Qt::Horizontal);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.setButton(CollapseSplitter::Button::Right);
    splitter.resize(900, 300);
    splitter.show();
    splitter.setSizes({800, 93});
    QSplitterHandle* bar = splitter.handle(1);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(3, 10));
    QTest::mouseMove(bar, QPoint(-100, 10));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(-100, 10));
    EXPECT_EQ(splitter.columnWidth(1), 93);
    EXPECT_EQ(splitter.Toggle(), CollapseSplitter::kHidden);
    EXPECT_EQ(splitter.columnWidth(1), 0);
    EXPECT_EQ(splitter.Toggle(), CollapseSplitter::kShown);
    EXPECT_EQ(splitter.columnWidth(1), 93);
}

TEST(ProgressPane, ClampsAndPaintsOnlyChanges)
{
    ProgressStatusBar bar;
    bar.resize(600, 24);
    bar.show();
    ProgressPane& pane = bar.progressPane();
    EXPECT_TRUE(pane.SetProgress(50));
    EXPECT_FALSE(pane.SetProgress(50));
    EXPECT_TRUE(pane.SetProgress(250));
    EXPECT_EQ(pane.progress(), 100);
    EXPECT_TRUE(pane.SetProgress(-7));
    EXPECT_EQ(pane.progress(), -1);
    EXPECT_TRUE(pane.text().isEmpty());
    pane.SetProgress(50);
    const QImage shown = pane.grab().toImage();
    const QColor highlight = pane.palette().color(QPalette::Highlight);
    EXPECT_EQ(shown.pixelColor(3, shown.height() / 2), highlight);
    EXPECT_NE(shown.pixelColor(shown.width() - 3, shown.height() / 2), highlight);
}

TEST(BusyDialog, TheBarStopsAtItsEnd)
{
    BusyDialog dialog;
    dialog.SetText(QStringLiteral("Closing.\nPlease wait..."));
    dialog.SetRange(4);
    dialog.OffsetPos(3);
    dialog.OffsetPos(3);
    EXPECT_EQ(dialog.position(), 4);
}

} // namespace
} // namespace ovidra

namespace ovidra {
namespace {

TEST(FirstRun, TheGreetingProgramsWindowIsKeptAboveOnceItShows)
{
    QProcess greeting;
    greeting.start(support::TestOnlyFile(QStringLiteral("art_sample")), {QStringLiteral(":/missing.svg")});
    ASSERT_TRUE(greeting.waitForStarted());
    KeepWindowAboveOnceShown(greeting.processId(), kFirstRunWindowWaitMs);
    platform::DesktopWindow window = 0;
    ASSERT_TRUE(support::WaitFor([&] { return (window = platform::WindowsOfProcess(greeting.processId()).value(0)); }));
    EXPECT_TRUE(support::WaitFor([&] {
        return support::RunTool(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")})
            .text()
            .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
    }));
    greeting.kill();
    greeting.waitForFinished();
}

} // namespace
} // namespace ovidra
