#include "busy_dialog.h"
#include "folder_pane.h"
#include "folders/source_tree.h"
#include "folders/source_tree_item.h"
#include "process_manager.h"
#include "toolbar/tool_bar_pane.h"

#include <browserdialogs/launcher_menu.h>
#include <browserdialogs/tool_popup.h>

#include <arcalog/names.h>
#include <cmlib/file_list.h>
#include <cmlib/profile.h>
#include <cmlib/progress.h>
#include <cmlib/window_messages.h>
#include <platform/folders.h>
#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>
#include <tablink/tablink.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

namespace ovidra {
namespace {

/// A thumbnail view that holds given files.
class FakeView : public ICGBrowser
{
public:
    HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t scope) override
    {
        if (onGather)
            onGather(scope);
        list->clear();
        for (const CGFILEINFO& file : files)
            if (scope == FILEDATA_ALL || (scope == FILEDATA_SELECTED && (file.state & CGFILEINFO::kSelected)))
                list->append(file);
        return S_OK;
    }
    HRESULT QuerySelectCount(QUERYSELECT_TYPE, uint32_t* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetFocusCount(uint32_t* count) override
    {
        *count = 0;
        return S_FALSE;
    }

    QList<CGFILEINFO> files;
    std::function<void(uint32_t scope)> onGather;
};

/// The text of the wait box that is on screen over `pane`, or nothing.
QString ShownWaitText(QWidget& pane)
{
    for (BusyDialog* box : pane.findChildren<BusyDialog*>())
        if (box->isVisible())
            return box->findChild<QLabel*>()->text();
    return {};
}

struct Frame : FrameHost
{
    QWidget* mainWindow() override { return &window; }
    QWidget* paneWidget(int) override { return nullptr; }
    void saveColumnSizes() override {}
    void restoreColumnSizes() override {}
    void openManual() override {}

    QWidget window;
};

/// A tool bar in a window of its own, with a main window port that keeps what reaches it.
struct Bar
{
    explicit Bar(int width = 1018)
        : main([this](const platform::Message& message) {
              messages.push_back(message);
              return 0;
          })
    {
        frame.window.resize(width, 58);
        pane = std::make_unique<ToolBarPane>(processes, folders, &frame.window);
        pane->setGeometry(0, 0, width, 58);
        pane->setBrowser(&view);
        pane->setReadImageChooser([this](QWidget*, int, int) { return choice; });
        pane->InitialUpdate(main.handle());
    }

    std::vector<platform::Message> take(uint32_t id)
    {
        std::vector<platform::Message> found;
        for (const platform::Message& message : messages)
            if (message.id == id)
                found.push_back(message);
        return found;
    }

