#pragma once

#include <platform/color.h>
#include <platform/export.h>
#include <platform/rect.h>

#include <cstdint>

class QPainter;

namespace basisel {

class CDib24;

/// A two-colour gradient as documents and text attributes store it: 16 bytes, colours 4-aligned.
struct CLR_GRAD
{
    int16_t colourSpace = 0;    ///< interpolation space: 0 RGB, 1 HSV; any other value paints white
    int16_t interpolation = 0;  ///< 0 linear, 1 eased along a sine; other values behave as linear
    int16_t shadeDirection = 0; ///< a `GradientDirection`; other values give the first colour everywhere
    int16_t reserved = 0;
    COLORREF colour1 = 0;        ///< the colour at ratio 0
    COLORREF colour2 = 0xFFFFFF; ///< the colour at ratio 1
};
static_assert(sizeof(CLR_GRAD) == 16);

/// Where a gradient runs from its first colour to its second. The mirrored forms run from the first colour to the
/// second at the middle and back.
enum GradientDirection : int16_t {
    kGradientLeftToRight = 0,
    kGradientTopToBottom = 1,
    kGradientTopLeftToBottomRight = 2,
    kGradientTopRightToBottomLeft = 3,
    kGradientCentreToCorners = 4,
    kGradientMirroredHorizontal = 5,
    kGradientMirroredVertical = 6,
    kGradientMirroredDiagonal = 7,
    kGradientMirroredAntiDiagonal = 8,
    kGradientMirroredRadial = 9,
};

enum GradientSpace : int16_t { kGradientRgb = 0, kGradientHsv = 1 };
enum GradientEasing : int16_t { kGradientLinear = 0, kGradientSine = 1 };

/// Computes and paints a `CLR_GRAD`: into a picture, or as a swatch for the program's dialogs. By default black to
/// white, RGB, linear, left to right. Used on the user-interface thread.
class PICTAVO_API CClrGrad : public CLR_GRAD
{
public:
    CClrGrad() = default;
    virtual ~CClrGrad() = default;

    void SetAttr(const CLR_GRAD& attributes) { static_cast<CLR_GRAD&>(*this) = attributes; }

    /// The ratio 0 to 1 of the second colour at (x, y) for a gradient laid over `area`. Points outside the area
    /// keep their ratio beyond 0 and 1, except in the radial directions, which stop at 1.
    double FindGradientRatio(int direction, const Rect& area, int x, int y) const;
    COLORREF FindGradientColor(int direction, const Rect& area, int x, int y) const;
    /// Fills the pixels of `image` inside `clip` (all by default) with the gradient laid over `area`.
    void Render(CDib24* image, const Rect& area, const Rect* clip = nullptr) const;

    /// A left-to-right swatch, its right column and bottom row included, optionally framed in black.
    void DrawColorBar(QPainter* painter, const Rect& area, int frame) const;
    /// The swatch of the gradient's own direction inside a black frame.
    void DrawColorBox(QPainter* painter, const Rect& area) const;

private:
    enum DIRMODE { kOneWay = 0, kMirrored = 1 };

    void DrawColorBoxInner(QPainter* painter, const Rect& area) const;
    void DrawGradHorBox(DIRMODE mode, QPainter* painter, const Rect& area) const;
    void DrawGradVerBox(DIRMODE mode, QPainter* painter, const Rect& area) const;
};

} // namespace basisel
