#pragma once

#include <controller/view_commands.h>
#include <controller/view_host.h>
#include <interfaces/cg_browser.h>
#include <platform/export.h>
#include <platform/message_port.h>
#include <platform/rect.h>

#include <QPixmap>
#include <QPoint>

#include <memory>

class QMenu;
class QWidget;

namespace trevant {
class View;
}

/// The controller of the 3D thumbnail view. A host makes an empty widget and a message port for it, binds both, and
/// hands on what the port receives:
///
///     m_view.SetManager(mainWindowPort);
///     m_view.SetHost(&host);
///     m_view.SetWindow(this, m_port.handle());
///     m_view.Initialize();
///     ...
///     int64_t result = 0;                       // in the port's handler
///     m_view.OnTransfer(message, &result);
///
/// From then on the controller paints the widget, lays out its own children in it and takes its mouse, key, focus and
/// size events through an event filter. Widget, port and host must live until `OnDestroy` or the destructor has run.
/// Only the user-interface thread may call. The newest controller is the one that `GetCGBrowser` gives.
class PICTAVO_API CTrevant : public ICGBrowser
{
public:
    CTrevant();
    ~CTrevant() override;
    Q_DISABLE_COPY_MOVE(CTrevant)

    // To be set before `Initialize`

    /// The main window's port, which gets the view's registration, its requests and its blocks.
    void SetManager(platform::PortHandle manager) { m_binding.manager = manager; }
    /// The main window's table and status bar. Without a host the view works, but tells the other panes nothing.
    void SetHost(IViewHost* host) { m_binding.host = host; }
    /// Binds the pane and the port whose messages reach `OnTransfer`. A null pane changes nothing.
    void SetWindow(QWidget* pane, platform::PortHandle port);
    /// Leaves a band of this width at the left and this height at the top of the pane free.
    void SetOffset(QPoint offset) { m_binding.offset = offset; }
    /// What shows in the free bands.
    void SetBkImage(const QPixmap& image) { m_binding.background = image; }
    /// Where `Initialize` puts the pane; an empty rectangle leaves it where it is.
    void SetWindowPosition(const Rect& position) { m_binding.position = position; }

    /// Creates the scene and the child controls, posts `OVM_REGISTER_WINDOW` to the manager and stores
    /// "ExeState"/"OvCubeview_Created". False without a bound pane.
    bool Initialize();
    /// Stops all work, removes the child controls and unbinds the pane.
    void OnDestroy();

    /// Takes one message of the pane's port. True if it was the view's; `result` is written only then.
    bool OnTransfer(const platform::Message& message, int64_t* result);
    /// Carries out a `ViewCommand`; false for any other id. While one of the view's dialogs, its menu or a drag is
    /// open, the command waits until that has ended.
    bool OnCommand(uint32_t id);
    /// Enables, checks and labels those actions of `menu` and its sub-menus whose `data()` is a `ViewCommand`.
    void OnInitMenuPopup(QMenu& menu);
    /// Whether a `ViewCommand` makes sense now, as `OnInitMenuPopup` decides it.
    bool IsCommandEnabled(uint32_t id) const;

    /// The bound port; 0 while unbound.
    platform::PortHandle GetSafeHwnd() const { return m_binding.port; }
    /// Gives the pane the keyboard focus.
    void SetFocus();
    /// Whether the view can draw.
    bool IsCG() const;
    /// Whether one of the view's dialogs or message boxes is open.
    bool IsModal() const;
    /// Whether the view is busy, as "Cubeview"/"Busy" tells other processes.
    bool IsCGLock() const;
    /// Whether files are being dragged out of the view.
    bool IsDragging() const;

    HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t scope) override;
    HRESULT QuerySelectCount(QUERYSELECT_TYPE type, uint32_t* count) override;
    HRESULT GetFocusCount(uint32_t* count) override;

    /// All that the host has set.
    struct Binding
    {
        QWidget* pane = nullptr;
        platform::PortHandle port = 0;
        platform::PortHandle manager = 0;
        IViewHost* host = nullptr;
        QPoint offset;
        QPixmap background;
        Rect position;
    };

private:
    Binding m_binding;
    std::unique_ptr<trevant::View> m_view;
};