    Frame frame;
    ProcessManager processes{frame};
    FolderPane folders;
    FakeView view;
    std::optional<int> choice = 1;
    std::vector<platform::Message> messages;
    platform::MessagePort main;
    std::unique_ptr<ToolBarPane> pane;
};

/// A program folder with the real tools and copies of the sample arrange plug-in.
void UseProgramFolder(const QStringList& arrangePlugIns, const QStringList& without = {})
{
    QStringList excluded = without;
    excluded << QStringLiteral("*.kxa") << QStringLiteral("*.kxf");
    const QString folder = support::MakeProgramFolder({}, excluded);
    for (const QString& earlier : QDir(folder).entryList({QStringLiteral("*.kxa")}, QDir::Files))
        QFile::remove(folder + u'/' + earlier);
    for (const QString& name : arrangePlugIns)
        QFile::copy(support::TestOnlyFile(QStringLiteral("sample_arrange.kxa")), folder + u'/' + name + ".kxa");
    support::UseProgramFolder(folder);
}

TEST(ToolBar, TheWideAndTheCompactBar)
{
    UseProgramFolder({QStringLiteral("ByDate")});
    for (const int width : {1018, 1017}) {
        Bar bar(width);
        EXPECT_EQ(bar.pane->layoutMode(), width == 1018 ? 1 : -1);
        ASSERT_NE(bar.pane->control(ToolBarPane::kOrganize), nullptr);
        EXPECT_EQ(bar.pane->control(ToolBarPane::kAcquire), nullptr); // no source plug-in has an acquire window
        EXPECT_EQ(bar.pane->control(ToolBarPane::kUp)->geometry().top(), 3);
        EXPECT_EQ(bar.pane->control(ToolBarPane::kUp)->size(), QSize(42, 42));
        EXPECT_GE(bar.pane->control(ToolBarPane::kViewFormat)->width(), 72);
        // The controls stand in their order, none over another.
        int right = 0;
        for (uint32_t id : {ToolBarPane::kUp, ToolBarPane::kBack, ToolBarPane::kForward, ToolBarPane::kOrganize,
                            ToolBarPane::kFileOp, ToolBarPane::kRotate, ToolBarPane::kRefresh, ToolBarPane::kViewFormat,
                            ToolBarPane::kSort, ToolBarPane::kViewType, ToolBarPane::kLauncher}) {
            const QRect place = bar.pane->control(id)->geometry();
            EXPECT_GT(place.left(), right) << id;
            right = place.right();
        }
        EXPECT_LT(right, width);
        bar.frame.window.show();
        ASSERT_TRUE(support::WaitFor([&] { return bar.pane->isVisible(); }));
        support::KeepScreenshot(bar.frame.window,
                                width == 1018 ? QStringLiteral("toolbar-wide") : QStringLiteral("toolbar-compact"));
    }
}

TEST(ToolBar, TheBarHoldsItsListsAndCaptionsInEveryLanguage)
{
    UseProgramFolder({QStringLiteral("ByDate")});
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        for (const int width : {1018, 1017}) {
            Bar bar(width);
            const QString where = QLatin1String(code) + u' ' + QString::number(width);
            EXPECT_LT(bar.pane->control(ToolBarPane::kLauncher)->geometry().right(), width) << where.toStdString();
            // Every item of a list shows whole beside its drop button, and no list reaches the next control.
            const uint32_t lists[] = {ToolBarPane::kViewFormat, ToolBarPane::kSort, ToolBarPane::kViewType,
                                      ToolBarPane::kLauncher};
            for (int i = 0; i < 3; ++i) {
                auto* list = static_cast<QComboBox*>(bar.pane->control(lists[i]));
                const QFontMetrics metrics(list->font());
                for (int item = 0; item < list->count(); ++item)
                    EXPECT_LE(4 + metrics.horizontalAdvance(list->itemText(item)), list->width() - list->height())
                        << where.toStdString() << ' ' << list->itemText(item).toStdString();
                EXPECT_LT(list->geometry().right(), bar.pane->control(lists[i + 1])->x()) << where.toStdString();
            }
            bar.frame.window.show();
            ASSERT_TRUE(support::WaitFor([&] { return bar.pane->isVisible(); }));
            support::KeepScreenshot(bar.frame.window, (width == 1018 ? QStringLiteral("toolbar-wide-")
                                                                     : QStringLiteral("toolbar-compact-")) +
                                                          QLatin1String(code));
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(ToolBar, TheDropDownListsShowEveryItemWholeInEveryLanguage)
{
    UseProgramFolder({QStringLiteral("ByDate"), QStringLiteral("ByKeyword")});
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        Bar bar;
        bar.frame.window.show();
        ASSERT_TRUE(support::WaitFor([&] { return bar.pane->isVisible(); }));
        for (const auto& [id, name] :
             {std::pair{ToolBarPane::kFileOp, "fileop"}, {ToolBarPane::kOrganize, "organize"}}) {
            CToolPopupWnd* list = bar.pane->popup(id);
            ASSERT_TRUE(list) << name;
            list->Popup();
            ASSERT_TRUE(support::WaitFor([&] { return list->isVisible(); })) << name;
            EXPECT_GE(list->RowSize().width(), list->WidthNeeded(list->RowSize().height())) << code << ' ' << name;
            support::KeepScreenshot(*list,
                                    QStringLiteral("toolbar-%1-%2").arg(QLatin1String(name), QLatin1String(code)));
            list->hide();
        }
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(ToolBar, TheLauncherButtonOpensTheListOfPrograms)
{
    UseProgramFolder({});
    Bar bar;
    bar.frame.window.show();
    ASSERT_TRUE(support::WaitFor([&] { return bar.pane->isVisible(); }));
    static_cast<QAbstractButton*>(bar.pane->control(ToolBarPane::kLauncher))->click();
    ASSERT_TRUE(support::WaitFor([&] { return bar.pane->launcher()->isVisible(); }));
    const QRect button = bar.pane->control(ToolBarPane::kLauncher)->geometry();
    const QPoint below = bar.pane->mapToGlobal(QPoint(button.center().x(), button.bottom() + 1));
    EXPECT_TRUE(bar.pane->launcher()->frameGeometry().contains(below + QPoint(0, 2)));
    bar.pane->launcher()->hide();

    bar.pane->RunCommand(ToolBarPane::kFileOp);
    CToolPopupWnd* tools = bar.pane->popup(ToolBarPane::kFileOp);
    ASSERT_TRUE(support::WaitFor([&] { return tools->isVisible(); }));
    EXPECT_EQ(tools->RowCount(), 5);
    support::KeepScreenshot(*tools, QStringLiteral("toolbar-file-tools"));
    tools->hide();
}

TEST(ToolBar, AListOpenedByADragStaysUntilTheDragIsOverAndTakesAProgramDroppedOnTheButton)
{
    UseProgramFolder({});
    Bar bar;
    bar.frame.window.show();
    ASSERT_TRUE(support::WaitFor([&] { return bar.pane->isVisible(); }));
    QWidget* button = bar.pane->control(ToolBarPane::kLauncher);
    CLauncherMenuWnd* list = bar.pane->launcher();
    const QString program = support::WriteFile(support::TestPath(QStringLiteral("viewer")), "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(program)});
    const QPoint onButton = button->rect().center();

    // The pointer rests on the button, wherever the window manager has put the window.
    const auto moveTo = [](QPoint point) {
        support::desktop::Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                                   QString::number(point.y())});
        return QCursor::pos() == point;
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar.frame.window));
    ASSERT_TRUE(support::WaitFor([&] {
        const QPoint before = button->mapToGlobal(onButton);
        QTest::qWait(200);
        return button->mapToGlobal(onButton) == before && moveTo(before);
    }));
    QDragEnterEvent enter(onButton, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(support::WaitFor([&] { return list->isVisible(); }));
    QTest::qWait(1000); // over the button
    EXPECT_TRUE(list->isVisible());
    // On its way to a row, with the button held, as in a drag from another program.
    const QPoint row = list->mapToGlobal(QPoint(list->width() / 2, list->height() - 5));
    support::desktop::Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(row.x()),
                               QString::number(row.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(1000);
    EXPECT_TRUE(list->isVisible());
    support::desktop::Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(row.x()),
                               QString::number(row.y() + 200), QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(support::WaitFor([&] { return !list->isVisible(); }, std::chrono::seconds(2)));

    // Dropped on the button itself, the program takes the first slot.
    QDropEvent drop(onButton, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &drop);
    EXPECT_EQ(CMGetProfileString(QString(), QStringLiteral("Lanch1")), program);
    EXPECT_EQ(CLauncherMenuWnd::GetSlotName(1), QStringLiteral("viewer"));
}

TEST(ToolBar, ALayoutChangesOnlyWhenTheWidthCrossesTheThreshold)
{
    UseProgramFolder({});
    Bar bar(1200);
    QWidget* rotate = bar.pane->control(ToolBarPane::kRotate);
    const QRect wide = rotate->geometry();
    bar.pane->ApplyWidth(1018);
    EXPECT_EQ(rotate->geometry(), wide);
    bar.pane->ApplyWidth(1017);
    EXPECT_EQ(bar.pane->layoutMode(), -1);
    EXPECT_LT(rotate->x(), wide.x());
    bar.pane->ApplyWidth(1200);
    EXPECT_EQ(rotate->geometry(), wide);
}

TEST(ToolBar, TheListsChangeTheViewAndFollowIt)
{
    UseProgramFolder({});
    Bar bar;
    auto* format = static_cast<QComboBox*>(bar.pane->control(ToolBarPane::kViewFormat));
    auto* sort = static_cast<QComboBox*>(bar.pane->control(ToolBarPane::kSort));
    auto* kind = static_cast<QComboBox*>(bar.pane->control(ToolBarPane::kViewType));

    // The user's choices, by value.
    format->setCurrentIndex(2);
    emit format->activated(2);
    sort->setCurrentIndex(6);
    emit sort->activated(6);
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    ASSERT_EQ(bar.take(OVM_BROWSER_CHANGEMODE).size(), 1u);
    EXPECT_EQ(bar.take(OVM_BROWSER_CHANGEMODE)[0].lParam, 4);
    EXPECT_EQ(bar.take(OVM_BROWSER_SORT).at(0).lParam, 11);
    EXPECT_EQ(bar.take(OVM_BROWSER_MASK).at(0).lParam, 3);
    EXPECT_EQ(bar.take(OVM_BROWSER_CHANGEMODE)[0].wParam, bar.pane->port());

    // The view's own changes select without a command; an unknown value selects the first item.
    bar.messages.clear();
    platform::SendMessage(bar.pane->port(), {OVM_NOTIFY_VIEWMODE, 5, 0});
    platform::SendMessage(bar.pane->port(), {OVM_NOTIFY_SORTTYPE, 14, 0});
    platform::SendMessage(bar.pane->port(), {OVM_NOTIFY_FILTERTYPE, 99, 0});
    EXPECT_EQ(format->currentText(), "Focus");
    EXPECT_EQ(sort->currentText(), "Size Rev");
    EXPECT_EQ(kind->currentText(), "JPEG");
    EXPECT_TRUE(bar.messages.empty());

    platform::SendMessage(bar.pane->port(), {OVM_ENABLE_VIEW_LISTS, 0, 0});
    EXPECT_FALSE(sort->isEnabled());
    platform::SendMessage(bar.pane->port(), {OVM_ENABLE_VIEW_LISTS, 0, 1});
    EXPECT_TRUE(sort->isEnabled());
}

TEST(ToolBar, AViewFormatWithoutChoiceWaitsForTheThumbnails)
{
    UseProgramFolder({});
    Bar bar;
    auto* format = static_cast<QComboBox*>(bar.pane->control(ToolBarPane::kViewFormat));
    CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Busy"), 1);
    format->setCurrentIndex(-1);
    emit format->activated(-1);
    EXPECT_TRUE(bar.take(OVM_BROWSER_CHANGEMODE).empty());
    EXPECT_EQ(CMGetProfileInt(QString(), QStringLiteral("ProgressDlgView"), 0), 1u);
    auto* busy = bar.pane->findChild<BusyDialog*>();
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(busy->isVisible());
    support::KeepScreenshot(*busy, QStringLiteral("toolbar-refreshing-thumbnails"));
    // The box stays while the view works and goes once it is done.
    EXPECT_FALSE(support::WaitFor([] { return false; }, std::chrono::milliseconds(700)));
    EXPECT_NE(bar.pane->findChild<BusyDialog*>(), nullptr);
    CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Busy"), 0);
    EXPECT_TRUE(support::WaitFor([&] { return bar.pane->findChild<BusyDialog*>() == nullptr; }));
    CMWriteProfileInt(QString(), QStringLiteral("ProgressDlgView"), 0);
}

TEST(ToolBar, TheFileListGoesToTheLastWindowThatAskedForIt)
{
    UseProgramFolder({});
    Bar bar;
    std::vector<platform::Message> first, second;
    platform::MessagePort one([&](const platform::Message& m) {
        first.push_back(m);
        return 0;
    });
    platform::MessagePort two([&](const platform::Message& m) {
        second.push_back(m);
        return 0;
    });
    const platform::Message list = platform::TextBlock(bar.main.handle(), OVCD_EXPORT_FILE_LIST, "0|A|1|/p/a.jpg||");
    platform::SendMessage(bar.pane->port(), list); // nobody asked: swallowed
    platform::SendMessage(bar.pane->port(), {OVM_REQUEST_FILELIST, int64_t(one.handle()), 0});
    platform::SendMessage(bar.pane->port(), {OVM_REQUEST_FILELIST, int64_t(two.handle()), 0});
    platform::SendMessage(bar.pane->port(), list);
    platform::SendMessage(bar.pane->port(), list);
    ASSERT_TRUE(support::WaitFor([&] { return bar.take(OVM_EXPORT_WND).size() == 2; }));
    EXPECT_EQ(bar.take(OVM_EXPORT_WND)[1].wParam, two.handle());
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].wParam, bar.pane->port());
    EXPECT_EQ(second[0].text(), "0|A|1|/p/a.jpg||");
}

TEST(ToolBar, RotateWritesATurnedCopyAndShowsWhereItWent)
{
    UseProgramFolder({});
    Bar bar;
    const QString source =
        support::SavePicture(support::TestPath(QStringLiteral("a.jpg")), support::PhotoLikePicture(QSize(600, 400)));
    const QByteArray before = support::ReadFile(source);
    bar.view.files = {{source, CGFILEINFO::kSelected}};
    CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Rotation"), 90);
    CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("PanelON/OFF"), 1);

    support::DialogScript script;
    script.then([](QWidget& dialog) {
        // The tool's dialog: a change made in it does not outlive the run.
        CMWriteProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Rotation"), 270);
        support::FindButton(dialog, "OK")->click();
    });
    script.ignore([](QWidget& dialog) { return dialog.inherits("ovidra::CFileProgressDlg"); });
    bar.pane->RunCommand(ToolBarPane::kRotate);
    EXPECT_TRUE(script.isDone());
    const QString output = support::TestPath(QStringLiteral("a(1).jpg"));
    EXPECT_EQ(QImageReader(output).size(), QSize(400, 600));
    EXPECT_EQ(support::ReadFile(source), before);
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Rotation"), 0), 90u);
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("Single"), 9), 1u);
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("Tool1\\Pivotrix"), QStringLiteral("ReadOnly"), 9), 1u);
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
    // The copy lies beside its source: the view reloads instead of changing folder.
    EXPECT_EQ(bar.take(OVM_BROWSER_RELOAD).size(), 1u);
    EXPECT_TRUE(bar.take(platform::WM_COPYDATA).empty());
}

