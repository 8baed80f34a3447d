#include "main_frame.h"

#include "files/resource_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace slidora {
namespace {

constexpr QSize kFrameSize(715, 206);

} // namespace

uint32_t CMainFrame::ActivateMessage()
{
    static const uint32_t message = platform::RegisterMessage(QStringLiteral("Slidora Activate"));
    return message;
}

CMainFrame::CMainFrame(Session& session)
{
    m_port = std::make_unique<platform::MessagePort>(
        [this](const platform::Message& message) { return onMessage(message); });
    session.mainWindow = m_port->handle();
    platform::SetMainWindowPort(m_port->handle());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    resize(kFrameSize);
    m_view = new CSlidoraView(session, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setDocumentTitle(Text(11999));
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
