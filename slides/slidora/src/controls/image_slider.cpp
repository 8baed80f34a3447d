#include "image_slider.h"

#include "files/resource_files.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace slidora {
namespace {

constexpr int kEndTick = 4;
constexpr int kTick = 3;

} // namespace

ImageSlider::ImageSlider(int id, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(id));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ImageSlider::setChannelBitmaps(resource::BitmapId middle, resource::BitmapId left, resource::BitmapId right)
{
    if (left == resource::kNoBitmap && right != resource::kNoBitmap)
        return false;
    const qreal scale = devicePixelRatioF();
    m_channel = {ResourceFiles::Bitmap(middle, scale), QImage(), QImage()};
    QSize size = m_channel[0].deviceIndependentSize().toSize();
    if (left != resource::kNoBitmap) {
        m_channel[1] = ResourceFiles::Bitmap(left, scale);
        m_channel[2] = ResourceFiles::Bitmap(right, scale);
        size = QSize(0, 0);
        for (const QImage& piece : m_channel) {
            const QSize own = piece.deviceIndependentSize().toSize();
            size = QSize(size.width() + own.width(), std::max(size.height(), own.height()));
        }
    }
    m_channelSize = size;
    QRect& channel = m_geometry.channel;
    if (channel.width() <= 0)
        channel.setWidth(size.width());
    if (channel.height() <= 0)
        channel.setHeight(size.height());
    resize(size);
    update();
    return std::all_of(m_channel.begin(), m_channel.begin() + (left != 0 ? 3 : 1),
                       [](const QImage& piece) { return !piece.isNull(); });
}

bool ImageSlider::setThumbBitmaps(resource::BitmapId normal, resource::BitmapId pressed, resource::BitmapId hot,
                                  resource::BitmapId disabled)
{
    const qreal scale = devicePixelRatioF();
    m_thumb[kNormal] = ResourceFiles::Bitmap(normal, scale);
    m_thumb[kPressed] = ResourceFiles::Bitmap(pressed, scale);
    m_thumb[kHot] = ResourceFiles::Bitmap(hot, scale);
    m_thumb[kDisabled] = ResourceFiles::Bitmap(disabled, scale);
    m_geometry.thumb = m_thumb[kNormal].deviceIndependentSize().toSize();
    if (height() >= m_geometry.thumb.height()) {
        m_geometry.channel.setTop((height() - m_geometry.thumb.height()) / 2);
        m_geometry.channel.setHeight(m_geometry.thumb.height());
    }
    update();
    return !m_thumb[kNormal].isNull();
}

bool ImageSlider::setChannelRect(const QRect& channel)
{
    const bool single = m_channel[1].isNull();
    if (channel.top() + channel.height() > m_channelSize.height() || channel.top() < 0 ||
        (single && (channel.left() < 0 || channel.left() + channel.width() > m_channelSize.width())))
        return false;
    m_geometry.channel = channel;
    update();
    return true;
}

void ImageSlider::setRange(int minimum, int maximum)
{
    m_geometry.minimum = minimum;
    m_geometry.maximum = maximum;
    m_position = std::clamp(m_position, minimum, std::max(minimum, maximum));
    update();
}

void ImageSlider::setPosition(int position)
{
    m_position = std::clamp(position, m_geometry.minimum, std::max(m_geometry.minimum, m_geometry.maximum));
    update();
}

void ImageSlider::setTicks(TickStyle style, int frequency, std::vector<int> ticks)
{
    m_tickStyle = style;
    m_tickFrequency = frequency;
    m_ticks = std::move(ticks);
    update();
}

QRect ImageSlider::thumbRect() const
{
    return m_geometry.thumbRect(m_position, size());
}

void ImageSlider::setState(ThumbState state)
{
    if (state != m_state) {
        m_state = state;
        update();
    }
}

void ImageSlider::followCursor(QPoint point)
{
    if (!isEnabled())
        setState(kDisabled);
    else if (m_dragging)
        setState(kPressed);
    else
        setState(thumbRect().contains(point) ? kHot : kNormal);
}

void ImageSlider::moveTo(int position)
{
    m_position = position;
    update();
}

void ImageSlider::drawTick(QPainter& painter, int position, int length)
{
    const int x = m_geometry.thumbCentre(position);
    if (x < 0)
        return;
    painter.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::Text));
    const QRect& channel = m_geometry.channel;
    if (m_tickStyle == kTicksAbove || m_tickStyle == kTicksBoth)
        painter.drawLine(x, channel.top() - 1 - length, x, channel.top() - 2);
    if (m_tickStyle == kTicksBelow || m_tickStyle == kTicksBoth) {
        const int below = channel.top() + channel.height();
        painter.drawLine(x, below + 1, x, below + length);
    }
}

