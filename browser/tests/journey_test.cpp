// The browser as a user starts it: the real program on its own X server.

#include <cmlib/profile.h>
#include <toolentries/rename.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const QString kMainWindow = QStringLiteral("^Tessavo - Pictavo for DV$");
const QString kMessageBox = QStringLiteral("^Pictavo$");

/// Presses the default button of a message box, and again until the box has gone: a key that reaches the box before
/// it has given its button the keyboard is lost.
void Answer(qulonglong box)
{
    const QString id = QString::number(box);
    const auto shown = [box] {
        return support::desktop::Xdotool(
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), kMessageBox})
            .split(u'\n', Qt::SkipEmptyParts)
            .contains(QString::number(box));
    };
    EXPECT_TRUE(support::WaitFor([&] {
        support::desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
        support::desktop::Xdotool({QStringLiteral("key"), QStringLiteral("--window"), id, QStringLiteral("Return")});
        return support::WaitFor([&] { return !shown(); }, std::chrono::seconds(2));
    })) << "the message box to close";
}

TEST(BrowserJourney, ASecondStartGivesWayAndAKilledOneBlocksNothing)
{
    support::RunningProgram first(QStringLiteral("Ovidra2"));
    const qulonglong window = support::desktop::WaitForWindow(kMainWindow);
    ASSERT_NE(window, 0u);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("browser_started"));

    // A second start brings the first back, also from the task bar. The window is minimised once the browser has
    // started, as the user would see it.
    ASSERT_TRUE(support::WaitFor([] {
        return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1;
    })) << "the browser to have started";
    support::desktop::Xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(window)});
    ASSERT_TRUE(support::WaitFor([] { return support::desktop::FindWindow(kMainWindow) == 0; }))
        << "the browser's window to be minimised";
    support::RunningProgram second(QStringLiteral("Ovidra2"));
    const qulonglong box = support::desktop::WaitForWindow(kMessageBox);
    ASSERT_NE(box, 0u);
    Answer(box);
    EXPECT_EQ(second.waitForExit(), 0);
    EXPECT_TRUE(support::WaitFor([] { return support::desktop::FindWindow(kMainWindow) != 0; }))
        << "the browser's window to come back";

    ::kill(first.process().processId(), SIGKILL);
    first.process().waitForFinished();
    // Its window is gone once the X server has seen the end, and only then is the next one the third's own.
    ASSERT_TRUE(support::WaitFor([] { return support::desktop::FindWindow(kMainWindow) == 0; }))
        << "the killed browser's window to go";
    support::RunningProgram third(QStringLiteral("Ovidra2"));
    const qulonglong again = support::desktop::WaitForWindow(kMainWindow);
    ASSERT_NE(again, 0u);
    // It closes once its panes are ready.
    ASSERT_TRUE(support::WaitFor([&] {
        support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(again)});
        support::desktop::PressKeys(QStringLiteral("ctrl+q"));
        return third.hasEnded(500);
    })) << "the third browser to close on ctrl+q";
    QProcess& process = third.process();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(BrowserJourney, ASmallScreenIsRefused)
{
    support::XServer small(QSize(640, 480));
    const QByteArray own = qgetenv("DISPLAY");
    support::RunningProgram browser(QStringLiteral("Ovidra2"), {}, {QStringLiteral("DISPLAY=") + small.display()});
    qputenv("DISPLAY", small.display().toUtf8());
    const qulonglong box = support::desktop::WaitForWindow(kMessageBox);
    if (box)
        Answer(box);
    qputenv("DISPLAY", own);
    ASSERT_NE(box, 0u);
    EXPECT_EQ(browser.waitForExit(), 1);
}

TEST(BrowserJourney, WithoutOpenGL33TheBrowserSaysSoAndEnds)
{
    // The driver offers OpenGL 3.0 at most: the check at the start, which runs on a thread of its own and readies
    // the view's renderer only where it finds 3.3, refuses the start with its message box, before any window.
    support::XServer own(QSize(1024, 768));
    const QByteArray shared = qgetenv("DISPLAY");
    support::RunningProgram browser(QStringLiteral("Ovidra2"), {},
                                    {QStringLiteral("DISPLAY=") + own.display(),
                                     QStringLiteral("LIBGL_ALWAYS_SOFTWARE=1"),
                                     QStringLiteral("MESA_GL_VERSION_OVERRIDE=3.0")});
    qputenv("DISPLAY", own.display().toUtf8());
    const qulonglong box = support::desktop::WaitForWindow(kMessageBox);
    const qulonglong window = support::desktop::FindWindow(kMainWindow);
    if (box)
        Answer(box);
    qputenv("DISPLAY", shared);
    ASSERT_NE(box, 0u);
    EXPECT_EQ(window, 0u);
    EXPECT_EQ(browser.waitForExit(), 1);
}

