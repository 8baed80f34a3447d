#include "widgets/folder_slider.h"

#include "support/resources.h"
#include "widgets/widget_message.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace trevant {
namespace {

const QColor kTickColor(45, 124, 156);
constexpr int kTickWidth = 11;
/// The band below the names that the tick marks use.
constexpr int kTickBand = 4;

QColor HalfLightness(COLORREF color)
{
    const QColor original(RedOf(color), GreenOf(color), BlueOf(color));
    return QColor::fromHsl(original.hslHue(), original.hslSaturation(), original.lightness() / 2);
}

/// `font`, made smaller where needed, so that ascenders and the lowest marks such as "_" fit `height` pixels, with
/// the baseline that centres them: names with and without descenders then stand on one line.
std::pair<QFont, int> FittedNames(QFont font, int height)
{
    for (;;) {
        const QRect ink = QFontMetrics(font).tightBoundingRect(QStringLiteral("Hkg_"));
        if (ink.height() <= height || font.pixelSize() <= 6)
            return {font, (height - ink.height()) / 2 - ink.top()};
        font.setPixelSize(font.pixelSize() - 1);
    }
}

} // namespace

CFolderSlider::CFolderSlider(QWidget* parent) : CSkinSlider(parent)
{
    SetRange(0, 0);
}

void CFolderSlider::AddSegment(int pages, COLORREF color, const QString& name)
{
    m_segments.push_back({std::max(0, pages), color, name, {}});
    LayoutSegments();
    update();
}

void CFolderSlider::ClearSegments()
{
    m_segments.clear();
    QToolTip::hideText();
    m_shownTip.clear();
    update();
}

std::optional<CFolderSlider::Place> CFolderSlider::GetSegmentAt(int position) const
{
    int first = minimum();
    for (size_t i = 0; i < m_segments.size() && first <= Track().maximum; ++i) {
        if (position >= first && position < first + m_segments[i].pages)
            return Place{static_cast<int>(i), position - first};
        first += m_segments[i].pages;
    }
    return std::nullopt;
}

QString CFolderSlider::SegmentText(int position) const
{
    const std::optional<Place> place = GetSegmentAt(position);
    if (!place)
        return {};
    const Segment& segment = m_segments[place->segment];
    return QStringLiteral("%1 < %2 / %3 >").arg(segment.name).arg(place->page + 1).arg(segment.pages);
}

void CFolderSlider::SetThumbSets(const std::vector<std::array<uint32_t, 4>>& sets)
{
    m_thumbSets.assign(sets.begin(), sets.begin() + std::min<size_t>(sets.size(), 3));
    ChooseThumbSet();
}

void CFolderSlider::SetRange(int low, int high)
{
    m_singlePosition = low >= high;
    QSlider::setRange(low, m_singlePosition ? low + 1 : high);
    setEnabled(!m_singlePosition);
    if (m_singlePosition)
        setValue(low);
    ChooseThumbSet();
    LayoutSegments();
    update();
}

SliderTrack CFolderSlider::Track() const
{
    SliderTrack track = CSkinSlider::Track();
    if (m_singlePosition)
        track.maximum = track.minimum;
    return track;
}

void CFolderSlider::ChooseThumbSet()
{
    if (m_thumbSets.empty())
        return;
    const auto widthOf = [](const std::array<uint32_t, 4>& set) {
        const QImage normal = trevantres::Bitmap(set[0], 1);
        return normal.isNull() ? 0 : normal.width();
    };
    SliderTrack track = Track();
    track.thumbWidth = widthOf(m_thumbSets[0]);
    const double step = track.Step();
    size_t chosen = 0;
    if (m_thumbSets.size() == 3 && step > 0 && step < 1) {
        chosen = 2;
    } else {
        for (size_t i = 0; i < m_thumbSets.size(); ++i)
            if (widthOf(m_thumbSets[i]) < 2 * step) {
                chosen = i;
                break;
            }
    }
    SetThumbPictures(m_thumbSets[chosen]);
}

QRect CFolderSlider::LabelBand() const
{
    const QRect channel = ChannelRect();
    return QRect(channel.left(), channel.top() + 1, channel.width(), std::max(1, channel.height() - 1 - kTickBand));
}

void CFolderSlider::LayoutSegments()
{
    const SliderTrack track = Track();
    // A lone position stands at the left end of the channel, and its page owns the whole channel.
    const double half = track.maximum > track.minimum ? track.Step() / 2 : ChannelRect().width();
    const QRect band = LabelBand();
    int first = minimum();
    for (Segment& segment : m_segments) {
        const std::optional<int> from = track.X(first);
        const std::optional<int> to = track.X(first + segment.pages - 1);
        if (segment.pages > 0 && from && to) {
            const int left = std::max(band.left(), static_cast<int>(*from - half));
            const int right = std::min(band.left() + band.width(), static_cast<int>(*to + half + 1));
            segment.rect = QRect(left, band.top(), std::max(0, right - left), band.height());
        } else {
            segment.rect = {};
        }
        first += segment.pages;
    }
}

