#include "main_frame.h"

#include "dialogs/list_choice_dialog.h"
#include "dialogs/show_settings_dialog.h"
#include "dialogs/small_dialogs.h"
#include "effect/effect_show.h"
#include "files/resource_files.h"
#include "panels.h"

#include <cmlib/window_messages.h>
#include <cmlibex/support.h>

#include <platform/dialog_folder.h>

#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace slidora {
namespace {

constexpr QSize kFrameSize(715, 206);
/// How close to the left or right edge a press sizes the window.
constexpr int kBorder = 3;

} // namespace

uint32_t CMainFrame::ActivateMessage()
{
    static const uint32_t message = platform::RegisterMessage(QStringLiteral("Slidora Activate"));
    return message;
}

CMainFrame::CMainFrame(Session& session) : m_session(session)
{
    m_port = std::make_unique<platform::MessagePort>(
        [this](const platform::Message& message) { return onMessage(message); });
    session.mainWindow = m_port->handle();
    platform::SetMainWindowPort(m_port->handle());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMinimumSize(kFrameSize);
    setMaximumHeight(kFrameSize.height());
    resize(kFrameSize);
    setMouseTracking(true);
    m_ptv = session.commandLine.has(u"/ptv");
    session.notifyWindow = session.commandLine.numberAfter(u"/h").value_or(0);
    m_view = new CSlidoraView(session, this);
    m_menuPanel = new MenuPanel([this](QMenu& menu) { prepareMenu(menu); }, [this](int id) { command(id); }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorder, 0, kBorder, 0);
    layout->setSpacing(0);
    layout->addWidget(new CaptionPanel(this));
    layout->addWidget(m_menuPanel);
    layout->addWidget(m_view, 1);
    connect(m_view, &CSlidoraView::commandRequested, this, &CMainFrame::command);
    connect(m_view, &CSlidoraView::documentRead, this, &CMainFrame::setDocumentTitle);
    connect(m_view, &CSlidoraView::playingChanged, this,
            [this](bool playing) { m_menuPanel->setPanelEnabled(!playing); });
    setDocumentTitle(Text(kUntitled));
    setWindowIcon(ResourceFiles::Icon(kProgramIcon));
    connect(m_view, &CSlidoraView::importEnded, this, [this] {
        if (m_closeAfterImport)
            close();
    });
}

CMainFrame::~CMainFrame()
{
    m_port->removeProperty(QLatin1String(kInstanceProperty));
}

void CMainFrame::markAsRunning()
{
    m_port->setProperty(QLatin1String(kInstanceProperty), 1);
}

void CMainFrame::setDocumentTitle(const QString& title)
{
    setWindowTitle(title + QStringLiteral(" - Slidora"));
}

int64_t CMainFrame::onMessage(const platform::Message& message)
{
    if (message.id == platform::WM_CLOSE) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return 0;
    }
    if (message.id == ActivateMessage()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        if (QWidget* popup = QApplication::activeModalWidget()) {
            popup->raise();
            popup->activateWindow();
        }
        return 0;
    }
    return 0;
}

void CMainFrame::command(int id)
{
    switch (id) {
    case 57601:
        openPicture();
        break;
    case 13007:
        m_view->choose();
        break;
    case 13000:
        // The effect kind writes its show as a video; the plain kind writes to a card or a program.
        if (m_view->kind() == kKindEffect) {
            m_view->effectShow().save();
        } else {
            m_view->write();
            update();
        }
        break;
    case 13001:
        m_view->readCardShow();
        update();
        break;
    case 57665:
        close();
        break;
    case 13002:
        m_view->editSettings();
        break;
    case 13004:
    case 13005:
    case 13006:
        m_view->rotate(90 * (id - 13003));
        break;
    case 57635:
        m_view->cut();
        break;
    case 57637:
        m_view->paste();
        break;
    case 12007:
        m_view->remove();
        break;
    case 57643:
        m_view->undo();
        break;
    case 13011:
        m_view->setKind(kKindPlain);
        break;
    case 13012:
        m_view->setKind(kKindEffect);
        break;
    case 57664:
        AboutDialog(this).exec();
        break;
    case 16007:
        m_view->effectShow().editSettings();
        break;
    case 16008:
        m_view->effectShow().preview();
        break;
    case 13013:
        if (m_view->kind() == kKindEffect)
            m_view->effectShow().editRegion();
        break;
    default:
        break;
    }
}

