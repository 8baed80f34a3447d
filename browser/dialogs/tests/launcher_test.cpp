#include "fake_browser.h"

#include <browserdialogs/launcher_menu.h>
#include <cmlib/profile.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace ovidra;

namespace {

/// A program that writes its arguments, one line for each start, to `log`.
QString WriteScript(const QString& name, const QString& log)
{
    const QString path = support::WriteFile(
        name, QStringLiteral("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '%1'\n").arg(log).toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList LogLines(const QString& log)
{
    return QString::fromUtf8(support::ReadFile(log)).split('\n', Qt::SkipEmptyParts);
}

QString Slot(int slot)
{
    return CMGetProfileString(QString(), QStringLiteral("Lanch%1").arg(slot));
}

} // namespace

TEST(Launcher, TellsProgramsFromOtherFiles)
{
    const QString log = support::TestPath("log");
    const QString script = WriteScript("viewer", log);
    const QString picture = support::SavePicture("x.jpg", support::FlatPicture(QSize(4, 4), Qt::red));
    QFile::setPermissions(picture, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString entry = support::WriteFile(
        "paint.desktop", "[Desktop Entry]\nType=Application\nName=Paint Box\nName[de]=Malkasten\nExec=true %f\n");

    EXPECT_TRUE(CLauncherMenuWnd::IsProgram(script));
    EXPECT_TRUE(CLauncherMenuWnd::IsProgram(entry));
    EXPECT_TRUE(CLauncherMenuWnd::IsProgram("/bin/true"));
    EXPECT_FALSE(CLauncherMenuWnd::IsProgram(picture)); // the execute bit alone is not enough
    EXPECT_FALSE(CLauncherMenuWnd::IsProgram(support::TestPath("missing")));
    EXPECT_EQ(CLauncherMenuWnd::GetProgramDisplayName(entry), "Paint Box");
    EXPECT_EQ(CLauncherMenuWnd::GetProgramDisplayName(script), "viewer");
    EXPECT_EQ(CLauncherMenuWnd::GetSlotName(2), "Not registered");
}

TEST(Launcher, PushingAProgramMovesTheSlotsDown)
{
    const QString log = support::TestPath("log");
    QWidget bar;
    CLauncherMenuWnd launcher(&bar);
    QStringList programs;
    for (const char* name : {"one", "two", "three", "four"})
        programs << WriteScript(name, log);
    for (int slot = 1; slot <= 3; ++slot)
        launcher.DropOnSlot(slot, programs[slot - 1]);
    EXPECT_EQ(CLauncherMenuWnd::PushProgram(support::WriteFile("note.txt", "text")), -1);
    EXPECT_EQ(Slot(1), programs[0]);

    EXPECT_EQ(CLauncherMenuWnd::PushProgram(programs[3]), 1);
    EXPECT_TRUE(Slot(1).isEmpty());
    launcher.DropOnSlot(1, programs[3]);
    EXPECT_EQ((QStringList{Slot(1), Slot(2), Slot(3)}), (QStringList{programs[3], programs[0], programs[1]}));
    EXPECT_EQ(CLauncherMenuWnd::GetSlotName(2), "one");
    EXPECT_EQ(CMGetProfileInt(QString(), "LauncherMenu", 9), 0u);
    EXPECT_TRUE(launcher.started().isEmpty());
}

TEST(Launcher, StartsTheProgramOnEachPictureAsItsOneArgument)
{
    const QString log = support::TestPath("log");
    QWidget bar;
    CLauncherMenuWnd launcher(&bar);
    FakeBrowser browser;
    launcher.SetBrowser(&browser);
    launcher.DropOnSlot(2, WriteScript("viewer", log));
    browser.files = {support::WriteFile("a \"b\" $(c).jpg", "x"), support::WriteFile("plain.jpg", "x"),
                     support::WriteFile("other.jpg", "x")};
    browser.selected = 2;

    launcher.Launch(2);
    EXPECT_TRUE(launcher.isStarting()); // the second file waits, and the browser goes on meanwhile
    ASSERT_TRUE(support::WaitFor([&] { return LogLines(log).size() == 2; }));
    EXPECT_EQ(LogLines(log), (QStringList{"1|" + browser.files[0], "1|" + browser.files[1]}));
    EXPECT_EQ(browser.scopes.last(), FILEDATA_SELECTED);

    // A picture that carries the execute bit, dropped on the slot, is opened with its program.
    QFile::setPermissions(browser.files[2], QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    launcher.DropOnSlot(2, browser.files[2]);
    ASSERT_TRUE(support::WaitFor([&] { return LogLines(log).size() == 3; }));
    EXPECT_EQ(LogLines(log).last(), "1|" + browser.files[2]);
    EXPECT_EQ(Slot(2), support::TestPath("viewer"));

    // Without a selection the program starts once, on nothing.
    browser.selected = 0;
    launcher.Launch(2);
    ASSERT_TRUE(support::WaitFor([&] { return LogLines(log).size() == 4; }));
    EXPECT_EQ(LogLines(log).last(), "0|");
}

/// Starts a drag of `file` when pressed, with a picture under the pointer as the suite's own drags have.
class DragSource : public QWidget
{
public:
    QString file;
    std::function<void()> started;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        QTimer::singleShot(100, this, started);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file)});
        QDrag drag(this);
        drag.setMimeData(data);
        QPixmap picture(60, 20);
        picture.fill(Qt::red);
        drag.setPixmap(picture);
        drag.setHotSpot(QPoint(30, 10));
        drag.exec(Qt::CopyAction);
    }
};

