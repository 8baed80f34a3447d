#pragma once

// Makes a picture file the desktop's background, in the way of the desktop that runs: the background settings of a
// GNOME-family desktop (GNOME, Unity, Budgie), or feh on an X display where no desktop is named. The tools run with
// an argument list, without a shell, and are waited for with a time limit. For the user-interface thread.

#include <QString>

namespace wallrova {

enum class Desktop { GnomeFamily, BareX11, Unserved };

/// The desktop that the session names in XDG_CURRENT_DESKTOP, on the display that the program shows on.
Desktop CurrentDesktop();

/// Points the desktop's background at `path`. False when the desktop is not served, a tool is missing or a command
/// fails; then the background is as it was.
bool SetDesktopBackground(const QString& path);

} // namespace wallrova
