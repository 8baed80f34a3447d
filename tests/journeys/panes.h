#pragma once

// Where the browser's panes lie on the screen.

#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QColor>
#include <QImage>
#include <QPoint>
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

/// Waits until the folder pane has come up with the sample tree, whose only folder lies in the first row below the
/// section title, and gives a point of that row; a null point if it never comes. The window is there before it has
/// painted, and the tree is filled after that.
inline QPoint SampleFolderRow(const QRect& client)
{
    QPoint row;
    (void)support::WaitFor([&] {
        const QImage screen = support::desktop::GrabScreen();
        const int top = PanesTop(screen, client);
        // The folder's name is dark on the tree's light ground.
        for (int y = top + 26; y < top + 40 && y < client.bottom(); ++y)
            for (int x = client.left() + 40; x < client.left() + 72; ++x)
                if (screen.pixelColor(x, y).lightness() < 128) {
                    row = {client.left() + 34, top + 33};
                    return true;
                }
        return false;
    });
    return row;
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
