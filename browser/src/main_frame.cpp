#include "main_frame.h"

#include <browserdialogs/read_image_setup.h>

#include "collapse_splitter.h"
#include "export_pane.h"
#include "folder_pane.h"
#include "progress_status_bar.h"
#include "splash_window.h"
#include "toolbar/tool_bar_pane.h"
#include "view_pane.h"
#include "window_geometry.h"

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/system_info.h>
#include <cmlib/window_messages.h>
#include <platform/art.h>
#include <platform/folders.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QScreen>
#include <QUrl>

namespace ovidra {
namespace {

const QString kExeState = QStringLiteral("ExeState");

constexpr int kToolBarHeight = 58;
constexpr int kInnerBarWidth = 15;
constexpr int kExportDefaultWidth = 97;
constexpr int kFolderDefaultWidth = 175;
/// What a width setting reads as while nothing has been saved.
constexpr int kNoSavedWidth = -1;
constexpr int kFolderMinimumWidth = 30;
constexpr int kViewMinimumWidth = 300;
/// How long after the panes' initial updates the start ends, at the earliest.
constexpr qint64 kSettleMs = 500;
/// How often the status bar looks again at the view format, which the view, the tool bar and the menus change.
constexpr int kFormatFollowMs = 250;

/// The values of the frame's own settings, which lie directly under the suite's key.
int FrameValue(const char* name, int fallback)
{
    return int(CMGetProfileInt(QString(), QLatin1String(name), fallback));
}

void WriteFrameValue(const char* name, int value)
{
    CMWriteProfileInt(QString(), QLatin1String(name), value);
}

Rect WorkArea(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return Rect::FromQRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
}

} // namespace

MainFrame::MainFrame()
    : m_port(std::make_unique<platform::MessagePort>(
          [this](const platform::Message& message) { return OnPortMessage(message); })),
      m_processes(std::make_unique<ProcessManager>(*this)), m_statusBar(new ProgressStatusBar(this)),
      m_hideSplash([] { SplashWindow::HideSplash(); })
{
    m_sinceCreation.start();
    setWindowTitle(tr("Tessavo - Pictavo for DV"));
    // The suite's icon, which the frame and its dialogs take.
    QApplication::setWindowIcon(platform::ArtIcon(QStringLiteral(":/Ovidra2/ovidra2.svg")));
    setStatusBar(m_statusBar);
    platform::SetMainWindowPort(m_port->handle());

    SplashWindow::EnableSplash(true);
    SplashWindow::ShowSplash(this);

    // The tool bar above, then the folders, the view and the export pane side by side.
    m_outer = new CollapseSplitter(Qt::Vertical, this);
    m_middle = new CollapseSplitter(Qt::Horizontal, m_outer);
    m_middle->setHandleWidth(kInnerBarWidth);
    m_inner = new CollapseSplitter(Qt::Horizontal, m_middle);
    m_inner->setHandleWidth(kInnerBarWidth);
    m_folderPane = new FolderPane(m_inner);
    m_folderPane->setMinimumWidth(kFolderMinimumWidth);
    m_toolBarPane = new ToolBarPane(*m_processes, *m_folderPane);
    m_outer->insertWidget(0, m_toolBarPane);
    m_toolBarPane->setMinimumHeight(50);
    m_toolBarPane->setFixedHeight(kToolBarHeight);
    m_viewPane = new ViewPane(*m_processes, *this, *m_statusBar, m_inner);
    m_viewPane->setMinimumWidth(kViewMinimumWidth);
    m_exportPane = new ExportPane(m_processes.get(), m_middle);
    m_outer->setStretchFactor(1, 1);
    m_middle->setStretchFactor(0, 1);
    m_middle->setStretchFactor(1, 0);
    m_inner->setStretchFactor(0, 0);
    m_inner->setStretchFactor(1, 1);
    m_inner->setFixed(false);
    m_inner->setButton(CollapseSplitter::Button::Left);
    m_inner->setSavedWidth(kFolderDefaultWidth);
    m_middle->setButton(CollapseSplitter::Button::Right);
    m_middle->setSavedWidth(kExportDefaultWidth);
    m_middle->setSizes({500, kExportDefaultWidth});
    m_inner->setSizes({kFolderDefaultWidth, 500});
    setCentralWidget(m_outer);
    BuildMenus();
    ShowViewFormat();

    connect(m_folderPane, &FolderPane::activated, this, [this] { m_activePane = m_folderPane; });
    connect(m_folderPane, &FolderPane::readyReported, this, &MainFrame::CheckPanesReady);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QWidget* pane : {static_cast<QWidget*>(m_folderPane), static_cast<QWidget*>(m_viewPane)})
            if (now && (now == pane || pane->isAncestorOf(now)))
                m_activePane = pane;
    });

    m_paneTimer.setSingleShot(true);
    connect(&m_paneTimer, &QTimer::timeout, this, &MainFrame::CheckPanesReady);
    m_slideShowTimer.setSingleShot(true);
    connect(&m_slideShowTimer, &QTimer::timeout, this, &MainFrame::OnSlideShowTimer);
    m_folderRefreshTimer.setSingleShot(true);
    connect(&m_folderRefreshTimer, &QTimer::timeout, this, &MainFrame::OnFolderRefreshTimer);
    connect(&m_formatTimer, &QTimer::timeout, this, &MainFrame::ShowViewFormat);
    m_formatTimer.start(kFormatFollowMs);
    connect(&m_volumes, &platform::VolumeWatcher::arrived, this, &MainFrame::OnVolumeArrived);
    connect(&m_volumes, &platform::VolumeWatcher::removed, this, &MainFrame::OnVolumeRemoved);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::geometryChanged, this, [this] {
            m_processes->RouteMessage({WM_DISPLAYCHANGE, int64_t(m_port->handle()), 0});
        });
}

