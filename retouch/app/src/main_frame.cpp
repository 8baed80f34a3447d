#include "main_frame.h"

#include "effect_commands.h"
#include "file_list.h"
#include "layout_list_pane.h"
#include "photo_list_pane.h"
#include "text_shape_pane.h"
#include <retouchui/editing_panels.h>
#include <retouchui/file_dialog.h>
#include <retouchui/icon_list.h>
#include <retouchui/layout_settings_dialog.h>

#include <retouchdoc/settings.h>
#include <retouchview/undo_commands.h>

#include <cmlib/messages.h>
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
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace retouch {

namespace {

const QString kRecentKey = QStringLiteral("Recent File List");
/// How long a restored window follows up the window manager's moves to its place.
constexpr int kPlacementMilliseconds = 1000;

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
    setObjectName(QStringLiteral("RetouchMainFrame"));
    m_port.setProperty(QString::fromLatin1(kPortProperty), 1);
    platform::SetMainWindowPort(m_port.handle());
    QApplication::setWindowIcon(platform::ArtIcon(QStringLiteral(":/Retouchio/retouchio.svg")));
    m_document.SetHost(this);
    m_view = new CPhotoView(&m_document, this);
    m_view->SetUndoKeeper(this);
    setCentralWidget(m_view);

    // The editing panels first, then the general tool bar, as the frame lays its bars out.
    const auto dock = [this](QWidget* bar, const QString& title, Qt::DockWidgetArea area) {
        auto* holder = new QDockWidget(title, this);
        holder->setObjectName(bar->objectName() + QStringLiteral("Dock"));
        holder->setWidget(bar);
        holder->setFeatures(QDockWidget::NoDockWidgetFeatures);
        holder->setTitleBarWidget(new QWidget);
        addDockWidget(area, holder);
        return holder;
    };
    m_editingBar = new CDlgBarEditing;
    m_editingDock = dock(m_editingBar, tr("Editing Pane"), Qt::BottomDockWidgetArea);
    m_generalBar = new CDlgBarGeneral;
    m_generalDock = dock(m_generalBar, tr("General Pane"), Qt::LeftDockWidgetArea);
    connect(m_generalBar, &CDlgBarGeneral::Command, this, &CMainFrame::OnToolCommand);

    // The Layout and Photo tabs.
    m_layoutPane = new CLayoutListPane(m_document, LayoutFolder());
    m_photoPane = new CPhotoListPane(m_photoList);
    m_drawingPane = new CDlgPaneDrawing(this);
    for (auto [page, pane] :
         {std::pair<QWidget*, QWidget*>{m_editingBar->PageWidget(CDlgBarEditing::kLayout), m_layoutPane},
          std::pair<QWidget*, QWidget*>{m_editingBar->PageWidget(CDlgBarEditing::kPhoto), m_photoPane},
          std::pair<QWidget*, QWidget*>{m_editingBar->PageWidget(CDlgBarEditing::kDrawing), m_drawingPane}}) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pane);
        page->installEventFilter(this);
    }
    SetUpTextPanes();
    connect(m_layoutPane, &CLayoutListPane::LayoutApplied, this, [this] {
        DropUndoStep();
        UpdateTitle();
        UpdateCommands();
    });
    m_effects = new CEffectCommands(*m_view, *m_editingBar, this);
    connect(m_effects, &CEffectCommands::Changing, this, &CMainFrame::EndTextEditing);
    connect(m_effects, &CEffectCommands::Applied, this, [this] {
        UpdateTitle();
        UpdateCommands();
    });
    // Icons dragged from the panes are dropped on the page.
    m_view->viewport()->setAcceptDrops(true);
    m_view->viewport()->installEventFilter(this);

    m_zoomLabel = new QLabel;
    statusBar()->addPermanentWidget(m_zoomLabel);
    BuildMenus();
    connect(m_view, &CPhotoView::ZoomChanged, this, &CMainFrame::UpdateCommands);
    connect(m_view, &CPhotoView::ModeChanged, this, [this](bool editMode) {
        m_editingBar->SetMode(editMode ? 1 : 0);
        LayOutBars();
        UpdateCommands();
    });
    connect(m_view, &CPhotoView::FirstPainted, this, &CMainFrame::UpdateBars);
    connect(m_view, &CPhotoView::Edited, this, [this] {
        UpdateTitle();
        UpdateCommands();
    });
    connect(m_view, &CPhotoView::OpenFrameRequested, this, [this] { OnToolCommand(ToolCommand::EditMode); });
    connect(m_view, &CPhotoView::PhotoPlaced, this, &CMainFrame::UpdateCommands);
    resize(1000, 750);
    UpdateCommands();
}

