#pragma once

#include <platform/message_port.h>

#include <QString>

/// What the thumbnail view needs of the main window beyond its message port: the window table and the status bar.
/// The view calls on the user-interface thread only.
class IViewHost
{
public:
    /// The parts of the status bar that the view writes to.
    enum class StatusPart {
        FileCount = 1, ///< shares its place with the progress bar
        SelectCount = 2,
    };

    virtual ~IViewHost() = default;

    /// The port at a `WindowIndex` of the window table; 0 if nobody is there.
    virtual platform::PortHandle GetProcessWindow(int index) const = 0;
    /// Lets the pane at a `WindowIndex` take input, or not.
    virtual void EnableProcessWindow(int index, bool enable) = 0;

    /// Shows a progress of 0 to 99 percent, or with -1 none.
    virtual void SetStatusProgress(int percent) = 0;
    virtual void SetStatusText(StatusPart part, const QString& text) = 0;
};