void CMainFrame::prepareMenu(QMenu& menu) const
{
    const SlideList& slides = m_view->slides();
    auto item = [&menu](int id) { return menu.findChild<QAction*>(QString::number(id)); };
    // The memory card's commands come only with the browser's switch.
    for (const int id : {13007, 13000, 13001})
        if (QAction* action = item(id); action && !m_ptv)
            menu.removeAction(action);
    if (QAction* read = item(13001); read && ReadModeDeletesAutoPlay(0) && ReadModeDeletesAutoPlay(1))
        menu.removeAction(read);
    if (QAction* write = item(13000); write && m_view->kind() == kKindEffect) {
        const CSlidoraView::EffectState& effect = m_view->effectState();
        write->setEnabled(effect.scenarioMade && effect.settingsMade && !effect.scenarioOutOfDate);
    }
    if (QAction* undo = item(57643))
        undo->setEnabled(slides.lastOperation() != LastOperation::None);
    for (const int id : {57635, 12007})
        if (QAction* action = item(id))
            action->setEnabled(slides.isSlideSelected());
    if (QAction* paste = item(57637))
        paste->setEnabled(slides.isBufferFull() && slides.selected() >= 0);
    if (auto* rotate = menu.findChild<QMenu*>(QStringLiteral("6"))) {
        const QString path = slides.selectedPath();
        rotate->setEnabled(slides.isSlideSelected() && (path.endsWith(QLatin1String("bmp"), Qt::CaseInsensitive) ||
                                                        path.endsWith(QLatin1String("jpg"), Qt::CaseInsensitive)));
    }
    if (QAction* settings = item(13002))
        settings->setEnabled(m_view->kind() == 0);
    if (QAction* region = item(13013))
        region->setEnabled(m_view->kind() == kKindEffect && slides.isSlideSelected());
    for (const int id : {13011, 13012})
        if (QAction* kind = item(id)) {
            kind->setCheckable(true);
            kind->setChecked(m_view->kind() == (id == 13011 ? kKindPlain : kKindEffect));
        }
}

void CMainFrame::openPicture()
{
    const QString filter = Text(kPictureFilter) + QStringLiteral(";;") + Text(kAllFilesFilter);
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), platform::DialogStartFolder(m_view->slides().workedOnPath()),
                                     filter, nullptr, QFileDialog::DontUseNativeDialog);
    // Cancel adds nothing, whatever the dialog held.
    if (path.isEmpty())
        return;
    if (path.size() >= kPathLimit) {
        Warn(this, Text(kPathTooLong));
        return;
    }
    bool isMovie = false;
    if (IsSupportExport(path, nullptr, &isMovie))
        m_view->importDropped({path}, std::nullopt);
    else
        Warn(this, Text(isMovie ? kMoviesLeftOut : kChooseShowablePictures));
}

void CMainFrame::mousePressEvent(QMouseEvent* event)
{
    // The left and right borders size the window; its height stays.
    const int x = int(event->position().x());
    if (event->button() == Qt::LeftButton && windowHandle()) {
        if (x < kBorder)
            windowHandle()->startSystemResize(Qt::LeftEdge);
        else if (x >= width() - kBorder)
            windowHandle()->startSystemResize(Qt::RightEdge);
    }
}

void CMainFrame::mouseMoveEvent(QMouseEvent* event)
{
    const int x = int(event->position().x());
    setCursor(x < kBorder || x >= width() - kBorder ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // An import ends after the file at hand; the window closes then.
    if (m_view->isImporting()) {
        m_closeAfterImport = true;
        m_view->cancelImport();
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace slidora