TEST(Launcher, ADropGoesToTheRowUnderThePointerAlsoWhenItRestsThere)
{
    DragSource source;
    source.file = support::WriteFile("dropped.jpg", "x");
    source.setGeometry(100, 400, 200, 100);
    source.show();
    CLauncherMenuWnd launcher(&source);
    launcher.Create(QPoint(0, -300), QSize(118, 29), true);
    QStringList logs;
    for (int slot = 1; slot <= 3; ++slot) {
        logs << support::TestPath(QStringLiteral("log%1").arg(slot));
        launcher.DropOnSlot(slot, WriteScript(QStringLiteral("viewer%1").arg(slot), logs.back()));
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));
    // As over the tool bar's button: the list opens once the drag is under way.
    source.started = [&] { launcher.Popup(); };
    // The pointer carries the file to row 2 and rests there before it lets go.
    const QPoint from = source.mapToGlobal(source.rect().center());
    const QPoint row2 = source.mapToGlobal(QPoint(59, -300 + 29 + 14));
    QProcess user;
    user.start(QStringLiteral("xdotool"), {"mousemove",
                                           "--sync",
                                           QString::number(from.x()),
                                           QString::number(from.y()),
                                           "mousedown",
                                           "1",
                                           "sleep",
                                           "0.3",
                                           "mousemove",
                                           QString::number(row2.x()),
                                           QString::number(row2.y() + 20),
                                           "sleep",
                                           "0.3",
                                           "mousemove",
                                           QString::number(row2.x()),
                                           QString::number(row2.y()),
                                           "sleep",
                                           "0.8",
                                           "mouseup",
                                           "1"});
    ASSERT_TRUE(support::WaitFor([&] { return user.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(support::WaitFor([&] { return !LogLines(logs[1]).isEmpty() || !LogLines(logs[0]).isEmpty(); },
                                 std::chrono::seconds(10)));
    EXPECT_EQ(LogLines(logs[1]), QStringList{"1|" + source.file});
    EXPECT_TRUE(LogLines(logs[0]).isEmpty());
}

TEST(Launcher, AFreeSlotAsksForAProgram)
{
    QWidget bar;
    CLauncherMenuWnd launcher(&bar);
    FakeBrowser browser;
    launcher.SetBrowser(&browser);
    const QString picture = support::SavePicture("x.jpg", support::FlatPicture(QSize(4, 4), Qt::red));

    support::DialogScript script;
    script.answer(QMessageBox::Yes)
        .then([&](QWidget& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            ASSERT_TRUE(files);
            // It opens among the desktop's programs, never in the folder that the browser was started in.
            EXPECT_NE(files->directory().absolutePath(), QDir::currentPath());
            EXPECT_TRUE(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
                            .contains(files->directory().absolutePath()) ||
                        files->directory().absolutePath() == QDir::homePath())
                << files->directory().absolutePath().toStdString();
            // Every column of its list shows its heading whole, within the list.
            auto* list = files->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_TRUE(list);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(files));
            const QHeaderView* header = list->header();
            int total = 0;
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
                EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(heading) + 8)
                    << heading.toStdString();
                total += header->sectionSize(column);
            }
            EXPECT_LE(total, list->viewport()->width());
            support::KeepScreenshot(*files, "launcher-chooser");
            // The name is typed, as a user would: choosing it in the list depends on when the dialog's own thread
            // has listed the folder.
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(picture);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        })
        .answer();
    launcher.Launch(1);
    EXPECT_TRUE(script.isDone());
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[0], "The application has not been registered.\nDo you want to register it?");
    EXPECT_EQ(script.messages()[1], "Only programs and desktop entries (*.desktop) can be registered.");
    EXPECT_TRUE(Slot(1).isEmpty());
    EXPECT_TRUE(launcher.started().isEmpty());

    launcher.Create(QPoint(0, 0), QSize(118, 29), true);
    launcher.DropOnSlot(3, "/bin/true");
    launcher.Popup();
    ASSERT_TRUE(support::WaitFor([&] { return launcher.isVisible(); }));
    support::KeepScreenshot(launcher, "launcher");
}
