#pragma once

#include "browser_pane.h"

#include <QWidget>

#include <memory>

#if PICTAVO_HAS_TREVANT
#include <controller/trevant.h>
#include <controller/view_host.h>
#endif

namespace ovidra {

class ProgressStatusBar;
class ProcessManager;
class FrameHost;

/// The centre pane: it owns the 3D thumbnail view's controller and hands it every message of the pane's port. It
/// also gives the controller the main window's table and status bar. User-interface thread only.
class ViewPane : public QWidget,
                 public BrowserPane
#if PICTAVO_HAS_TREVANT
    ,
                 public IViewHost
#endif
{
    Q_OBJECT

public:
    ViewPane(ProcessManager& processes, FrameHost& frame, ProgressStatusBar& statusBar, QWidget* parent = nullptr);
    ~ViewPane() override;

    /// Binds the controller to the pane and the main window's port; from then on the controller sees every message.
    void InitialUpdate(platform::PortHandle mainWindow);
    bool isReady() const { return m_ready; }
    /// Stops the controller and unbinds it, while the main window's status bar still exists.
    void Unbind();

    platform::PortHandle port() const override { return m_port->handle(); }
    bool HandleCommand(uint32_t id) override;
    void PrepareMenu(QMenu& menu, int position) override;

#if PICTAVO_HAS_TREVANT
    platform::PortHandle GetProcessWindow(int index) const override;
    void EnableProcessWindow(int index, bool enable) override;
    void SetStatusProgress(int percent) override;
    void SetStatusText(StatusPart part, const QString& text) override;
#endif

private:
    int64_t OnMessage(const platform::Message& message);

    ProcessManager& m_processes;
    FrameHost& m_frame;
    ProgressStatusBar& m_statusBar;
#if PICTAVO_HAS_TREVANT
    CTrevant m_view;
#endif
    std::unique_ptr<platform::MessagePort> m_port;
    bool m_ready = false;
};

} // namespace ovidra