TEST(BrowserJourney, AStartFinishesABatchRenameThatWasKilledAndSaysSo)
{
    // The browser was killed after a.jpg had taken its temporary name, in the phase of the new names.
    const QString folder = support::MakeFolder("photos");
    const QString temporary = support::WriteFile(folder + "/renameerror00001-0.jpg", "a");
    const QJsonObject file{{"old", folder + "/a.jpg"}, {"temporary", temporary}, {"new", folder + "/x.jpg"}};
    const QString journal = RenameJournalPath();
    support::WriteFile(journal, QJsonDocument(QJsonObject{{"phase", 2}, {"files", QJsonArray{file}}}).toJson());

    // On a screen of its own, so that nothing of this browser stays on the one that the other cases share.
    support::XServer own(QSize(1280, 1024));
    const QByteArray shared = qgetenv("DISPLAY");
    qputenv("DISPLAY", own.display().toUtf8());
    const auto back = qScopeGuard([&] { qputenv("DISPLAY", shared); });
    support::RunningProgram browser(QStringLiteral("Ovidra2"));
    const qulonglong box = support::desktop::WaitForWindow(QStringLiteral("^Batch Rename$"));
    ASSERT_NE(box, 0u);
    EXPECT_EQ(support::ListFolder(folder), QStringList{"x.jpg"});
    EXPECT_EQ(support::ReadFile(folder + "/x.jpg"), "a");
    EXPECT_FALSE(QFile::exists(journal));
    Answer(box);
    EXPECT_NE(support::desktop::WaitForWindow(kMainWindow), 0u);
}

} // namespace

namespace {

/// Starts the browser with the sample source plug-in and clicks the first folder of its tree. That folder lies just
/// below the section's title, at the top of the folder pane, which shows that it has the focus by its frame.
void StartOnFirstFolder(std::unique_ptr<support::RunningProgram>& browser)
{
    const QString program =
        support::MakeProgramFolder({QStringLiteral("sample_source.kxf")}, {QStringLiteral("*.kxf")});
    browser = std::make_unique<support::RunningProgram>(program + QStringLiteral("/Ovidra2"));
    const qulonglong window = support::desktop::WaitForWindow(kMainWindow);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
    const QRect client = support::desktop::WindowRect(window);
    const QImage screen = support::desktop::GrabScreen();
    int paneTop = client.top();
    while (paneTop < client.bottom() && !support::IsNear(screen.pixelColor(client.left() + 1, paneTop), Qt::cyan))
        ++paneTop;
    support::desktop::Click({client.left() + 34, paneTop + 33});
}

TEST(BrowserJourney, AClickedFolderShowsAndBecomesThePhotoFolder)
{
    // In the order of the tree: capitals first.
    const QStringList names{QStringLiteral("Photos"), QStringLiteral("Trip"), QStringLiteral("a|b"),
                            QStringLiteral("photos"), QStringLiteral("写真")};
    for (const QString& name : names)
        for (int number = 0; number < 3; ++number)
            support::SavePicture(QStringLiteral("photos/%1/photo%2.jpg").arg(name).arg(number),
                                 support::PhotoLikePicture(QSize(640, 480), number));
    const QString root = support::TestPath(QStringLiteral("photos"));
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"), root);
    std::unique_ptr<support::RunningProgram> browser;
    ASSERT_NO_FATAL_FAILURE(StartOnFirstFolder(browser));
    // The others follow the first folder down the tree.
    for (const QString& name : names) {
        if (name != names.first())
            support::desktop::PressKeys(QStringLiteral("Down"));
        const QString folder = root + u'/' + name + u'/';
        EXPECT_TRUE(support::WaitFor([&] {
            return CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("PhotoDir")) == folder;
        })) << name.toStdString();
    }
    QTest::qWait(3000);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("browser_folder_shown"));
}

