#pragma once

// What the start-up hands to the window: the command line, the browser's window, and the file list that the browser
// sends, with the list mode that says which of its entries are imported. The user-interface thread owns it.

#include "command_line.h"
#include "file_list.h"

#include <functional>

namespace slidora {

struct Session
{
    explicit Session(CommandLine line) : commandLine(std::move(line)) {}

    CommandLine commandLine;
    platform::PortHandle caller = 0;       ///< the browser's main window
    platform::PortHandle mainWindow = 0;   ///< this program's main window
    platform::PortHandle notifyWindow = 0; ///< told when a picture file was turned; from "/h"
    std::vector<FileListEntry> files;      ///< in arrival order; never cleared during the run
    int listMode = 0;                      ///< a ListMode

    /// Ends the process at once with an exit code. Tests put a recorder in its place.
    std::function<void(int code)> endProcess;
};

/// The exit code of a start that the user cancelled. The system passes on its low byte, 3.
inline constexpr int kCancelledExitCode = 259;

} // namespace slidora
