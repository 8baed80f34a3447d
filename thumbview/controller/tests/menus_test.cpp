#include "commands/delete_warning.h"
#include "focus/adjust_warning.h"
#include "input/command_table.h"
#include "support/registry_key.h"
#include "test_host.h"
#include "widgets/cg_menu.h"

#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <platform/language.h>
#include <platform/settings.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

namespace desktop = support::desktop;
using namespace ViewCommand;

/// The greyed commands of the context menu, in menu order; 0 for the export entries.
std::vector<uint32_t> Greyed(const CommandContext& context, bool onItem)
{
    std::vector<uint32_t> greyed;
    for (const CGMenuItem& item : ContextMenuItems(context, onItem))
        if (item.grayed)
            greyed.push_back(item.command == kExportPlaceholder ? 0 : item.command);
    return greyed;
}

CommandContext Browsing(int selected)
{
    CommandContext context;
    context.hasGroups = context.centreSheet = context.centreIsFolder = context.centreGroupKnown = true;
    context.selected = selected;
    context.focusPictureSelected = context.focusPictureInCentreGroup = selected > 0;
    context.rotatableSelected = selected > 0;
    context.renameTarget = selected == 1;
    context.exports = selected > 0 ? CommandContext::Exports::Enabled : CommandContext::Exports::Absent;
    return context;
}

TEST(MenuRules, TheContextMenuGreysWhatCannotBeUsedNow)
{
    struct Case
    {
        const char* what;
        CommandContext context;
        bool onItem;
        std::vector<uint32_t> greyed;
        bool exports;
    };
    CommandContext clipboard = Browsing(0);
    clipboard.clipboardHasFiles = true;
    CommandContext category = Browsing(1);
    category.clipboardHasFiles = true;
    category.centreIsFolder = false;
    CommandContext slides = Browsing(1);
    slides.slideShowOpen = true;
    slides.exports = CommandContext::Exports::Absent;
    CommandContext gone = Browsing(2);
    gone.exports = CommandContext::Exports::Grayed;
    CommandContext movies = Browsing(1);
    movies.focusPictureSelected = movies.rotatableSelected = false;
    const Case cases[] = {
        {"one picture", Browsing(1), true, {kPaste}, true},
        {"two pictures", Browsing(2), true, {kPaste, kRename, kProperties}, true},
        {"empty space",
         clipboard,
         false,
         {kFocusMode, kZoomMode, kCut, kCopy, kDelete, kRename, kRotateRight, kRotateLeft, kProperties},
         false},
        {"empty space, one still selected",
         Browsing(1),
         false,
         {kFocusMode, kZoomMode, kCut, kCopy, kPaste, kDelete, kRename, kRotateRight, kRotateLeft},
         false},
        {"a category takes no paste", category, true, {kPaste}, true},
        {"slide show running", slides, true, {kPaste, kRotateRight, kRotateLeft}, false},
        {"a selected file has gone", gone, true, {kPaste, kRename, 0, kProperties}, true},
        {"a movie", movies, true, {kFocusMode, kZoomMode, kPaste, kRotateRight, kRotateLeft}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(Greyed(test.context, test.onItem), test.greyed);
        const std::vector<CGMenuItem> items = ContextMenuItems(test.context, test.onItem);
        EXPECT_EQ(items.size(), test.exports ? 15u : 14u) << "entries are greyed, never left out";
    }
    EXPECT_TRUE(IsRotatablePicture(FileKind::kJpeg | FileKind::kExifBit, true));
    EXPECT_TRUE(IsRotatablePicture(FileKind::kPng, true));
    EXPECT_FALSE(IsRotatablePicture(FileKind::kJpeg, false)) << "shown as an icon";
    for (uint32_t kind : {FileKind::kDvStill, FileKind::kTitle, FileKind::kRetouchDocument, FileKind::kMovie})
        EXPECT_FALSE(IsRotatablePicture(kind, true)) << kind;
}

TEST(MenuRules, TheMainMenusFollowTheViewFormat)
{
    const auto state = [](const CommandContext& context, uint32_t id) { return *HostMenuItemState(context, id); };
    CommandContext sheets = Browsing(1);
    sheets.onFirstPage = true;
    EXPECT_FALSE(state(sheets, kPreviousPage).enabled);
    EXPECT_TRUE(state(sheets, kNextPage).enabled);
    EXPECT_EQ(state(sheets, kFocusMode).hint, menu_hint::kDoubleClick);
    EXPECT_EQ(state(sheets, kThumbnailMode).checked, true);
    EXPECT_EQ(state(sheets, kLargeSheet).checked, true);
    EXPECT_EQ(state(sheets, kSmallSheet).checked, false);
    EXPECT_TRUE(state(sheets, kRename).enabled);
    sheets.renameOpen = true;
    EXPECT_FALSE(state(sheets, kRename).enabled);
    EXPECT_FALSE(HostMenuItemState(sheets, 29401)) << "not the view's command";

    CommandContext focus = Browsing(1);
    focus.viewMode = mode::kFocus;
    focus.modeBeforeFocus = mode::kFileInfo;
    EXPECT_EQ(state(focus, kFileInfoMode).hint, menu_hint::kRightClick) << "right-click goes back there";
    EXPECT_EQ(state(focus, kZoomMode).hint, menu_hint::kDoubleClick);
    EXPECT_EQ(state(focus, kFocusMode).checked, true);
    for (uint32_t id : {kRename, kCut, kCopy, kPaste})
        EXPECT_FALSE(state(focus, id).enabled) << id;
    EXPECT_TRUE(state(focus, kDelete).enabled);
    focus.centrePageEmpty = true;
    EXPECT_FALSE(state(focus, kFocusMode).enabled);

    CommandContext nothing;
    for (uint32_t id : {kCameraInfoMode, kThumbnailMode, kFocusMode, kZoomMode, kFileInfoMode})
        EXPECT_FALSE(state(nothing, id).enabled) << "no folder shown";
    nothing.zoomOpen = true;
    EXPECT_TRUE(state(nothing, kPreviousPage).enabled && state(nothing, kNextPage).enabled);
}

/// Runs `step` on the context menu once it is up, then closes it with `key` unless the step did.
void OnMenu(std::function<void(QMenu&)> step)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step(*menu);
    });
    poll->start(50);
}

