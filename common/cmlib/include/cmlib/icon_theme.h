#pragma once

// The files of the desktop's icon themes, found without a desktop: the themes that the suite installs are read from
// the XDG data folders directly. Any thread may call.

#include <platform/export.h>

#include <QString>

/// The theme's file for the icon `name` (such as "image-x-generic"): the smallest bitmap at least `side` pixels large,
/// else a drawing, else the largest bitmap. Empty when no theme has the icon.
PICTAVO_API QString CMTLIconThemeFile(const QString& name, int side);
