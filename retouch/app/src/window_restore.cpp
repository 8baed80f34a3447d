#include "window_restore.h"

namespace retouch {

bool RestoreRules::Take(Command command)
{
    switch (command) {
    case Command::Minimize:
        m_minimized = true;
        return false;
    case Command::Maximize:
        if (m_startMaximizedPending)
            m_restorePlacementPending = m_startMaximizedPending = false;
        return false;
    case Command::Restore:
        if (!m_minimized && m_restorePlacementPending) {
            m_startMaximizedPending = false;
            return true;
        }
        m_minimized = false;
        return false;
    }
    return false;
}

QRect RestoreRules::TwoThirdsOf(const QRect& screen)
{
    const int width = screen.width() * 2 / 3;
    const int height = screen.height() * 2 / 3;
    return {screen.left() + (screen.width() - width) / 2, screen.top() + (screen.height() - height) / 2, width, height};
}

} // namespace retouch
