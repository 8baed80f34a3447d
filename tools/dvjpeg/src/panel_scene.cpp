#include "panel_scene.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>

namespace dvstillo {
namespace {

/// The panel mesh: vertices 0 to 3, and the texture position of each, u = 0.5 + 0.125x and v = 0.5 - 0.125y.
constexpr std::array<QVector3D, 4> kVertices = {
    QVector3D(3.976934f, 4.072926f, -0.077671f),
    QVector3D(-3.976934f, 4.072926f, -0.077671f),
    QVector3D(3.962831f, -3.926702f, -0.086072f),
    QVector3D(-3.962831f, -3.926702f, -0.086072f),
};
constexpr QVector3D kFrontNormal(0.0f, 0.001050f, -0.999999f);
constexpr QVector3D kCamera(0.0f, 0.0f, -8.0f);
/// Half the width of the view at unit distance, so that the panel's top corners just meet the view's sides.
constexpr float kField = 3.976934f / (8.0f - 0.077671f);
/// The two directional lights, both along +z: the root's of 1.0 and the light frame's of 0.9.
constexpr float kLightColours = 1.0f + 0.9f;

/// The panel frame's axes for `direction` and up (0, 1, 0), in the left-handed space of the scene.
std::array<QVector3D, 3> Axes(QVector3D direction)
{
    QVector3D z = direction.normalized();
    if (z.isNull())
        z = QVector3D(0, 0, 1);
    const QVector3D y(0, 1, 0);
    const QVector3D x = QVector3D::crossProduct(y, z).normalized();
    return {x, QVector3D::crossProduct(z, x), z};
}

QVector3D Turned(QVector3D v, const std::array<QVector3D, 3>& axes)
{
    return axes[0] * v.x() + axes[1] * v.y() + axes[2] * v.z();
}

QPointF Project(QVector3D v, QSize size)
{
    const float depth = std::max(v.z() - kCamera.z(), 0.01f);
    const float half = float(size.width()) * 0.5f;
    const float halfHeight = float(size.height()) * 0.5f;
    return {half + v.x() / depth / kField * half, halfHeight - v.y() / depth / kField * half};
}

} // namespace

std::array<QPointF, 4> PanelCorners(QSize size, QVector3D direction)
{
    const auto axes = Axes(direction);
    std::array<QPointF, 4> corners;
    for (size_t i = 0; i < kVertices.size(); ++i)
        corners[i] = Project(Turned(kVertices[i], axes), size);
    return corners;
}

float PanelLight(QVector3D direction)
{
    const QVector3D normal = Turned(kFrontNormal, Axes(direction));
    // The lights shine along +z, and the front face looks toward -z.
    const float facing = std::max(0.0f, -normal.z());
    return std::min(1.0f, facing * kLightColours);
}

void DrawPanel(QPainter& painter, QSize size, QVector3D direction, const QImage& texture)
{
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const std::array<QPointF, 4> corners = PanelCorners(size, direction);
    const QPolygonF screen{corners[1], corners[0], corners[2], corners[3]};
    // Edge-on, the panel is a line.
    if (std::abs(QLineF(screen[0], screen[1]).dx()) < 0.5)
        return;
    const QImage face = texture.isNull() ? QImage() : texture;
    const QSizeF t = face.isNull() ? QSizeF(1, 1) : QSizeF(face.size());
    QPolygonF uv;
    for (const int i : {1, 0, 2, 3}) {
        const QVector3D v = kVertices[size_t(i)];
        uv << QPointF((0.5 + 0.125 * v.x()) * t.width(), (0.5 - 0.125 * v.y()) * t.height());
    }
    QTransform transform;
    if (!QTransform::quadToQuad(uv, screen, transform))
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addPolygon(screen);
    painter.setClipPath(outline);
    painter.setTransform(transform);
    if (face.isNull())
        painter.fillRect(QRectF(QPointF(0, 0), t), Qt::white);
    else
        painter.drawImage(QPointF(0, 0), face);
    const float light = PanelLight(direction);
    if (light < 1.0f)
        painter.fillRect(QRectF(QPointF(0, 0), t), QColor(0, 0, 0, int((1.0f - light) * 255)));
    painter.restore();
}

} // namespace dvstillo
