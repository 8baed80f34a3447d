#include "main_frame.h"

#include "file_list.h"

#include <retouchdoc/settings.h>

#include <cmlib/window_messages.h>

#include <platform/art.h>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>

namespace retouch {

namespace {

const QString kRecentKey = QStringLiteral("Recent File List");

/// The number that leads `text`, read as up to `digits` digits of `base`; nothing when there is none.
std::optional<uint32_t> LeadingNumber(QStringView text, int digits, int base)
{
    qsizetype length = 0;
    while (length < text.size() && length < digits &&
           (base == 16 ? QChar(text[length]).isDigit() || QStringLiteral("abcdef").contains(text[length].toLower())
                       : text[length].isDigit()))
        ++length;
    if (length == 0)
        return std::nullopt;
    bool ok = false;
    const uint32_t value = text.first(length).toUInt(&ok, base);
    return ok ? std::optional<uint32_t>(value) : std::nullopt;
}

} // namespace

CMainFrame::CMainFrame() : m_port([this](const platform::Message& message) { return OnMessage(message); })
{
    m_port.setProperty(QString::fromLatin1(kPortProperty), 1);
    platform::SetMainWindowPort(m_port.handle());
    QApplication::setWindowIcon(platform::ArtIcon(QStringLiteral(":/Retouchio/retouchio.svg")));
    m_document.SetHost(this);
    m_view = new CPhotoView(&m_document, this);
    setCentralWidget(m_view);

    // The editing panels; their panes are filled by the layout, photo, text, drawing and effect parts.
    m_panels = new QTabWidget;
    for (const QString& name :
         {tr("Layout"), tr("Photo"), tr("Text"), tr("Text Attributes"), tr("Drawing"), tr("Effect")})
        m_panels->addTab(new QWidget, name);
    m_panels->setMinimumHeight(120);
    auto* dock = new QDockWidget(tr("Editing Panels"), this);
    dock->setObjectName(QStringLiteral("EditingPanels"));
    dock->setWidget(m_panels);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    m_zoomLabel = new QLabel;
    statusBar()->addPermanentWidget(m_zoomLabel);
    BuildMenus();
    connect(m_view, &CPhotoView::zoomChanged, this, &CMainFrame::UpdateCommands);
    connect(m_view, &CPhotoView::modeChanged, this, &CMainFrame::UpdateCommands);
    m_layouts = ReadLayouts(LayoutFolder());
    resize(1000, 750);
    UpdateCommands();
}

CMainFrame::~CMainFrame()
{
    m_document.SetView(nullptr);
    m_document.SetHost(nullptr);
}

QMenu* CMainFrame::AddMenu(const QString& title)
{
    return menuBar()->addMenu(title);
}

void CMainFrame::BuildMenus()
{
    QMenu* file = AddMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open..."), this, &CMainFrame::OnFileOpen);
    open->setShortcut(QKeySequence::Open);
    file->addSeparator();
    m_recentMenu = file->addMenu(tr("Recent &Files"));
    file->addSeparator();
    QAction* exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* view = AddMenu(tr("&View"));
    m_panelsVisible = view->addAction(tr("Editing &Panels"));
    m_panelsVisible->setCheckable(true);
    m_panelsVisible->setChecked(true);
    connect(m_panelsVisible, &QAction::toggled, this, [this](bool on) {
        for (QDockWidget* dock : findChildren<QDockWidget*>())
            dock->setVisible(on);
    });
    view->addSeparator();
    auto* modes = new QActionGroup(this);
    m_layoutMode = view->addAction(tr("&Layout Mode"), this, [this] { m_view->SwitchToLayoutMode(); });
    m_editMode = view->addAction(tr("&Edit Mode"), this, [this] { m_view->SwitchToEditMode(); });
    for (QAction* mode : {m_layoutMode, m_editMode}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    view->addSeparator();
    m_zoomGroup = new QActionGroup(this);
    for (const int zoom : CPhotoView::kZooms) {
        QAction* action = view->addAction(zoom == 100 ? tr("&Actual Size") : tr("Zoom %1%").arg(zoom), this,
                                          [this, zoom] { m_view->SetZoomCommand(zoom); });
        if (zoom == 100)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
        action->setCheckable(true);
        action->setData(zoom);
        m_zoomGroup->addAction(action);
    }
    m_zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_fitWindow = view->addAction(tr("&Fit Window"), this, [this] { m_view->FitWindow(); });
    m_fitWindow->setCheckable(true);
    view->addSeparator();
    m_frameLines = view->addAction(tr("F&rame Line"));
    m_frameLines->setCheckable(true);
    m_frameLines->setChecked(true);
    connect(m_frameLines, &QAction::toggled, this, [this](bool on) { m_view->SetFrameLines(on); });
    connect(view, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);

    QMenu* help = AddMenu(tr("&Help"));
    help->addAction(tr("&About Retouch..."), this, [this] {
        QMessageBox about(this);
        about.setWindowTitle(tr("About Retouch"));
        about.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
        about.setText(tr("Retouch, version %1").arg(QCoreApplication::applicationVersion()));
        about.setInformativeText(tr("Lays photographs out on a page, draws and writes on them, and keeps the work "
                                    "as a project."));
        about.exec();
    });
    UpdateRecentFiles();
}

void CMainFrame::UpdateCommands()
{
    const int zoom = m_view->Zoom();
    for (QAction* action : m_zoomGroup->actions())
        action->setChecked(action->data().toInt() == zoom);
    m_fitWindow->setEnabled(m_view->CanFitWindow());
    m_fitWindow->setChecked(m_view->CanFitWindow() && zoom == m_view->FitZoom());
    m_editMode->setChecked(m_view->CurrentFrame() >= 0);
    m_layoutMode->setChecked(m_view->CurrentFrame() < 0);
    m_zoomLabel->setText(tr("%1%").arg(zoom));
}

void CMainFrame::UpdateTitle()
{
    QString title = m_document.GetTitle();
    if (title.isEmpty())
        title = m_document.DefaultTitle();
    setWindowTitle(tr("%1 - Retouch").arg(title));
}

void CMainFrame::NewStartupDocument()
{
    NewDocumentWithoutPath = true;
    m_document.OnNewDocument();
    m_hasDocument = true;
    m_document.SetTitle(m_document.DefaultTitle());
    UpdateTitle();
    showMaximized();
    m_view->FitWindow();
}

bool CMainFrame::ProcessCommandLine(const QStringList& lines, bool startup)
{
    if (startup)
        NewStartupDocument();
    for (const QString& line : lines) {
        const QString lower = line.toLower();
        if (lower.startsWith(QLatin1String("-w"))) {
            if (lower.size() <= 2)
                continue;
            m_startedByBrowser = true;
            if (const std::optional<uint32_t> port = LeadingNumber(QStringView(lower).mid(2), 8, 16)) {
                m_browser = *port;
                if (m_browser != 0)
                    platform::PostMessage(m_browser, {OVM_REGISTER_WINDOW, m_port.handle(), kRetouchWindow});
            }
        } else if (lower.startsWith(QLatin1String("-l"))) {
            if (const std::optional<uint32_t> n = LeadingNumber(QStringView(lower).mid(2), 2, 10)) {
                m_exportRequestBit = int(*n);
                // Each request starts the count of answers afresh.
                m_fileLists = 0;
                m_awaitingStartupList = startup;
                if (m_browser != 0 && *n != 0)
                    PostToBrowser(OVM_EXPORT_WND, int64_t(uint32_t(1) << (*n % 32)));
                if (m_browser != 0)
                    PostToBrowser(OVM_EXPORT_WND, 0);
            }
        } else if (lower.startsWith(QLatin1String("-b"))) {
            if (!startup) {
                SuppressLayoutDialog = true;
                NewDocumentWithoutPath = true;
                m_document.OnNewDocument();
                SuppressLayoutDialog = false;
            }
            if (!m_view->PlacePhotos(GetBackgroundPhotos(), startup, m_layouts) && startup)
                QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        } else if (lower.startsWith(QLatin1String("-qrt"))) {
            if (!OpenDocumentFile(GetQrtFileName()))
                return false;
        } else if (HasExtension(line, QStringLiteral("qrt"))) {
            if (!OpenDocumentFile(line))
                return false;
        } else if (IsSupportedImage(line)) {
            if (m_view->PlacePhotoInFrame(0, line)) {
                m_document.SetPathName(line);
                m_document.SetTitle(QFileInfo(line).completeBaseName());
                AddRecentFile(line);
            }
        }
    }
    UpdateTitle();
    UpdateCommands();
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    if (!m_document.OnOpenDocument(path)) {
        ShowMessage(tr("%1\nThis file is no retouch project, or it is damaged.").arg(path));
        return false;
    }
    m_document.SetTitle(QFileInfo(path).fileName());
    AddRecentFile(path);
    UpdateTitle();
    m_view->FitWindow();
    m_view->UpdateAllViews();
    return true;
}

void CMainFrame::OnFileOpen()
{
    const QString filter = tr("Retouch Files (*.qrt)") + QStringLiteral(";;") +
                           tr("Pictures (*.bmp *.jpg *.jpeg *.jpe *.png *.tif *.tiff)") + QStringLiteral(";;") +
                           tr("All Files (*)");
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), GetLastDir(FileDialog::Open), filter);
    if (path.isEmpty())
        return;
    SetLastDir(FileDialog::Open, QFileInfo(path).absolutePath());
    OpenPicturesOrProject({path});
}

