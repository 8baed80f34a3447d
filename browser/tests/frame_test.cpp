#include "collapse_splitter.h"
#include "folder_pane.h"
#include "frame_commands.h"
#include "main_frame.h"
#include "progress_status_bar.h"
#include "splash_window.h"
#include "startup_checks.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <csignal>

namespace ovidra {
namespace {

const QString kExeState = QStringLiteral("ExeState");

class FrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // As the program does at its start, before the view makes its own context.
        CanRenderOpenGL33();
        qputenv("PEER_LOG", QFile::encodeName(support::TestPath(QStringLiteral("peer.log"))));
        // The programs are found by their names.
        const QString peer = support::TestOnlyFile(QStringLiteral("browser_peer"));
        const std::pair<const char*, const char*> programs[] = {
            {"ExeState0004", "Retouchio"}, {"ExeState0005", "Slidora"}, {"ExeState0006", "Pagorna"}};
        for (const auto& [section, name] : programs) {
            const QString path = support::TestPath(QStringLiteral("programs/") + QLatin1String(name));
            QFile::link(peer, path);
            CMWriteProfileString(QLatin1String(section), QStringLiteral("ExePath"), path);
        }
    }

    void TearDown() override
    {
        qunsetenv("PEER_SCRIPT");
        qunsetenv("PEER_LOG");
    }

    std::unique_ptr<MainFrame> Start()
    {
        auto frame = std::make_unique<MainFrame>();
        frame->ShowAsSaved();
        EXPECT_TRUE(support::WaitFor([&] { return frame->panesReady(); }));
        return frame;
    }

    /// Opens the menu that holds the command, as the user does, and chooses the command if it is enabled.
    static bool ChooseFromMenu(MainFrame& frame, uint32_t id)
    {
        for (QAction* top : frame.menuBar()->actions()) {
            QMenu* menu = top->menu();
            if (!menu)
                continue;
            for (QAction* action : menu->actions())
                if (action->data().toUInt() == id) {
                    emit menu->aboutToShow();
                    if (!action->isEnabled() || !action->isVisible())
                        return false;
                    action->trigger();
                    return true;
                }
        }
        return false;
    }