TEST(ToolBar, ConversionToAnotherFolderShowsThatFolder)
{
    UseProgramFolder({});
    Bar bar;
    const QString target = support::MakeFolder(QStringLiteral("converted"));
    QStringList sources;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        sources << support::SavePicture(support::TestPath(QLatin1String(name)),
                                        support::PhotoLikePicture(QSize(64, 48), int(sources.size())));
        bar.view.files.append({sources.back(), CGFILEINFO::kSelected});
    }
    const QString section = QStringLiteral("Tool1\\Morphane");
    CMWriteProfileInt(section, QStringLiteral("Format"), 6);
    CMWriteProfileInt(section, QStringLiteral("SaveMode"), 8);
    CMWriteProfileString(section, QStringLiteral("FolderPath"), target);

    support::DialogScript script;
    script.then([](QWidget& dialog) { support::FindButton(dialog, "OK")->click(); });
    // The first picture converts behind the tool's progress window, the others behind the bar's.
    script.ignore([](QWidget& dialog) {
        return dialog.inherits("ovidra::CFileProgressDlg") ||
               dialog.property("userData").toInt() == kProgressDialogMark;
    });
    bar.pane->RunCommand(ToolBarPane::kFormatConversion);
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(CMGetProfileInt(section, QStringLiteral("Single"), 9), 2u); // all BMP
    // The pictures get the folder's new names, in the order of their sources, and keep every pixel.
    const QStringList converted = support::ListFolder(target);
    ASSERT_EQ(converted.size(), 3) << script.messages().join(u'|').toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(converted[i].endsWith(QLatin1String(".png")));
        EXPECT_EQ(QImage(target + u'/' + converted[i]).convertToFormat(QImage::Format_RGB32),
                  QImage(sources[i]).convertToFormat(QImage::Format_RGB32))
            << converted[i].toStdString();
    }
    const std::vector<platform::Message> folders = bar.take(platform::WM_COPYDATA);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].code, OVCD_CHANGE_FOLDER);
    EXPECT_EQ(folders[0].text(), "0|Explorer|1|" + target + "/||");
    EXPECT_EQ(folders[0].data.size() % 4, 0);
}