struct Shown
{
    QString text;
    bool enabled;
};

std::vector<Shown> ItemsOf(const QMenu& menu)
{
    std::vector<Shown> items;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            items.push_back({action->text(), action->isEnabled()});
    return items;
}

TEST(ContextMenuInView, ARightClickOffersTheSelectionsCommandsAndTheThirdExportReachesTheExportPane)
{
    const QString exportMenu = QStringLiteral("Software\\Tessavo\\Ovidra2\\ExportMenu");
    for (int i = 0; i < 12; ++i)
        platform::settings::WriteNumber(exportMenu + QStringLiteral("\\Export %1").arg(QChar(u'A' + i)),
                                        QStringLiteral("index"), i);
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 3, {160, 120});
    QApplication::clipboard()->clear();
    ViewHost host;
    host.status.windows[kExportPaneWindow] = host.mainPort();
    ASSERT_TRUE(host.ShowFolder(folder));
    host.pane().activateWindow();
    const auto& entries = host.view().Book().CentrePage()->Entries();
    const QPoint third = host.pane().mapToGlobal(host.FramePoint(*entries[2]));

    std::vector<Shown> one;
    OnMenu([&](QMenu& menu) {
        one = ItemsOf(menu);
        support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("view-context-menu-en"));
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    desktop::Click(third, 3);
    ASSERT_TRUE(support::WaitFor([&] { return !one.empty(); }));
    ASSERT_EQ(host.view().GetSelection().Records().size(), 1u) << "the right click selected the picture";
    ASSERT_EQ(one.size(), 10u + 11u) << "eleven of the twelve export entries";
    const std::vector<std::pair<QString, bool>> expected = {
        {"&Focus View", true},  {"F&ull Screen", true}, {"Cu&t", true},    {"&Copy", true},
        {"&Paste", false},      {"&Delete", true},      {"Re&name", true}, {"Rotate &Right", true},
        {"Rotate &Left", true}, {"Export A", true},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(one[i].text, expected[i].first) << i;
        EXPECT_EQ(one[i].enabled, expected[i].second) << i;
    }
    EXPECT_EQ(one[19].text, QStringLiteral("Export K"));
    EXPECT_EQ(one.back().text, QStringLiteral("Pr&operties"));
    EXPECT_TRUE(one.back().enabled);

    // With all three selected, Rename and Properties are greyed; the third export entry is chosen from the keyboard.
    ASSERT_TRUE(host.view().OnCommand(kSelectAll));
    std::vector<Shown> all;
    OnMenu([&](QMenu& menu) {
        all = ItemsOf(menu);
        menu.setActiveAction(menu.actions().at(14));
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    host.received.clear();
    desktop::Click(third + QPoint(3, 3), 3);
    ASSERT_TRUE(support::WaitFor([&] { return !host.MessagesOf(OVM_EXPORT_DONE).empty(); }));
    ASSERT_EQ(all.size(), 21u);
    EXPECT_FALSE(all[6].enabled) << "rename";
    EXPECT_FALSE(all.back().enabled) << "properties";
    EXPECT_TRUE(all[2].enabled && all[3].enabled && all[5].enabled) << "cut, copy and delete stay";
    const std::vector<platform::Message> done = host.MessagesOf(OVM_EXPORT_DONE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].wParam, int64_t(host.panePort()));
    EXPECT_EQ(done[0].lParam, 2);
    EXPECT_EQ(host.view().GetSelection().Records().size(), 3u) << "a right click on a selected picture keeps all";
}

TEST(ContextMenuInView, TheMenuKeyOpensItForTheSelectionOrForNoItem)
{
    platform::SetLanguage(platform::Language::German);
    QApplication::clipboard()->clear();
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 2, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    host.pane().activateWindow();
    host.pane().setFocus();
    ASSERT_TRUE(support::WaitFor([&] { return host.pane().hasFocus(); }));
    std::vector<Shown> shown;
    OnMenu([&](QMenu& menu) {
        shown = ItemsOf(menu);
        menu.close();
    });
    desktop::PressKeys(QStringLiteral("Menu"));
    ASSERT_TRUE(support::WaitFor([&] { return !shown.empty(); }));
    ASSERT_EQ(shown.size(), 10u) << "no export entries without a selection";
    for (const Shown& item : shown)
        EXPECT_FALSE(item.enabled) << item.text.toStdString();

    ASSERT_TRUE(host.view().OnCommand(kSelectAll));
    shown.clear();
    bool stayedOpen = false;
    OnMenu([&](QMenu& menu) {
        shown = ItemsOf(menu);
        menu.setActiveAction(menu.actions().at(3));
        support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("view-context-menu-de"));
        QTest::keyClick(&menu, Qt::Key_U); // the mnemonic of the greyed "Umbenennen"
        stayedOpen = menu.isVisible();
        menu.close();
    });
    desktop::PressKeys(QStringLiteral("Menu"));
    ASSERT_TRUE(support::WaitFor([&] { return !shown.empty(); }));
    platform::SetLanguage(platform::Language::English);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[6].text, QStringLiteral("&Umbenennen"));
    EXPECT_FALSE(shown[6].enabled) << "two are selected";
    EXPECT_TRUE(stayedOpen) << "the mnemonic of a greyed entry does nothing";
    EXPECT_TRUE(shown[5].enabled);
}