CMainFrame::~CMainFrame()
{
    m_undoCommand.reset();
    m_view->SetUndoKeeper(nullptr);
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
    QAction* newPage = file->addAction(tr("&New..."), this, &CMainFrame::OnFileNew);
    newPage->setShortcut(QKeySequence::New);
    QAction* open = file->addAction(tr("&Open..."), this, &CMainFrame::OnFileOpen);
    open->setShortcut(QKeySequence::Open);
    m_save = file->addAction(tr("&Save"), this, &CMainFrame::OnFileSave);
    m_save->setShortcut(QKeySequence::Save);
    file->addAction(tr("Save &As..."), this, &CMainFrame::OnFileSaveAs);
    file->addSeparator();
    m_layoutCommand = file->addAction(tr("&Layout..."), this, [this] {
        EndTextEditing();
        DropUndoStep();
        m_document.OnChangeLayout();
        m_view->UpdateAllViews();
        UpdateTitle();
        UpdateCommands();
    });
    connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    file->addSeparator();
    m_recentMenu = file->addMenu(tr("Recent &Files"));
    file->addSeparator();
    QAction* exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = AddMenu(tr("&Edit"));
    m_undo = edit->addAction(tr("&Undo"), this, [this] {
        if (!TextEditUndo(false))
            ExecuteUndoCommand();
    });
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = edit->addAction(tr("&Redo"), this, [this] {
        if (!TextEditUndo(true))
            ExecuteUndoCommand();
    });
    m_redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    BuildEditCommands(edit);
    connect(edit, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);

    QMenu* view = AddMenu(tr("&View"));
    m_generalVisible = view->addAction(tr("&General Pane"));
    m_panelsVisible = view->addAction(tr("Editing &Pane"));
    for (auto [action, holder] :
         {std::pair{m_generalVisible, m_generalDock}, std::pair{m_panelsVisible, m_editingDock}}) {
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::toggled, holder, &QWidget::setVisible);
    }
    view->addSeparator();
    auto* modes = new QActionGroup(this);
    m_layoutMode = view->addAction(tr("&Layout Mode"), this, [this] { OnToolCommand(ToolCommand::LayoutMode); });
    m_editMode = view->addAction(tr("&Edit Mode"), this, [this] { OnToolCommand(ToolCommand::EditMode); });
    for (QAction* mode : {m_layoutMode, m_editMode}) {
        mode->setCheckable(true);
        modes->addAction(mode);
    }
    view->addSeparator();
    m_zoomGroup = new QActionGroup(this);
    for (const int zoom : CPhotoView::kZooms) {
        QAction* action =
            view->addAction(zoom == 100 ? tr("&Actual Size") : tr("Zoom %1%").arg(zoom), this, [this, zoom] {
                EndTextEditing();
                m_view->SetZoomCommand(zoom);
            });
        if (zoom == 100)
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
        action->setCheckable(true);
        action->setData(zoom);
        m_zoomGroup->addAction(action);
    }
    m_zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_fitWindow = view->addAction(tr("&Fit Window"), this, [this] {
        EndTextEditing();
        m_view->FitWindow();
    });
    m_fitWindow->setCheckable(true);
    view->addSeparator();
    m_frameLines = view->addAction(tr("F&rame Line"));
    m_frameLines->setCheckable(true);
    m_frameLines->setChecked(true);
    connect(m_frameLines, &QAction::toggled, this, [this](bool on) { m_view->SetFrameLines(on); });
    connect(view, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);

    BuildObjectMenu();
    m_effects->BuildMenu(AddMenu(tr("Effe&ct")));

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

