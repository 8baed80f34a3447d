#include "widgets/skin_slider.h"

#include "support/resources.h"
#include "widgets/widget_message.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace trevant {
namespace {

enum Picture { kNormal, kPressed, kHot, kDisabled };
enum ChannelPart { kLeft, kRight, kMiddle };
constexpr int kWheelNotch = 120;

QImage Load(uint32_t id, qreal scale)
{
    return id ? trevantres::Bitmap(id, scale) : QImage();
}

QSize LogicalSize(const QImage& image)
{
    return image.isNull() ? QSize() : image.deviceIndependentSize().toSize();
}

} // namespace

CSkinSlider::CSkinSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setTickPosition(QSlider::NoTicks);
    setPageStep(1);
    connect(this, &QSlider::rangeChanged, this, [this] { update(); });
    connect(this, &QSlider::valueChanged, this, [this] { update(); });
}

void CSkinSlider::SetThumbPictures(const std::array<uint32_t, 4>& ids)
{
    m_thumbIds = ids;
    Reload();
}

void CSkinSlider::SetThumbBitmaps(uint32_t normal, uint32_t pressed, uint32_t hot, uint32_t disabled)
{
    SetThumbPictures({normal, pressed, hot, disabled});
}

void CSkinSlider::SetChannelBitmaps(uint32_t left, uint32_t right, uint32_t middle)
{
    m_channelIds = {left, right, middle};
    m_backgroundId = 0;
    Reload();
}

void CSkinSlider::SetBackgroundBitmap(uint32_t id, const QRect& channel)
{
    m_backgroundId = id;
    m_backgroundChannel = channel;
    m_channelIds = {};
    Reload();
}

void CSkinSlider::Reload()
{
    const qreal scale = devicePixelRatioF();
    for (size_t i = 0; i < m_thumb.size(); ++i)
        m_thumb[i] = Load(m_thumbIds[i], scale);
    for (size_t i = 0; i < m_channel.size(); ++i)
        m_channel[i] = Load(m_channelIds[i], scale);
    m_background = Load(m_backgroundId, scale);
    update();
}

void CSkinSlider::SetTicFreq(int frequency)
{
    setTickInterval(std::max(0, frequency));
    update();
}

void CSkinSlider::SetToolTipText(const QString& text)
{
    setToolTip(text);
    setWindowTitle(text);
}

QSize CSkinSlider::sizeHint() const
{
    if (!m_background.isNull())
        return LogicalSize(m_background);
    return QSize(160, std::max(16, ThumbSize().height()));
}

QRect CSkinSlider::ChannelRect() const
{
    if (!m_background.isNull())
        return m_backgroundChannel;
    return rect();
}

QSize CSkinSlider::ThumbSize() const
{
    const QSize own = LogicalSize(m_thumb[kNormal]);
    if (!own.isValid())
        return {11, std::max(1, height())};
    return QSize(own.width(), std::min(own.height(), std::max(1, height())));
}

SliderTrack CSkinSlider::Track() const
{
    const QRect channel = ChannelRect();
    return {channel.left(), channel.left() + channel.width(), ThumbSize().width(), minimum(), maximum()};
}

QRect CSkinSlider::ThumbRect() const
{
    const std::optional<int> x = Track().X(value());
    if (!x)
        return {};
    const QSize thumb = ThumbSize();
    const QRect channel = ChannelRect();
    return QRect(QPoint(*x - thumb.width() / 2, channel.top() + (channel.height() - thumb.height()) / 2), thumb);
}

const QImage& CSkinSlider::ThumbPicture() const
{
    const Picture wanted = m_state == ThumbState::Disabled  ? kDisabled
                           : m_state == ThumbState::Hot     ? kHot
                           : m_state == ThumbState::Pressed ? kPressed
                                                            : kNormal;
    return m_thumb[wanted].isNull() ? m_thumb[kNormal] : m_thumb[wanted];
}

void CSkinSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect channel = ChannelRect();
    if (!m_background.isNull()) {
        painter.drawImage(QRect(QPoint(), LogicalSize(m_background)), m_background);
    } else if (!m_channel[kMiddle].isNull()) {
        const int leftWidth = LogicalSize(m_channel[kLeft]).width();
        const int rightWidth = LogicalSize(m_channel[kRight]).width();
        const int middleWidth = std::max(1, LogicalSize(m_channel[kMiddle]).width());
        for (int x = channel.left() + leftWidth; x < channel.right() + 1 - rightWidth; x += middleWidth) {
            const int width = std::min(middleWidth, channel.right() + 1 - rightWidth - x);
            painter.drawImage(QRect(x, channel.top(), width, channel.height()), m_channel[kMiddle],
                              QRectF(0, 0, width * m_channel[kMiddle].devicePixelRatio(), m_channel[kMiddle].height()));
        }
        if (!m_channel[kLeft].isNull())
            painter.drawImage(QRect(channel.left(), channel.top(), leftWidth, channel.height()), m_channel[kLeft]);
        if (!m_channel[kRight].isNull())
            painter.drawImage(QRect(channel.right() + 1 - rightWidth, channel.top(), rightWidth, channel.height()),
                              m_channel[kRight]);
    }
    PaintOverChannel(painter);
    if (tickPosition() != QSlider::NoTicks) {
        const SliderTrack track = Track();
        std::vector<int> marks{track.minimum, track.maximum};
        if (tickInterval() > 0)
            for (int p = track.minimum + tickInterval(); p < track.maximum; p += tickInterval())
                marks.push_back(p);
        const bool above = tickPosition() == QSlider::TicksAbove || tickPosition() == QSlider::TicksBothSides;
        const bool below = tickPosition() == QSlider::TicksBelow || tickPosition() == QSlider::TicksBothSides;
        for (int mark : marks)
            if (const std::optional<int> x = track.X(mark)) {
                if (above)
                    DrawTick(painter, *x, true);
                if (below)
                    DrawTick(painter, *x, false);
            }
    }
    const QRect thumb = ThumbRect();
    if (!thumb.isEmpty() && !ThumbPicture().isNull())
        painter.drawImage(thumb, ThumbPicture());
}

void CSkinSlider::PaintOverChannel(QPainter&) {}

void CSkinSlider::DrawTick(QPainter& painter, int x, bool above)
{
    const QRect channel = ChannelRect();
    painter.setPen(isEnabled() ? palette().windowText().color() : palette().placeholderText().color());
    if (above)
        painter.drawLine(x, channel.top(), x, channel.top() + 2);
    else
        painter.drawLine(x, channel.bottom() - 2, x, channel.bottom());
}

void CSkinSlider::PostScroll(int64_t code, int position)
{
    PostWidgetMessage(parentWidget(), {wm::kHScroll, ScrollParam(code, position), 0}, this);
}

void CSkinSlider::MoveTo(int position, int64_t code)
{
    setValue(position);
    PostScroll(code, value());
}

void CSkinSlider::UpdateThumbState(QPoint pointer)
{
    ThumbState state = ThumbState::Disabled;
    if (isEnabled())
        state = m_dragging ? ThumbState::Pressed : ThumbRect().contains(pointer) ? ThumbState::Hot : ThumbState::Normal;
    if (state != m_state) {
        m_state = state;
        update();
    }
}

void CSkinSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const QPoint point = event->position().toPoint();
    const QRect thumb = ThumbRect();
    if (thumb.contains(point)) {
        m_dragOffset = point - thumb.center();
        m_dragging = true;
        PostScroll(kThumbTrack, value());
        UpdateThumbState(point);
        return;
    }
    const QRect channel = ChannelRect();
    if (point.x() < channel.left() || point.x() > channel.right())
        return;
    MoveTo(Track().PositionAt(point.x()), kThumbPosition);
    PostScroll(kEndTrack, value());
    UpdateThumbState(point);
}

void CSkinSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        const int position = Track().PositionAt(point.x() - m_dragOffset.x());
        if (position != value()) {
            setValue(position);
            PostScroll(kThumbTrack, value());
        }
    }
    UpdateThumbState(point);
}

void CSkinSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_dragging) {
        m_dragging = false;
        m_dragOffset = {};
        PostScroll(kThumbPosition, value());
        PostScroll(kEndTrack, value());
    }
    UpdateThumbState(event->position().toPoint());
}

void CSkinSlider::keyPressEvent(QKeyEvent* event)
{
    int target = value();
    int64_t code = 0;
    switch (event->key()) {
    case Qt::Key_PageUp:
        target -= pageStep(), code = kPageUp;
        break;
    case Qt::Key_PageDown:
        target += pageStep(), code = kPageDown;
        break;
    case Qt::Key_End:
        target = maximum(), code = kBottom;
        break;
    case Qt::Key_Home:
        target = minimum(), code = kTop;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        target -= singleStep(), code = kLineUp;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target += singleStep(), code = kLineDown;
        break;
    default:
        event->ignore();
        return;
    }
    target = std::clamp(target, minimum(), maximum());
    if (target != value())
        MoveTo(target, code);
}

void CSkinSlider::WheelBy(int delta, QPoint at)
{
    QToolTip::hideText();
    if (!isEnabled())
        return;
    const int target = std::clamp(value() - delta / kWheelNotch, minimum(), maximum());
    if (target == value())
        return;
    setValue(target);
    repaint();
    PostWidgetMessage(parentWidget(), {wm::kMouseWheel, static_cast<int64_t>(delta) << 16, (at.y() << 16) | at.x()},
                      this);
}

void CSkinSlider::wheelEvent(QWheelEvent* event)
{
    WheelBy(event->angleDelta().y(), event->position().toPoint());
    event->accept();
}

void CSkinSlider::leaveEvent(QEvent*)
{
    if (!m_dragging)
        UpdateThumbState(QPoint(-1, -1));
}

void CSkinSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            m_dragging = false;
        // Where the pointer is matters only while it is over the slider, which the window system tells without being
        // asked: a question to the X server waits for the answer, some milliseconds while the server is busy.
        UpdateThumbState(underMouse() ? mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
        update();
    }
    QSlider::changeEvent(event);
}

void CSkinSlider::DrawTriangle(QPainter& painter, int x, int base, int apex, int width, const QColor& color)
{
    const int half = width / 2;
    const QPolygon triangle({QPoint(x - half, base), QPoint(x + half + 1, base), QPoint(x, apex)});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(triangle);
    painter.restore();
}

void CThumbCountSlider::DrawTick(QPainter& painter, int x, bool above)
{
    constexpr int kWidth = 7;
    constexpr int kHeight = kWidth / 2 + 1;
    const QRect channel = ChannelRect();
    const QColor color = isEnabled() ? QColor(45, 123, 155) : palette().color(QPalette::Disabled, QPalette::WindowText);
    if (above)
        DrawTriangle(painter, x, channel.top(), channel.top() + kHeight, kWidth, color);
    else
        DrawTriangle(painter, x, channel.bottom() + 1, channel.bottom() + 1 - kHeight, kWidth, color);
}

void CThumbCountSlider::mousePressEvent(QMouseEvent* event)
{
    const QRect channel = ChannelRect();
    const int x = int(event->position().x());
    if (event->button() != Qt::LeftButton || !isEnabled() || (x >= channel.left() && x <= channel.right())) {
        CSkinSlider::mousePressEvent(event);
        return;
    }
    const int target = std::clamp(value() + (x < channel.left() ? -singleStep() : singleStep()), minimum(), maximum());
    if (target == value())
        return;
    MoveTo(target, x < channel.left() ? kLineUp : kLineDown);
    PostScroll(kEndTrack, value());
}

} // namespace trevant
