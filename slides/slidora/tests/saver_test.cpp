// Self-running shows and the screen saver made from the slide list: what goes in, what an interrupted build leaves,
// and the screen saver daemon's settings.

#include "dialogs/progress_dialogs.h"
#include "files/resource_files.h"
#include "saver/screen_saver_config.h"
#include "saver/show_file_maker.h"
#include "window/main_frame.h"

#include <platform/folders.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <sys/mount.h>

#include <gtest/gtest.h>

namespace {

using namespace slidora;
namespace desktop = support::desktop;

bool Shows(const QColor& colour)
{
    const QImage screen = desktop::GrabScreen();
    return support::IsNear(screen.pixelColor(screen.width() / 2, screen.height() / 2), colour, 24);
}

/// Presses Cancel in each progress window the moment it is shown.
class CancelOnShow : public QObject
{
public:
    CancelOnShow() { qApp->installEventFilter(this); }
    ~CancelOnShow() override { qApp->removeEventFilter(this); }

    bool pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* progress = qobject_cast<ProgressBarDialog*>(watched))
                if (auto* button = progress->findChild<QPushButton*>("2504")) {
                    button->click();
                    pressed = true;
                }
        return false;
    }
};

class SaverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ResourceFiles::Load());
        m_session = std::make_unique<Session>(CommandLine({"/ptv"}));
        m_session->endProcess = [](int) {};
        m_frame = std::make_unique<CMainFrame>(*m_session);
    }

    CSlidoraView& view() { return m_frame->view(); }

    void AddColours(const std::vector<std::pair<QColor, int>>& slides, const QString& folder = "photos")
    {
        QStringList paths;
        for (const auto& [colour, time] : slides)
            paths.append(support::SavePicture(QStringLiteral("%1/%2.jpg").arg(folder, colour.name().mid(1)),
                                              support::FlatPicture({320, 240}, colour)));
        view().importDropped(paths, std::nullopt);
        for (size_t i = 0; i < slides.size(); ++i)
            view().slides().at(int(i)).time = slides[i].second;
    }

    ShowFileMaker Maker() { return ShowFileMaker(m_frame.get(), view().slides(), view().settings(), {}); }

    std::unique_ptr<Session> m_session;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(SaverTest, ACopiedProgramPlaysItsSlidesWithoutTheirSourcesAndLeavesOutThoseWithoutATime)
{
    AddColours({{Qt::red, 3}, {Qt::green, 0}, {Qt::blue, 4}});
    const QString target = support::TestPath("shows/holiday.run");
    QDir().mkpath(QFileInfo(target).absolutePath());
    ASSERT_TRUE(Maker().build(target));
    EXPECT_EQ(support::ListFolder(QFileInfo(target).absolutePath()), QStringList({"holiday.run"}));
    const QString moved = support::TestPath("elsewhere/holiday.run");
    QDir().mkpath(QFileInfo(moved).absolutePath());
    ASSERT_TRUE(QFile::copy(target, moved));
    QDir(support::TestPath("photos")).removeRecursively();

    support::RunningProgram show(moved);
    // Each look at the screen notes what it shows; one look may take a while on a busy machine.
    QStringList seen;
    const auto look = [&] {
        const QImage screen = desktop::GrabScreen();
        const QColor centre = screen.pixelColor(screen.width() / 2, screen.height() / 2);
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            if (support::IsNear(centre, colour, 24) && (seen.isEmpty() || seen.back() != colour.name()))
                seen.append(colour.name());
        return seen.contains(QColor(Qt::blue).name());
    };
    EXPECT_TRUE(support::WaitFor(look)) << seen.join(' ').toStdString();
    EXPECT_EQ(seen, QStringList({QColor(Qt::red).name(), QColor(Qt::blue).name()}))
        << "the slides in their order, without the one that has no time";
    EXPECT_TRUE(show.hasEnded(10000));
}