void CMainFrame::OnToolCommand(ToolCommand command)
{
    if ((command == ToolCommand::Undo || command == ToolCommand::Redo) && TextEditUndo(command == ToolCommand::Redo))
        return;
    EndTextEditing();
    switch (command) {
    case ToolCommand::LayoutMode:
        // A mode switch drops the undo step.
        DropUndoStep();
        m_view->SwitchToLayoutMode();
        break;
    case ToolCommand::EditMode:
        DropUndoStep();
        m_view->SwitchToEditMode();
        break;
    case ToolCommand::ActualSize:
        m_view->SetZoomCommand(100);
        m_view->setFocus();
        break;
    case ToolCommand::Zoom:
        m_view->SetZoomMode(!m_view->IsZoomMode());
        m_view->setFocus();
        break;
    case ToolCommand::Undo:
    case ToolCommand::Redo:
        ExecuteUndoCommand();
        break;
    case ToolCommand::RotateLeft:
        m_view->RotatePhoto(-90);
        break;
    case ToolCommand::RotateRight:
        m_view->RotatePhoto(90);
        break;
    }
    // A press marks its button at once; the state that the view reports settles it after the click.
    QMetaObject::invokeMethod(this, &CMainFrame::UpdateCommands, Qt::QueuedConnection);
}

void CMainFrame::ExecuteUndoCommand()
{
    if (m_undoCommand) {
        // The step gives way to the one that reverses it, or to none when it could not run.
        std::unique_ptr<CUndoCmd> inverse = m_undoCommand->Execute();
        m_undoCommand = std::move(inverse);
        UpdateTitle();
        UpdateCommands();
    }
    m_view->setFocus();
}

void CMainFrame::SetDrawAttr(const sketchel::SHPATR& attributes, int offset, int count)
{
    m_view->SetDrawAttr(attributes, offset, count);
    UpdateTitle();
    UpdateCommands();
}

void CMainFrame::KeepUndoStep(std::unique_ptr<CUndoCmd> step)
{
    m_undoCommand = std::move(step);
    UpdateCommands();
}

void CMainFrame::DropUndoStep()
{
    m_undoCommand.reset();
    if (m_undo)
        UpdateCommands();
}

void CMainFrame::UpdateCommands()
{
    // The Text tab follows the text being typed, the selection and the attributes for new texts.
    if (m_textPane && m_textPane->isVisible())
        m_textPane->Refresh();
    const int zoom = m_view->Zoom();
    for (QAction* action : m_zoomGroup->actions())
        action->setChecked(action->data().toInt() == zoom);
    m_fitWindow->setEnabled(m_view->CanFitWindow());
    m_fitWindow->setChecked(m_view->CanFitWindow() && zoom == m_view->FitZoom());
    const bool editMode = m_view->CurrentFrame() >= 0;
    m_editMode->setChecked(editMode);
    m_layoutMode->setChecked(!editMode);
    m_save->setEnabled(m_document.m_savable);
    m_layoutCommand->setEnabled(m_document.CanChangeLayout());
    const bool typing = m_view->IsTextEditing();
    m_undo->setEnabled(m_undoCommand && !typing ? m_undoCommand->IsUndo() : m_textEditUndoState == 1);
    m_redo->setEnabled(m_undoCommand && !typing ? !m_undoCommand->IsUndo() : m_textEditUndoState == 0);
    const bool selection = m_view->HasEditableSelection();
    for (QAction* action : {m_cut, m_copy, m_delete})
        action->setEnabled(selection);
    m_paste->setEnabled(editMode && m_clipboardObjects);
    m_selectAll->setEnabled(m_view->CanSelectAll());
    for (QAction* action : m_stacking)
        action->setEnabled(m_view->CanArrange());
    m_drawingProperty->setEnabled(editMode);
    if (typing)
        UpdateTextEditCommands();
    m_generalVisible->setChecked(m_generalDock->isVisibleTo(this));
    m_panelsVisible->setChecked(m_editingDock->isVisibleTo(this));
    m_zoomLabel->setText(tr("%1%").arg(zoom));
    CDlgBarGeneral::State state;
    state.editMode = editMode;
    state.zoom = zoom;
    state.zoomTool = m_view->IsZoomMode();
    state.canUndo = m_undo->isEnabled();
    state.canRedo = m_redo->isEnabled();
    state.canRotate = m_view->CanRotate();
    m_generalBar->Update(state);
}

void CMainFrame::UpdateBars()
{
    m_generalBar->repaint();
    m_editingBar->repaint();
}

void CMainFrame::LayOutBars()
{
    // The pages of the other mode may want another height; the layouts from the panes up to the window settle now
    // rather than at the next pass of the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* widget = m_editingBar; widget; widget = widget->parentWidget()) {
        if (QLayout* layout = widget->layout())
            layout->activate();
    }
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
    m_document.OnNewDocument(NewPage::Fresh);
    m_hasDocument = true;
    m_document.SetTitle(m_document.DefaultTitle());
    UpdateTitle();
    // The window starts maximised; only what the user does afterwards counts for the restore rules.
    m_quietStateChanges = true;
    // The window has about its maximised size before it is shown, so that a page placed at start-up fits it.
    if (const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen())
        resize(on->availableGeometry().size() - QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    showMaximized();
    m_quietStateChanges = false;
    m_view->FitWindow();
}

