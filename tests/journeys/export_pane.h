#pragma once

// Where the browser's export pane lies on the screen.

#include <support/pictures.h>

#include <QColor>
#include <QImage>
#include <QRect>

namespace journeys {

/// The left edge of the export pane: the column, from the window's right edge inwards, where the pane's light
/// border runs down the whole height of its first button.
inline int ExportPaneLeft(const QImage& screen, const QRect& client, int top)
{
    for (int x = client.right() - 2; x > client.left() + client.width() / 2; --x) {
        bool line = true;
        for (int y = top; y < top + 60 && line; ++y)
            line = support::IsNear(screen.pixelColor(x, y), Qt::cyan, 40);
        if (line)
            return x;
    }
    return -1;
}

} // namespace journeys
