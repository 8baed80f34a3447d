#pragma once

// How the main window comes back from maximised: until the user maximises it before the first restore, a restore
// that does not follow a minimise puts it at two thirds of the screen, centred; a restore from minimised returns to
// the state before. For the user-interface thread.

#include <QRect>

namespace retouch {

class RestoreRules
{
public:
    /// A system command as the window manager carried it out.
    enum class Command { Minimize, Maximize, Restore };

    /// Takes the command; true when a restore is to move the window to `TwoThirdsOf` the screen.
    bool Take(Command command);

    /// Two thirds of the screen's width and height, centred on it.
    static QRect TwoThirdsOf(const QRect& screen);

private:
    bool m_restorePlacementPending = true;
    bool m_startMaximizedPending = true;
    bool m_minimized = false;
};

} // namespace retouch