void CMainFrame::ApplyStartPlacement(const QRect& frame)
{
    // The rectangle is the whole window, frame included, and stays on the screen that it names.
    QRect outer = frame;
    const QScreen* on = QGuiApplication::screenAt(frame.center());
    if (!on)
        on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (on) {
        const QRect area = on->availableGeometry();
        outer.setSize(outer.size().boundedTo(area.size()));
        outer.moveTo(std::clamp(outer.left(), area.left(), area.left() + area.width() - outer.width()),
                     std::clamp(outer.top(), area.top(), area.top() + area.height() - outer.height()));
    }
    m_quietStateChanges = true;
    showNormal();
    setGeometry(outer - Decoration());
    m_quietStateChanges = false;
    // The window manager may frame the window only after this: the window then follows up.
    FollowUp(outer);
}

bool CMainFrame::ProcessCommandLine(const QStringList& lines, bool startup)
{
    EndTextEditing();
    if (startup)
        NewStartupDocument();
    for (const QString& line : lines) {
        const QString lower = line.toLower();
        if (lower.startsWith(QLatin1String("-w"))) {
            if (lower.size() <= 2)
                continue;
            m_startedByBrowser = true;
            m_photoList.SetStartedByBrowser(true);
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
                m_document.OnNewDocument(NewPage::ForFilling);
            }
            if (!m_view->PlacePhotos(GetBackgroundPhotos(), startup, m_layoutPane->Layouts()) && startup)
                QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        } else if (lower.startsWith(QLatin1String("-qrt"))) {
            if (!OpenProject(GetQrtFileName()))
                return false;
        } else if (HasExtension(line, QStringLiteral("qrt"))) {
            if (!OpenProject(line))
                return false;
        } else if (IsSupportedImage(line)) {
            // A photo handed over replaces frame 0's and can be undone.
            auto step = startup ? nullptr : std::make_unique<CUndoPhotoCmd>(&m_document, m_view, 0);
            if (m_view->PlacePhotoInFrame(0, line)) {
                m_document.SetPathName(line);
                m_document.SetTitle(QFileInfo(line).completeBaseName());
                AddRecentFile(line);
                if (step)
                    KeepUndoStep(std::move(step));
            }
        }
    }
    // The Photo tab lists the photo folder, unless the browser sends the list.
    if (startup && !m_startedByBrowser)
        m_photoList.AddPhotoFolders({GetPhotoDir()});
    UpdateTitle();
    UpdateCommands();
    return true;
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    EndTextEditing();
    const bool opened = HasExtension(path, QStringLiteral("qrt")) ? OpenProject(path) : OpenPicture(path);
    UpdateTitle();
    UpdateCommands();
    return opened;
}

bool CMainFrame::OpenProject(const QString& path)
{
    const bool wasModified = m_document.IsModified();
    m_document.SetModifiedFlag(false);
    if (!m_document.OnOpenDocument(path)) {
        // The page stays as it was, with its name and its changes.
        m_document.SetModifiedFlag(wasModified);
        ShowMessage(tr("%1\nThis file is no retouch project, or it is damaged.").arg(path));
        UpdateTitle();
        return false;
    }
    TakeFileName(path);
    m_view->FitWindow();
    m_view->UpdateAllViews();
    return true;
}

bool CMainFrame::OpenPicture(const QString& path)
{
    const QString title = m_document.GetTitle();
    const QString formerPath = m_document.GetPathName();
    if (!m_document.OnNewDocument())
        return false;
    m_document.SetTitle(m_document.DefaultTitle());
    if (!m_view->PlacePhotoInFrame(std::clamp(m_view->HighlightedFrame(), 0, m_document.FrameCount() - 1), path)) {
        m_document.SetTitle(title);
        return false;
    }
    m_document.SetModifiedFlag(false);
    if (HasExtension(formerPath, QStringLiteral("qrt"))) {
        // The picture went into the open project.
        m_document.SetPathName(formerPath);
        m_document.SetTitle(title);
        m_document.SetModifiedFlag(true);
    } else if (!formerPath.isEmpty()) {
        m_document.SetPathName(path);
        m_document.SetTitle(QFileInfo(path).completeBaseName());
        AddRecentFile(path);
        m_document.m_savable = true;
    } else {
        m_document.SetTitle(m_document.DefaultTitle());
        m_document.m_savable = true;
    }
    return true;
}