TEST(ToolBar, CancelInTheProgressWindowStopsBetweenFiles)
{
    UseProgramFolder({});
    Bar bar;
    const QString target = support::MakeFolder(QStringLiteral("stopped"));
    const QString folder = support::MakeFolder(QStringLiteral("large"));
    QStringList sources;
    for (int i = 0; i < 8; ++i) {
        sources << support::SavePicture(folder + QStringLiteral("/p%1.bmp").arg(i),
                                        support::PhotoLikePicture(QSize(1600, 1200), i));
        bar.view.files.append({sources.back(), CGFILEINFO::kSelected});
    }
    const QByteArray first = support::ReadFile(sources.front());
    const QString section = QStringLiteral("Tool1\\Morphane");
    CMWriteProfileInt(section, QStringLiteral("Format"), 6);
    CMWriteProfileInt(section, QStringLiteral("SaveMode"), 8);
    CMWriteProfileString(section, QStringLiteral("FolderPath"), target);

    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return dialog.property("userData").toInt() == kProgressDialogMark; });
    script.then([](QWidget& dialog) { support::FindButton(dialog, "OK")->click(); });
    script.then([](QWidget& dialog) {
        ASSERT_TRUE(dialog.inherits("ovidra::CFileProgressDlg")) << dialog.metaObject()->className();
        EXPECT_EQ(dialog.windowTitle(), "Format conversion");
        support::FindButton(dialog, "Cancel")->click();
    });
    bar.pane->RunCommand(ToolBarPane::kFormatConversion);
    EXPECT_TRUE(script.isDone());
    const qsizetype written = support::ListFolder(target).size();
    EXPECT_GE(written, 1);
    EXPECT_LT(written, sources.size());
    EXPECT_EQ(support::ReadFile(sources.front()), first);
    // A cancelled run still refreshes, and the output folder lies outside the sources' path.
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
    EXPECT_EQ(bar.take(platform::WM_COPYDATA).size(), 1u);
}