QString Enrolled(const QString& path)
{
    support::WriteFile(path, support::ReadFile(support::SavePicture(path, support::FlatPicture({64, 48}, Qt::red))));
    EXPECT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    EXPECT_EQ(OvDBWUpdateComment(path, QStringLiteral("kept")), S_OK);
    return path;
}

bool IsEnrolled(const QString& path)
{
    QString comment;
    return SUCCEEDED(OvDBWReadComment(path, &comment)) && comment == QStringLiteral("kept");
}

TEST(ContextMenuInView, DeleteMovesAFileAFolderAndALinkToTheTrashAndTheirRowsGo)
{
    CRegistryKey(keys::kCubeview).SetDword(QStringLiteral("FolderVisible"), 1);
    const QString root = support::MakeFolder(QStringLiteral("album"));
    const QString file = Enrolled(root + QStringLiteral("/a.jpg"));
    const QString folder = support::MakeFolder(QStringLiteral("album/day"));
    const QString inner = Enrolled(folder + QStringLiteral("/b.jpg"));
    const QString target = Enrolled(support::MakeFolder(QStringLiteral("elsewhere")) + QStringLiteral("/c.jpg"));
    ASSERT_TRUE(QFile::link(target, root + QStringLiteral("/c link.jpg")));
    const QString trash = QDir::homePath() + QStringLiteral("/.local/share/Trash/info");
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(root));
    ASSERT_EQ(host.view().Book().CentrePage()->Count(), 3);
    const QPoint first = host.pane().mapToGlobal(host.FramePoint(*host.view().Book().CentrePage()->Entries()[0]));
    ASSERT_TRUE(host.view().OnCommand(kSelectAll));

    // The delete entry is chosen by its mnemonic; No leaves everything as it was.
    for (const auto language : {platform::Language::English, platform::Language::German}) {
        platform::SetLanguage(language);
        const bool english = language == platform::Language::English;
        support::DialogScript script;
        script.then([&](QWidget& dialog) {
            support::KeepScreenshot(dialog, english ? QStringLiteral("delete-question-en")
                                                    : QStringLiteral("delete-question-de"));
            support::FindButton(dialog, english ? QStringLiteral("No") : QStringLiteral("Ja"))->click();
        });
        OnMenu([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_D); });
        // A move to where the mouse already is would wait in vain for the pointer to move.
        desktop::Click(english ? first : first + QPoint(3, 3), 3);
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone() && host.WaitIdle(); }));
        if (english) {
            EXPECT_TRUE(QFile::exists(file) && QFile::exists(inner) && IsEnrolled(file) && IsEnrolled(inner));
            EXPECT_FALSE(QDir(trash).exists() && !QDir(trash).isEmpty());
        }
    }
    platform::SetLanguage(platform::Language::English);
    EXPECT_EQ(QDir(trash).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(file) || QFileInfo::exists(folder));
    EXPECT_FALSE(IsEnrolled(file) || IsEnrolled(inner)) << "their rows go";
    EXPECT_TRUE(QFile::exists(target) && IsEnrolled(target)) << "a link's target stays";
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().CentrePage()->Count() == 0; }));
}

