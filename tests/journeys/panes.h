#pragma once

// Where the browser's panes lie on the screen.

#include <support/pictures.h>

#include <QColor>
#include <QImage>
#include <QRect>

namespace journeys {

/// The top of the panes: the first line of the folder pane's light border down the window's left edge.
inline int PanesTop(const QImage& screen, const QRect& client)
{
    int top = client.top();
    while (top < client.bottom() && !support::IsNear(screen.pixelColor(client.left() + 1, top), Qt::cyan))
        ++top;
    return top;
}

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