TEST(ToolBar, ToolsRefuseFoldersWithoutTheirKindsAndMissingLibraries)
{
    UseProgramFolder({}, {QStringLiteral("libScalora.so")});
    Bar bar;
    bar.view.files = {{support::WriteFile(support::TestPath(QStringLiteral("a.dvf")), "DV still"), 1}};
    support::DialogScript script;
    script.answer();
    bar.pane->RunCommand(ToolBarPane::kRotate);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("There are no supported files in the selected folder."));

    const QString jpeg =
        support::SavePicture(support::TestPath(QStringLiteral("b.jpg")), support::FlatPicture({8, 8}, Qt::red));
    bar.view.files = {{jpeg, CGFILEINFO::kSelected}};
    script.answer();
    bar.pane->RunCommand(ToolBarPane::kResize);
    ASSERT_EQ(script.messages().size(), 2);
    // The suite's own words, naming the tool; never the loader's with a path of the build.
    EXPECT_EQ(script.messages()[1],
              "Resize cannot be used, because its part Scalora is missing or damaged.\nInstall Pictavo again.");
    EXPECT_EQ(support::ListFolder(support::TestPath()).filter(QStringLiteral("b(")).size(), 0);
    EXPECT_TRUE(bar.take(OVM_REFRESH).empty());
}

TEST(ToolBar, AcquireShowsTheFolderThatThePlugInNamesAndOpensItsItemInTheTree)
{
    const QString root = support::MakeFolder(QStringLiteral("photos"));
    support::MakeFolder(root + QStringLiteral("/A/x"));
    support::MakeFolder(root + QStringLiteral("/B"));
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"), root);
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Acquired"), root + QStringLiteral("/A//"));
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("*.kxa"), QStringLiteral("*.kxf")});
    QFile::copy(support::TestOnlyFile(QStringLiteral("sample_acquire.kxf")), folder + QStringLiteral("/Cards.kxf"));
    support::UseProgramFolder(folder);
    Bar bar;
    bar.folders.resize(240, 600);
    bar.folders.show();
    bar.folders.InitialUpdate(bar.main.handle());
    bar.folders.RefreshFoldersWithWait(0, 1);
    auto* tree = bar.folders.findChild<SourceTreeCtrl*>(QStringLiteral("tree0"));
    ASSERT_TRUE(tree);
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        if (tree->topLevelItem(row)->text(0) == "A")
            tree->SelectItem(static_cast<HTREEITEM>(tree->topLevelItem(row)));
    ASSERT_TRUE(tree->GetCaretItem());
    ASSERT_FALSE(tree->GetCaretItem()->isExpanded());
    bar.messages.clear();

    bar.pane->RunCommand(ToolBarPane::kAcquire);
    // The bar names the folder; the tree, which the renewal made anew, sends its own pick as well.
    QStringList texts;
    for (const platform::Message& message : bar.take(platform::WM_COPYDATA))
        texts << message.text();
    EXPECT_TRUE(texts.contains("0|Explorer|1|" + root + "/A/||")) << texts.join(u'\n').toStdString();
    // The renewed tree keeps the folder picked, and opens it.
    ASSERT_TRUE(tree->GetCaretItem());
    EXPECT_EQ(tree->GetCaretItem()->text(0), "A");
    EXPECT_TRUE(tree->GetCaretItem()->isExpanded());
    EXPECT_EQ(bar.take(OVM_BROWSER_RELOAD).size(), 1u);
}

