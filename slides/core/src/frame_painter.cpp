#include "frame_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace slidecorex {

namespace {

constexpr double kAspect = kCanvasWidth / kCanvasHeight;
const QRectF kCanvas(0, 0, kCanvasWidth, kCanvasHeight);

double Smooth(double k)
{
    k = std::clamp(k, 0.0, 1.0);
    return k * k * (3 - 2 * k);
}

/// `inner` of its own shape, as large as fits in `outer`, centred.
QRectF Fitted(QSizeF inner, const QRectF& outer)
{
    if (inner.isEmpty())
        return outer;
    const QSizeF size = inner.scaled(outer.size(), Qt::KeepAspectRatio);
    return QRectF(outer.center().x() - size.width() / 2, outer.center().y() - size.height() / 2, size.width(),
                  size.height());
}

/// A rectangle of `aspect` around `centre` that is at least `least` large, moved and shrunk to lie within `bound`.
QRectF Shaped(QPointF centre, QSizeF least, double aspect, const QRectF& bound)
{
    double width = std::max(least.width(), least.height() * aspect);
    double height = width / aspect;
    if (width > bound.width()) {
        width = bound.width();
        height = width / aspect;
    }
    if (height > bound.height()) {
        height = bound.height();
        width = height * aspect;
    }
    QRectF part(centre.x() - width / 2, centre.y() - height / 2, width, height);
    part.moveLeft(std::clamp(part.left(), bound.left(), bound.right() - width));
    part.moveTop(std::clamp(part.top(), bound.top(), bound.bottom() - height));
    return part;
}

QRectF Interpolated(const QRectF& from, const QRectF& to, double k)
{
    return QRectF(from.left() + (to.left() - from.left()) * k, from.top() + (to.top() - from.top()) * k,
                  from.width() + (to.width() - from.width()) * k, from.height() + (to.height() - from.height()) * k);
}

class Frame
{
public:
    Frame(QPainter& painter, const Scenario& scenario, PictureCache& pictures)
        : m_painter(painter), m_scenario(scenario), m_pictures(pictures)
    {}

    void draw(int position)
    {
        m_painter.fillRect(kCanvas, m_scenario.type == kEffectPrints ? QColor(0x5A, 0x44, 0x36) : Qt::black);
        const auto& slides = m_scenario.slides;
        if (slides.empty() || position < 0 || position >= m_scenario.length)
            return keep({});
        size_t current = 0;
        while (current + 1 < slides.size() && slides[current + 1].start <= position)
            ++current;
        const int transition = m_scenario.transition();
        const int into = position - slides[current].start;
        const double change = current > 0 && into < transition ? Smooth(double(into) / transition) : 1.0;
        std::vector<QString> shown{slides[current].path};
        if (current + 1 < slides.size())
            shown.push_back(slides[current + 1].path);
        if (change < 1.0)
            shown.push_back(slides[current - 1].path);
        keep(shown);

        switch (m_scenario.type) {
        case kEffectSlide:
            if (change < 1.0)
                still(current - 1, kCanvas.translated(-change * kCanvasWidth, 0), 1.0);
            still(current, kCanvas.translated((1.0 - change) * kCanvasWidth, 0), 1.0);
            break;
        case kEffectWipe:
            if (change < 1.0)
                still(current - 1, kCanvas, 1.0);
            wipe(current, change);
            break;
        case kEffectPanZoom:
            if (change < 1.0)
                panned(current - 1, position, 1.0);
            panned(current, position, change);
            break;
        case kEffectPrints:
            prints(current, change);
            break;
        default:
            if (change < 1.0)
                still(current - 1, kCanvas, 1.0);
            still(current, kCanvas, change);
            break;
        }
        // The show comes up from black and goes back to it.
        const double fade =
            std::min({1.0, double(position) / transition, double(m_scenario.length - 1 - position) / transition});
        if (transition > 0 && fade < 1.0)
            m_painter.fillRect(kCanvas, QColor(0, 0, 0, int(std::lround(255 * (1.0 - std::max(fade, 0.0))))));
    }

private:
    void keep(const std::vector<QString>& paths) { m_pictures.keepOnly(paths); }

    const ShownPicture& pictureOf(size_t slide) { return m_pictures.picture(m_scenario.slides[slide].path); }

    /// The picture of `slide`, framed as the option says, fitted into `area`.
    void still(size_t slide, const QRectF& area, double opacity)
    {
        const ShownPicture& picture = pictureOf(slide);
        const QRectF part = FramedPart(picture, m_scenario.slides[slide].region, kAspect, false);
        m_painter.setOpacity(opacity);
        m_painter.drawImage(Fitted(part.size(), area), picture.image, part);
        m_painter.setOpacity(1.0);
    }

