// The main window's menus and what their commands do.

#include "collapse_splitter.h"
#include "folder_pane.h"
#include "frame_commands.h"
#include "main_frame.h"

#include "export_pane.h"
#include "progress_status_bar.h"
#include "toolbar/tool_bar_pane.h"
#include "view_pane.h"

#include <browserdialogs/options_dialog.h>
#include <browserdialogs/version_dialog.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/folders.h>

#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QUrl>

#include <array>

namespace ovidra {
namespace {

const QString kCubeview = QStringLiteral("Cubeview");

int CubeviewValue(const char* name, int fallback)
{
    return int(CMGetProfileInt(kCubeview, QLatin1String(name), fallback));
}

QAction* FindAction(QMenu& menu, uint32_t id)
{
    for (QAction* action : menu.actions()) {
        if (action->data().toUInt() == id && !action->menu())
            return action;
        if (action->menu())
            if (QAction* found = FindAction(*action->menu(), id))
                return found;
    }
    return nullptr;
}

bool MenuHasShortcut(const QMenu& menu, const QKeySequence& keys)
{
    for (const QAction* action : menu.actions()) {
        if (action->menu() ? MenuHasShortcut(*action->menu(), keys) : action->shortcuts().contains(keys))
            return true;
    }
    return false;
}

void SetEnabled(QMenu& menu, uint32_t id, bool enabled)
{
    if (QAction* action = FindAction(menu, id))
        action->setEnabled(enabled);
}

void SetChecked(QMenu& menu, uint32_t id, bool checked)
{
    if (QAction* action = FindAction(menu, id))
        action->setChecked(checked);
}

/// The view modes of the View Format items, from 29431 on.
constexpr std::array<int, 5> kModes{4, 1, 5, 6, 3};
/// The sort codes of the Sort items, from 29441 on.
constexpr std::array<int, 8> kSorts{17, 18, 11, 12, 13, 14, 15, 16};
/// The kinds of the View Type items, from 29456 on.
constexpr std::array<int, 4> kMasks{0, 3, 4, 5};
/// The sheet rates of the Sheet Size items, from 29451 on.
constexpr std::array<int, 3> kSheetRates{80, 70, 60};

} // namespace

QAction* MainFrame::AddCommand(QMenu& menu, uint32_t id, const QString& text, const QString& prompt,
                               const QKeySequence& shortcut)
{
    QAction* action = menu.addAction(text);
    action->setData(id);
    action->setStatusTip(prompt);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    return action;
}

void MainFrame::BuildMenus()
{
    using namespace command;
    QMenu* file = menuBar()->addMenu(tr("&File"));
    AddCommand(*file, kNewFolder, tr("Create &New Folder"), tr("Creates a new folder in the selected folder."),
               QKeySequence(Qt::CTRL | Qt::Key_N));
    AddCommand(*file, kRename, tr("Re&name"), tr("Renames the selected folder or file."), QKeySequence(Qt::Key_F2));
    AddCommand(*file, kDelete, tr("&Delete"), tr("Deletes the selected folders or files."),
               QKeySequence(QKeySequence::Delete));
    AddCommand(*file, kProperties, tr("P&roperties"), tr("Shows the properties of the selection."),
               QKeySequence(Qt::ALT | Qt::Key_Return));
    file->addSeparator();
    AddCommand(*file, kPrintImage, tr("&Print Image..."), tr("Prints the selected pictures."),
               QKeySequence(QKeySequence::Print));
    AddCommand(*file, kPrintIndex, tr("Print In&dex..."), tr("Prints an index of the selected pictures."));
    AddCommand(*file, kEasyPrint, tr("&Easy Print..."), tr("Prints the selected pictures in one step."));
    AddCommand(*file, kPrinterSettings, tr("Printer Se&ttings..."), tr("Chooses the printer and its settings."));
    file->addSeparator();
    QAction* exit = AddCommand(*file, kExit, tr("E&xit"), tr("Closes Pictavo."), QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setMenuRole(QAction::QuitRole);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    AddCommand(*edit, kCut, tr("Cu&t"), tr("Cuts the selection to the clipboard."), QKeySequence(QKeySequence::Cut));
    AddCommand(*edit, kCopy, tr("&Copy"), tr("Copies the selection to the clipboard."),
               QKeySequence(QKeySequence::Copy));
    AddCommand(*edit, kPaste, tr("&Paste"), tr("Pastes the files of the clipboard."),
               QKeySequence(QKeySequence::Paste));
    edit->addSeparator();
    AddCommand(*edit, kSelectAll, tr("Select &All"), tr("Selects every file of the folder."),
               QKeySequence(QKeySequence::SelectAll));
    AddCommand(*edit, kDeselectAll, tr("D&eselect All"), tr("Clears the selection."));
    AddCommand(*edit, kInvertSelection, tr("&Invert Selection"), tr("Selects the files that are not selected."));
    edit->addSeparator();
    AddCommand(*edit, kRotateRight, tr("Rotate C&lockwise"), tr("Turns the selected pictures a quarter clockwise."));
    AddCommand(*edit, kRotateLeft, tr("Rotate A&nticlockwise"),
               tr("Turns the selected pictures a quarter anticlockwise."));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    QMenu* folders = view->addMenu(tr("F&olders"));
    folders->menuAction()->setStatusTip(tr("Shows or hides the sections of the folder pane."));
    QAction* folderView = AddCommand(*view, kFolderView, tr("&Folder View"), tr("Shows or hides the folder pane."));
    folderView->setCheckable(true);
    QAction* outputView = AddCommand(*view, kOutputView, tr("O&utput View"), tr("Shows or hides the output pane."));
    outputView->setCheckable(true);
    QAction* statusBarItem = AddCommand(*view, kStatusBar, tr("&Status Bar"), tr("Shows or hides the status bar."));
    statusBarItem->setCheckable(true);
    view->addSeparator();
    QMenu* format = view->addMenu(tr("View F&ormat"));
    const auto radioGroup = [this](QMenu& menu, std::initializer_list<QAction*> actions) {
        auto* group = new QActionGroup(&menu);
        for (QAction* action : actions) {
            action->setCheckable(true);
            group->addAction(action);
        }
    };
    radioGroup(
        *format,
        {AddCommand(*format, kCameraInfoMode, tr("&Camera Information"), tr("Lists the files with their camera data.")),
         AddCommand(*format, kListMode, tr("&List"), tr("Shows the pictures as sheets of thumbnails.")),
         AddCommand(*format, kFocusMode, tr("F&ocus"), tr("Shows the selected pictures large.")),
         AddCommand(*format, kFullScreenMode, tr("F&ull Screen"), tr("Shows one picture across the whole screen.")),
         AddCommand(*format, kFileInfoMode, tr("&File Information"), tr("Lists the files with their file data."))});
    QMenu* sort = view->addMenu(tr("&Sort"));
    radioGroup(
        *sort,
        {AddCommand(*sort, kFirstSort, tr("By &Name"), tr("Sorts the files by name, A to Z.")),
         AddCommand(*sort, kFirstSort + 1, tr("By Name, &Reversed"), tr("Sorts the files by name, Z to A.")),
         AddCommand(*sort, kFirstSort + 2, tr("By &Date"), tr("Sorts the files by date, oldest first.")),
         AddCommand(*sort, kFirstSort + 3, tr("By Date, R&eversed"), tr("Sorts the files by date, newest first.")),
         AddCommand(*sort, kFirstSort + 4, tr("By &Size"), tr("Sorts the files by size, smallest first.")),
         AddCommand(*sort, kFirstSort + 5, tr("By Size, Re&versed"), tr("Sorts the files by size, largest first.")),
         AddCommand(*sort, kFirstSort + 6, tr("By &Type"), tr("Sorts the files by type.")),
         AddCommand(*sort, kFirstSort + 7, tr("By Type, Rever&sed"), tr("Sorts the files by type, in reverse."))});
    QMenu* sheet = view->addMenu(tr("Sheet Si&ze"));
    radioGroup(*sheet, {AddCommand(*sheet, kLargeSheet, tr("&Large"), tr("Shows the centre sheet large.")),
                        AddCommand(*sheet, kMediumSheet, tr("&Medium"), tr("Shows the centre sheet at medium size.")),
                        AddCommand(*sheet, kSmallSheet, tr("&Small"), tr("Shows the centre sheet small."))});
    QMenu* type = view->addMenu(tr("View &Type"));
    radioGroup(*type, {AddCommand(*type, kFirstViewType, tr("&JPEG"), tr("Shows only JPEG pictures.")),
                       AddCommand(*type, kFirstViewType + 1, tr("&Still Images"), tr("Shows only still pictures.")),
                       AddCommand(*type, kFirstViewType + 2, tr("&Video"), tr("Shows only movies.")),
                       AddCommand(*type, kFirstViewType + 3, tr("&All"), tr("Shows every file."))});
    view->addSeparator();
    AddCommand(*view, kRefresh, tr("&Refresh"), tr("Reads the folders and the files again."),
               QKeySequence(QKeySequence::Refresh));

    QMenu* go = menuBar()->addMenu(tr("&Go"));
    AddCommand(*go, kUp, tr("&Up"), tr("Goes to the parent folder."), QKeySequence(Qt::ALT | Qt::Key_Up));
    AddCommand(*go, kBack, tr("&Back"), tr("Goes back to the folder shown before."), QKeySequence(QKeySequence::Back));
    AddCommand(*go, kForward, tr("&Forward"), tr("Goes forward again."), QKeySequence(QKeySequence::Forward));
    go->addSeparator();
    AddCommand(*go, kLeftSheet, tr("&Left Sheet"), tr("Turns to the sheet on the left."),
               QKeySequence(Qt::CTRL | Qt::Key_Left));
    AddCommand(*go, kRightSheet, tr("&Right Sheet"), tr("Turns to the sheet on the right."),
               QKeySequence(Qt::CTRL | Qt::Key_Right));

    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    AddCommand(*settings, kOptions, tr("&Options..."), tr("Changes the settings of Pictavo."));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    AddCommand(*help, kHelp, tr("&Help"), tr("Opens the guide to Pictavo."), QKeySequence(QKeySequence::HelpContents));
    AddCommand(*help, kSupport, tr("Customer &Support"), tr("Opens the web page of the customer support."));
    AddCommand(*help, kGuidance, tr("&Guidance"), tr("Starts the guided tour."));
    AddCommand(*help, kMusicHelp, tr("About Slide Show &Music"), tr("Tells how to add music to slide shows."));
    help->addSeparator();
    QAction* about = AddCommand(*help, kAbout, tr("&About Pictavo"), tr("Shows the version of Pictavo."));
    about->setMenuRole(QAction::AboutRole);

    m_menus = {file, edit, view, go, settings, help};
    for (int position = 0; position < m_menus.size(); ++position) {
        QMenu* menu = m_menus[position];
        connect(menu, &QMenu::aboutToShow, this, [this, menu, position] { PrepareMenu(*menu, position); });
    }
    connect(folders, &QMenu::aboutToShow, this, [this, folders] { m_folderPane->PrepareMenu(*folders, -1); });
    qApp->installEventFilter(this);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A menu decides what its commands may do only as it opens. Before a key of one of its commands is looked up, it
    // decides again for the pane that has the focus now, or the key would stay as greyed as the menu last showed it.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (int position = 0; position < m_menus.size(); ++position) {
            if (MenuHasShortcut(*m_menus[position], pressed)) {
                PrepareMenu(*m_menus[position], position);
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

BrowserPane* MainFrame::activePane() const
{
    if (m_activePane == m_folderPane)
        return m_folderPane;
    if (m_activePane == m_viewPane)
        return m_viewPane;
    return nullptr;
}

void MainFrame::PrepareMenu(QMenu& menu, int position)
{
    using namespace command;
    BrowserPane* pane = activePane();
    if (pane)
        pane->PrepareMenu(menu, position);
    const bool slideShow = m_processes->state() == ProcessManager::kSlideShow;
    switch (position) {
    case 0:
        if (!pane)
            for (uint32_t id : {kNewFolder, kRename, kDelete, kProperties})
                SetEnabled(menu, id, false);
        for (uint32_t id : {kPrintImage, kPrintIndex, kEasyPrint})
            SetEnabled(menu, id, !slideShow);
        if (QAction* easy = FindAction(menu, kEasyPrint))
            easy->setVisible(CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("DSC"), 0) == 1);
        break;
    case 1:
        if (!pane)
            for (uint32_t id : {kCut, kCopy, kPaste})
                SetEnabled(menu, id, false);
        if (slideShow)
            for (uint32_t id : {kRotateRight, kRotateLeft})
                SetEnabled(menu, id, false);
        break;
    case 2: {
        SetChecked(menu, kStatusBar, statusBar()->isVisible());
        SetChecked(menu, kFolderView, m_inner->columnWidth(0) > 0);
        SetChecked(menu, kOutputView, m_middle->columnWidth(1) > 0);
        const int sortType = CubeviewValue("SortType", 0);
        for (uint32_t id = kFirstSort; id <= kLastSort; ++id) {
            SetEnabled(menu, id, true);
            SetChecked(menu, id, kSorts[id - kFirstSort] == sortType);
        }
        const int filter = CubeviewValue("FilterType", 5);
        const int filterItem = filter == 0 ? 0 : filter == 3 ? 1 : filter == 4 ? 2 : 3;
        for (uint32_t id = kFirstViewType; id <= kLastViewType; ++id) {
            SetEnabled(menu, id, true);
            SetChecked(menu, id, int(id - kFirstViewType) == filterItem);
        }
        const bool sheets = CubeviewValue("Mode", 1) == 1;
        const int rate = CubeviewValue("CenterSheetRate", 70);
        const uint32_t rateItem = rate == 60 ? kSmallSheet : rate == 80 ? kLargeSheet : kMediumSheet;
        for (uint32_t id : {kLargeSheet, kMediumSheet, kSmallSheet}) {
            SetEnabled(menu, id, sheets);
            SetChecked(menu, id, id == rateItem);
        }
        SetEnabled(menu, kRefresh, true);
        break;
    }
    case 3:
        SetEnabled(menu, kUp, m_folderPane->CanGoUp());
        SetEnabled(menu, kBack, m_folderPane->CanGoBack());
        SetEnabled(menu, kForward, m_folderPane->CanGoForward());
        break;
    case 4:
        // The frame carries this out itself, whichever pane is active.
        SetEnabled(menu, kOptions, true);
        break;
    case 5: {
        for (uint32_t id : {kHelp, kSupport, kGuidance, kMusicHelp, kAbout})
            SetEnabled(menu, id, true);
        if (QAction* support = FindAction(menu, kSupport))
            support->setVisible(!CMGetProfileString(QStringLiteral("Common"), QStringLiteral("SupportURL")).isEmpty());
        const QString guide = CMGetProfileString(QStringLiteral("ExeState0007"), QStringLiteral("ExePath"),
                                                 QStringLiteral("Manual/Guidance"));
        if (QAction* guidance = FindAction(menu, kGuidance))
            guidance->setVisible(
                QFile::exists(guide.startsWith(u'/') ? guide : JoinPath(platform::ProgramFolder(), guide)));
        break;
    }
    default:
        break;
    }
}

void MainFrame::ShowViewFormat()
{
    switch (CubeviewValue("Mode", 1)) {
    case 1:
        m_statusBar->SetViewFormat(tr("List"));
        break;
    case 3:
        m_statusBar->SetViewFormat(tr("File Info"));
        break;
    case 4:
        m_statusBar->SetViewFormat(tr("Cam Info"));
        break;
    case 5:
        m_statusBar->SetViewFormat(tr("Focus"));
        break;
    case 6:
        m_statusBar->SetViewFormat(tr("Full Screen"));
        break;
    default:
        m_statusBar->SetViewFormat(QString());
        break;
    }
}

void MainFrame::ShowOptions()
{
    COptionsDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The panes read the settings again, as when the tool bar changes them.
    platform::SendMessage(m_port->handle(), {OVM_BROWSER_CGSETTING, int64_t(m_toolBarPane->port()), -1});
}

void MainFrame::RunCommand(uint32_t id)
{
    using namespace command;
    const platform::PortHandle self = m_port->handle();
    const platform::PortHandle view = m_viewPane->port();
    const auto toView = [this, id] {
        m_viewPane->setFocus();
        m_activePane = m_viewPane;
        m_viewPane->HandleCommand(id);
    };
    const auto toFolders = [this, id] {
        m_activePane = m_folderPane;
        m_folderPane->HandleCommand(id);
    };

    if (id == kNewFolder || (id >= kFirstFolderItem && id <= kLastFolderItem)) {
        toFolders();
    } else if (id == kRename || id == kDelete || id == kProperties || id == kCut || id == kCopy || id == kPaste) {
        if (BrowserPane* pane = activePane())
            pane->HandleCommand(id);
    } else if ((id >= kSelectAll && id <= kRotateLeft) || id == kLeftSheet || id == kRightSheet) {
        toView();
    } else if (id >= kPrintImage && id <= kPrinterSettings) {
        m_exportPane->HandleCommand(id);
    } else if (id == kFolderView) {
        m_inner->Toggle();
    } else if (id == kOutputView) {
        m_middle->Toggle();
    } else if (id == kRefresh) {
        if (CMGetProfileInt(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("Renewaling"), 0) == 1 ||
            CubeviewValue("Busy", 0) == 1)
            return;
        platform::SendMessage(m_folderPane->port(), {OVM_REFRESH, int64_t(self), 0});
        platform::SendMessage(view, {OVM_BROWSER_RELOAD, int64_t(self), 0});
    } else if (id >= kCameraInfoMode && id <= kFileInfoMode) {
        platform::PostMessage(view, {OVM_BROWSER_CHANGEMODE, int64_t(self), kModes[id - kCameraInfoMode]});
    } else if (id >= kFirstSort && id <= kLastSort) {
        platform::PostMessage(view, {OVM_BROWSER_SORT, int64_t(self), kSorts[id - kFirstSort]});
    } else if (id >= kLargeSheet && id <= kSmallSheet) {
        CMWriteProfileInt(kCubeview, QStringLiteral("CenterSheetRate"), kSheetRates[id - kLargeSheet]);
        platform::SendMessage(view, {OVM_BROWSER_CGSETTING, int64_t(self), -1});
    } else if (id >= kFirstViewType && id <= kLastViewType) {
        platform::SendMessage(view, {OVM_BROWSER_MASK, int64_t(self), kMasks[id - kFirstViewType]});
    } else if (id == kUp) {
        m_folderPane->GoUp();
    } else if (id == kBack || id == kForward) {
        if (CubeviewValue("Mode", 1) == 6)
            toView();
        else if (id == kBack)
            m_folderPane->GoBack();
        else
            m_folderPane->GoForward();
    } else if (id == kHelp) {
        openManual();
    } else if (id == kSupport) {
        const QString address = CMGetProfileString(QStringLiteral("Common"), QStringLiteral("SupportURL"));
        if (!address.isEmpty())
            QDesktopServices::openUrl(QUrl(address));
    } else if (id == kGuidance) {
        m_processes->LaunchEntry(kGuideWindow);
    } else if (id == kMusicHelp) {
        openHelpPage(platform::ProgramFolder() + QStringLiteral("/Manual/TWRT.htm"));
    } else if (id == kOptions) {
        ShowOptions();
    } else if (id == kAbout) {
        CVersionInfoDlg(this).exec();
    } else if (id == kExit) {
        close();
    } else if (id == kStatusBar) {
        statusBar()->setVisible(!statusBar()->isVisible());
    }
    ShowViewFormat();
}

} // namespace ovidra