TEST(ToolBar, OrganizeOpensThePlugInOnTheSelectionAndRefreshes)
{
    UseProgramFolder({QStringLiteral("ByKeyword"), QStringLiteral("ByDate")});
    CMWriteProfileInt(QStringLiteral("SampleArrange"), QStringLiteral("ByDate.Priority"), 100);
    CMWriteProfileInt(QStringLiteral("SampleArrange"), QStringLiteral("ByKeyword.Priority"), 140);
    CMWriteProfileString(QStringLiteral("SampleArrange"), QStringLiteral("ByDate.Icon"), QStringLiteral("#ff0000"));
    CMWriteProfileString(QStringLiteral("SampleArrange"), QStringLiteral("ByKeyword.Icon"), QStringLiteral("#0000ff"));
    Bar bar;
    CToolPopupWnd* popup = bar.pane->popup(ToolBarPane::kOrganize);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RowCount(), 2);

    // Each row shows its own plug-in's icon, in the plug-ins' order.
    const QImage face = popup->grab().toImage();
    for (const auto& [row, colour] : {std::pair{0, QColor(Qt::red)}, std::pair{1, QColor(Qt::blue)}}) {
        const QRect icon = popup->IconArea(row);
        ASSERT_FALSE(icon.isEmpty());
        EXPECT_EQ(face.pixelColor(icon.center()), colour) << row;
    }
    const int second = ToolBarPane::kFirstOrganizeItem + 1;

    // A folder of titles alone is refused.
    bar.view.files = {{support::WriteFile(support::TestPath(QStringLiteral("t.ttl")), "title"), 1}};
    support::DialogScript script;
    script.answer();
    emit popup->chosen(second, ToolBarPane::kOrganize);
    EXPECT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(CMGetProfileString(QStringLiteral("SampleArrange\\Calls"), QStringLiteral("Plugin")).isEmpty());

    bar.view.files = {
        {support::SavePicture(support::TestPath(QStringLiteral("p.jpg")), support::FlatPicture({8, 8}, Qt::red)),
         CGFILEINFO::kSelected}};
    emit popup->chosen(second, ToolBarPane::kOrganize);
    const QString calls = QStringLiteral("SampleArrange\\Calls");
    EXPECT_EQ(CMGetProfileString(calls, QStringLiteral("Plugin")), "ByKeyword");
    EXPECT_EQ(CMGetProfileInt(calls, QStringLiteral("Scope"), 0), FILEDATA_SELECTED);
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
    platform::SetMainWindowPort(0);
}

} // namespace
} // namespace ovidra

namespace ovidra {
namespace {

/// Puts a test-only library into the program folder under the name of the tool that it stands for.
void PlaceTool(const QString& testLibrary, const QString& tool)
{
    const QString target = platform::ProgramFolder() + QStringLiteral("/lib") + tool + QStringLiteral(".so");
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile(testLibrary), target));
}

TEST(ToolBar, BatchRenameRunsTheRenameDialogOnTheChosenFiles)
{
    UseProgramFolder({});
    Bar bar;
    const QString folder = support::MakeFolder(QStringLiteral("trip"));
    for (const char* name : {"b.jpg", "a.jpg"})
        bar.view.files.append({support::WriteFile(folder + u'/' + QLatin1String(name), name), CGFILEINFO::kSelected});
    bar.view.files.append({support::WriteFile(folder + QStringLiteral("/other.jpg"), "other"), 0});

    {
        support::DialogScript script;
        script.then([](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Batch Rename");
            QAbstractButton* ok = support::FindButton(dialog, "OK");
            ASSERT_TRUE(support::WaitFor([&] { return ok->isEnabled(); }));
            ok->click();
        });
        bar.pane->RunCommand(ToolBarPane::kBatchRename);
        EXPECT_TRUE(script.isDone());
    }
    EXPECT_EQ(support::ListFolder(folder), (QStringList{"IMGA0001.jpg", "IMGA0002.jpg", "other.jpg"}));
    EXPECT_EQ(support::ReadFile(folder + QStringLiteral("/IMGA0001.jpg")), "b.jpg");
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
    EXPECT_EQ(bar.take(OVM_BROWSER_RELOAD).size(), 1u);

    // Cancel leaves the view as it is.
    bar.messages.clear();
    support::DialogScript script;
    script.press(QStringLiteral("Cancel"));
    bar.pane->RunCommand(ToolBarPane::kBatchRename);
    EXPECT_TRUE(script.isDone());
    EXPECT_TRUE(bar.take(OVM_REFRESH).empty());
    EXPECT_TRUE(bar.take(OVM_BROWSER_RELOAD).empty());
}

TEST(ToolBar, DpofSettingWritesTheCardsOrderAndTheEndDropsDeletedPictures)
{
    UseProgramFolder({});
    Bar bar;
    const QString card = support::MakeCard(QStringLiteral("MY CARD"));
    const QString folder = support::MakeFolder(card + QStringLiteral("/DCIM/100SHOTS"));
    for (const char* name : {"SHOT0001.JPG", "SHOT0002.JPG"})
        bar.view.files.append(
            {support::SavePicture(folder + u'/' + QLatin1String(name), support::FlatPicture({64, 48}, Qt::darkGreen)),
             CGFILEINFO::kSelected});
    CMWriteProfileInt(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("MemoryCard"), 1);
    {
        support::DialogScript script;
        script.then([](QWidget& target) { support::FindButton(target, "OK")->click(); });
        script.then([](QWidget& order) {
            support::FindButton(order, "Apply All")->click(); // no copies: nothing changes
            auto* print = order.findChild<QAbstractButton*>(QStringLiteral("print"));
            ASSERT_TRUE(print);
            print->click();
            support::FindButton(order, "Apply All")->click();
            support::FindButton(order, "OK")->click();
        });
        bar.pane->RunCommand(ToolBarPane::kDpof);
        EXPECT_TRUE(script.isDone());
    }
    const QString order = card + QStringLiteral("/MISC/AUTPRINT.MRK");
    EXPECT_EQ(support::ReadFile(order).count("PRT QTY = 001"), 2) << support::ReadFile(order).toStdString();

    // When the browser ends, the job of a deleted picture goes.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/SHOT0002.JPG")));
    bar.processes.Shutdown();
    EXPECT_TRUE(support::ReadFile(order).contains("SHOT0001.JPG"));
    EXPECT_FALSE(support::ReadFile(order).contains("SHOT0002.JPG"));
}