MainFrame::~MainFrame()
{
    Destroy();
    m_viewPane->Unbind();
    platform::SetMainWindowPort(0);
}

void MainFrame::ShowAsSaved()
{
    const Rect saved{FrameValue("WindowNormalPosLeft", 0), FrameValue("WindowNormalPosTop", 0),
                     FrameValue("WindowNormalPosRight", 800), FrameValue("WindowNormalPosBottom", 600)};
    const Rect work = WorkArea(*this);
    setMinimumSize(kMinimumFrameWidth, std::min(work.height(), kMinimumFrameHeight));
    setGeometry(FitSavedFrame(saved, work).toQRect());
    const int state = FrameValue("WindowShowState", 3);
    if (state == 1 || state == 2)
        show();
    else
        showMaximized();
    m_port->setProperty(QLatin1String(kInstanceProperty), 1);
}

QWidget* MainFrame::paneWidget(int index)
{
    switch (index) {
    case kThumbnailViewWindow:
        return m_viewPane;
    case kFolderPaneWindow:
        return m_folderPane;
    case kExportPaneWindow:
        return m_exportPane;
    case kToolBarWindow:
        return m_toolBarPane;
    default:
        return nullptr;
    }
}

void MainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_firstSizeDone)
        QMetaObject::invokeMethod(this, &MainFrame::FirstSize, Qt::QueuedConnection);
}

void MainFrame::FirstSize()
{
    if (m_firstSizeDone || m_destroyed)
        return;
    m_firstSizeDone = true;
    m_sinceFirstSize.start();
    m_processes->SetMainWindow(m_port->handle());
    if (const HRESULT result = m_processes->Initialize(); FAILED(result)) {
        // Without its lock file the suite's programs cannot tell that the browser runs.
        SplashWindow::HideSplash();
        ShowMessage(this, tr("Pictavo cannot start, because it cannot write its lock file %1.\n%2")
                              .arg(ProcessManager::LockFilePath(), SystemErrorText(result)));
        m_panesReady = true;
        close();
        return;
    }
    m_processes->SetWindow(kThumbnailViewWindow, m_viewPane->port());
    m_processes->SetWindow(kFolderPaneWindow, m_folderPane->port());
    m_processes->SetWindow(kExportPaneWindow, m_exportPane->port());
    m_processes->SetWindow(kToolBarWindow, m_toolBarPane->port());
    m_viewPane->InitialUpdate(m_port->handle());
    m_folderPane->InitialUpdate(m_port->handle());
    const auto askWhichPictures = [](QWidget* parent, int mode, int choice) {
        return ChooseReadImages(GetCGBrowser(), parent, mode, choice);
    };
    m_exportPane->setReadImageChooser(askWhichPictures);
    m_toolBarPane->setReadImageChooser(askWhichPictures);
    m_exportPane->InitialUpdate(m_port->handle());
    m_toolBarPane->InitialUpdate(m_port->handle());
    RestoreColumnSizes();
    m_paneTimer.start(500);
    CheckPanesReady();
}

