// Frames and shadows drawn around pictures.

#include <cmlib/picture_helpers.h>

#include <QPainter>

bool CMTLDrawEdgeBitMap(const QImage& source, QImage* destination, int edge)
{
    if (source.isNull() || !destination)
        return false;
    const int w = source.width();
    const int h = source.height();
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    if (edge >= 0) {
        painter.drawImage(QRect(edge, edge, w - 2 * edge, h - 2 * edge), source);
        for (int i = 0; i < edge; ++i) {
            painter.setPen(Qt::white);
            painter.drawLine(i, 0, i, h - 1);
            painter.drawLine(0, i, w - 1, i);
        }
        for (int k = 0; k < edge; ++k) {
            painter.setPen(Qt::black);
            painter.drawLine(w - 2 * edge - 1 + k, edge, w - 2 * edge - 1 + k, h - 1);
            painter.drawLine(0, h - edge + k, w - edge - 1, h - edge + k);
        }
        painter.setPen(QPen(QColor(92, 92, 92), 2));
        for (const int x : {w - edge - 1, w - edge, w - edge + 1})
            painter.drawLine(x, 0, x, h - 1);
    } else {
        const QImage frame(edge == -1 ? QStringLiteral(":/Commora2/frame-light-shadow.png")
                                      : QStringLiteral(":/Commora2/frame-shadow.png"));
        painter.drawImage(QRect(0, 0, w, h), frame);
        painter.drawImage(QRect(0, 0, w - 4, h - 4), source);
    }
    painter.end();
    *destination = canvas;
    return true;
}

namespace {

void Dot(QPainter* painter, int x, int y, uint32_t rgb)
{
    painter->fillRect(x, y, 1, 1, QColor::fromRgb(rgb));
}

} // namespace

void CMTLDrawShadow(QPainter* painter, const Rect& area)
{
    if (!painter)
        return;
    const QColor steps[4] = {QColor(82, 91, 111), QColor(60, 67, 82), QColor(33, 37, 45), QColor(12, 13, 16)};
    for (int k = 1; k <= 4; ++k) {
        painter->fillRect(area.left, area.bottom - k, area.right - area.left, 1, steps[k - 1]);
        painter->fillRect(area.right - k, area.top, 1, area.bottom - area.top, steps[k - 1]);
    }
    static const uint32_t patches[3][4][4] = {
        {{0x535C70, 0x414858, 0x292E38, 0x16191E},
         {0x555F74, 0x485062, 0x363C4A, 0x292E38},
         {0x5A647A, 0x525B6F, 0x485062, 0x414858},
         {0x646E7D, 0x5A647A, 0x555F74, 0x535C70}},
        {{0x16191E, 0x292E38, 0x414858, 0x535C70},
         {0x292E38, 0x363C4A, 0x485062, 0x555F74},
         {0x414858, 0x485062, 0x525B6F, 0x5A647A},
         {0x535C70, 0x555F74, 0x5A647A, 0x646E7D}},
        {{0x535C70, 0x555F74, 0x5A647A, 0x646E7D},
         {0x414858, 0x485062, 0x525B6F, 0x5A647A},
         {0x292E38, 0x363C4A, 0x485062, 0x555F74},
         {0x16191E, 0x292E38, 0x414858, 0x535C70}},
    };
    const QPoint corners[3] = {
        {area.left, area.bottom - 4}, {area.right - 4, area.bottom - 4}, {area.right - 4, area.top}};
    for (int p = 0; p < 3; ++p)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                Dot(painter, corners[p].x() + x, corners[p].y() + y, patches[p][y][x]);
}

void CMTLDrawTimelineShadow(QPainter* painter, const Rect& area)
{
    if (!painter)
        return;
    const QColor steps[3] = {QColor(100, 120, 150), QColor(105, 125, 165), QColor(110, 130, 180)};
    const int l = area.left, t = area.top, r = area.right, b = area.bottom;
    for (int k = 1; k <= 3; ++k) {
        painter->fillRect(l + 1, t + k, r - l, 1, steps[k - 1]);
        painter->fillRect(l + k, t + 1, 1, b - t, steps[k - 1]);
    }
    painter->fillRect(l + 1, b - 1, r - l, 1, steps[2]);
    painter->fillRect(r - 1, t + 1, 1, b - t, steps[2]);
    constexpr uint32_t A = 0x647896, B = 0x697DA5, C = 0x6E82B4, D = 0x728AC0;
    static const uint32_t patches[4][3][3] = {
        {{A, A, A}, {A, A, B}, {A, B, B}},
        {{A, B, C}, {A, B, C}, {A, A, B}},
        {{A, A, A}, {B, B, A}, {C, C, B}},
        {{D, D, C}, {D, D, C}, {C, C, B}},
    };
    const QPoint corners[4] = {{l + 1, t + 1}, {l + 1, b - 4}, {r - 4, t + 1}, {r - 4, b - 4}};
    for (int p = 0; p < 4; ++p)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Dot(painter, corners[p].x() + x, corners[p].y() + y, patches[p][y][x]);
}