TEST(ToolBar, DateStampingAsksForTheNamesOnceInARun)
{
    UseProgramFolder({});
    PlaceTool(QStringLiteral("libsample_datemarkel.so"), QStringLiteral("Datemarkel"));
    Bar bar;
    QStringList sources;
    const QString folder = support::MakeFolder(QStringLiteral("dates"));
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "nodate.jpg"}) {
        sources << support::SavePicture(folder + u'/' + QLatin1String(name),
                                        support::FlatPicture({16, 12}, Qt::darkGreen));
        bar.view.files.append({sources.back(), CGFILEINFO::kSelected});
    }
    CMWriteProfileInt(QStringLiteral("Tool1\\1"), QStringLiteral("Asked"), 1); // from an earlier run

    support::DialogScript script;
    script.answer(); // one file has no date
    script.then([](QWidget& dialog) { support::FindButton(dialog, "OK")->click(); });
    script.ignore([](QWidget& dialog) { return dialog.inherits("ovidra::CFileProgressDlg"); });
    bar.pane->RunCommand(ToolBarPane::kInsertDate);
    EXPECT_TRUE(script.isDone());
    const QStringList calls = CMGetProfileString(QStringLiteral("SampleDatemarkel"), QStringLiteral("Calls"))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(calls.size(), 3) << calls.join(u'|').toStdString();
    EXPECT_EQ(calls[0], sources[0] + " > " + folder + QStringLiteral("/a(1).jpg"));
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
}