void CMainFrame::OpenPicturesOrProject(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (HasExtension(paths.front(), QStringLiteral("qrt"))) {
        OpenDocumentFile(paths.front());
        return;
    }
    if (m_view->PlacePhotos(FilterSupportedImages(paths), true, m_layouts)) {
        m_document.m_bSavable = true;
        if (paths.size() == 1) {
            m_document.SetPathName(paths.front());
            m_document.SetTitle(QFileInfo(paths.front()).completeBaseName());
            AddRecentFile(paths.front());
        }
    }
    UpdateTitle();
    UpdateCommands();
}

void CMainFrame::AddRecentFile(const QString& path)
{
    QStringList files;
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString file = ReadRegString(kRecentKey, QStringLiteral("File%1").arg(i));
        if (!file.isEmpty() && file != path)
            files << file;
    }
    files.prepend(path);
    for (int i = 0; i < kRecentFiles; ++i)
        WriteRegString(kRecentKey, QStringLiteral("File%1").arg(i + 1), files.value(i));
    UpdateRecentFiles();
}

void CMainFrame::UpdateRecentFiles()
{
    m_recentMenu->clear();
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString file = ReadRegString(kRecentKey, QStringLiteral("File%1").arg(i));
        if (file.isEmpty())
            continue;
        QAction* action = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i).arg(file));
        connect(action, &QAction::triggered, this, [this, file] { OpenPicturesOrProject({file}); });
    }
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}

