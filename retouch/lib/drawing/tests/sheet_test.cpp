// Every shape painted in tiles equals the same shape painted whole, and a sheet of them all for the eye.

#include "drawing_support.h"

#include <sketchel/basic_renderers.h>
#include <sketchel/vec_shape.h>

#include <support/pictures.h>

#include <gtest/gtest.h>

#include <functional>

using namespace basisel;
using namespace sketchel;

namespace {

using namespace drawing_test;

using Painter = std::function<void(CDib24*, const Rect& clip)>;

SHPATR Soft(int width, int brush, COLORREF line, COLORREF fill)
{
    SHPATR a;
    a.lineWidth = int16_t(width);
    a.brushShape = int16_t(brush);
    a.edgeSoftness = 6;
    a.lineColour = line;
    a.lineOpacity = 80;
    a.fillColour = fill;
    a.fillOpacity = 70;
    return a;
}

Painter ShapeAt(int code, Rect box, QPoint tail, int width = 5)
{
    VECSHAPE v;
    v.shape = int16_t(code);
    v.attributes = Soft(width, kBrushRound, RGB(44, 87, 103), RGB(232, 145, 58));
    return [v, box, tail](CDib24* dib, const Rect& clip) { CVecShape(v).Render(dib, box, tail, clip); };
}

/// Twelve shapes in cells of 230 × 200 pixels at `scale`, outlined `width` wide.
std::vector<std::pair<const char*, Painter>> Gallery(double scale = 1, int width = 5)
{
    std::vector<std::pair<const char*, Painter>> all;
    const auto at = [scale](int x, int y) { return QPoint(int(x * scale), int(y * scale)); };
    const auto cell = [at](int i) { return at(20 + (i % 4) * 230, 30 + (i / 4) * 200); };
    const auto box = [at, cell](int i, int w = 170, int h = 110) {
        return Rect::FromSize(cell(i), QSize(at(w, h).x(), at(w, h).y()));
    };
    const auto tip = [at, cell](int i, int dx, int dy) { return cell(i) + at(dx, dy); };
    all.emplace_back("rectangle", ShapeAt(kShapeRectangle, box(0), {}, width));
    all.emplace_back("round rectangle", ShapeAt(kShapeRoundRectangle, box(1), {}, width));
    all.emplace_back("ellipse", ShapeAt(kShapeEllipse, box(2), {}, width));
    all.emplace_back("explosion", ShapeAt(kShapeExplosion, box(3), {}, width));
    all.emplace_back("rectangular callout", ShapeAt(kShapeRectCallout, box(4), tip(4, 150, 160), width));
    all.emplace_back("round rectangular callout", ShapeAt(kShapeRoundRectCallout, box(5), tip(5, 30, 160), width));
    all.emplace_back("elliptical callout", ShapeAt(kShapeEllipseCallout, box(6), tip(6, 150, 160), width));
    all.emplace_back("cloud callout", ShapeAt(kShapeCloudCallout, box(7), tip(7, 50, 160), std::min(width, 3)));
    all.emplace_back("3D box", ShapeAt(kShapeBox3D, box(8), {}, width));
    all.emplace_back("heart", ShapeAt(kShapeHeart, box(9, 150, 130), {}, width));
    const SHPATR round = Soft(std::max(1, 3 * width - 1), kBrushRound, RGB(44, 87, 103), 0);
    const SHPATR square = Soft(std::max(1, 3 * width - 1), kBrushSquare, RGB(232, 145, 58), 0);
    all.emplace_back("lines", [=](CDib24* dib, const Rect& clip) {
        const QPoint a = tip(10, 10, 10), b = tip(10, 170, 60), c = tip(10, 10, 110), d = tip(10, 170, 80);
        CRenDrwLine(round).Render(dib, Rect{a.x(), a.y(), b.x(), b.y()}, clip);
        CRenDrwLine(square).Render(dib, Rect{c.x(), c.y(), d.x(), d.y()}, clip);
    });
    all.emplace_back("soft rectangle", [=](CDib24* dib, const Rect& clip) {
        CRenDrwRect(Soft(2 * width + 2, kBrushSquare, RGB(44, 87, 103), RGB(255, 255, 255))).Render(dib, box(11), clip);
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

    // Small shapes with the thinnest pen.
    CDib24 small = Paper();
    for (const auto& [name, paint] : Gallery(0.3, 1))
        paint(&small, small.GetRect());
    const QImage thin = ToImage(small).copy(0, 0, 290, 200);
    support::KeepScreenshot(thin.scaled(thin.size() * 3), "retouch-shapes-thin");
}

} // namespace
