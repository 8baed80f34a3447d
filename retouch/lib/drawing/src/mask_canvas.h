#pragma once

#include <platform/rect.h>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>

#include <vector>

namespace basisel {
class CDib1;
}

namespace sketchel {

/// A 1-bit drawing surface over a window of image coordinates, on which the shapes build their masks: white sets a
/// pixel, black clears it. Only the window's pixels are stored, and each primitive gives every pixel of the window
/// the value it would have on a surface of any other extent, so that masks made in pieces fit together.
///
/// The raster rules:
/// - An area (box, polygon, ellipse) holds the pixels whose centre lies inside it, its corners lying on pixel corners;
///   a box so holds its left column and top row but not its right column and bottom row.
/// - A pen runs through the centres of the pixels that its points name. A pen of width 0 or 1 draws single pixels,
///   leaving out the end point of each line as a following line begins there; a wider pen holds the pixels whose
///   centres lie within half its width of the line, those exactly that far included, so its ends and joins are round.
/// - An inside-frame pen lies wholly inside its box: it is the ring between the box's figure and the figure shrunk by
///   the pen's width.
/// - Arcs run counter-clockwise on the screen from the ray through their start point to the ray through their end.
class MaskCanvas
{
public:
    bool Create(const Rect& window);
    const Rect& Window() const { return m_window; }

    void Fill(bool white);
    void FillRect(const Rect& box, bool white);
    /// The polygon with the even-odd rule.
    void FillPolygon(const std::vector<QPointF>& corners, bool white);
    /// The ellipse inscribed in `box` shrunk by `inset` on every side.
    void FillEllipse(const Rect& box, int inset, bool white);
    /// An inside-frame pen of `width` along the ellipse of `box`.
    void FrameEllipse(const Rect& box, int width, bool white);
    /// The box with corners rounded by quarters of a `corner`-sized ellipse, shrunk by `inset` on every side.
    void FillRoundRect(const Rect& box, QSize corner, int inset, bool white);
    void FrameRoundRect(const Rect& box, QSize corner, int width, bool white);

    /// One line as a pen draws it from `from` to `to`.
    void Line(QPoint from, QPoint to, int width, bool white);
    /// Lines from each point to the next, the closing one included when `closed`.
    void Polyline(const std::vector<QPointF>& points, int width, bool closed, bool white);
    /// The arc of the ellipse inscribed in `box`.
    void Arc(const Rect& box, QPoint start, QPoint end, int width, bool white);
    /// A geometric pen's line: the band of `width` from p1 to p2, with half discs or square ends of half its width.
    void GeometricLine(QPoint p1, QPoint p2, int width, bool roundEnds, bool white);

    /// The runs [first, end) of white pixels in row y, left to right.
    std::vector<std::pair<int, int>> WhiteRuns(int y) const;
    /// Whether the pixel is white; a position outside the window counts as white.
    bool IsWhite(int x, int y) const;
    void SetPixel(int x, int y, bool white);
    /// The window as a mask with rows aligned to 2 bytes; false when memory runs out.
    bool CopyTo(basisel::CDib1* mask) const;

private:
    void FillSpan(int y, int x0, int x1, bool white);
    void FillDisc(QPointF centre, double radius, bool white);
    void FillCapsule(QPointF from, QPointF to, double radius, bool white);
    void ThinLine(QPoint from, QPoint to, bool white);
    void DrawPolygons(const std::vector<std::vector<QPointF>>& polygons, bool oddEven, bool white);

    QImage m_image;
    Rect m_window;
};

/// The x span [first, end) of the pixels of row y that lie inside the ellipse inscribed in `box`; empty when the
/// row misses it.
std::pair<int, int> EllipseSpan(const Rect& box, int y);

} // namespace sketchel