TEST(ToolBar, DateStampingAsksAboutADamagedPictureAndSkipsItByDefault)
{
    UseProgramFolder({});
    PlaceTool(QStringLiteral("libsample_datemarkel.so"), QStringLiteral("Datemarkel"));
    Bar bar;
    const QString folder = support::MakeFolder(QStringLiteral("dates"));
    const QString damaged = support::CutShort(
        support::SavePicture(folder + QStringLiteral("/a.jpg"), support::PhotoLikePicture({640, 480})));
    const QString whole =
        support::SavePicture(folder + QStringLiteral("/b.jpg"), support::FlatPicture({16, 12}, Qt::darkGreen));
    bar.view.files = {{damaged, CGFILEINFO::kSelected}, {whole, CGFILEINFO::kSelected}};
    support::DialogScript script;
    QString asked;
    script.then([](QWidget& dialog) { support::FindButton(dialog, "OK")->click(); }).then([&](QWidget& box) {
        asked = static_cast<QMessageBox&>(box).text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    script.ignore([](QWidget& dialog) { return dialog.inherits("ovidra::CFileProgressDlg"); });
    bar.pane->RunCommand(ToolBarPane::kInsertDate);
    EXPECT_TRUE(script.isDone());
    EXPECT_TRUE(asked.contains(damaged)) << asked.toStdString();
    const QStringList calls = CMGetProfileString(QStringLiteral("SampleDatemarkel"), QStringLiteral("Calls"))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(calls.size(), 1) << calls.join(u'|').toStdString();
    EXPECT_TRUE(calls[0].startsWith(whole + " > ")) << calls[0].toStdString();
}

TEST(ToolBar, DateStampingRefreshesTheViewAlsoWhenTheFirstNameIsCancelled)
{
    UseProgramFolder({});
    PlaceTool(QStringLiteral("libsample_datemarkel.so"), QStringLiteral("Datemarkel"));
    Bar bar;
    const QString folder = support::MakeFolder(QStringLiteral("dates"));
    for (const char* name : {"a.jpg", "b.jpg"})
        bar.view.files.append(
            {support::SavePicture(folder + u'/' + QLatin1String(name), support::FlatPicture({16, 12}, Qt::darkGreen)),
             CGFILEINFO::kSelected});
    support::DialogScript script;
    script.then([](QWidget& dialog) { support::FindButton(dialog, "Cancel")->click(); });
    script.ignore([](QWidget& dialog) { return dialog.inherits("ovidra::CFileProgressDlg"); });
    bar.pane->RunCommand(ToolBarPane::kInsertDate);
    EXPECT_TRUE(script.isDone());
    EXPECT_TRUE(CMGetProfileString(QStringLiteral("SampleDatemarkel"), QStringLiteral("Calls")).isEmpty());
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
}

TEST(ToolBar, FilesAreGatheredUnderAWaitBoxThatIsGoneBeforeAnythingIsSaid)
{
    UseProgramFolder({});
    PlaceTool(QStringLiteral("libsample_datemarkel.so"), QStringLiteral("Datemarkel"));
    Bar bar;
    // The folder holds a picture, but only a text file is selected.
    const QString jpeg =
        support::SavePicture(support::TestPath(QStringLiteral("a.jpg")), support::FlatPicture({8, 8}, Qt::red));
    const QString note = support::WriteFile(support::TestPath(QStringLiteral("a.txt")), "no picture");
    bar.view.files = {{jpeg, 0}, {note, CGFILEINFO::kSelected}};
    QStringList whileGathering;
    bar.view.onGather = [&](uint32_t scope) {
        if (scope != FILEDATA_ALL) // not the check whether the folder holds anything for the tool
            whileGathering << ShownWaitText(*bar.pane);
    };

    // Rotation and date stamping gather their files alike.
    for (const uint32_t command : {ToolBarPane::kRotate, ToolBarPane::kInsertDate}) {
        support::DialogScript script;
        QString duringMessage = QStringLiteral("not asked");
        script.then([&](QWidget& box) {
            duringMessage = ShownWaitText(*bar.pane);
            support::FindButton(box, "OK")->click();
        });
        bar.pane->RunCommand(command);
        EXPECT_TRUE(script.isDone()) << command;
        EXPECT_EQ(duringMessage, QString()) << command; // gone before the user hears that nothing is left
        EXPECT_EQ(ShownWaitText(*bar.pane), QString()) << command;
    }
    EXPECT_EQ(whileGathering, (QStringList{"Please wait...", "Please wait..."}));
    // A cancelled choice gathers nothing.
    bar.choice.reset();
    bar.pane->RunCommand(ToolBarPane::kRotate);
    EXPECT_EQ(whileGathering.size(), 2);
}

TEST(ToolBar, ImageCompensationGetsWholePathsAndPairsEachResultWithItsSource)
{
    UseProgramFolder({});
    PlaceTool(QStringLiteral("libsample_tonevane.so"), QStringLiteral("Tonevane"));
    Bar bar;
    // Slashes and the separator of message texts stay inside their paths.
    const QString folder = support::MakeFolder(QStringLiteral("a b/c|d"));
    QStringList sources;
    for (const char* name : {"one.jpg", "skip.jpg", "two.png"}) {
        sources << support::SavePicture(folder + u'/' + QLatin1String(name), support::FlatPicture({8, 8}, Qt::gray));
        bar.view.files.append({sources.back(), CGFILEINFO::kSelected});
        const MetaDataList records{{ovdb::kKeywordsInfo, {{ovdb::kKeywords, u'|' + QString::fromLatin1(name) + u'|'}}}};
        ASSERT_EQ(OvDBWEnrollFile(sources.back(), &records), S_OK);
    }
    bar.pane->RunCommand(ToolBarPane::kImgCom);
    EXPECT_EQ(CMGetProfileString(QStringLiteral("SampleTonevane"), QStringLiteral("Files")), sources.join(u'\n'));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/two-tone.png")));
    // After the skipped picture each result still gets the record of its own source.
    const auto keywords = [](const QString& path) {
        _tagMETATAG tag{ovdb::kKeywords};
        return SUCCEEDED(OvDBWReadFilePartially(path, ovdb::kKeywordsInfo, &tag)) ? tag.text() : QString();
    };
    EXPECT_EQ(keywords(folder + QStringLiteral("/one-tone.jpg")), "|one.jpg|");
    EXPECT_EQ(keywords(folder + QStringLiteral("/two-tone.png")), "|two.png|");
    EXPECT_EQ(bar.take(OVM_REFRESH).size(), 1u);
    EXPECT_EQ(bar.take(OVM_BROWSER_RELOAD).size(), 1u);
}

TEST(ToolBar, RetouchStartsTheProgramForTheSelection)
{
    UseProgramFolder({});
    Bar bar;
    ASSERT_NE(bar.pane->control(ToolBarPane::kRetouch), nullptr);
    bar.view.files = {
        {support::WriteFile(support::TestPath(QStringLiteral("t.ttl")), "title"), 1},
        {support::SavePicture(support::TestPath(QStringLiteral("p.jpg")), support::FlatPicture({8, 8}, Qt::red)),
         CGFILEINFO::kSelected}};
    const QString program = support::TestPath(QStringLiteral("Retouchio"));
    QFile::link(support::TestOnlyFile(QStringLiteral("browser_peer")), program);
    CMWriteProfileString(QStringLiteral("ExeState0004"), QStringLiteral("ExePath"), program);
    bar.processes.SetMainWindow(bar.main.handle());
    ASSERT_TRUE(SUCCEEDED(bar.processes.Initialize()));
    for (int pane = 0; pane < 4; ++pane)
        bar.processes.SetWindow(pane, bar.main.handle());

    support::DialogScript script;
    script.answer();
    bar.pane->RunCommand(ToolBarPane::kRetouch);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("Title File cannot perform Retouch."))
        << script.messages()[0].toStdString();
    // The program runs with the switch that makes it ask for the selected files.
    QStringList arguments;
    int started = 0;
    ASSERT_TRUE(support::WaitFor([&] {
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QList<QByteArray> line = support::ReadFile("/proc/" + pid + "/cmdline").split('\0');
            if (!line.isEmpty() && QFile::decodeName(line[0]) == program) {
                started = pid.toInt();
                for (const QByteArray& argument : line.mid(1))
                    arguments << QString::fromUtf8(argument);
                return true;
            }
        }
        return false;
    }));
    ::kill(started, SIGTERM);
    EXPECT_TRUE(arguments.contains("-l31")) << arguments.join(u' ').toStdString();
}

} // namespace
} // namespace ovidra