void MainFrame::CheckPanesReady()
{
    if (m_panesReady || !m_firstSizeDone)
        return;
    m_paneTimer.stop();
    if (!m_foldersOpened) {
        const QStringList flags{QStringLiteral("OvFolder_Created"), QStringLiteral("OvCubeview_Created"),
                                QStringLiteral("OvExport_Created")};
        for (const QString& flag : flags)
            if (CMGetProfileInt(kExeState, flag, 0) != 1) {
                m_paneTimer.start(500);
                return;
            }
        for (const QString& flag : flags)
            CMWriteProfileInt(kExeState, flag, 0);
        RestoreColumnSizes();
        RefreshFolderPane();
        // The renewed trees show their first levels now.
        if (FrameValue("FolderViewColInfoIdealSize", kNoSavedWidth) == kNoSavedWidth)
            RestoreColumnSizes();
        m_foldersOpened = true;
        // The panes are ready: the splash goes, since it would stand in front of the first folder's thumbnails. It
        // goes once the refresh has asked the view for that folder.
        m_hideSplash.Ask();
    }
    // The first folder is decoded meanwhile; the rest of the start keeps its pace, so that the suite's programs learn
    // that the browser is ready once the window manager has placed the window.
    if (const qint64 waited = m_sinceFirstSize.elapsed(); waited < kSettleMs) {
        m_paneTimer.start(int(kSettleMs - waited));
        return;
    }
    CMWriteProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 1);
    QApplication::restoreOverrideCursor();
    m_processes->StartChecks();
    m_panesReady = true;
}

void MainFrame::RefreshFolderPane()
{
    m_folderPane->RefreshFoldersWithWait(m_port->handle(), 0);
}

void MainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!m_firstSizeDone || isMinimized() || !isVisible() || width() == m_lastWidth)
        return;
    m_lastWidth = width();
    FitColumns();
}

void MainFrame::FitColumns()
{
    const int folder = m_inner->columnWidth(0);
    const int view = m_inner->columnWidth(1);
    const int fitted = ShrinkFolderColumn(folder, view, CollapseSplitter::kKeptWidth, 581);
    if (fitted != folder)
        m_inner->setColumnWidth(0, fitted);
}

void MainFrame::SaveColumnSizes()
{
    WriteFrameValue("FolderViewColInfoIdealSize", m_inner->columnWidth(0));
    WriteFrameValue("FolderViewColInfoMinSize", 0);
    WriteFrameValue("ExportViewColInfoIdealSize", m_middle->columnWidth(1));
    WriteFrameValue("ExportViewColInfoMinSize", 0);
}

void MainFrame::RestoreColumnSizes()
{
    m_middle->setColumnWidth(1, FrameValue("ExportViewColInfoIdealSize", kExportDefaultWidth));
    // Until the user has given the folder column a width of their own, it is wide enough for the names that the
    // trees show, whose length depends on the language.
    int folderWidth = FrameValue("FolderViewColInfoIdealSize", kNoSavedWidth);
    if (folderWidth == kNoSavedWidth)
        folderWidth = std::max(kFolderDefaultWidth, m_folderPane->WidthNeeded());
    m_inner->setColumnWidth(0, folderWidth);
    int folder = m_inner->columnWidth(0);
    int view = m_inner->columnWidth(1);
    if (const int fitted = ShrinkFolderColumn(folder, view, 500, 581); fitted != folder)
        m_inner->setColumnWidth(0, fitted);
    folder = m_inner->columnWidth(0);
    view = m_inner->columnWidth(1);
    if (const int fitted = ShrinkFolderColumn(folder, view, 484, 498); fitted != folder)
        m_inner->setColumnWidth(0, fitted);
}