TEST_F(SaverTest, AShowPlaysMirroredAndTurnedPhotosUpright)
{
    // Without black, which the show puts around the picture.
    QImage scene = support::UprightScene();
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            if (scene.pixel(x, y) == qRgb(0, 0, 0))
                scene.setPixel(x, y, qRgb(255, 0, 255));
    const QList<support::OrientedPicture> files = support::SaveOrientations("eight", scene);
    for (const int orientation : {2, 7}) {
        SCOPED_TRACE(orientation);
        view().slides().clear();
        view().importDropped({files[orientation - 1].path}, std::nullopt);
        view().slides().at(0).time = 3;
        const QString target = support::TestPath(QStringLiteral("shows/o%1.run").arg(orientation));
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(Maker().build(target));
        support::RunningProgram show(target);
        // The picture lies between black bars; whatever is not black is the picture.
        double difference = 255;
        EXPECT_TRUE(support::WaitFor([&] {
            const QImage screen = desktop::GrabScreen().convertToFormat(QImage::Format_RGB32);
            QRect picture;
            for (int y = 0; y < screen.height(); y += 2)
                for (int x = 0; x < screen.width(); x += 2)
                    if (!support::IsNear(screen.pixelColor(x, y), Qt::black, 24))
                        picture = picture.united(QRect(x, y, 2, 2));
            if (picture.width() < 100)
                return false;
            difference = support::MeanDifference(screen.copy(picture), scene);
            return difference < 16;
        })) << difference;
        EXPECT_TRUE(show.hasEnded(15000));
    }
}

