#include "hybrid/strip_layout.h"

namespace cubelume {

QRect StripGroupRect(int slot, QSize backBuffer)
{
    const int w = backBuffer.width();
    const int h = backBuffer.height();
    const int quarter = w / 4;
    const int x = quarter / 4 + slot * (quarter + quarter / 4);
    return {x, h - h / 3, quarter, h / 3};
}

QRect StripNameRect(int slot, QSize backBuffer)
{
    const QRect group = StripGroupRect(slot, backBuffer);
    return {group.x(), backBuffer.height() / 2, group.width(), backBuffer.height() / 3 / 8};
}

std::pair<QRect, QRect> StripArrowRects(QSize backBuffer)
{
    const int w = backBuffer.width() / 10;
    const int h = backBuffer.height() / 10;
    const int y = backBuffer.height() / 2 / 3 + backBuffer.height() / 2;
    return {QRect(0, y, w, h), QRect(backBuffer.width() - w, y, w, h)};
}

std::vector<QRect> StripPageRects(const QRect& group, int count, QSize backBuffer)
{
    std::vector<QRect> pages;
    if (count <= 0)
        return pages;
    int dx = group.width() / 20;
    int dy = -(group.height() / 20);
    const int half = backBuffer.height() / 2;
    if (count * dy + group.height() < half) {
        dx = (half - group.height()) / count;
        dy = -dx;
    }
    for (int k = 0; k < count; ++k)
        pages.emplace_back(group.x() + k * dx, group.y() + k * dy, group.width(), group.height());
    return pages;
}

std::vector<QRect> StripCellRects(const QRect& page, int columns, int rows)
{
    std::vector<QRect> cells;
    if (columns < 1 || rows < 1)
        return cells;
    const int w = page.width();
    const int h = page.height();
    const int cw = w / (columns + 1);
    const int ch = h / (rows + 1);
    const int sx = cw + cw / (columns + 1);
    const int sy = ch + ch / (rows + 1);
    const int x0 = page.x() + w / 2 - columns * sx / 2;
    const int y0 = page.y() + h / 2 - rows * sy / 2;
    for (int j = 0; j < columns * rows; ++j)
        cells.emplace_back(x0 + (j % columns) * sx, y0 + (j / columns) * sy, cw, ch);
    return cells;
}

} // namespace cubelume