    /// The whole screen, so that a dialog is seen over the window that opened it.
    static void KeepScreen(const QString& name)
    {
        support::KeepScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name);
    }

    static QStringList PeerLog()
    {
        return QString::fromUtf8(support::ReadFile(support::TestPath(QStringLiteral("peer.log"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }

    static bool PeerLogHas(const QString& start)
    {
        for (const QString& line : PeerLog())
            if (line.startsWith(start))
                return true;
        return false;
    }
};

TEST_F(FrameTest, ComesUpWithItsPanesAndKeepsItsSizes)
{
    CMWriteProfileInt(QString(), QStringLiteral("WindowShowState"), 1);
    {
        auto frame = Start();
        EXPECT_EQ(SplashWindow::current(), nullptr);
        for (const char* flag : {"OvFolder_Created", "OvCubeview_Created", "OvExport_Created"})
            EXPECT_EQ(CMGetProfileInt(kExeState, QLatin1String(flag), -1), 0u) << flag;
        EXPECT_EQ(CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0), 1u);
        EXPECT_TRUE(QFile::exists(ProcessManager::LockFilePath()));
        for (int index = 0; index < 4; ++index)
            EXPECT_NE(frame->processes().window(index), 0u) << index;
        EXPECT_EQ(frame->innerSplitter().columnWidth(0), 175);
        EXPECT_EQ(frame->middleSplitter().columnWidth(1), 97);
        support::KeepScreenshot(*frame, QStringLiteral("browser_frame"));
        // The status bar follows the view format, also when the view changed it alone.
        EXPECT_EQ(frame->progressStatusBar().viewFormat(), QStringLiteral("List"));
        CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Mode"), 5);
        EXPECT_TRUE(
            support::WaitFor([&] { return frame->progressStatusBar().viewFormat() == QStringLiteral("Focus"); }));
        CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Mode"), 1);

        frame->resize(1000, 700);
        ASSERT_TRUE(support::WaitFor([&] { return frame->width() == 1000; }));
        frame->innerSplitter().setColumnWidth(0, 260);
        frame->close();
        EXPECT_FALSE(QFile::exists(ProcessManager::LockFilePath()));
    }
    auto again = Start();
    EXPECT_EQ(again->size(), QSize(1000, 700));
    EXPECT_EQ(again->innerSplitter().columnWidth(0), 260);
    EXPECT_EQ(again->middleSplitter().columnWidth(1), 97);
}

TEST_F(FrameTest, TheFolderPaneShowsEveryNameWholeInEveryLanguage)
{
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        // As on a first start in that language: the column has no width of the user's yet.
        platform::SetLanguage(language);
        CMRemoveProfileKey(QString(), QStringLiteral("FolderViewColInfoIdealSize"));
        auto frame = Start();
        QWidget& pane = frame->folderPane();
        for (QTreeWidget* tree : pane.findChildren<QTreeWidget*>()) {
            if (!tree->isVisible())
                continue;
            for (QTreeWidgetItemIterator item(tree); *item; ++item) {
                const QRect place = tree->visualItemRect(*item);
                if (place.isEmpty())
                    continue;
                const int needed = place.left() + tree->iconSize().width() + 8 +
                                   tree->fontMetrics().horizontalAdvance((*item)->text(0));
                EXPECT_LE(needed, tree->viewport()->width()) << code << ": " << (*item)->text(0).toStdString();
            }
        }
        support::KeepScreenshot(pane, QStringLiteral("folder-pane-%1").arg(QLatin1String(code)));
        frame->close();
    }
    platform::SetLanguage(platform::Language::English);
}

TEST_F(FrameTest, NarrowSavedWindowBecomesWideEnough)
{
    CMWriteProfileInt(QString(), QStringLiteral("WindowShowState"), 1);
    CMWriteProfileInt(QString(), QStringLiteral("WindowNormalPosRight"), 300);
    auto frame = Start();
    EXPECT_GE(frame->frameGeometry().width(), 800);
}

TEST_F(FrameTest, ClosingWaitsForThePanesAndForAnUnclosableSlideShow)
{
    auto frame = Start();
    CMWriteProfileInt(kExeState, QStringLiteral("Slidora_Created"), 1);
    CMWriteProfileInt(kExeState, QStringLiteral("SlidoraNotClose"), 1);
    EXPECT_FALSE(frame->close());
    CMWriteProfileInt(kExeState, QStringLiteral("SlidoraNotClose"), 0);
    EXPECT_TRUE(frame->close());
}

TEST_F(FrameTest, SlideShowStartsWithItsArgumentsAndGetsTheKeptList)
{
    qputenv("PEER_SCRIPT", "register 5;post 1566 0;post 1626 5;wait 200;send 1540 0");
    auto frame = Start();
    ProcessManager& processes = frame->processes();
    const platform::PortHandle main = frame->port();
    const QString list =
        QStringLiteral("0|0|0|") + platform::EscapeField(QStringLiteral("/p/a|b.jpg")) + QStringLiteral("|1|0||");
    platform::SendMessage(main, platform::TextBlock(processes.window(kExportPaneWindow), OVCD_PLUGIN_FILE_LIST, list));
    EXPECT_EQ(frame->keptPluginList(), list);

    // The tool bar's place is taken by a listener, which sees what the panes see.
    std::vector<platform::Message> seen;
    platform::MessagePort listener([&](const platform::Message& message) {
        seen.push_back(message);
        return 0;
    });
    processes.SetWindow(kToolBarWindow, listener.handle());

    platform::SendMessage(main, platform::TextBlock(processes.window(kThumbnailViewWindow), OVCD_START_PROGRAM,
                                                    QStringLiteral("A|Slidora|2|-D")));
    const QString answered = QStringLiteral("message 74 %1 0 code 1626").arg(processes.window(kThumbnailViewWindow));
    ASSERT_TRUE(support::WaitFor([&] { return processes.requester() != 0 || PeerLogHas(answered); }))
        << PeerLog().join(u'\n').toStdString();
    const QStringList arguments = PeerLog().value(0).split(u' ');
    ASSERT_EQ(arguments.size(), 4) << PeerLog().value(0).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-w[0-9A-F]{8}$")).match(arguments[1]).hasMatch());
    EXPECT_EQ(arguments[1].mid(2).toUInt(nullptr, 16), main);
    EXPECT_EQ(arguments.mid(2), (QStringList{QStringLiteral("/ptv"), QStringLiteral("-D")}));
    EXPECT_TRUE(PeerLogHas(
        QStringLiteral("message 74 %1 0 code 1565 size %2 text %3").arg(main).arg(list.toUtf8().size() + 1).arg(list)));

    // The view's answer goes to the slide show alone. A view that shows no files has none to give: it is played here.
    if (processes.requester() != 0) {
        EXPECT_EQ(processes.window(kSlideShowWindow), processes.requester());
        platform::SendMessage(main, platform::TextBlock(processes.window(kThumbnailViewWindow), OVCD_EXPORT_FILE_LIST,
                                                        QStringLiteral("0|5|0|/p/a.jpg|1|0||")));
    }
    ASSERT_TRUE(support::WaitFor([&] { return PeerLogHas(answered); }));
    EXPECT_EQ(processes.requester(), 0u);

    // Its refresh reaches the others but not itself.
    ASSERT_TRUE(support::WaitFor([&] {
        return std::any_of(seen.begin(), seen.end(), [](const auto& message) { return message.id == OVM_REFRESH; });
    }));
    EXPECT_FALSE(PeerLogHas(QStringLiteral("message 1540")));
    for (const platform::Message& message : seen)
        EXPECT_NE(message.code, uint32_t(OVCD_EXPORT_FILE_LIST));
}

TEST_F(FrameTest, RetouchHidesTheMainWindowUntilItEnds)
{
    qputenv("PEER_SCRIPT", "register 4");
    auto frame = Start();
    ProcessManager& processes = frame->processes();
    ASSERT_EQ(processes.Launch(ProcessManager::kStartRetouch), S_OK);
    EXPECT_FALSE(frame->isEnabled());
    ASSERT_TRUE(support::WaitFor([&] { return !frame->isVisible(); }));
    EXPECT_EQ(processes.state(), ProcessManager::kRetouch);

    ::kill(processes.entry(kRetouchWindow)->process.processId(), SIGKILL);
    ASSERT_TRUE(support::WaitFor([&] { return frame->isVisible() && frame->isEnabled(); }));
    EXPECT_EQ(processes.window(kRetouchWindow), 0u);
    EXPECT_EQ(processes.state(), ProcessManager::kAlone);
}

TEST_F(FrameTest, AProgramThatIsMissingOrEndsAtOnceLeavesTheBrowserUsable)
{
    // A program that ends well says what it has to say itself; one that fails is named, with the reason.
    const struct
    {
        const char* script;
        const char* told;
    } endings[] = {
        {"exit 0", nullptr},
        {"exit 3", "it ended with exit status 3."},
        {"signal 11", "it was ended by signal 11 (Segmentation fault)."},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.script);
        qputenv("PEER_SCRIPT", ending.script);
        auto frame = Start();
        ProcessManager& processes = frame->processes();
        support::DialogScript dialogs;
        QString shown;
        if (ending.told)
            dialogs.then(
                [&shown](QWidget& box) {
                    shown = static_cast<QMessageBox&>(box).text();
                    EXPECT_TRUE(support::ClippedTexts(box).isEmpty());
                    support::KeepScreenshot(box, "browser-program-failed");
                    static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
                },
                "the message");
        ASSERT_EQ(processes.Launch(ProcessManager::kStartWebAlbum), S_OK);
        EXPECT_FALSE(frame->isEnabled());
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(support::WaitFor([&] { return frame->isEnabled() && dialogs.isDone(); }));
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(processes.pendingState(), 0);
        EXPECT_FALSE(processes.cardWatch().isPaused());
        if (ending.told) {
            EXPECT_EQ(shown,
                      processes.entry(kWebAlbumWindow)->exePath + " ended before it opened its window: " + ending.told);
        }
        QTest::qWait(600); // and nothing more comes
    }

    CMWriteProfileString(QStringLiteral("ExeState0004"), QStringLiteral("ExePath"), QStringLiteral("/no/Retouchio"));
    auto missing = Start();
    support::DialogScript dialogs;
    dialogs.answer();
    ASSERT_EQ(missing->processes().Launch(ProcessManager::kStartRetouch), S_OK);
    EXPECT_TRUE(dialogs.isDone());
    EXPECT_TRUE(missing->isEnabled());
    EXPECT_EQ(missing->processes().pendingState(), 0);
}

