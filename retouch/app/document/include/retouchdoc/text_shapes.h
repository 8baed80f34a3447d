#pragma once

// The background shapes of texts: how much room a shape takes around a text, which shapes have a tail, and the
// line bands that turn a box into one band for each line of text.

#include <sketchel/shape_attributes.h>

#include <platform/rect.h>

namespace retouch {

/// The rectangle in which the shape of `shape` is drawn around `text`, in the caller's units; `vertical` for text
/// in columns.
Rect CalcShapeRect(const Rect& text, const sketchel::VECSHAPE* shape, bool vertical);

/// Whether the shape is a callout, with a tail to the text's tail point.
constexpr bool IsCalloutShape(int code)
{
    return code == sketchel::kShapeRectCallout || code == sketchel::kShapeRoundRectCallout ||
           code == sketchel::kShapeEllipseCallout || code == sketchel::kShapeCloudCallout;
}

/// The band style in the low half of a shape's options; 0 draws the shape whole.
constexpr int BandStyleOf(const sketchel::VECSHAPE& shape)
{
    return static_cast<int>(shape.options & 0xFFFF);
}
/// The band size in the high half, used by the strip styles 1 to 3.
constexpr int BandSizeOf(const sketchel::VECSHAPE& shape)
{
    return static_cast<int>(shape.options >> 16);
}
/// Whether the shape is drawn as bands under the lines rather than whole.
constexpr bool DrawsLineBands(const sketchel::VECSHAPE& shape)
{
    return (shape.shape == sketchel::kShapeRectangle || shape.shape == sketchel::kShapeRoundRectangle) &&
           BandStyleOf(shape) != 0;
}

} // namespace retouch
