#pragma once

#include <platform/color.h>

#include <cstdint>

namespace sketchel {

/// The line and fill attributes of one drawn shape, as the retouch program keeps them for its drawn objects and text
/// backgrounds and hands them to every renderer. The renderers take the fields as they are; the program keeps them in
/// range.
struct SHPATR
{
    int16_t lineWidth = 1;          ///< line width in pixels
    int16_t brushShape = 1;         ///< a `BrushShape`
    int16_t edgeSoftness = 0;       ///< edge softness, 0 hard to 10 soft
    COLORREF lineColour = 0;        ///< line colour
    int16_t lineOpacity = 100;      ///< line opacity in percent
    COLORREF fillColour = 0xFFFFFF; ///< fill colour
    int16_t fillOpacity = 100;      ///< fill opacity in percent

    bool operator==(const SHPATR&) const = default;
};
static_assert(sizeof(SHPATR) == 24);

enum BrushShape : int16_t { BrushRound = 0, BrushSquare = 1 };

/// The shape codes that documents and layouts store.
enum ShapeCode : int16_t {
    ShapeNone = 0,
    ShapeRectangle = 30,
    ShapeRoundRectangle = 40,
    ShapeEllipse = 50,
    ShapeExplosion = 70,
    ShapeHeart = 80,
    ShapeRectCallout = 100,
    ShapeRoundRectCallout = 110,
    ShapeEllipseCallout = 120,
    ShapeCloudCallout = 130,
    ShapeBox3D = 200,
};

/// A shape code with its attributes: the background shape of a text object or the outline shape of a photo frame.
struct VECSHAPE
{
    int16_t shape = ShapeNone;
    uint32_t options = 0; ///< carried for the program (which band of a text a rectangle covers); never read here
    SHPATR attributes;

    bool operator==(const VECSHAPE&) const = default;
};
static_assert(sizeof(VECSHAPE) == 32);

} // namespace sketchel
