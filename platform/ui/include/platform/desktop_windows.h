#pragma once

// The top-level windows of other processes, as the window manager lists them on X11, and the pointer as the X
// server sees it. Where there is no X11 display (a test without a screen, a pure Wayland session) nothing is found
// and nothing happens.
// User-interface thread only.

#include <platform/export.h>

#include <QList>
#include <QRect>

#include <cstdint>
#include <optional>

namespace platform {

/// An X11 window id; 0 for none.
using DesktopWindow = uint32_t;

/// The managed top-level windows of the process `processId`, in the window manager's order.
PICTAVO_API QList<DesktopWindow> WindowsOfProcess(int64_t processId);

/// Where the window is on the screen, with the window manager's frame around it; nothing when it is not known.
PICTAVO_API std::optional<QRect> FrameOfWindow(DesktopWindow window);

/// Whether one of these processes shows a modal window.
PICTAVO_API bool HasModalWindow(const QList<int64_t>& processIds);

/// Asks the window manager to keep the window above the others.
PICTAVO_API void KeepAbove(DesktopWindow window);

/// Whether the primary mouse button is held down now, also while another program runs a drag. Without X11, as far
/// as this program's own events tell.
PICTAVO_API bool PrimaryButtonHeld();

/// Whether the context-menu key is held down now. False without X11.
PICTAVO_API bool MenuKeyHeld();

} // namespace platform
