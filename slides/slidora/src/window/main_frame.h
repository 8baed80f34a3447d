#pragma once

// The slide show's main window: the frame that the browser and a second start of the program talk to, around the
// view. The user-interface thread owns it.

#include "slidora_view.h"

#include <platform/message_port.h>

#include <QWidget>

namespace slidora {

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

    /// Marks this window as the running instance's.
    void markAsRunning();
    /// The caption: the document's title, then the program's name.
    void setDocumentTitle(const QString& title);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int64_t onMessage(const platform::Message& message);

    std::unique_ptr<platform::MessagePort> m_port;
    CSlidoraView* m_view = nullptr;
    bool m_closeAfterImport = false;
};

} // namespace slidora
