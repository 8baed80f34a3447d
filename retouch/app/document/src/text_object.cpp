#include "retouchdoc/text_object.h"

#include "box_handles.h"

#include "retouchdoc/text_shapes.h"

#include <basisel/string_ex.h>
#include <letterel/text_2d.h>
#include <sketchel/vec_shape.h>

#include <platform/archive.h>
#include <platform/text_encoding.h>

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <vector>

namespace retouch {

namespace {

/// Rounds a positive or negative size ratio the way the stored sizes always were: half up, then toward zero.
int RoundSize(double v)
{
    return static_cast<int>(v + 0.5);
}

int16_t ClampSize(int size)
{
    return static_cast<int16_t>(std::clamp(size, CObjText::kMinimumSize, CObjText::kMaximumSize));
}

/// Scales a shadow offset or an edge width along with the font, keeping a positive one positive.
int16_t ScaleKeepingSign(int value, double ratio, int maximum)
{
    const int scaled = std::min(RoundSize(value * ratio), maximum);
    return static_cast<int16_t>(std::max(scaled, value > 0 ? 1 : 0));
}

bool Intersect(const Rect& a, const Rect& b)
{
    return !a.normalized().intersected(b.normalized()).isEmpty();
}

bool InterfaceReadsRightToLeft()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::Arabic || language == QLocale::Hebrew;
}

/// The characters of each line, the line breaks left out, and how many of them are wide.
struct CharacterCount
{
    int all = 0;
    int wide = 0;
};

CharacterCount CountCharacters(const QString& text)
{
    QStringList lines;
    basisel::CStringEx::BreakLines(text, &lines);
    CharacterCount count;
    for (const QString& line : lines) {
        const basisel::CStringEx characters(line);
        const int n = characters.GetCharCount();
        count.all += n;
        for (int i = 0; i < n; ++i)
            count.wide += platform::IsFullWidth(characters.GetChar(i)) ? 1 : 0;
    }
    return count;
}

} // namespace

CObjText::CObjText() : m_rightToLeft(InterfaceReadsRightToLeft()) {}

CObjText::CObjText(const Rect& rect)
    : CObjComm(rect), m_rightToLeft(InterfaceReadsRightToLeft()),
      m_tail(rect.left + (rect.right - rect.left) / 12, rect.bottom + (rect.bottom - rect.top) / 2)
{}

void CObjText::Serialize(platform::Archive& archive)
{
    CObjComm::Serialize(archive);
    archive.exchange(m_text);
    m_textAttributes.Serialize(archive);
    int16_t padding = 0;
    sketchel::SHPATR& s = m_shape.attributes;
    archive.exchange(m_shape.shape, padding, m_shape.options, s.lineWidth, s.brushShape, s.edgeSoftness);
    padding = 0;
    archive.exchange(padding, s.lineColour, s.lineOpacity);
    padding = 0;
    archive.exchange(padding, s.fillColour, s.fillOpacity);
    padding = 0;
    int32_t x = m_tail.x();
    int32_t y = m_tail.y();
    archive.exchange(padding, x, y);
    m_tail = {x, y};
}

QSize CObjText::MeasureBody(const letterel::ATR_TXT_2D& attributes) const
{
    letterel::CText2D text;
    text.SetAttr(m_text, attributes);
    Rect body;
    text.CalcBndRect(&body, nullptr, nullptr);
    return body.size();
}

void CObjText::RefitKeepingTail()
{
    const Rect old = m_rect;
    const double rx = old.width() != 0 ? double(m_tail.x() - old.left) / old.width() : 0;
    const double ry = old.height() != 0 ? double(m_tail.y() - old.top) / old.height() : 0;
    const QSize body = MeasureBody(m_textAttributes);
    m_rect.right = m_rect.left + body.width() + kMargin;
    m_rect.bottom = m_rect.top + body.height() + kMargin;
    if (old.width() != 0)
        m_tail.setX(m_rect.left + static_cast<int>(m_rect.width() * rx));
    if (old.height() != 0)
        m_tail.setY(m_rect.top + static_cast<int>(m_rect.height() * ry));
}