void ImageSlider::paintEvent(QPaintEvent*)
{
    // Drawn whole into one picture first, so that the thumb never flickers over the channel.
    QImage buffer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    buffer.setDevicePixelRatio(devicePixelRatioF());
    buffer.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&buffer);
        const int total = m_channelSize.width();
        if (!m_channel[1].isNull()) {
            const int leftWidth = m_channel[1].deviceIndependentSize().toSize().width();
            const int rightWidth = m_channel[2].deviceIndependentSize().toSize().width();
            int rightAt = total - rightWidth;
            if (rightAt < leftWidth)
                rightAt = leftWidth;
            painter.drawImage(QPoint(rightAt, 0), m_channel[2]);
            painter.drawImage(QPoint(0, 0), m_channel[1]);
            const int middleWidth = std::max(1, int(m_channel[0].deviceIndependentSize().width()));
            for (int x = leftWidth; x < rightAt; x += middleWidth)
                painter.drawImage(
                    QRect(x, 0, std::min(middleWidth, rightAt - x), m_channel[0].height()), m_channel[0],
                    QRect(0, 0, int(std::min(middleWidth, rightAt - x) * devicePixelRatioF()), m_channel[0].height()));
        } else if (!m_channel[0].isNull()) {
            painter.drawImage(QPoint(0, 0), m_channel[0]);
        }
        if (m_tickStyle != kNoTicks) {
            drawTick(painter, m_geometry.minimum, kEndTick);
            drawTick(painter, m_geometry.maximum, kEndTick);
            if (m_tickFrequency > 0) {
                for (int p = m_geometry.minimum + m_tickFrequency; p < m_geometry.maximum; p += m_tickFrequency)
                    drawTick(painter, p, kTick);
            } else {
                for (const int p : m_ticks)
                    if (p > m_geometry.minimum && p < m_geometry.maximum)
                        drawTick(painter, p, kTick);
            }
        }
        const QImage& thumb = m_thumb[m_state].isNull() ? m_thumb[kNormal] : m_thumb[m_state];
        if (!m_thumb[kNormal].isNull())
            painter.drawImage(thumbRect().topLeft(), thumb);
    }
    QPainter(this).drawImage(QPoint(0, 0), buffer);
}

void ImageSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const QRect& channel = m_geometry.channel;
    if (thumbRect().contains(point)) {
        m_dragging = true;
        emit scrolled(kThumbTrack, m_position);
    } else if (point.x() >= channel.left() && point.x() < channel.left() + channel.width()) {
        const int at = m_geometry.positionAt(point.x(), false);
        if (at != m_position && at >= m_geometry.minimum && at <= m_geometry.maximum) {
            moveTo(at);
            emit scrolled(kThumbPosition, m_position);
            emit scrolled(kEndScroll, 0);
        }
    }
    followCursor(point);
}

void ImageSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        const int at = m_geometry.positionAt(point.x(), true);
        if (at != m_position && at >= m_geometry.minimum) {
            moveTo(at);
            emit scrolled(kThumbTrack, m_position);
        }
    }
    followCursor(point);
}

void ImageSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragging) {
        m_dragging = false;
        emit scrolled(kThumbPosition, m_position);
        emit scrolled(kEndScroll, 0);
    }
    followCursor(event->position().toPoint());
}

void ImageSlider::leaveEvent(QEvent*)
{
    QToolTip::hideText();
    followCursor(mapFromGlobal(QCursor::pos()));
}

void ImageSlider::wheelEvent(QWheelEvent* event)
{
    QToolTip::hideText();
    const int delta = event->angleDelta().y();
    const int at =
        std::clamp(m_position - delta / 120, m_geometry.minimum, std::max(m_geometry.minimum, m_geometry.maximum));
    if (at != m_position) {
        moveTo(at);
        emit wheeled(delta);
    }
    event->accept();
}

void ImageSlider::keyPressEvent(QKeyEvent* event)
{
    const int minimum = m_geometry.minimum;
    const int maximum = std::max(minimum, m_geometry.maximum);
    int target = m_position;
    int action = -1;
    switch (event->key()) {
    case Qt::Key_PageUp:
        target = m_position - m_page, action = kPageUp;
        break;
    case Qt::Key_PageDown:
        target = m_position + m_page, action = kPageDown;
        break;
    case Qt::Key_End:
        target = maximum, action = kBottom;
        break;
    case Qt::Key_Home:
        target = minimum, action = kTop;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = m_position + m_line, action = kLineDown;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        target = m_position - m_line, action = kLineUp;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    target = std::clamp(target, minimum, maximum);
    if (target != m_position) {
        moveTo(target);
        emit scrolled(action, m_position);
    }
    if (!m_dragging)
        followCursor(mapFromGlobal(QCursor::pos()));
}

void ImageSlider::resizeEvent(QResizeEvent*)
{
    // A channel of three pieces stretches with the control.
    if (!m_channel[1].isNull())
        m_channelSize.setWidth(width());
}

void ImageSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        followCursor(mapFromGlobal(QCursor::pos()));
    QWidget::changeEvent(event);
}

bool ImageSlider::event(QEvent* event)
{
    // The tip names the slider only over its channel.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (!windowTitle().isEmpty() && m_geometry.channel.contains(help->pos()))
            QToolTip::showText(help->globalPos(), windowTitle(), this, m_geometry.channel);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace slidora