TEST(Warnings, TheAdjustNoticeStoresItsCheckBoxOnYesAndNo)
{
    for (const auto language : {platform::Language::English, platform::Language::German}) {
        platform::SetLanguage(language);
        const QString suffix = language == platform::Language::German ? QStringLiteral("-de") : QStringLiteral("-en");
        {
            support::DialogScript script;
            script.then([&](QWidget& dialog) {
                EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty());
                support::KeepScreenshot(dialog, QStringLiteral("delete-warning") + suffix);
                dialog.close();
            });
            EXPECT_EQ(COvDeleteWarningDlg(nullptr).DoModal(), kAlertAnswerAbort);
        }
        std::vector<bool> stored;
        {
            support::DialogScript script;
            script.then([&](QWidget& dialog) {
                EXPECT_TRUE(support::ClippedTexts(dialog).isEmpty());
                support::KeepScreenshot(dialog, language == platform::Language::German
                                                    ? QStringLiteral("adjust-notice-de")
                                                    : QStringLiteral("adjust-notice-en"));
                dialog.findChild<QCheckBox*>()->setChecked(false);
                dialog.findChildren<QAbstractButton*>().at(1)->click();
            });
            EXPECT_EQ(COvAdjustWarningDlg(nullptr, [&](bool on) { stored.push_back(on); }).DoModal(), kAlertAnswerYes);
        }
        {
            support::DialogScript script;
            script.then([](QWidget& dialog) { dialog.findChildren<QAbstractButton*>().at(2)->click(); });
            EXPECT_EQ(COvAdjustWarningDlg(nullptr, [&](bool on) { stored.push_back(on); }).DoModal(), kAlertAnswerNo);
        }
        {
            support::DialogScript script;
            script.then([](QWidget& dialog) { dialog.close(); });
            EXPECT_EQ(COvAdjustWarningDlg(nullptr, [&](bool on) { stored.push_back(on); }).DoModal(),
                      kAlertAnswerAbort);
        }
        EXPECT_EQ(stored, (std::vector<bool>{false, true})) << "closing stores nothing";
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace
} // namespace trevant::test