void CFolderSlider::PaintOverChannel(QPainter& painter)
{
    LayoutSegments();
    const std::optional<Place> current = GetSegmentAt(value());
    const int nameHeight = std::max(1, LabelBand().height() - 2);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    const auto [normal, baseline] = FittedNames(font(), nameHeight);
    const auto [strong, strongBaseline] = FittedNames(bold, nameHeight);
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const Segment& segment = m_segments[i];
        if (segment.rect.isEmpty())
            continue;
        const QColor fill = HalfLightness(segment.color);
        painter.fillRect(segment.rect, isEnabled() ? fill : QColor::fromHsl(0, 0, fill.lightness()));
        const bool isCurrent = current && current->segment == static_cast<int>(i);
        painter.setFont(isCurrent ? strong : normal);
        painter.setPen(Qt::white);
        const QRect box = segment.rect.adjusted(2, 1, -2, -1);
        const QString shown = painter.fontMetrics().elidedText(segment.name, Qt::ElideRight, box.width());
        const int width = painter.fontMetrics().horizontalAdvance(shown);
        painter.save();
        painter.setClipRect(box);
        painter.drawText(
            QPoint(box.left() + (box.width() - width) / 2, box.top() + (isCurrent ? strongBaseline : baseline)), shown);
        painter.restore();
    }
}

void CFolderSlider::DrawTick(QPainter& painter, int x, bool above)
{
    const QRect channel = ChannelRect();
    const QColor color = isEnabled() ? kTickColor : palette().color(QPalette::Disabled, QPalette::WindowText);
    if (above)
        DrawTriangle(painter, x, channel.top(), channel.top() + kTickBand, kTickWidth, color);
    else
        DrawTriangle(painter, x, channel.bottom() + 1, channel.bottom() + 1 - kTickBand, kTickWidth, color);
}

void CFolderSlider::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && isEnabled() && !ThumbRect().contains(point) &&
        LabelBand().contains(point)) {
        const std::optional<Place> current = GetSegmentAt(value());
        int first = minimum();
        for (size_t i = 0; i < m_segments.size(); ++i) {
            if (m_segments[i].rect.contains(point)) {
                if (current && current->segment == static_cast<int>(i))
                    return;
                setValue(first);
                repaint();
                PostScroll(kThumbTrack, value());
                return;
            }
            first += m_segments[i].pages;
        }
    }
    CSkinSlider::mousePressEvent(event);
}

void CFolderSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int before = value();
    if (LabelBand().contains(point) && event->buttons() == Qt::NoButton) {
        const SliderTrack track = Track();
        const QString text = SegmentText(track.PositionAt(point.x()));
        if (text.isEmpty()) {
            QToolTip::hideText();
            m_shownTip.clear();
        } else if (text != m_shownTip) {
            m_shownTip = text;
            const std::optional<Place> place = GetSegmentAt(track.PositionAt(point.x()));
            QToolTip::showText(event->globalPosition().toPoint(), text, this,
                               place ? m_segments[place->segment].rect : QRect());
        }
    } else {
        QToolTip::hideText();
        m_shownTip.clear();
    }
    CSkinSlider::mouseMoveEvent(event);
    if (value() != before)
        update();
}

void CFolderSlider::wheelEvent(QWheelEvent* event)
{
    // The turn is handled from the queue, so that the turns that follow it at once are taken together.
    const QPoint at = event->position().toPoint();
    PostWidgetMessage(this, {wm::kMouseWheel, static_cast<int64_t>(event->angleDelta().y()) << 16,
                             (static_cast<int64_t>(at.y()) << 16) | (at.x() & 0xFFFF)});
    event->accept();
}

bool CFolderSlider::event(QEvent* event)
{
    if (event->type() != WidgetMessage::Kind())
        return CSkinSlider::event(event);
    const WidgetMessage* message = WidgetMessage::From(event);
    if (!message || message->message.id != wm::kMouseWheel)
        return true;
    QToolTip::hideText();
    m_shownTip.clear();
    int64_t delta = message->message.wParam >> 16;
    int64_t point = message->message.lParam;
    for (const platform::Message& waiting : TakeWaitingMessages(this, wm::kMouseWheel)) {
        delta += waiting.wParam >> 16;
        point = waiting.lParam;
    }
    update();
    WheelBy(static_cast<int>(delta), QPoint(static_cast<int16_t>(point & 0xFFFF), static_cast<int16_t>(point >> 16)));
    return true;
}

void CFolderSlider::leaveEvent(QEvent* event)
{
    QToolTip::hideText();
    m_shownTip.clear();
    CSkinSlider::leaveEvent(event);
}

void CFolderSlider::focusOutEvent(QFocusEvent* event)
{
    CSkinSlider::focusOutEvent(event);
    PostWidgetMessage(parentWidget(), {wm::kKillFocus, 0, 0}, this);
}

} // namespace trevant