void CObjText::SetText(const QString& text)
{
    m_text = text;
    RefitKeepingTail();
}

void CObjText::SetAttr(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape)
{
    m_textAttributes = attributes;
    m_shape = shape;
    RefitKeepingTail();
}

void CObjText::GetAttr(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const
{
    if (attributes)
        *attributes = m_textAttributes;
    if (shape)
        *shape = m_shape;
}

void CObjText::SetAttrPart(const letterel::ATR_TXT_2D* attributes, const sketchel::VECSHAPE* shape, int part)
{
    switch (part) {
    case kPartShape:
        if (shape) {
            m_shape.shape = shape->shape;
            m_shape.options = shape->options;
        }
        break;
    case kPartFont:
        if (attributes) {
            std::memcpy(m_textAttributes.faceName, attributes->faceName, sizeof m_textAttributes.faceName);
            m_textAttributes.charSet = attributes->charSet;
            m_textAttributes.pitchAndFamily = attributes->pitchAndFamily;
        }
        break;
    case kPartSize:
        if (attributes) {
            m_textAttributes.sizeX = attributes->sizeX;
            m_textAttributes.sizeY = attributes->sizeY;
        }
        break;
    case kPartColour:
        if (attributes)
            m_textAttributes.fillColour = attributes->fillColour;
        break;
    case kPartOrientation:
        if (attributes)
            m_textAttributes.orient = attributes->orient;
        break;
    case kPartShapeFill:
        if (shape)
            m_shape.attributes.fillColour = shape->attributes.fillColour;
        break;
    case kPartShapeOpacity:
        if (shape) {
            m_shape.attributes.lineOpacity = shape->attributes.lineOpacity;
            m_shape.attributes.fillOpacity = shape->attributes.fillOpacity;
        }
        break;
    default:
        break;
    }
    RefitKeepingTail();
}

void CObjText::SetRect(const Rect& rect)
{
    const Rect target = rect.normalized();
    const Rect old = m_rect.normalized();
    // A degenerate old box gives no ratio: the tail and the sizes stay.
    if (old.width() != 0)
        m_tail.setX(target.left + static_cast<int>(int64_t{target.width()} * (m_tail.x() - old.left) / old.width()));
    if (old.height() != 0)
        m_tail.setY(target.top + static_cast<int>(int64_t{target.height()} * (m_tail.y() - old.top) / old.height()));

    const int oldBodyW = old.width() - kMargin;
    const int oldBodyH = old.height() - kMargin;
    const int newBodyW = target.width() - kMargin;
    const int newBodyH = target.height() - kMargin;
    const bool turned = IsVertical() && !IsMostlyDBCS();
    // Vertical Latin text lies turned, so the box's width follows the characters' height.
    const int acrossOld = turned ? oldBodyH : oldBodyW;
    const int acrossNew = turned ? newBodyH : newBodyW;
    const int alongOld = turned ? oldBodyW : oldBodyH;
    const int alongNew = turned ? newBodyW : newBodyH;
    const int sizeX = acrossOld != 0 ? ClampSize(RoundSize(double(acrossNew) * m_textAttributes.sizeX / acrossOld))
                                     : m_textAttributes.sizeX;
    const int sizeY = alongOld != 0 ? ClampSize(RoundSize(double(alongNew) * m_textAttributes.sizeY / alongOld))
                                    : m_textAttributes.sizeY;

    if (m_textAttributes.shadow) {
        if (m_textAttributes.sizeX != 0)
            m_textAttributes.shadowX = ScaleKeepingSign(m_textAttributes.shadowX,
                                                        double(sizeX) / m_textAttributes.sizeX, kMaximumShadowOffset);
        if (m_textAttributes.sizeY != 0)
            m_textAttributes.shadowY = ScaleKeepingSign(m_textAttributes.shadowY,
                                                        double(sizeY) / m_textAttributes.sizeY, kMaximumShadowOffset);
    }
    if (m_textAttributes.edge && m_textAttributes.sizeY != 0)
        m_textAttributes.edgeWidth =
            ScaleKeepingSign(m_textAttributes.edgeWidth, double(sizeY) / m_textAttributes.sizeY, kMaximumEdgeWidth);
    m_textAttributes.sizeX = static_cast<int16_t>(sizeX);
    m_textAttributes.sizeY = static_cast<int16_t>(sizeY);

    const QSize body = MeasureBody(m_textAttributes);
    m_rect = {target.left, target.top, target.left + body.width() + kMargin, target.top + body.height() + kMargin};
}

Rect CObjText::OuterRect(const Rect& body, const letterel::ATR_TXT_2D& attributes) const
{
    return letterel::CText2D::CalcBndRect(body, attributes);
}

Rect CObjText::GetBndRect() const
{
    const Rect shape = CalcShapeRect(OuterRect(m_rect, m_textAttributes), &m_shape, IsVertical());
    return sketchel::CVecShape(m_shape).CalcBndRect(shape, m_tail);
}

Rect CObjText::CalcShapeBndRect(const Rect& rect) const
{
    return sketchel::CVecShape(m_shape).CalcBndRect(CalcShapeRect(rect, &m_shape, IsVertical()), m_tail);
}

int CObjText::GetHandleCount() const
{
    return IsCalloutShape(m_shape.shape) ? 9 : 8;
}

QPoint CObjText::GetHandlePos(int handle, const PageMapping& view) const
{
    if (handle == kHandleTail)
        return m_tail;
    letterel::ATR_TXT_2D scaled = m_textAttributes;
    const int zoom = view.Zoom();
    scaled.Scale(zoom);
    const QSize body = MeasureBody(scaled);
    const float factor = zoom * 0.01f;
    const Rect box{m_rect.left, m_rect.top, m_rect.left + static_cast<int>(body.width() / factor) + kMargin,
                   m_rect.top + static_cast<int>(body.height() / factor) + kMargin};
    return BoxHandlePos(box, handle);
}

Qt::CursorShape CObjText::GetHandleCursor(int handle) const
{
    return handle == kHandleTail ? Qt::CrossCursor : BoxHandleCursor(handle);
}

Rect CObjText::ClientBound(const Rect& client, const PageMapping& view, const letterel::ATR_TXT_2D& scaled,
                           const sketchel::VECSHAPE& shape, Rect* body, Rect* shapeRect) const
{
    const QSize size = MeasureBody(scaled);
    const int margin = view.Zoom() * kMargin / 100;
    *body = {client.left, client.top, client.left + size.width() + margin, client.top + size.height() + margin};
    *shapeRect = CalcShapeRect(OuterRect(*body, scaled), &shape, IsVertical());
    return sketchel::CVecShape(shape).CalcBndRect(*shapeRect, view.PageToClient(m_tail));
}

void CObjText::Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const
{
    const Rect client = view.PageToClientRect(m_rect);
    const QPoint tail = view.PageToClient(m_tail);
    sketchel::VECSHAPE shape = m_shape;
    shape.attributes.lineWidth = static_cast<int16_t>(view.ScaleLineWidth(shape.attributes.lineWidth));
    letterel::ATR_TXT_2D scaled = m_textAttributes;
    scaled.Scale(view.Zoom());

    Rect body;
    Rect shapeRect;
    const Rect bound = ClientBound(client, view, scaled, shape, &body, &shapeRect);
    if (!Intersect(bound, clip))
        return;
    const QSize inset = view.PageToClientSize({4, 4});
    body = {body.left + inset.width(), body.top + inset.height(), body.right - inset.width(),
            body.bottom - inset.height()};
    const Rect drawClip = clip.intersected(image->GetRect());

    if (DrawsLineBands(shape))
        DrawLineBands(image, body, scaled, shape, tail, drawClip);
    else
        sketchel::CVecShape(shape).Render(image, shapeRect, tail, drawClip);

    letterel::CText2D text;
    text.SetAttr(m_text, scaled);
    text.Render(image, body, drawClip);
}

void CObjText::DrawLineBands(basisel::CDib24* image, const Rect& body, const letterel::ATR_TXT_2D& scaled,
                             const sketchel::VECSHAPE& shape, QPoint tail, const Rect& clip) const
{
    letterel::CText2D text;
    text.SetAttr(m_text, scaled);
    std::vector<Rect> lines;
    int ascent = 0;
    if (!text.CalcLinePos(body, &lines, &ascent))
        return;
    const int style = BandStyleOf(shape);
    const int size = BandSizeOf(shape);
    const bool vertical = scaled.IsVertText();
    sketchel::CVecShape renderer(shape);
    for (Rect band : lines) {
        const int thickness = vertical ? band.width() : band.height();
        int d = 0;
        if (style == 1)
            d = std::max((thickness / 3) * size / 10, 2);
        else if (style == 2 || style == 3)
            d = thickness / 3 + (thickness / 3) * size / 10;
        if (!vertical) {
            if (style == 1 || style == 2)
                band.top = band.bottom - d;
            else if (style == 3)
                band.bottom = band.top + d;
            band = band.inflated(6, 0);
        } else {
            if (style == 1 || style == 2) {
                band.right = band.left + d;
            } else if (style == 3) {
                band.left = band.right - d;
                band.right -= scaled.sizeX / 10;
            }
            band = band.inflated(0, 6);
        }
        renderer.Render(image, band, tail, clip);
    }
}

Rect CObjText::CalcViewBndRect(const Rect& client, const PageMapping& view) const
{
    if (view.Zoom() == 100)
        return client;
    sketchel::VECSHAPE shape = m_shape;
    shape.attributes.lineWidth = static_cast<int16_t>(view.ScaleLineWidth(shape.attributes.lineWidth));
    letterel::ATR_TXT_2D scaled = m_textAttributes;
    scaled.Scale(view.Zoom());
    Rect body;
    Rect shapeRect;
    Rect bound = ClientBound(client, view, scaled, shape, &body, &shapeRect);
    bound.right = std::max(bound.right, client.right);
    bound.bottom = std::max(bound.bottom, client.bottom);
    return bound;
}

void CObjText::DrawTracker(QPainter* painter, const PageMapping& view) const
{
    DrawTextOutline(painter, view.PageToClientRect(m_rect), view.PageToClientRect(GetBndRect()), view);
}

void CObjText::Move(int dx, int dy, bool withTail)
{
    m_rect = m_rect.translated(dx, dy);
    if (withTail)
        m_tail += QPoint(dx, dy);
}

bool CObjText::MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view)
{
    if (handle < kHandleTopLeft || handle > kHandleTail)
        return false;
    const Rect oldRect = m_rect;
    const QPoint oldTail = m_tail;
    const int16_t oldSizeX = m_textAttributes.sizeX;
    const int16_t oldSizeY = m_textAttributes.sizeY;

    if (handle == kHandleTail) {
        if (!m_rect.contains(point))
            m_tail = point;
    } else {
        const Rect old = m_rect;
        const int nl = DragsLeft(handle) ? point.x() : old.left;
        const int nt = DragsTop(handle) ? point.y() : old.top;
        const int nr = DragsRight(handle) ? point.x() : old.right;
        const int nb = DragsBottom(handle) ? point.y() : old.bottom;
        int growth = std::numeric_limits<int>::min();
        if (DragsLeft(handle))
            growth = std::max(growth, old.left - point.x());
        if (DragsTop(handle))
            growth = std::max(growth, old.top - point.y());
        if (DragsRight(handle))
            growth = std::max(growth, point.x() - old.right);
        if (DragsBottom(handle))
            growth = std::max(growth, point.y() - old.bottom);

        const int w = old.width() - kMargin;
        const int h = old.height() - kMargin;
        const auto scale = [](int length, int size, int from) {
            return from == 0 ? kMinimumSize : RoundSize(double(length) * size / from);
        };
        int sizeX = 0;
        int sizeY = 0;
        const TextKind kind = GetTextKind();
        if (!IsVertical() || kind == kKindAllWide) {
            sizeX = scale(nr - nl - kMargin, m_textAttributes.sizeX, w);
            sizeY = scale(nb - nt - kMargin, m_textAttributes.sizeY, h);
        } else if (kind == kKindNoWide) {
            sizeX = scale(nb - nt - kMargin, m_textAttributes.sizeX, h);
            sizeY = scale(nr - nl - kMargin, m_textAttributes.sizeY, w);
        } else {
            sizeX = sizeY = scale(w + growth, m_textAttributes.sizeX, w);
        }
        m_textAttributes.sizeX = ClampSize(sizeX);
        m_textAttributes.sizeY = ClampSize(sizeY);

        const QSize body = MeasureBody(m_textAttributes);
        m_rect.right = m_rect.left + body.width() + kMargin;
        m_rect.bottom = m_rect.top + body.height() + kMargin;
        // A dragged left or top edge grows the box outward; the opposite edge stays.
        if (DragsLeft(handle))
            m_rect = m_rect.translated(-(m_rect.width() - old.width()), 0);
        if (DragsTop(handle))
            m_rect = m_rect.translated(0, -(m_rect.height() - old.height()));
    }

    if (painter)
        DrawTracker(painter, view);
    if (!commit) {
        m_rect = oldRect;
        m_tail = oldTail;
        m_textAttributes.sizeX = oldSizeX;
        m_textAttributes.sizeY = oldSizeY;
    }
    return true;
}

