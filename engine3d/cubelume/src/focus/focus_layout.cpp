#include "focus/focus_layout.h"

#include <algorithm>
#include <cstdlib>

namespace cubelume {

namespace {

// Inside a focus window: the picture's room leaves a title above, the name below and the buttons at the right.
constexpr int kPictureLeft = 8;
constexpr int kPictureTop = 21;
constexpr int kPictureLessWidth = 33;
constexpr int kPictureLessHeight = 63;
constexpr int kButtonColumn = 22;
constexpr int kButtonTop = 10;
constexpr int kButtonStep = 20;

} // namespace

std::vector<QRect> FocusWindowRects(int count, QSize area)
{
    const int w = area.width();
    const int h = area.height();
    switch (count) {
    case 1:
        return {QRect(0, 0, w, h)};
    case 2:
        return {QRect(0, 0, w / 2, h), QRect(w / 2, 0, w / 2, h)};
    case 4:
        return {QRect(0, 0, w / 2, h / 2), QRect(w / 2, 0, w / 2, h / 2), QRect(0, h / 2, w / 2, h / 2),
                QRect(w / 2, h / 2, w / 2, h / 2)};
    case 6: {
        std::vector<QRect> rects;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                rects.emplace_back(column * w / 3, row * (h / 2), w / 3, h / 2);
        return rects;
    }
    default:
        return {};
    }
}

QRect FocusPictureRect(const QRect& window, QSize image)
{
    const int64_t areaW = window.width() - kPictureLessWidth;
    const int64_t areaH = window.height() - kPictureLessHeight;
    const int64_t imageW = std::max(1, image.width());
    const int64_t imageH = std::max(1, image.height());
    int64_t w = areaH * imageW / imageH;
    int64_t h = areaH;
    if (w > areaW) {
        w = areaW;
        h = areaW * imageH / imageW;
    }
    if (h > areaH) {
        h = areaH;
        w = areaH * imageW / imageH;
    }
    w = std::max<int64_t>(w, 1);
    h = std::max<int64_t>(h, 1);
    const int x = window.x() + kPictureLeft + static_cast<int>((areaW - w) / 2);
    const int y = window.y() + kPictureTop + static_cast<int>((areaH - h) / 2);
    return {x, y, static_cast<int>(w), static_cast<int>(h)};
}

int FocusButtonColumnLeft(const QRect& window)
{
    return window.x() + window.width() - kButtonColumn;
}

FocusButtonPlaces FocusButtonPositions(const QRect& window, bool effectShown)
{
    const int x = FocusButtonColumnLeft(window);
    const int y0 = window.y() + kButtonTop;
    const auto at = [&](int slot) { return QPoint(x, y0 + slot * kButtonStep); };
    if (effectShown)
        return {at(0), at(1), at(2), at(3), at(4), at(5)};
    return {at(0), at(1), at(2), at(3), at(2), at(3)};
}

QRect NaviGeometry::cell(int index, QSize backBuffer) const
{
    const int column = index % columns;
    const int row = index / columns;
    return {strip.x() + marginX + kCell * column, backBuffer.height() - rows * kCell - marginY + kCell * row, kCell,
            kCell};
}

NaviGeometry NaviLayout(QSize backBuffer, int count)
{
    NaviGeometry geometry;
    const int w = backBuffer.width();
    const int h = backBuffer.height();
    geometry.marginX = static_cast<int>(w * 0.01);
    geometry.marginY = static_cast<int>(h * 0.01);
    geometry.columns = std::max(1, (w + 24 - 2 * geometry.marginX - 5) / NaviGeometry::kCell - 1);
    geometry.rows = count >= 2 ? (count - 1) / geometry.columns + 1 : 1;
    const int height = geometry.rows * NaviGeometry::kCell + 2 * geometry.marginY;
    geometry.strip = QRect(0, h - height, w, height);
    return geometry;
}

QSize NaviPictureSize(QSize image)
{
    const int64_t cell = NaviGeometry::kCell;
    const int64_t w = std::max(1, image.width());
    const int64_t h = std::max(1, image.height());
    const int64_t longer = std::max(w, h);
    const int64_t fittedW = w == longer ? cell : w * cell / longer;
    const int64_t fittedH = h == longer ? cell : h * cell / longer;
    return {static_cast<int>(std::max<int64_t>(fittedW - 6, 1)), static_cast<int>(std::max<int64_t>(fittedH - 6, 1))};
}

QRect NaviPictureRect(const QRect& cell, QSize image)
{
    const QSize size = NaviPictureSize(image);
    return {cell.x() + std::abs(NaviGeometry::kCell - size.width()) / 2,
            cell.y() + std::abs(NaviGeometry::kCell - size.height()) / 2, size.width(), size.height()};
}

NaviButtonPlaces NaviButtonPositions(const QRect& strip, QSize zoom, QSize thumbnail)
{
    const int right = strip.x() + strip.width();
    const int bottom = strip.y() + strip.height();
    NaviButtonPlaces places;
    if (strip.height() > zoom.height() + thumbnail.height() + 4) {
        places.zoom = {right - 21, bottom - 54};
        places.thumbnail = {right - 21, bottom - 23};
    } else {
        const int y = bottom - (strip.height() - thumbnail.height()) / 2 - 23;
        places.zoom = {right - 21, y};
        places.thumbnail = {right - 21 - zoom.width() - 3, y};
    }
    places.separator = QRect(places.thumbnail.x() - 8, strip.y(), 4, strip.height());
    return places;
}

QRect PanelDefaultRect(QSize backBuffer, int naviHeight)
{
    const int w = backBuffer.width();
    const int h = backBuffer.height();
    const int room = h - naviHeight;
    int width = static_cast<int>(w * 0.75);
    int top = static_cast<int>(room * 0.6);
    int height = room - top;
    int left = (w - width) / 2;
    if (width < 300 || height < 150) {
        width = 300;
        height = 150;
        left = (w - 300) / 2;
        top = room - 150;
    }
    if (left + width > w)
        left = w - width;
    if (top + height > h)
        top = h - height;
    return {left, top, width, height};
}

QRect PanelMoved(const QRect& panel, QPoint delta, QSize backBuffer)
{
    QRect moved = panel.translated(delta);
    if (moved.x() < 0)
        moved.moveLeft(0);
    if (moved.y() < 0)
        moved.moveTop(0);
    if (moved.x() + moved.width() > backBuffer.width())
        moved.moveLeft(backBuffer.width() - moved.width());
    if (moved.y() + moved.height() > backBuffer.height())
        moved.moveTop(backBuffer.height() - moved.height());
    return moved;
}

} // namespace cubelume
