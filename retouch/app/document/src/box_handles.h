#pragma once

// The eight sizing handles that boxes and texts share.

#include <platform/rect.h>

#include <QPoint>

namespace retouch {

QPoint BoxHandlePos(const Rect& box, int handle);
Qt::CursorShape BoxHandleCursor(int handle);
bool DragsLeft(int handle);
bool DragsTop(int handle);
bool DragsRight(int handle);
bool DragsBottom(int handle);

} // namespace retouch