TEST(BrowserJourney, TheViewFormatMenuListsFileAndCameraData)
{
    for (int number = 0; number < 4; ++number)
        support::SavePicture(QStringLiteral("camera/shots/shot%1.jpg").arg(number),
                             support::PhotoLikePicture(QSize(640, 480), number),
                             {QStringLiteral("Make=Kestrel Optics"), QStringLiteral("Model=K-20"),
                              QStringLiteral("FNumber=5.6"), QStringLiteral("DateTimeOriginal=2026:07:14 09:30:05")});
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"),
                         support::TestPath(QStringLiteral("camera")));
    std::unique_ptr<support::RunningProgram> browser;
    ASSERT_NO_FATAL_FAILURE(StartOnFirstFolder(browser));
    ASSERT_TRUE(support::WaitFor([] {
        return CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("PhotoDir"))
            .endsWith(QStringLiteral("/shots/"));
    }));
    QTest::qWait(2000);

    const auto mode = [] { return CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Mode"), 0); };
    // View, View Format, then the item by its mnemonic.
    struct Step
    {
        const char* key;
        long stored;
        const char* shot;
    };
    for (const Step& step : {Step{"f", 3, "browser_file_information"}, Step{"c", 4, "browser_camera_information"},
                             Step{"l", 1, nullptr}}) {
        // A busy machine may open a menu after the next key has gone: then the menus are closed and it is tried again.
        bool stored = false;
        for (int attempt = 0; attempt < 3 && !stored; ++attempt) {
            support::desktop::PressKeys(QStringLiteral("alt+v"));
            QTest::qWait(300 * (attempt + 1));
            support::desktop::PressKeys(QStringLiteral("o"));
            QTest::qWait(300 * (attempt + 1));
            support::desktop::PressKeys(QString::fromLatin1(step.key));
            stored = support::WaitFor([&] { return mode() == step.stored; }, std::chrono::seconds(10));
            if (!stored)
                support::desktop::PressKeys(QStringLiteral("Escape Escape Escape"));
        }
        EXPECT_TRUE(stored) << step.key;
        QTest::qWait(1500);
        if (step.shot)
            support::KeepScreenshot(support::desktop::GrabScreen(), QString::fromLatin1(step.shot));
    }
}

} // namespace

namespace {

TEST(BrowserJourney, TheMenusShortcutsActInTheThumbnailView)
{
    for (int number = 0; number < 3; ++number)
        support::SavePicture(QStringLiteral("photos/Trip/photo%1.jpg").arg(number),
                             support::PhotoLikePicture(QSize(640, 480), number));
    const QString folder = support::TestPath(QStringLiteral("photos"));
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"), folder);
    std::unique_ptr<support::RunningProgram> browser;
    ASSERT_NO_FATAL_FAILURE(StartOnFirstFolder(browser));
    ASSERT_TRUE(support::WaitFor([] {
        return CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("PhotoDir")).endsWith("/Trip/");
    }));
    QTest::qWait(2000);
    const QRect client = support::desktop::WindowRect(support::desktop::FindWindow(kMainWindow));
    const auto copies = [](int count) {
        QByteArray copied;
        const bool done = support::WaitFor([&] {
            copied = support::desktop::ReadClipboard(QStringLiteral("text/uri-list"));
            return copied.count(".jpg") == count;
        });
        EXPECT_TRUE(done) << count << " copied:\n" << copied.toStdString();
    };
    // The Edit menu opened while nothing is selected, where it greys Copy; then a click on a picture and the key of
    // Copy; then Select All and Copy by their keys.
    support::desktop::Click({client.center().x() + 100, client.bottom() - 120});
    QTest::qWait(500);
    support::desktop::PressKeys(QStringLiteral("alt+e"));
    QTest::qWait(800);
    support::desktop::PressKeys(QStringLiteral("Escape Escape"));
    QTest::qWait(500);
    // The first picture of the sheet.
    support::desktop::Click(client.topLeft() + QPoint(398, 214));
    QTest::qWait(500);
    support::desktop::PressKeys(QStringLiteral("ctrl+c"));
    copies(1);
    support::desktop::PressKeys(QStringLiteral("ctrl+a"));
    QTest::qWait(500);
    support::desktop::PressKeys(QStringLiteral("ctrl+c"));
    copies(3);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("browser_view_copied"));
}

} // namespace
