#pragma once

// The drawing of the SVG icons of the page model. It lives apart from the page model, which loads it from beside
// itself on the first such icon, so that a process that shows only pictures does not load Qt SVG.

#include <platform/export.h>

#include <QPainter>
#include <QRectF>
#include <QString>

/// Draws the SVG file `file` into `area`, keeping its shape; false when it is no drawing.
PICTAVO_ENTRY bool CVDrawSvg(QPainter& painter, const QString& file, const QRectF& area);
