#include "collapse_splitter.h"

#include <platform/art.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ovidra {
namespace {

int Along(Qt::Orientation orientation, QPoint point)
{
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

} // namespace

CollapseSplitter::CollapseSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setChildrenCollapsible(false);
    setOpaqueResize(true);
    setHandleWidth(7);
}

void CollapseSplitter::setButton(Button button)
{
    m_button = button;
    if (count() == 2) {
        setCollapsible(0, button == Button::Left);
        setCollapsible(1, button == Button::Right);
    }
    if (QSplitterHandle* bar = handle(1))
        bar->update();
}

int CollapseSplitter::columnWidth(int column) const
{
    const QList<int> widths = sizes();
    return column < widths.size() ? widths[column] : 0;
}

void CollapseSplitter::setColumnWidth(int column, int width)
{
    QList<int> widths = sizes();
    if (widths.size() != 2)
        return;
    const int total = widths[0] + widths[1];
    width = std::clamp(width, 0, total);
    widths[column] = width;
    widths[1 - column] = total - width;
    setSizes(widths);
}

bool CollapseSplitter::isButtonColumnShown() const
{
    return columnWidth(m_button == Button::Right ? 1 : 0) > 0;
}

int CollapseSplitter::Toggle()
{
    if (m_button == Button::None || count() != 2)
        return kNoButton;
    const int column = m_button == Button::Left ? 0 : 1;
    int result = kShown;
    if (isButtonColumnShown()) {
        m_savedWidth = columnWidth(column);
        setColumnWidth(column, 0);
        result = kHidden;
    } else {
        int width = m_savedWidth;
        const int other = columnWidth(1 - column);
        if (m_button == Button::Left && other - width < kDragLimit)
            width = other - kKeptWidth;
        setColumnWidth(column, std::max(width, 0));
    }
    if (QSplitterHandle* bar = handle(1))
        bar->update();
    return result;
}

QSplitterHandle* CollapseSplitter::createHandle()
{
    return new CollapseHandle(orientation(), this);
}

void CollapseSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    if (m_button != Button::Left || !isVisible() || count() != 2)
        return;
    const int view = columnWidth(1);
    if (view < kDragLimit)
        setColumnWidth(0, std::max(columnWidth(0) + view - kKeptWidth, 0));
}

CollapseHandle::CollapseHandle(Qt::Orientation orientation, CollapseSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
    setMouseTracking(true);
}

CollapseSplitter& CollapseHandle::owner() const
{
    return *static_cast<CollapseSplitter*>(splitter());
}

QRect CollapseHandle::buttonRect() const
{
    if (owner().button() == CollapseSplitter::Button::None)
        return {};
    const QSize size = CollapseSplitter::kButtonSize;
    const int middle = height() / 2;
    return {(width() - size.width()) / 2, middle - size.height() / 2, size.width(), size.height()};
}

void CollapseHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect button = buttonRect();
    if (button.isEmpty())
        return;
    // The arrow points where the column goes: towards the button's column while it is shown.
    const CollapseSplitter& splitter = owner();
    const bool left = splitter.button() == CollapseSplitter::Button::Left;
    const bool pointsLeft = left == splitter.isButtonColumnShown();
    const QString art =
        pointsLeft ? QStringLiteral(":/Ovidra2/splitter-left.svg") : QStringLiteral(":/Ovidra2/splitter-right.svg");
    const QImage picture = platform::RenderArt(art, button.size(), devicePixelRatioF(),
                                               m_hot ? platform::ArtState::Hover : platform::ArtState::Normal);
    painter.drawImage(button, picture);
}

void CollapseHandle::setHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    setCursor(hot ? Qt::PointingHandCursor
                  : (owner().isFixed() ? Qt::ArrowCursor
                                       : (orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor)));
    update();
}

void CollapseHandle::dragTo(QPoint point)
{
    const int position = Along(orientation(), mapToParent(point)) - m_grabOffset;
    const int limit = Along(orientation(), QPoint(owner().width(), owner().height())) - CollapseSplitter::kDragLimit;
    moveSplitter(std::min(position, limit));
}

void CollapseHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPoint = event->position().toPoint();
    m_grabOffset = Along(orientation(), m_pressPoint);
    if (buttonRect().contains(m_pressPoint)) {
        m_pressed = true;
        return;
    }
    m_dragging = !owner().isFixed();
}

void CollapseHandle::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        dragTo(point);
        return;
    }
    if (m_pressed && (event->buttons() & Qt::LeftButton) && !owner().isFixed() &&
        owner().button() == CollapseSplitter::Button::Left &&
        (point - m_pressPoint).manhattanLength() > QApplication::startDragDistance()) {
        // The button is a handle of the bar too.
        m_pressed = false;
        m_dragging = true;
        setHot(false);
        dragTo(point);
        return;
    }
    setHot(buttonRect().contains(point));
}

void CollapseHandle::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && buttonRect().contains(event->position().toPoint());
    m_pressed = false;
    m_dragging = false;
    if (click)
        owner().Toggle();
}

void CollapseHandle::leaveEvent(QEvent*)
{
    setHot(false);
}

} // namespace ovidra
