// Every shape painted in tiles equals the same shape painted whole, and a sheet of them all for the eye.

#include "drawing_support.h"

#include <sketchel/basic_renderers.h>
#include <sketchel/vec_shape.h>

#include <support/pictures.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace drawing_test;

using Painter = std::function<void(CDib24*, const Rect& clip)>;

SHPATR Soft(int width, int brush, COLORREF line, COLORREF fill)
{
    SHPATR a;
    a.nLinWid = int16_t(width);
    a.nBrShp = int16_t(brush);
    a.nEdgSft = 6;
    a.clrLine = line;
    a.nLinOpc = 80;
    a.clrFill = fill;
    a.nFilOpc = 70;
    return a;
}

Painter ShapeAt(int code, Rect box, QPoint tail, int width = 5)
{
    VECSHAPE v;
    v.nShape = int16_t(code);
    v.shpAtr = Soft(width, BrushRound, RGB(44, 87, 103), RGB(232, 145, 58));
    return [v, box, tail](CDib24* dib, const Rect& clip) { CVecShape(v).Render(dib, box, tail, clip); };
}

std::vector<std::pair<const char*, Painter>> Gallery()
{
    std::vector<std::pair<const char*, Painter>> all;
    const auto cell = [](int i) { return QPoint(20 + (i % 4) * 230, 30 + (i / 4) * 200); };
    const auto box = [&](int i) { return Rect::FromSize(cell(i), {170, 110}); };
    const auto below = [&](int i) { return cell(i) + QPoint(150, 160); };
    all.emplace_back("rectangle", ShapeAt(ShapeRectangle, box(0), {}));
    all.emplace_back("round rectangle", ShapeAt(ShapeRoundRectangle, box(1), {}));
    all.emplace_back("ellipse", ShapeAt(ShapeEllipse, box(2), {}));
    all.emplace_back("explosion", ShapeAt(ShapeExplosion, box(3), {}));
    all.emplace_back("rectangular callout", ShapeAt(ShapeRectCallout, box(4), below(4)));
    all.emplace_back("round rectangular callout", ShapeAt(ShapeRoundRectCallout, box(5), below(5) - QPoint(120, 0)));
    all.emplace_back("elliptical callout", ShapeAt(ShapeEllipseCallout, box(6), below(6)));
    all.emplace_back("cloud callout", ShapeAt(ShapeCloudCallout, box(7), below(7) - QPoint(100, 0), 3));
    all.emplace_back("3D box", ShapeAt(ShapeBox3D, box(8), {}));
    all.emplace_back("heart", ShapeAt(ShapeHeart, Rect::FromSize(cell(9), {150, 130}), {}));
    const SHPATR round = Soft(14, BrushRound, RGB(44, 87, 103), 0);
    const SHPATR square = Soft(14, BrushSquare, RGB(232, 145, 58), 0);
    all.emplace_back("lines", [=](CDib24* dib, const Rect& clip) {
        const QPoint o = cell(10);
        CRenDrwLine(round).Render(dib, Rect{o.x() + 10, o.y() + 10, o.x() + 170, o.y() + 60}, clip);
        CRenDrwLine(square).Render(dib, Rect{o.x() + 10, o.y() + 110, o.x() + 170, o.y() + 80}, clip);
    });
    all.emplace_back("soft rectangle", [=](CDib24* dib, const Rect& clip) {
        CRenDrwRect(Soft(12, BrushSquare, RGB(44, 87, 103), RGB(255, 255, 255))).Render(dib, box(11), clip);
    });
    return all;
}

CDib24 Paper()
{
    CDib24 dib;
    dib.Create(QSize(940, 640), uint8_t(0xF4));
    return dib;
}

TEST(Sheet, TilesEqualTheWhole)
{
    for (const auto& [name, paint] : Gallery()) {
        CDib24 whole = Paper();
        paint(&whole, whole.GetRect());
        CDib24 tiled = Paper();
        for (int y = 0; y < tiled.GetHeight(); y += 37)
            for (int x = 0; x < tiled.GetWidth(); x += 53)
                paint(&tiled, Rect{x, y, x + 53, y + 37});
        EXPECT_TRUE(SameBits(whole, tiled)) << name;
        EXPECT_FALSE(SameBits(whole, Paper())) << name << " painted nothing";
    }
}

TEST(Sheet, AllShapes)
{
    CDib24 sheet = Paper();
    for (const auto& [name, paint] : Gallery())
        paint(&sheet, sheet.GetRect());
    support::KeepScreenshot(ToImage(sheet), "retouch-shapes");
}

} // namespace
