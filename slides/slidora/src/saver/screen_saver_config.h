#pragma once

// The desktop's screen saver as the xscreensaver daemon keeps it in "~/.xscreensaver": its time-out, and the one
// program that it runs. No widgets; any thread may call.

#include <platform/result.h>

#include <QString>

namespace slidora {

/// The file that holds the daemon's settings.
QString ScreenSaverSettingsPath();

/// The time-out in minutes; 10, the daemon's own default, when the file names none.
int ScreenSaverMinutes();

/// The settings file `text` with `program` as the one program that runs after `minutes`: the program comes first in
/// the list of programs and is selected; every other line stays as it was.
QString WithScreenSaver(const QString& text, const QString& program, int minutes);

/// Makes `program` the screen saver through the replacing file.
HRESULT InstallScreenSaver(const QString& program, int minutes);

/// Whether the daemon is installed, so that the desktop runs outside screen savers.
bool HasScreenSaverDaemon();

} // namespace slidora
