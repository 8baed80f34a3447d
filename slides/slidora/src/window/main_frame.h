#pragma once

// The slide show's main window: 715 × 206 pixels whose width alone the user may change, with the caption and menu
// panels above the view. The browser and a second start of the program talk to it; it carries out the menu's
// commands. The user-interface thread owns it.

#include "slidora_view.h"

#include <platform/message_port.h>

#include <QWidget>

class QMenu;

namespace slidora {

class MenuPanel;

class CMainFrame : public QWidget
{
public:
    /// The property that marks the first instance's main window.
    static constexpr char kInstanceProperty[] = "Slidora";
    /// Asks the first instance to come forward.
    static uint32_t ActivateMessage();

    explicit CMainFrame(Session& session);
    ~CMainFrame() override;

    CSlidoraView& view() { return *m_view; }
    platform::PortHandle port() const { return m_port->handle(); }
    MenuPanel& menuPanel() { return *m_menuPanel; }

    /// Marks this window as the running instance's.
    void markAsRunning();
    /// The caption: the document's title, then the program's name.
    void setDocumentTitle(const QString& title);

    /// Carries out a menu command.
    void command(int id);
    /// Sets which items of a menu are there and usable now.
    void prepareMenu(QMenu& menu) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int64_t onMessage(const platform::Message& message);
    void openPicture();

    Session& m_session;
    std::unique_ptr<platform::MessagePort> m_port;
    CSlidoraView* m_view = nullptr;
    MenuPanel* m_menuPanel = nullptr;
    bool m_closeAfterImport = false;
    bool m_ptv = false;
};

} // namespace slidora
