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

enum BrushShape : int16_t { kBrushRound = 0, kBrushSquare = 1 };

/// The shape codes that documents and layouts store.
enum ShapeCode : int16_t {
    kShapeNone = 0,
    kShapeRectangle = 30,
    kShapeRoundRectangle = 40,
    kShapeEllipse = 50,
    kShapeExplosion = 70,
    kShapeHeart = 80,
    kShapeRectCallout = 100,
    kShapeRoundRectCallout = 110,
    kShapeEllipseCallout = 120,
    kShapeCloudCallout = 130,
    kShapeBox3D = 200,
};

/// A shape code with its attributes: the background shape of a text object or the outline shape of a photo frame.
struct VECSHAPE
{
    int16_t shape = kShapeNone;
    uint32_t options = 0; ///< carried for the program (which band of a text a rectangle covers); never read here
    SHPATR attributes;

    bool operator==(const VECSHAPE&) const = default;
};
static_assert(sizeof(VECSHAPE) == 32);

} // namespace sketchel
