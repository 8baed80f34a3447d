#pragma once

// The preview's scene: a square panel near the plane z = -0.08, seen by a camera at (0, 0, -8) looking along +z,
// lit by two directional lights along +z, drawn with the perspective of a field that the panel just fills. Only
// the panel's direction changes; drawing is one textured quadrilateral through QPainter.

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QVector3D>

#include <array>

class QPainter;

namespace dvstillo {

/// The panel frame's direction while it faces the camera.
inline constexpr QVector3D kPanelFacing(0.0f, 0.0f, 0.1f);

/// Draws the panel, turned to `direction` (up stays (0, 1, 0)), with `texture` on its face, into a view of `size`
/// on white. Without a texture the face is white.
void DrawPanel(QPainter& painter, QSize size, QVector3D direction, const QImage& texture);

/// The brightness of the lit face for `direction`, from 0 to 1.
float PanelLight(QVector3D direction);

/// The panel's four corners on the screen of `size`, in the order top right, top left, bottom right, bottom left.
std::array<QPointF, 4> PanelCorners(QSize size, QVector3D direction);

} // namespace dvstillo