TEST_F(SaverTest, TheSelfRunningShowsSaveDialogStartsBesideTheSlides)
{
    AddColours({{Qt::red, 1}, {Qt::green, 1}}, "trip");
    QString started;
    support::DialogScript script;
    script.then([&](QWidget& dialog) {
        started = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_FALSE(Maker().makeProgram());
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(started, QFileInfo(view().slides().at(0).path).absolutePath());
}

TEST_F(SaverTest, ACancelOrAFullDiskLeavesTheTargetAsItWas)
{
    AddColours({{Qt::red, 1}, {Qt::green, 1}, {Qt::blue, 1}, {Qt::yellow, 1}});
    // The tests run as root, as the checking machines do, so that a small file system can be mounted.
    const QString folder = support::MakeFolder("small");
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=20m"), 0)
        << "a small tmpfs could not be mounted: " << strerror(errno);
    const auto unmount = qScopeGuard([&] { umount(QFile::encodeName(folder).constData()); });
    const QString target = folder + "/show.run";
    const QByteArray before = "an earlier show";
    support::WriteFile(target, before);

    {
        // The user cancels as soon as the progress window shows: a timer could come too late for a quick build.
        CancelOnShow cancel;
        EXPECT_FALSE(Maker().build(target));
        EXPECT_TRUE(cancel.pressed);
    }
    EXPECT_EQ(support::ReadFile(target), before) << "after a cancel";
    EXPECT_EQ(support::ListFolder(folder), QStringList({"show.run"}));

    // The disk has room left, but not for the player that the file starts with.
    ASSERT_GT(QFileInfo(platform::ProgramFolder() + "/Saverixplay").size(), 40 * 1024);
    support::WriteFile(folder + "/filler", QByteArray(20 * 1024 * 1024 - 40 * 1024, 'x'));
    {
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(Maker().build(target));
        EXPECT_EQ(script.messages(), QStringList({Text(kDiskSpaceShort)}));
    }
    EXPECT_EQ(support::ReadFile(target), before) << "after a full disk";
    EXPECT_EQ(support::ListFolder(folder), QStringList({"filler", "show.run"}));
}

TEST_F(SaverTest, ADamagedPictureGoesIntoTheShowOnlyWhenTheUserSaysSo)
{
    const QString whole = support::SavePicture("photos/whole.jpg", support::PhotoLikePicture({320, 240}));
    const QString damaged =
        support::CutShort(support::SavePicture("photos/damaged.jpg", support::PhotoLikePicture({320, 240}, 1)));
    view().importDropped({whole}, std::nullopt);
    view().slides().at(0).time = 2;
    const QString alone = support::TestPath("alone.run");
    ASSERT_TRUE(Maker().build(alone));
    view().importDropped({damaged}, std::nullopt);
    ASSERT_EQ(view().slides().count(), 2);
    view().slides().at(1).time = 2;

    // Enter leaves it out: the show holds the whole picture alone.
    const QString skipped = support::TestPath("skipped.run");
    {
        support::DialogScript script;
        script.then([&](QWidget& window) {
            auto& box = static_cast<QMessageBox&>(window);
            EXPECT_TRUE(box.text().contains(damaged)) << box.text().toStdString();
            if (QTest::qWaitForWindowExposed(&box, 30000)) {
                EXPECT_EQ(support::ClippedTexts(box), QStringList());
                support::KeepScreenshot(box, "slides-show-damaged");
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
        ASSERT_TRUE(Maker().build(skipped));
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(QFileInfo(skipped).size(), QFileInfo(alone).size());
    // Cancel leaves no file; Yes takes it in.
    const QString taken = support::TestPath("taken.run");
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        support::DialogScript script;
        script.answer(answer);
        EXPECT_EQ(Maker().build(taken), answer == QMessageBox::Yes);
        EXPECT_TRUE(script.isDone());
        EXPECT_EQ(QFileInfo::exists(taken), answer == QMessageBox::Yes);
    }
    EXPECT_GT(QFileInfo(taken).size(), QFileInfo(skipped).size());
}

TEST_F(SaverTest, TheScreenSaverIsTheDaemonsOneProgramAndTheDaemonShowsIt)
{
    const QString settings = ScreenSaverSettingsPath();
    support::WriteFile(settings, "# XScreenSaver Preferences File\n"
                                 "timeout:\t0:10:00\n"
                                 "lock:\t\tFalse\n"
                                 "mode:\t\trandom\n"
                                 "selected:\t3\n"
                                 "programs:\t\t\t\t\t\t\t      \\\n"
                                 "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
                                 "  GL:\t\t\t\tsuperquadrics -root\t\t    \\n\n"
                                 "fade:\t\tFalse\n");
    EXPECT_EQ(ScreenSaverMinutes(), 10);
    AddColours({{Qt::red, 2}, {Qt::blue, 2}});
    {
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            dialog.findChild<QRadioButton*>("4404")->setChecked(true);
            dialog.findChild<QSpinBox*>("4405")->setValue(7);
            support::KeepScreenshot(dialog, "slidora-save-options-screen-saver");
            dialog.findChild<QPushButton*>("1")->click();
        });
        view().write();
    }
    const QString saver = ShowFileMaker::ScreenSaverPath();
    ASSERT_TRUE(QFileInfo::exists(saver));
    const QString text = QString::fromUtf8(support::ReadFile(settings));
    EXPECT_TRUE(text.contains("timeout:\t0:07:00\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("'" + saver + "'"));
    EXPECT_TRUE(text.contains("mode:\t\tone\n"));
    EXPECT_TRUE(text.contains("selected:\t0\n"));
    for (const char* kept : {"lock:\t\tFalse\n", "fade:\t\tFalse\n", "maze -root", "superquadrics -root",
                             "# XScreenSaver Preferences File\n"})
        EXPECT_TRUE(text.contains(kept)) << kept;
    EXPECT_EQ(ScreenSaverMinutes(), 7);

    // The daemon runs no programs for root, as the checking machines run the tests: it gets a user of its own, with a
    // home that holds the screen saver and settings made as above.
    // Below /tmp itself: the test's own folders are closed to other users.
    const QString home = "/tmp/xscreensaver-home-" + QString::number(QCoreApplication::applicationPid());
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    const auto removeHome = qScopeGuard([&] { QDir(home).removeRecursively(); });
    ASSERT_TRUE(QFile::copy(saver, home + "/PTV_SCR.SCR"));
    support::WriteFile(home + "/.xscreensaver", WithScreenSaver(text, home + "/PTV_SCR.SCR", 1).toUtf8());
    ASSERT_EQ(support::RunTool("chown", {"-R", "65534:65534", home}).exitCode, 0);
    const QStringList asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups", "env", "HOME=" + home};
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    // The home is the daemon's user's now: a test that runs without root's rights over others' files removes it as
    // that user.
    const auto removeDaemonsHome = qScopeGuard([&] {
        support::RunTool(setpriv, asNobody + QStringList{"rm", "-rf", "--", home});
    });
    support::RunningProgram daemon(
        setpriv, asNobody + QStringList{QStandardPaths::findExecutable("xscreensaver"), "-no-splash"});
    // The daemon's helpers and the running screen saver go with it only when it is asked to end.
    const auto endDaemon = qScopeGuard([&] {
        support::RunTool(setpriv, asNobody + QStringList{"xscreensaver-command", "-exit"});
        EXPECT_TRUE(daemon.hasEnded(10000));
    });
    QTest::qWait(1500);
    ASSERT_TRUE(support::WaitFor([&] {
        return support::RunTool(setpriv, asNobody + QStringList{"xscreensaver-command", "-activate"}).exitCode == 0;
    }));
    const bool shown = support::WaitFor([] { return Shows(Qt::red) || Shows(Qt::blue); }, std::chrono::seconds(20));
    support::KeepScreenshot(desktop::GrabScreen(), "slidora-screen-saver");
    EXPECT_TRUE(shown) << "the daemon did not show the slides";
}

} // namespace