int64_t CMainFrame::OnMessage(const platform::Message& message)
{
    if (message.id == platform::WM_COPYDATA) {
        if (message.code == OVCD_EXPORT_FILE_LIST)
            OnCopyData(message);
        else if (message.code == OVM_RETOUCH_ACTIVATE)
            OnRetouchActivate(DecodeArguments(message.text()));
        return 1;
    }
    if (message.id == OVM_RETOUCH_ACTIVATE) {
        OnRetouchActivate(GetCmdLineArgs().split(u'\n', Qt::SkipEmptyParts));
        return 1;
    }
    if (message.id == platform::WM_CLOSE)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return 0;
}

void CMainFrame::OnRetouchActivate(const QStringList& arguments)
{
    // A hand-over while a dialog is open would change the page under it.
    if (QApplication::activeModalWidget() || !isEnabled()) {
        QApplication::beep();
        return;
    }
    m_exportRequestBit = 0;
    ProcessCommandLine(arguments, false);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void CMainFrame::OnCopyData(const platform::Message& message)
{
    ++m_fileLists;
    const FileListBlock block = ParseFileListBlock(message.text());
    if (block.mode == 1 || block.paths.isEmpty())
        return; // folders and the second answer belong to the photo list pane
    if (m_exportRequestBit != 0 && m_fileLists % 2 == 0)
        return;
    const bool startup = m_awaitingStartupList;
    m_awaitingStartupList = false;
    const bool keep = !SuppressLayoutDialog;
    bool placed = false;
    if (HasExtension(block.paths.front(), QStringLiteral("qrt")))
        placed = OpenDocumentFile(block.paths.front());
    else
        placed = m_view->PlacePhotos(FilterSupportedImages(block.paths), keep, m_layouts);
    // Only the answer to the start-up request ends the program when nothing could be shown.
    if (!placed && startup)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    UpdateTitle();
    UpdateCommands();
}

void CMainFrame::PostToBrowser(uint32_t id, int64_t lParam)
{
    platform::PostMessage(m_browser, {id, m_port.handle(), lParam});
}

bool CMainFrame::AskOkCancel(const QString& text)
{
    return QMessageBox::question(this, tr("Retouch"), text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

DocumentHost::Choice CMainFrame::AskYesNoCancel(const QString& text)
{
    switch (
        QMessageBox::question(this, tr("Retouch"), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Choice::Yes;
    case QMessageBox::No:
        return Choice::No;
    default:
        return Choice::Cancel;
    }
}

void CMainFrame::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Retouch"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool CMainFrame::ChooseLayout(LAYOUTDEF&, const QString&)
{
    return false;
}

void CMainFrame::SaveAs() {}

void CMainFrame::RecordStackingOrder(int, const CObjComm*, const std::vector<const CObjComm*>&) {}

void CMainFrame::SwitchToEditMode()
{
    m_view->SwitchToEditMode();
}

void CMainFrame::SwitchToLayoutMode()
{
    m_view->SwitchToLayoutMode();
}

std::optional<QString> CMainFrame::TemplateDocumentName() const
{
    return tr("Untitled");
}

void CMainFrame::ShowBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->accept();
}

} // namespace retouch