int64_t MainFrame::OnPortMessage(const platform::Message& message)
{
    switch (message.id) {
    case OVM_REGISTER_WINDOW: {
        const auto window = platform::PortHandle(message.wParam);
        if (!platform::IsPortAlive(window))
            return 1;
        const HRESULT result = m_processes->SetWindow(int(message.lParam), window);
        if (message.lParam == kSlideShowWindow)
            m_slideShowTimer.start(500);
        return result;
    }
    case OVM_ACTIVATE_BROWSER:
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return 0;
    case platform::WM_CLOSE:
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return 0;
    case OVM_NOTIFY_SLIDORA_EXIST:
        return platform::SendMessage(m_viewPane->port(), message).value_or(0);
    case OVM_REQUEST_PLUGIN_LIST: {
        // The kept list, exactly as it came, with one NUL after it.
        platform::Message answer{platform::WM_COPYDATA, int64_t(m_port->handle()), 0, OVCD_PLUGIN_FILE_LIST,
                                 m_keptPluginList.toUtf8() + '\0'};
        platform::SendMessage(platform::PortHandle(message.wParam), answer);
        return 0;
    }
    default:
        break;
    }
    if (message.id == platform::WM_COPYDATA && message.code == OVCD_PLUGIN_FILE_LIST &&
        platform::PortHandle(message.wParam) == m_exportPane->port()) {
        m_keptPluginList = message.text();
        return 0;
    }
    const bool routed = message.id == platform::WM_COPYDATA || message.id == WM_DISPLAYCHANGE ||
                        (message.id >= OVM_FIRST_SENT && message.id <= OVM_LAST_POSTED);
    return routed ? m_processes->RouteMessage(message) : 0;
}

void MainFrame::OnSlideShowTimer()
{
    if (CMGetProfileInt(kExeState, QStringLiteral("Slidora_Created"), 0) == 1) {
        SaveColumnSizes();
        m_processes->PlaceAboveSlideWindow();
    } else if (m_processes->window(kSlideShowWindow) != 0) {
        m_slideShowTimer.start(500);
    }
}

void MainFrame::OnVolumeArrived(const platform::Volume& volume)
{
    if (volume.kind == platform::VolumeKind::Remote)
        return;
    m_deviceArrived = false;
    m_folderRefreshTimer.start(5000);
}

void MainFrame::OnVolumeRemoved(const platform::Volume& volume)
{
    if (volume.kind == platform::VolumeKind::Remote)
        return;
    m_deviceArrived = true;
    m_folderRefreshTimer.start(500);
}

void MainFrame::OnFolderRefreshTimer()
{
    RefreshFolderPane();
    if (!m_deviceArrived) {
        // A card reader's volume settles late: look once more a second later.
        m_deviceArrived = true;
        m_folderRefreshTimer.start(1000);
    }
}

void MainFrame::openManual()
{
    const QString manual =
        platform::ProgramFolder() + QStringLiteral("/Manual/") +
        CMGetProfileString(QStringLiteral("Common"), QStringLiteral("Manual"), QStringLiteral("manual.pdf"));
    QString reader;
    if (QFile::exists(manual) && CMTLIsInstalledAcrobatReader(&reader) &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        return;
    ShowMessage(this, tr("No program for PDF files was found. Help cannot be displayed."), {},
                {QMessageBox::Information});
}

void MainFrame::openHelpPage(const QString& page)
{
    if (QFile::exists(page) && OpenWithDesktop(page))
        return;
    ShowMessage(this, tr("No program for web pages was found. Help cannot be displayed."), {},
                {QMessageBox::Information});
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    const bool ready = m_panesReady || m_sinceCreation.elapsed() >= kReadyWaitMs;
    const bool slideShowHolds = CMGetProfileInt(kExeState, QStringLiteral("Slidora_Created"), 0) == 1 &&
                                CMGetProfileInt(kExeState, QStringLiteral("SlidoraNotClose"), 0) == 1;
    if (!m_destroyed && (!ready || slideShowHolds)) {
        event->ignore();
        return;
    }
    if (!m_destroyed)
        platform::SendMessage(m_viewPane->port(), {OVM_TONEVANE_SAVE, 0, 0});
    event->accept();
    Destroy();
}

void MainFrame::Destroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_port->removeProperty(QLatin1String(kInstanceProperty));
    if (m_firstSizeDone) {
        const QRect work = WorkArea(*this).toQRect();
        const QRect normal = m_processes->savedPlacement().value_or(normalGeometry());
        WriteFrameValue("WindowShowState", isMaximized() ? 3 : isMinimized() ? 2 : 1);
        WriteFrameValue("WindowNormalPosTop", normal.top() - work.top());
        WriteFrameValue("WindowNormalPosLeft", normal.left() - work.left());
        WriteFrameValue("WindowNormalPosBottom", normal.bottom() + 1 - work.top());
        WriteFrameValue("WindowNormalPosRight", normal.right() + 1 - work.left());
        SaveColumnSizes();
    }
    const QString cardelix = platform::ProgramFolder() + QStringLiteral("/Cardelix");
    if (QFile::exists(cardelix)) {
        platform::ChildProcess renew;
        renew.start({cardelix, {}, platform::ProgramFolder()});
    }
    m_processes->Shutdown();
}

} // namespace ovidra
