#include "retouchdoc/drawn_objects.h"

#include "box_handles.h"

#include "retouchdoc/photo_document.h"
#include "retouchdoc/text_object.h"

#include <basisel/common_functions.h>
#include <basisel/dib24.h>
#include <sketchel/basic_renderers.h>

#include <platform/archive.h>

#include <QPainter>

#include <cmath>
#include <cstring>

namespace retouch {

namespace {

/// A one-pixel black pen and no brush, as every outline of the drag feedback is drawn.
class OutlinePen
{
public:
    explicit OutlinePen(QPainter* painter) : m_painter(painter)
    {
        m_painter->save();
        m_painter->setPen(QPen(Qt::black, 0));
        m_painter->setBrush(Qt::NoBrush);
    }
    ~OutlinePen() { m_painter->restore(); }
    OutlinePen(const OutlinePen&) = delete;
    OutlinePen& operator=(const OutlinePen&) = delete;

private:
    QPainter* m_painter;
};

/// The clip inside the image.
Rect ClipToImage(const Rect& clip, const basisel::CDib24* image)
{
    return clip.intersected(image->GetRect());
}

sketchel::SHPATR ScaledAttributes(const sketchel::SHPATR& attributes, const PageMapping& view)
{
    sketchel::SHPATR scaled = attributes;
    scaled.lineWidth = static_cast<int16_t>(view.ScaleLineWidth(attributes.lineWidth));
    return scaled;
}

bool Intersect(const Rect& a, const Rect& b)
{
    return !a.normalized().intersected(b.normalized()).isEmpty();
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

/// End 2 stretched along the line so that the line is at least the shortest a user can make.
QPoint StretchToMinimum(QPoint end1, QPoint end2)
{
    const double length = sketchel::CRenDrwLine::CalcLineLen(end1, end2);
    if (length >= kMinimumObjectSize || length <= 0)
        return end2;
    const int dx = end2.x() - end1.x();
    const int dy = end2.y() - end1.y();
    return end1 + QPoint(static_cast<int>(dx * kMinimumObjectSize / length),
                         static_cast<int>(dy * kMinimumObjectSize / length));
}

} // namespace

void CObjComm::Serialize(platform::Archive& archive)
{
    archive.exchange(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
}

Rect CObjComm::CalcViewBndRect(const Rect&, const PageMapping&) const
{
    return GetBndRect();
}

QPoint CObjComm::GetHandlePos(int, const PageMapping&) const
{
    return {0, 0};
}

Qt::CursorShape CObjComm::GetHandleCursor(int) const
{
    return Qt::ArrowCursor;
}

void CObjComm::Render(basisel::CDib24*, const Rect&, const PageMapping&) const {}

void CObjComm::DrawTracker(QPainter*, const PageMapping&) const {}

void CObjComm::Move(int dx, int dy, bool)
{
    m_rect = m_rect.translated(dx, dy);
}

bool CObjComm::MoveHandleTo(int, QPoint, bool, QPainter*, const PageMapping&)
{
    return false;
}

bool CObjComm::HitTest(const Rect&) const
{
    return false;
}

void CObjComm::DrawOutline(QPainter*, const Rect&) const {}

void CObjComm::DrawMovedOutline(QPainter*, int, int, const PageMapping&) const {}

void CObjComm::DrawTextOutline(QPainter*, const Rect&, const Rect&, const PageMapping&) const {}

Rect CObjComm::GetHandleRect(int handle, const PageMapping& view) const
{
    const QPoint p = view.PageToClient(GetHandlePos(handle, view));
    return view.ClientToPageRect({p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3});
}

void CObjComm::MoveWithin(QPoint* delta, const Rect& bounds)
{
    int dx = delta->x();
    if (dx >= 0)
        dx = m_rect.right > bounds.right ? 0 : std::min(dx, bounds.right - m_rect.right);
    else
        dx = m_rect.left < bounds.left ? 0 : std::max(dx, bounds.left - m_rect.left);
    delta->setX(dx);
    int dy = delta->y();
    if (dy >= 0)
        dy = m_rect.bottom > bounds.bottom ? 0 : std::min(dy, bounds.bottom - m_rect.bottom);
    else
        dy = m_rect.top < bounds.top ? 0 : std::max(dy, bounds.top - m_rect.top);
    delta->setY(dy);
    m_rect = m_rect.translated(dx, dy);
    if (m_document && m_document->View())
        m_document->View()->AutoScrollToRect(m_rect);
}

void CObjShape::Serialize(platform::Archive& archive)
{
    CObjComm::Serialize(archive);
    int16_t padding = 0;
    archive.exchange(m_shapeAttributes.lineWidth, m_shapeAttributes.brushShape, m_shapeAttributes.edgeSoftness,
                     padding);
    padding = 0;
    archive.exchange(m_shapeAttributes.lineColour, m_shapeAttributes.lineOpacity, padding);
    padding = 0;
    archive.exchange(m_shapeAttributes.fillColour, m_shapeAttributes.fillOpacity, padding);
}

void CObjShape::SetShpAtr(const sketchel::SHPATR* attributes)
{
    if (attributes)
        m_shapeAttributes = *attributes;
}

void CObjShape::GetShpAtr(sketchel::SHPATR* attributes) const
{
    if (attributes)
        *attributes = m_shapeAttributes;
}

void CObjShape::SetShpAtrPart(const sketchel::SHPATR* attributes, int offset, int size)
{
    if (!attributes)
        return;
    if (offset == -1 && size == 0) {
        m_shapeAttributes = *attributes;
        return;
    }
    if (offset < 0 || size <= 0 || size_t(offset) + size_t(size) > sizeof(sketchel::SHPATR))
        return;
    std::memcpy(reinterpret_cast<char*>(&m_shapeAttributes) + offset,
                reinterpret_cast<const char*>(attributes) + offset, size_t(size));
}

void CObjBox::SetRect(const Rect& rect)
{
    Rect r = rect.normalized();
    r.right = std::max(r.right, r.left + kMinimumObjectSize);
    r.bottom = std::max(r.bottom, r.top + kMinimumObjectSize);
    m_rect = r;
}

QPoint BoxHandlePos(const Rect& r, int handle)
{
    const int midX = (r.left + r.right) / 2;
    const int midY = (r.top + r.bottom) / 2;
    switch (handle) {
    case kHandleTopLeft:
        return {r.left, r.top};
    case kHandleTop:
        return {midX, r.top};
    case kHandleTopRight:
        return {r.right, r.top};
    case kHandleRight:
        return {r.right, midY};
    case kHandleBottomRight:
        return {r.right, r.bottom};
    case kHandleBottom:
        return {midX, r.bottom};
    case kHandleBottomLeft:
        return {r.left, r.bottom};
    case kHandleLeft:
        return {r.left, midY};
    default:
        return {0, 0};
    }
}

Qt::CursorShape BoxHandleCursor(int handle)
{
    switch (handle) {
    case kHandleBody:
        return Qt::SizeAllCursor;
    case kHandleTopLeft:
    case kHandleBottomRight:
        return Qt::SizeFDiagCursor;
    case kHandleTop:
    case kHandleBottom:
        return Qt::SizeVerCursor;
    case kHandleTopRight:
    case kHandleBottomLeft:
        return Qt::SizeBDiagCursor;
    case kHandleRight:
    case kHandleLeft:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

bool DragsLeft(int handle)
{
    return handle == kHandleTopLeft || handle == kHandleBottomLeft || handle == kHandleLeft;
}
bool DragsTop(int handle)
{
    return handle == kHandleTopLeft || handle == kHandleTop || handle == kHandleTopRight;
}
bool DragsRight(int handle)
{
    return handle == kHandleTopRight || handle == kHandleRight || handle == kHandleBottomRight;
}
bool DragsBottom(int handle)
{
    return handle == kHandleBottomRight || handle == kHandleBottom || handle == kHandleBottomLeft;
}

QPoint CObjBox::GetHandlePos(int handle, const PageMapping&) const
{
    return BoxHandlePos(m_rect, handle);
}

Qt::CursorShape CObjBox::GetHandleCursor(int handle) const
{
    return BoxHandleCursor(handle);
}

bool CObjBox::MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view)
{
    const Rect old = m_rect;
    Rect r = old;
    if (DragsLeft(handle))
        r.left = std::min(point.x(), old.right - kMinimumObjectSize);
    if (DragsTop(handle))
        r.top = std::min(point.y(), old.bottom - kMinimumObjectSize);
    if (DragsRight(handle))
        r.right = std::max(point.x(), r.left + kMinimumObjectSize);
    if (DragsBottom(handle))
        r.bottom = std::max(point.y(), r.top + kMinimumObjectSize);
    m_rect = r;
    if (painter)
        DrawTracker(painter, view);
    if (!commit)
        m_rect = old;
    return true;
}

void CObjBox::DrawTracker(QPainter* painter, const PageMapping& view) const
{
    DrawOutline(painter, view.PageToClientRect(m_rect));
}

void CObjCircle::Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const
{
    sketchel::CRenDrwCircle renderer(ScaledAttributes(m_shapeAttributes, view));
    renderer.Render(image, view.PageToClientRect(m_rect), ClipToImage(clip, image));
}

bool CObjCircle::HitTest(const Rect& rect) const
{
    const Rect e = m_rect.normalized();
    const Rect hit = rect.normalized();
    if (!Intersect(e, hit))
        return false;
    // The test rectangle's half size is the reach of the click, at least one page pixel.
    const double reach = std::max(1, hit.width() / 2);
    const double a = e.width() / 2.0 + reach;
    const double b = e.height() / 2.0 + reach;
    const QPoint c = e.center();
    const QPoint p = hit.center();
    const double x = (p.x() - c.x()) / a;
    const double y = (p.y() - c.y()) / b;
    return x * x + y * y <= 1.0;
}

void CObjCircle::DrawOutline(QPainter* painter, const Rect& client) const
{
    OutlinePen pen(painter);
    painter->drawEllipse(client.toQRect());
}

void CObjRect::Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const
{
    sketchel::CRenDrwRect renderer(ScaledAttributes(m_shapeAttributes, view));
    renderer.Render(image, view.PageToClientRect(m_rect), ClipToImage(clip, image));
}

bool CObjRect::HitTest(const Rect& rect) const
{
    return Intersect(m_rect, rect);
}

void CObjRect::DrawOutline(QPainter* painter, const Rect& client) const
{
    OutlinePen pen(painter);
    painter->drawRect(client.toQRect().adjusted(0, 0, -1, -1));
}

void CObjLine::SetRect(const Rect& rect)
{
    const QPoint end1(rect.left, rect.top);
    QPoint end2(rect.right, rect.bottom);
    if (end1 == end2) {
        const int sx = Sign(m_rect.width());
        const int sy = Sign(m_rect.height());
        end2 = end1 + (sx == 0 && sy == 0 ? QPoint(1, 1) : QPoint(sx, sy));
    }
    end2 = StretchToMinimum(end1, end2);
    m_rect = {end1.x(), end1.y(), end2.x(), end2.y()};
}

Rect CObjLine::BandRect() const
{
    const basisel::CRectD band = sketchel::CRenDrwLine::GetPolygon(
        QPoint(m_rect.left, m_rect.top), QPoint(m_rect.right, m_rect.bottom), m_shapeAttributes.lineWidth);
    return Rect(band).normalized();
}

Rect CObjLine::GetBndRect() const
{
    return BandRect();
}

QPoint CObjLine::GetHandlePos(int handle, const PageMapping&) const
{
    if (handle == 1)
        return {m_rect.left, m_rect.top};
    if (handle == 2)
        return {m_rect.right, m_rect.bottom};
    return {0, 0};
}

Qt::CursorShape CObjLine::GetHandleCursor(int handle) const
{
    if (handle == kHandleBody)
        return Qt::SizeAllCursor;
    if (handle != 1 && handle != 2)
        return Qt::ArrowCursor;
    if (m_rect.left == m_rect.right)
        return Qt::SizeVerCursor;
    if (m_rect.top == m_rect.bottom)
        return Qt::SizeHorCursor;
    if ((m_rect.top - m_rect.bottom) * int64_t{m_rect.left - m_rect.right} < 0)
        return Qt::SizeBDiagCursor;
    return Qt::SizeFDiagCursor;
}

void CObjLine::Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const
{
    const QPoint end1 = view.PageToClient({m_rect.left, m_rect.top});
    const QPoint end2 = view.PageToClient({m_rect.right, m_rect.bottom});
    sketchel::CRenDrwLine renderer(ScaledAttributes(m_shapeAttributes, view));
    renderer.Render(image, {end1.x(), end1.y(), end2.x(), end2.y()}, ClipToImage(clip, image));
}

void CObjLine::DrawTracker(QPainter* painter, const PageMapping& view) const
{
    DrawMovedOutline(painter, 0, 0, view);
}

bool CObjLine::MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view)
{
    if (handle != 1 && handle != 2)
        return false;
    const Rect old = m_rect;
    const QPoint fixed = handle == 1 ? QPoint(old.right, old.bottom) : QPoint(old.left, old.top);
    QPoint moved = point;
    if (moved == fixed)
        moved = fixed + QPoint(11, 11);
    else
        moved = StretchToMinimum(fixed, moved);
    m_rect = {fixed.x(), fixed.y(), moved.x(), moved.y()};
    if (painter)
        DrawTracker(painter, view);
    if (!commit)
        m_rect = old;
    return true;
}

bool CObjLine::HitTest(const Rect& rect) const
{
    const Rect hit = rect.normalized();
    if (!Intersect(BandRect(), hit))
        return false;
    if (m_rect.left == m_rect.right || m_rect.top == m_rect.bottom)
        return true;
    const double distance =
        basisel::CCF::PtToLineDist({m_rect.left, m_rect.top}, {m_rect.right, m_rect.bottom}, hit.center());
    return distance <= std::max(m_shapeAttributes.lineWidth / 2 + 1, hit.width() / 2);
}

void CObjLine::DrawMovedOutline(QPainter* painter, int dx, int dy, const PageMapping& view) const
{
    OutlinePen pen(painter);
    const QPoint end1 = view.PageToClient(QPoint(m_rect.left + dx, m_rect.top + dy));
    const QPoint end2 = view.PageToClient(QPoint(m_rect.right + dx, m_rect.bottom + dy));
    painter->drawLine(end1, end2);
}

Rect NormalisedBounds(const CObjComm& object)
{
    Rect r = object.m_rect.normalized();
    if (r.right == r.left)
        ++r.right;
    if (r.bottom == r.top)
        ++r.bottom;
    return r;
}

QString ObjectClassName(ObjectClass kind)
{
    switch (kind) {
    case ObjectClass::Comm:
        return QStringLiteral("CObjComm");
    case ObjectClass::Line:
        return QStringLiteral("CObjLine");
    case ObjectClass::Rect:
        return QStringLiteral("CObjRect");
    case ObjectClass::Circle:
        return QStringLiteral("CObjCircle");
    case ObjectClass::Text:
        return QStringLiteral("CObjText");
    }
    return {};
}

std::unique_ptr<CObjComm> CreateObjectOfClass(const QString& name)
{
    if (name == QLatin1String("CObjComm"))
        return std::make_unique<CObjComm>();
    if (name == QLatin1String("CObjLine"))
        return std::make_unique<CObjLine>();
    if (name == QLatin1String("CObjRect"))
        return std::make_unique<CObjRect>();
    if (name == QLatin1String("CObjCircle"))
        return std::make_unique<CObjCircle>();
    if (name == QLatin1String("CObjText"))
        return std::make_unique<CObjText>();
    return nullptr;
}

} // namespace retouch
