#include "bitmap_scroll_bar.h"

#include "files/resource_files.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace slidora {
namespace {

constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 100;
constexpr int kPagingMargin = 10;

} // namespace

BitmapScrollBar::BitmapScrollBar(int id, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(id));
    setMouseTracking(true);
    m_repeat.setSingleShot(true);
    connect(&m_repeat, &QTimer::timeout, this, &BitmapScrollBar::repeat);
}

bool BitmapScrollBar::loadBitmaps(resource::BitmapId background, std::array<resource::BitmapId, 3> left,
                                  std::array<resource::BitmapId, 3> right, std::array<resource::BitmapId, 3> thumb)
{
    const qreal scale = devicePixelRatioF();
    m_background = ResourceFiles::Bitmap(background, scale);
    const std::array<resource::BitmapId, 3> parts[] = {left, right, thumb};
    bool ok = !m_background.isNull();
    for (int part = 0; part < 3; ++part)
        for (int state = 0; state < 3; ++state) {
            m_pictures[part][state] = ResourceFiles::Bitmap(parts[part][size_t(state)], scale);
            ok = ok && !m_pictures[part][state].isNull();
        }
    setFixedHeight(partSize(kRight).height());
    update();
    return ok;
}

QSize BitmapScrollBar::partSize(int part) const
{
    return m_pictures[part][0].deviceIndependentSize().toSize();
}

int BitmapScrollBar::trackFirst() const
{
    return partSize(kLeft).width();
}

int BitmapScrollBar::trackLast() const
{
    return width() - partSize(kRight).width() - partSize(kThumb).width();
}

int BitmapScrollBar::thumbOffset() const
{
    if (m_dragOffset >= 0)
        return m_dragOffset;
    if (m_maximum == m_minimum)
        return trackFirst();
    return trackFirst() + int(int64_t(m_position - m_minimum) * (trackLast() - trackFirst()) / (m_maximum - m_minimum));
}

QRect BitmapScrollBar::partRect(int part) const
{
    switch (part) {
    case kLeft:
        return QRect(QPoint(0, 0), partSize(kLeft));
    case kRight:
        return QRect(QPoint(width() - partSize(kRight).width(), 0), partSize(kRight));
    default:
        return QRect(QPoint(thumbOffset(), 0), partSize(kThumb));
    }
}

void BitmapScrollBar::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setPosition(m_position);
    update();
}

int BitmapScrollBar::setPosition(int position)
{
    if (position < 0)
        return position;
    const int previous = m_position;
    m_position = std::clamp(position, m_minimum, m_maximum);
    update();
    return previous;
}

void BitmapScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_background);
    for (const int part : {kLeft, kRight, kThumb}) {
        const QImage& picture =
            m_pictures[part][m_states[part]].isNull() ? m_pictures[part][0] : m_pictures[part][m_states[part]];
        painter.drawImage(partRect(part), picture);
    }
}

void BitmapScrollBar::startRepeat(int action)
{
    m_repeating = action;
    emit scrolled(action, m_position);
    m_repeat.start(kFirstRepeatMs);
}

void BitmapScrollBar::repeat()
{
    if (m_repeating < 0)
        return;
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    if (!rect().contains(cursor) ||
        partRect(kThumb).adjusted(-kPagingMargin, -kPagingMargin, kPagingMargin, kPagingMargin).contains(cursor)) {
        if (m_repeating == kPageLeft || m_repeating == kPageRight) {
            m_repeating = -1;
            return;
        }
    }
    if ((m_repeating == kPageLeft && cursor.x() >= partRect(kThumb).left()) ||
        (m_repeating == kPageRight && cursor.x() < partRect(kThumb).right())) {
        m_repeating = -1;
        return;
    }
    emit scrolled(m_repeating, m_position);
    m_repeat.start(kRepeatMs);
}

void BitmapScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    if (partRect(kThumb).contains(point) && m_maximum > m_minimum) {
        m_dragging = true;
        m_grab = point.x() - partRect(kThumb).left();
        m_states[kThumb] = 1;
    } else if (partRect(kLeft).contains(point)) {
        m_states[kLeft] = 1;
        startRepeat(kLineLeft);
    } else if (partRect(kRight).contains(point)) {
        m_states[kRight] = 1;
        startRepeat(kLineRight);
    } else {
        startRepeat(point.x() < partRect(kThumb).left() ? kPageLeft : kPageRight);
    }
    update();
}

void BitmapScrollBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void BitmapScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        m_dragOffset = std::clamp(point.x() - m_grab, trackFirst(), trackLast());
        const double share = trackLast() > trackFirst() ? double(m_dragOffset - trackFirst()) /
                                                              (trackLast() - trackFirst()) * (m_maximum - m_minimum)
                                                        : 0;
        int position = int(share);
        if (share - position > 0.49)
            ++position;
        position = std::clamp(position + m_minimum, m_minimum, m_maximum);
        if (position != m_position) {
            m_position = position;
            emit scrolled(kThumbTrack, position);
        }
        update();
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        for (const int part : {kLeft, kRight, kThumb})
            m_states[part] = partRect(part).contains(point) ? 2 : 0;
        update();
    }
}

void BitmapScrollBar::mouseReleaseEvent(QMouseEvent*)
{
    if (m_dragging) {
        m_dragging = false;
        m_dragOffset = -1;
        emit scrolled(kThumbPosition, m_position);
    }
    m_repeating = -1;
    m_repeat.stop();
    for (int& state : m_states)
        state = 0;
    update();
}

void BitmapScrollBar::leaveEvent(QEvent*)
{
    if (m_dragging)
        return;
    for (int& state : m_states)
        state = 0;
    update();
}

void BitmapScrollBar::resizeEvent(QResizeEvent*)
{
    update();
}

} // namespace slidora