QString CMainFrame::WorkedOn() const
{
    if (!m_document.GetPathName().isEmpty())
        return m_document.GetPathName();
    for (int i = 0; i < m_document.FrameCount(); ++i) {
        if (!m_document.Frame(i).photoPath.isEmpty())
            return m_document.Frame(i).photoPath;
    }
    if (!m_photoList.Files().isEmpty())
        return m_photoList.Files().constFirst();
    return m_photoList.Folders().value(0);
}

void CMainFrame::OnFileOpen()
{
    DropUndoStep();
    CDlgFile dialog(true, this);
    dialog.Start(GetLastDir(FileDialog::Open, WorkedOn()), CDlgFile::kProject, QString());
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty())
        return;
    const QString path = dialog.ChosenPath();
    SetLastDir(FileDialog::Open, QFileInfo(path).absolutePath() + u'/');
    if (SaveModified())
        OpenDocumentFile(path);
}

void CMainFrame::TakeFileName(const QString& path)
{
    m_document.SetPathName(path);
    m_document.SetTitle(QFileInfo(path).fileName());
    m_savedPath = path;
    AddRecentFile(path);
    UpdateTitle();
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
        connect(action, &QAction::triggered, this, [this, file] {
            if (SaveModified())
                OpenDocumentFile(file);
        });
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
    // Background photos or a project that come in would replace unsaved work: the user is asked first. A photo
    // alone only takes frame 0's place, which Undo gives back.
    const bool replacesPage = std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        const QString lower = argument.toLower();
        return lower.startsWith(QLatin1String("-b")) || lower.startsWith(QLatin1String("-qrt")) ||
               HasExtension(argument, QStringLiteral("qrt"));
    });
    if (!replacesPage || SaveModified()) {
        m_exportRequestBit = 0;
        ProcessCommandLine(arguments, false);
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void CMainFrame::OnCopyData(const platform::Message& message)
{
    ++m_fileLists;
    const FileListBlock block = ParseFileListBlock(message.text());
    if (block.mode == 1) {
        m_photoList.AddPhotoFolders(block.paths);
        return;
    }
    if (block.paths.isEmpty())
        return;
    // With a request for the selection, its answer comes first and the list of the whole folder second.
    if (m_exportRequestBit != 0 && m_fileLists % 2 == 0) {
        m_photoList.SetPhotoFiles(block.paths);
        return;
    }
    EndTextEditing();
    const bool startup = m_awaitingStartupList;
    m_awaitingStartupList = false;
    if (!startup && !SaveModified())
        return;
    // Pictures that the browser hands over leave the page unmodified.
    const bool keepUnmodified = true;
    bool placed = false;
    if (HasExtension(block.paths.front(), QStringLiteral("qrt")))
        placed = OpenProject(block.paths.front());
    else
        placed = m_view->PlacePhotos(FilterSupportedImages(block.paths), keepUnmodified, m_layoutPane->Layouts());
    // Only the answer to the start-up request ends the program when nothing could be shown.
    if (!placed && startup)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    UpdateTitle();
    UpdateCommands();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport()) {
        const auto iconDrag = [](const QMimeData* data) {
            return data && data->hasFormat(QString::fromLatin1(CWndIconLst::kDragFormat));
        };
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (iconDrag(drag->mimeData()) && qobject_cast<CWndIconLst*>(drag->source())) {
                drag->acceptProposedAction();
                return true;
            }
            // Files from a file manager are copied, never moved away from it.
            if (drag->mimeData() && drag->mimeData()->hasUrls() && (drag->possibleActions() & Qt::CopyAction)) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (iconDrag(drop->mimeData())) {
                DropIcon(drop->mimeData()->data(QString::fromLatin1(CWndIconLst::kDragFormat)),
                         qobject_cast<CWndIconLst*>(drop->source()), drop->position().toPoint());
                drop->acceptProposedAction();
            } else if (drop->mimeData() && drop->mimeData()->hasUrls()) {
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                // The file manager's drag ends first; messages and the opening of a project come after it.
                QMetaObject::invokeMethod(
                    this,
                    [this, files = drop->mimeData()->urls(), at = drop->position().toPoint()] { DropFiles(files, at); },
                    Qt::QueuedConnection);
            }
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Resize) {
        // The lists keep equal margins in their panes and show as many columns as fit.
        for (CWndIconLst* list : {&m_layoutPane->List(), &m_photoPane->List()}) {
            if (list->parentWidget() && list->parentWidget()->parentWidget() == watched)
                list->SetWidth(static_cast<QWidget*>(watched)->width() - 2 * list->x());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::DropIcon(const QByteArray& data, CWndIconLst* list, QPoint client)
{
    const QList<QByteArray> fields = data.split(' ');
    if (!list || fields.size() != 2)
        return;
    const int kind = fields[0].toInt();
    const int index = fields[1].toInt();
    if (kind == CWndIconLst::kDragTextShape || kind == CWndIconLst::kDragTextStyle) {
        DropTextIcon(kind, index, client);
        return;
    }
    if (kind == CWndIconLst::kDragPhoto && !list->FileAt(index).isEmpty()) {
        EndTextEditing();
        m_view->DropPhoto(client, list->FileAt(index));
        UpdateTitle();
        UpdateCommands();
    }
    if (kind == CWndIconLst::kDragShape)
        m_view->DropShape(client, index);
    m_view->setFocus();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        OnWindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState(), windowState());
}

void CMainFrame::OnWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    using Command = RestoreRules::Command;
    if (m_quietStateChanges)
        return;
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized)) {
        m_restoreRules.Take(Command::Minimize);
        return;
    }
    const bool restored = ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized)) ||
                          ((before & Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowMinimized)));
    if (!restored) {
        if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
            m_restoreRules.Take(Command::Maximize);
        return;
    }
    m_photoList.RefreshPhotoList();
    if (!m_restoreRules.Take(Command::Restore))
        return;
    // The window manager restores the window to the size that it had, maybe after this: the frame then follows up
    // until it stands at two thirds of the screen, centred.
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on)
        return;
    FollowUp(RestoreRules::TwoThirdsOf(on->geometry()));
}

