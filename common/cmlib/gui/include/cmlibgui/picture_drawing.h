#pragma once

// The drawing that the common library needs of Qt Gui itself. It lives apart from the common library, which loads it
// from beside itself on the first such drawing, so that a process that draws nothing does not load Qt Gui.

#include <cmlib/dib.h>
#include <platform/export.h>

#include <QPainter>

/// Draws the part `source` of `picture` into `target`.
PICTAVO_ENTRY void CMGDrawPicture(QPainter& painter, const CCMDIB& picture, const Rect& source, const Rect& target);