TEST_F(FrameTest, ACameraFolderOnACardCausesOneRefresh)
{
    const QString card = support::MakeCard();
    auto frame = Start();
    int refreshes = 0;
    platform::MessagePort listener([&](const platform::Message& message) {
        refreshes += message.id == OVM_REFRESH;
        return 0;
    });
    frame->processes().SetWindow(kToolBarWindow, listener.handle());
    QTest::qWait(700); // the card watch has begun
    support::MakeFolder(card + QStringLiteral("/DCIM/099PHOTO"));
    QTest::qWait(6000);
    EXPECT_EQ(refreshes, 0);
    support::MakeFolder(card + QStringLiteral("/DCIM/100PHOTO"));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(support::WaitFor([&] { return refreshes > 0; }));
    EXPECT_LT(clock.elapsed(), 6000);
    QTest::qWait(5500);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FrameTest, ANewVolumeRenewsTheFoldersTwice)
{
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"), support::MakeFolder("photos"));
    support::UseProgramFolder(
        support::MakeProgramFolder({QStringLiteral("sample_source.kxf")}, {QStringLiteral("*.kxf")}));
    auto frame = Start();
    const auto renewals = [] {
        return CMGetProfileInt(QStringLiteral("SampleSource"), QStringLiteral("sample_sourceRenewals"), 0);
    };
    const uint32_t before = renewals();
    support::MakeCard(); // a card reader's volume arrives
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(support::WaitFor([&] { return renewals() == before + 1; }));
    EXPECT_GE(clock.elapsed(), 4500);
    ASSERT_TRUE(support::WaitFor([&] { return renewals() == before + 2; }));
    EXPECT_GE(clock.elapsed(), 5500);
}

