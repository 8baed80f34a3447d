#include "view_pane.h"

#include "process_manager.h"
#include "progress_status_bar.h"

#include <cmlib/profile.h>
#if PICTAVO_HAS_TREVANT
#include <tonevanelink/tonevane_tool.h>
#endif

#include <QMenu>

namespace ovidra {

ViewPane::ViewPane(ProcessManager& processes, FrameHost& frame, ProgressStatusBar& statusBar, QWidget* parent)
    : QWidget(parent), m_processes(processes), m_frame(frame), m_statusBar(statusBar),
      m_port(std::make_unique<platform::MessagePort>(
          [this](const platform::Message& message) { return OnMessage(message); }))
{
    setFocusPolicy(Qt::StrongFocus);
#if PICTAVO_HAS_TREVANT
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The view's focus windows adjust pictures through the tool, which lies above the view: it is handed in.
    trevant::SetAdjustmentToolLoader(&tonevanelink::LoadTonevane);
#else
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
#endif
}

ViewPane::~ViewPane()
{
    Unbind();
}

void ViewPane::Unbind()
{
#if PICTAVO_HAS_TREVANT
    if (m_ready)
        m_view.OnDestroy();
#endif
    m_ready = false;
}

void ViewPane::InitialUpdate(platform::PortHandle mainWindow)
{
#if PICTAVO_HAS_TREVANT
    m_view.SetManager(mainWindow);
    m_view.SetHost(this);
    m_view.SetWindow(this, m_port->handle());
    m_ready = false;
    m_view.Initialize();
    m_ready = true;
    update();
#else
    Q_UNUSED(mainWindow);
    m_ready = true;
    CMWriteProfileInt(QStringLiteral("ExeState"), QStringLiteral("OvCubeview_Created"), 1);
#endif
}

int64_t ViewPane::OnMessage(const platform::Message& message)
{
#if PICTAVO_HAS_TREVANT
    int64_t result = 0;
    if (m_ready && m_view.OnTransfer(message, &result))
        return result;
#else
    Q_UNUSED(message);
#endif
    return 0;
}

bool ViewPane::HandleCommand(uint32_t id)
{
#if PICTAVO_HAS_TREVANT
    return m_ready && m_view.OnCommand(id);
#else
    Q_UNUSED(id);
    return false;
#endif
}

void ViewPane::PrepareMenu(QMenu& menu, int)
{
#if PICTAVO_HAS_TREVANT
    if (m_ready)
        m_view.OnInitMenuPopup(menu);
#else
    Q_UNUSED(menu);
#endif
}

#if PICTAVO_HAS_TREVANT
platform::PortHandle ViewPane::GetProcessWindow(int index) const
{
    return m_processes.window(index);
}

void ViewPane::EnableProcessWindow(int index, bool enable)
{
    if (QWidget* pane = m_frame.paneWidget(index))
        pane->setEnabled(enable);
}

void ViewPane::SetStatusProgress(int percent)
{
    m_statusBar.progressPane().SetProgress(percent);
}

void ViewPane::SetStatusText(StatusPart part, const QString& text)
{
    (part == StatusPart::FileCount ? m_statusBar.fileCount() : m_statusBar.selectCount()).setText(text);
}
#endif

} // namespace ovidra