bool CObjText::HitTest(const Rect& rect) const
{
    const Rect hit = rect.normalized();
    if (Intersect(m_rect, hit))
        return true;
    const Rect outer = OuterRect(m_rect, m_textAttributes);
    if (Intersect(outer, hit))
        return true;
    const Rect shape = CalcShapeRect(outer, &m_shape, IsVertical());
    const sketchel::CVecShape vector(m_shape);
    if (IsCalloutShape(m_shape.shape))
        return vector.PtInShape(shape, m_tail, hit.center());
    return Intersect(vector.CalcBndRect(shape, m_tail), hit);
}

void CObjText::DrawTextOutline(QPainter* painter, const Rect& textRect, const Rect& bounds,
                               const PageMapping& view) const
{
    letterel::ATR_TXT_2D scaled = m_textAttributes;
    scaled.Scale(view.Zoom());
    letterel::CText2D text;
    text.SetAttr(m_rightToLeft ? VisualOrder(m_text) : m_text, scaled);
    if (painter->device() && painter->device()->devType() == QInternal::Image)
        text.PlotTextBorder(static_cast<QImage*>(painter->device()), textRect);
    painter->save();
    painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bounds.toQRect().adjusted(0, 0, -1, -1));
    painter->restore();
}

bool CObjText::IsMostlyDBCS() const
{
    const CharacterCount count = CountCharacters(m_text);
    return count.wide > 0 && count.wide * 2 > count.all;
}

CObjText::TextKind CObjText::GetTextKind() const
{
    const CharacterCount count = CountCharacters(m_text);
    if (count.all == 0 || count.wide == 0)
        return kKindNoWide;
    return count.wide == count.all ? kKindAllWide : kKindMixed;
}

QString CObjText::VisualOrder(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    QString result;
    QString pending;
    for (qsizetype i = characters.size() - 1; i >= 0; --i) {
        const char32_t c = characters[i];
        const bool lineBreak = c == u'\n' || c == u'\r';
        if (lineBreak) {
            if (c == u'\n' && i > 0 && characters[i - 1] == u'\r')
                --i;
            result += pending;
            pending.clear();
            result += u'\n';
        } else if (c >= 0x80) {
            result += pending;
            pending.clear();
            result += QString::fromUcs4(&c, 1);
        } else {
            pending.prepend(QChar(c));
        }
    }
    return result + pending;
}

} // namespace retouch