void CMainFrame::FollowUp(const QRect& outer)
{
    m_placement = outer;
    m_placementTries = 0;
    QTimer::singleShot(kPlacementMilliseconds, this, [this] { m_placement = QRect(); });
    QMetaObject::invokeMethod(this, &CMainFrame::FollowPlacement, Qt::QueuedConnection);
}

QMargins CMainFrame::Decoration() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void CMainFrame::FollowPlacement()
{
    constexpr int kMostTries = 4;
    if (m_placement.isNull() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    if (frameGeometry() == m_placement || ++m_placementTries > kMostTries)
        return;
    setGeometry(m_placement - Decoration());
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    FollowPlacement();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FollowPlacement();
}

void CMainFrame::PostToBrowser(uint32_t id, int64_t lParam)
{
    platform::PostMessage(m_browser, {id, m_port.handle(), lParam});
}

bool CMainFrame::AskOkCancel(const QString& text)
{
    return ::ShowMessage(this, text, tr("Retouch"), {QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel}) ==
           QMessageBox::Ok;
}

DocumentHost::Choice CMainFrame::AskYesNoCancel(const QString& text)
{
    switch (::ShowMessage(this, text, tr("Retouch"),
                          {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel})) {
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
    // The suite's boxes are wide enough for their title, however short the text.
    ::ShowMessage(this, text, tr("Retouch"));
}

bool CMainFrame::ChooseLayout(LAYOUTDEF& layout, const QString& folder)
{
    CDlgLayoutSettings dialog(layout, folder.isEmpty() ? LayoutFolder() : folder, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = dialog.Layout();
    return true;
}

void CMainFrame::OnFileNew()
{
    EndTextEditing();
    DropUndoStep();
    if (!SaveModified())
        return;
    if (!m_document.OnNewDocument(NewPage::Fresh))
        return;
    m_savedPath.clear();
    m_document.m_projectFormat = false;
    m_document.m_savable = true;
    m_document.SetTitle(m_document.DefaultTitle());
    m_view->FitWindow();
    m_view->UpdateAllViews();
    UpdateTitle();
    UpdateCommands();
}

void CMainFrame::RecordStackingOrder(int frame, const CObjComm* object, const std::vector<const CObjComm*>& order)
{
    KeepUndoStep(std::make_unique<CUndoOrderCmd>(&m_document, m_view, frame, object, order));
}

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
    EndTextEditing();
    if (SaveModified())
        event->accept();
    else
        event->ignore();
}

} // namespace retouch
