#pragma once

// A small stand-in for the main window: a pane with its own message port, a port for the main window that keeps what
// the view tells it, and the status bar and window table that the view asks for.

#include "host/view.h"

#include <controller/view_host.h>
#include <platform/message_port.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace trevant::test {

class StatusRecorder : public IViewHost
{
public:
    platform::PortHandle GetProcessWindow(int index) const override
    {
        return index >= 0 && index < 8 ? windows[index] : 0;
    }
    void EnableProcessWindow(int index, bool enable) override { enabled.emplace_back(index, enable); }
    void SetStatusProgress(int percent) override { progress.push_back(percent); }
    void SetStatusText(StatusPart part, const QString& text) override
    {
        (part == StatusPart::FileCount ? fileCount : selectCount) = text;
    }

    platform::PortHandle windows[8] = {};
    std::vector<std::pair<int, bool>> enabled;
    std::vector<int> progress;
    QString fileCount;
    QString selectCount;
};

/// The main window and one thumbnail view in it.
class ViewHost
{
public:
    explicit ViewHost(QSize size = {1000, 720}, int decodeThreads = 0);
    ~ViewHost();

    View& view() { return *m_view; }
    QWidget& pane() { return m_pane; }
    platform::PortHandle panePort() const { return m_panePort->handle(); }
    platform::PortHandle mainPort() const { return m_mainPort->handle(); }

    /// What reached the main window, in order.
    std::vector<platform::Message> received;
    StatusRecorder status;

    /// Sends a block to the pane as the main window's router does.
    void SendBlock(uint32_t code, const QString& text);
    /// Shows a folder as the folder pane asks for it, and waits until its pictures are decoded.
    [[nodiscard]] bool ShowFolder(const QString& folder);
    /// Waits until the view is idle: no folder change, no decoding, nothing busy, and what was decoded is drawn.
    [[nodiscard]] bool WaitIdle();
    /// Makes the pane the window that the keyboard types into, and waits until the window manager has made it so:
    /// keys pressed on the X server go to whichever window is active then.
    [[nodiscard]] bool TakeKeyboard();
    /// The messages of one number that reached the main window.
    std::vector<platform::Message> MessagesOf(uint32_t id) const;
    /// The texts of the blocks of one code that reached the main window.
    QStringList BlocksOf(uint32_t code) const;

    /// The pane's point of a frame's centre, found by hit-testing the scene; a null point when no frame is there.
    QPoint FramePoint(const CThumbnail& copy);
    /// A point of the pane where the scene has `hitTag`.
    QPoint PointWithHit(uint32_t hitTag);

private:
    CTrevant::Binding m_binding;
    QWidget m_pane;
    std::unique_ptr<platform::MessagePort> m_mainPort;
    std::unique_ptr<platform::MessagePort> m_panePort;
    std::unique_ptr<View> m_view;
};

/// Saves `count` pictures, each of its own colour, as "p000.jpg" and on, and gives their colours.
std::vector<QColor> MakeColouredPictures(const QString& folder, int count, QSize size = {160, 120});

/// The colour of picture `index` of `MakeColouredPictures`.
QColor PictureColour(int index);

} // namespace trevant::test
