#pragma once

#include <platform/message_port.h>

#include <cstdint>

class QMenu;

namespace ovidra {

/// What the main window asks of each of its four panes.
class BrowserPane
{
public:
    virtual ~BrowserPane() = default;

    /// Where the pane takes the messages that the main window routes to it.
    virtual platform::PortHandle port() const = 0;
    /// Carries out a menu command that the main window passed on; false when the pane has no such command.
    virtual bool HandleCommand(uint32_t id) = 0;
    /// Enables and checks the items of a menu of the menu bar at `position` while this pane is the active one.
    virtual void PrepareMenu(QMenu& menu, int position) = 0;
};

} // namespace ovidra
