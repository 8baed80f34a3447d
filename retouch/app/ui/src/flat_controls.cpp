#include <retouchui/flat_controls.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

#include <cmath>

namespace retouch {

namespace {

/// A one-pixel frame: `light` at the top and left, `shadow` at the bottom and right.
void Frame3D(QPainter& painter, const QRect& r, const QColor& light, const QColor& shadow)
{
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(shadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

constexpr int kRepeatMilliseconds = 500;

} // namespace

void CFlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown() || isChecked();
    QRect r = rect();
    Frame3D(painter, r, pressed ? Qt::black : Qt::white, pressed ? Qt::white : Qt::black);
    r.adjust(1, 1, -1, -1);
    Frame3D(painter, r, pressed ? flat::kShadow : flat::kInnerLight, pressed ? flat::kInnerLight : flat::kShadow);
    r.adjust(1, 1, -1, -1);
    painter.fillRect(r, flat::kFace);
    QRect text = r.adjusted(2, 2, -2, -2);
    painter.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(pressed ? text.translated(1, 1) : text,
                     Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, this->text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent) {}

QRect CFlatComboBox::DropButton() const
{
    const QRect r = rect();
    return QRect(QPoint(r.right() + 1 - r.height() + 2, r.top() + 2), QPoint(r.right() - 2, r.bottom() - 2));
}

void CFlatComboBox::showPopup()
{
    m_dropped = true;
    update();
    QComboBox::showPopup();
}

void CFlatComboBox::hidePopup()
{
    QComboBox::hidePopup();
    m_dropped = false;
    update();
}

void CFlatComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    Frame3D(painter, r, flat::kShadow, Qt::white);
    r.adjust(1, 1, -1, -1);
    Frame3D(painter, r, Qt::black, QColor(241, 245, 249));
    r.adjust(1, 1, -1, -1);
    painter.fillRect(r, isEnabled() ? palette().color(QPalette::Base) : flat::kFace);
    const QRect button = DropButton();
    QRect text(r.left() + 2, r.top(), button.left() - r.left() - 4, r.height());
    QFont font = this->font();
    font.setPixelSize(std::max(text.height() - 4, 6));
    painter.setFont(font);
    painter.setPen(isEnabled() ? palette().color(QPalette::Text) : palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
    if (m_dropped) {
        painter.setPen(QColor(172, 168, 153));
        painter.drawRect(button.adjusted(0, 0, -1, -1));
        painter.fillRect(button.adjusted(1, 1, -1, -1), flat::kFace);
    } else {
        Frame3D(painter, button, QColor(225, 245, 249), Qt::black);
        Frame3D(painter, button.adjusted(1, 1, -1, -1), Qt::white, flat::kShadow);
        painter.fillRect(button.adjusted(2, 2, -2, -2), flat::kFace);
    }
    // The arrow: lines of 7, 5, 3 and 1 pixels.
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const int x = button.left() + button.width() / 2 - 4 + (m_dropped ? 1 : 0);
    const int y = button.top() + button.height() / 2 - 2;
    for (int i = 0; i < 4; ++i)
        painter.drawLine(x + i, y + i, x + i + 6 - 2 * i, y + i);
}

CFlatSlider::CFlatSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickInterval(1);
    setFocusPolicy(Qt::StrongFocus);
}

double CFlatSlider::PosToX(int value) const
{
    if (value < minimum() || value > maximum())
        return -1;
    const int usable = width() - 2 * (kThumbWidth / 2 + kChannelMargin) - 1;
    return maximum() == minimum() ? 0 : double(usable) * (value - minimum()) / (maximum() - minimum());
}

QRect CFlatSlider::ThumbRect() const
{
    double x = kChannelMargin + PosToX(value());
    if (x < 0 || x > width() - kChannelMargin)
        x = PosToX(0);
    const int y = height() < kThumbHeight ? 0 : (height() - kThumbHeight) / 2;
    return {int(x), y, kThumbWidth, kThumbHeight};
}

void CFlatSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), flat::kFace);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    const QRect thumb = ThumbRect();
    const int centre = height() < kThumbHeight ? thumb.center().y() : height() / 2;
    const QRect channel(QPoint(kChannelMargin, centre - 2), QPoint(width() - kChannelMargin - 1, centre + 1));
    Frame3D(painter, channel, flat::kShadow, Qt::white);
    Frame3D(painter, channel.adjusted(1, 1, -1, -1), Qt::black, QColor(221, 245, 249));
    Frame3D(painter, thumb.adjusted(0, 0, -1, -1), Qt::white, Qt::black);
    Frame3D(painter, thumb.adjusted(1, 1, -2, -2), QColor(221, 245, 249), flat::kShadow);
    painter.fillRect(thumb.adjusted(2, 2, -2, -2), flat::kThumb);
    if (tickPosition() == QSlider::NoTicks)
        return;
    painter.setPen(Qt::black);
    const auto tick = [&](int at, int length) {
        const int x = int(PosToX(at)) + kThumbWidth / 2 + kChannelMargin;
        if (tickPosition() & QSlider::TicksBelow) {
            const int top = (height() + kThumbHeight) / 2 + 1;
            painter.drawLine(x, top, x, top + length - 1);
        }
        if (tickPosition() & QSlider::TicksAbove) {
            const int bottom = (height() - kThumbHeight) / 2 - 1;
            painter.drawLine(x, bottom - length + 1, x, bottom);
        }
    };
    tick(minimum(), 4);
    tick(maximum(), 4);
    for (int at = minimum() + tickInterval(); tickInterval() > 0 && at < maximum(); at += tickInterval())
        tick(at, 3);
}

void CFlatSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    const QPoint point = event->position().toPoint();
    const QRect thumb = ThumbRect();
    if (thumb.contains(point)) {
        m_anchor = thumb.center();
        setSliderDown(true);
        emit sliderMoved(value());
    } else if (point.x() >= kChannelMargin && point.x() < width() - kChannelMargin &&
               std::abs(point.y() - thumb.center().y()) <= kThumbHeight / 2) {
        m_anchor = thumb.center();
        StepToward(point);
        m_repeat.start(kRepeatMilliseconds, this);
    }
}

void CFlatSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        StepToward(event->position().toPoint());
}

void CFlatSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_repeat.stop();
    m_anchor = QPoint();
    if (isSliderDown())
        setSliderDown(false);
    emit sliderReleased();
}

void CFlatSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_repeat.timerId())
        StepToward(mapFromGlobal(QCursor::pos()));
    else
        QSlider::timerEvent(event);
}

void CFlatSlider::StepToward(QPoint point)
{
    if (m_anchor.isNull()) {
        m_repeat.stop();
        return;
    }
    const double unit = PosToX(minimum() + 1) - PosToX(minimum());
    const int page = std::max(pageStep(), 1);
    const int d = point.x() - m_anchor.x();
    int move = 0;
    if (unit > 0 && d > unit / 2 && value() < maximum()) {
        if (d <= unit) {
            move = 1;
            m_repeat.stop();
        } else {
            move = d <= int(page * unit) ? int(d / unit) : page;
        }
    } else if (unit > 0 && d < -unit / 2 && value() > minimum()) {
        if (-d <= unit) {
            move = -1;
            m_repeat.stop();
        } else {
            move = -d <= int(page * unit) ? -int(-d / unit) : -page;
        }
    } else {
        m_repeat.stop();
        return;
    }
    setValue(value() + move);
    m_anchor = ThumbRect().center();
    emit sliderMoved(value());
    update();
}

void CFlatSlider::wheelEvent(QWheelEvent* event)
{
    const int moved = value() - event->angleDelta().y() / 120;
    if (moved != value() && moved >= minimum() && moved <= maximum()) {
        setValue(moved);
        repaint();
    }
    event->accept();
}

void CFlatSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
        setValue(value() - pageStep());
        break;
    case Qt::Key_PageDown:
        setValue(value() + pageStep());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        setValue(value() - singleStep());
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setValue(value() + singleStep());
        break;
    default:
        return;
    }
    update();
}

} // namespace retouch