TEST_F(FrameTest, OptionsAndAboutOpenTheirDialogsOverTheWindow)
{
    CMWriteProfileInt(QString(), QStringLiteral("WindowShowState"), 1);
    CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Rotation"), 270);
    auto frame = Start();
    // Stands in for a pane, to see what the panes are told.
    QList<int64_t> settingsRead;
    platform::MessagePort pane([&](const platform::Message& message) {
        if (message.id == OVM_BROWSER_CGSETTING)
            settingsRead += message.lParam;
        return 0;
    });
    frame->processes().SetWindow(kExportPaneWindow, pane.handle());

    const auto overFrame = [&](QWidget& dialog) {
        EXPECT_EQ(dialog.parentWidget(), frame.get());
        EXPECT_TRUE(frame->geometry().contains(dialog.geometry().center()));
    };
    const auto chooseClockwise = [](QWidget& dialog) {
        dialog.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(1);
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            if (button->text() == QStringLiteral("Clockwise Rotation."))
                button->click();
    };
    {
        support::DialogScript dialogs;
        dialogs.then([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Option"));
            overFrame(dialog);
            chooseClockwise(dialog);
            support::FindButton(dialog, QStringLiteral("Cancel"))->click();
        });
        ASSERT_TRUE(ChooseFromMenu(*frame, command::kOptions));
        EXPECT_TRUE(dialogs.isDone());
    }
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Rotation"), 0), 270u);
    {
        support::DialogScript dialogs;
        dialogs.then([&](QWidget& dialog) {
            chooseClockwise(dialog);
            QApplication::processEvents();
            KeepScreen(QStringLiteral("browser_options"));
            support::FindButton(dialog, QStringLiteral("OK"))->click();
        });
        ASSERT_TRUE(ChooseFromMenu(*frame, command::kOptions));
        EXPECT_TRUE(dialogs.isDone());
    }
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Rotation"), 0), 90u);
    // The message is posted; one after Cancel would have come first.
    ASSERT_TRUE(support::WaitFor([&] { return !settingsRead.isEmpty(); }));
    EXPECT_EQ(settingsRead, QList<int64_t>{-1});

    support::DialogScript dialogs;
    dialogs.then([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Version information"));
        overFrame(dialog);
        QStringList modules;
        const QTreeWidget* list = dialog.findChild<QTreeWidget*>();
        for (int row = 0; list && row < list->topLevelItemCount(); ++row)
            modules += list->topLevelItem(row)->text(0);
        EXPECT_TRUE(modules.contains(QStringLiteral("Ovidra2"))) << modules.join(u' ').toStdString();
        bool versionShown = false;
        bool iconShown = false;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            versionShown |= label->text().startsWith(QStringLiteral("Ver."));
            iconShown |= !label->pixmap().isNull();
        }
        EXPECT_TRUE(versionShown);
        EXPECT_TRUE(iconShown);
        KeepScreen(QStringLiteral("browser_about"));
        support::FindButton(dialog, QStringLiteral("OK"))->click();
    });
    ASSERT_TRUE(ChooseFromMenu(*frame, command::kAbout));
    EXPECT_TRUE(dialogs.isDone());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

} // namespace
} // namespace ovidra