    void wipe(size_t slide, double change)
    {
        if (change >= 1.0)
            return still(slide, kCanvas, 1.0);
        const double edge = change * (kCanvasWidth + 60) - 30;
        m_painter.save();
        m_painter.setClipRect(QRectF(0, 0, std::max(edge, 0.0), kCanvasHeight));
        still(slide, kCanvas, 1.0);
        m_painter.restore();
        QLinearGradient glow(edge - 12, 0, edge + 12, 0);
        glow.setColorAt(0, QColor(255, 255, 255, 0));
        glow.setColorAt(0.5, QColor(255, 255, 255, 200));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        m_painter.fillRect(QRectF(edge - 12, 0, 24, kCanvasHeight), glow);
    }

    /// The camera moves over the picture filling the frame: from the whole picture towards its region, or into its
    /// middle where it has none.
    void panned(size_t slide, int position, double opacity)
    {
        const ScenarioSlide& s = m_scenario.slides[slide];
        const ShownPicture& picture = pictureOf(slide);
        const QRectF whole = FramedPart(picture, {}, kAspect, true);
        QRectF target;
        if (!s.region.isEmpty()) {
            target = FramedPart(picture, s.region, kAspect, true);
        } else {
            const double zoom = 0.78;
            target =
                QRectF(whole.center().x() - whole.width() * zoom / 2, whole.center().y() - whole.height() * zoom / 2,
                       whole.width() * zoom, whole.height() * zoom);
        }
        // The move ends a little before the slide does, so that its region is held for a moment.
        const double travel = std::max(1.0, s.length * 0.8);
        const double k = Smooth((position - s.start) / travel);
        const QRectF part = Interpolated(whole, target, k);
        m_painter.setOpacity(opacity);
        m_painter.drawImage(Fitted(part.size(), kCanvas), picture.image, part);
        m_painter.setOpacity(1.0);
    }

    /// Prints dropped one on another on a table; the newest falls in from above the table.
    void prints(size_t current, double change)
    {
        const size_t first = current >= 2 ? current - 2 : 0;
        for (size_t slide = first; slide < current; ++slide)
            print(slide, 1.0, 1.0);
        print(current, 1.0 + 0.3 * (1.0 - change), change);
    }

    void print(size_t slide, double scale, double opacity)
    {
        const ShownPicture& picture = pictureOf(slide);
        const ScenarioSlide& s = m_scenario.slides[slide];
        const QRectF part = FramedPart(picture, s.region, kAspect, false);
        const QRectF photo = Fitted(part.size(), QRectF(0, 0, kCanvasWidth * 0.72, kCanvasHeight * 0.72));
        const double border = 10;
        const QRectF card = photo.adjusted(-border, -border, border, border);
        // Each print lies a little turned and off the middle, the same way in every frame.
        const int seed = s.index * 7919 + 13;
        const double angle = double(seed % 9) - 4.0;
        const QPointF offset((seed / 9 % 41) - 20.0, (seed / 369 % 31) - 15.0);
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.translate(kCanvas.center() + offset);
        m_painter.rotate(angle);
        m_painter.scale(scale, scale);
        m_painter.translate(-photo.center());
        m_painter.setOpacity(opacity * 0.45);
        m_painter.fillRect(card.translated(6, 8), Qt::black);
        m_painter.setOpacity(opacity);
        m_painter.fillRect(card, QColor(0xF6, 0xF3, 0xEC));
        m_painter.drawImage(photo, picture.image, part);
        m_painter.restore();
    }

    QPainter& m_painter;
    const Scenario& m_scenario;
    PictureCache& m_pictures;
};

} // namespace

QRectF FramedPart(const ShownPicture& picture, const Rect& region, double aspect, bool cover)
{
    const QRectF bound(QPointF(0, 0), QSizeF(picture.image.size()));
    if (bound.isEmpty())
        return bound;
    if (region.isEmpty() || picture.original.isEmpty()) {
        if (!cover)
            return bound;
        return Shaped(bound.center(), bound.size(), aspect, bound);
    }
    const double sx = bound.width() / picture.original.width();
    const double sy = bound.height() / picture.original.height();
    const QRectF shown(region.left * sx, region.top * sy, region.width() * sx, region.height() * sy);
    return Shaped(shown.center(), shown.size() * 1.08, aspect, bound);
}

void DrawFrame(QPainter& painter, const QRectF& target, const Scenario& scenario, int position, PictureCache& pictures)
{
    painter.save();
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / kCanvasWidth, target.height() / kCanvasHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Frame(painter, scenario, pictures).draw(position);
    painter.restore();
}

} // namespace slidecorex
