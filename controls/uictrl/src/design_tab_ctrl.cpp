#include "design_tab_bar.h"

#include <uictrl/design_tab_ctrl.h>

#include <platform/qt_color.h>

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>

namespace {

constexpr int kTabRowHeight = 21; // The page starts below it.
constexpr int kPageInset = 2;     // Between the control's edges and the page frame.
constexpr int kIconSize = 14;     // A tab's icon, left of its text.
constexpr int kIconGap = 3;

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

DesignTabBar::DesignTabBar(const CDesignTabCtrl& owner) : QTabBar(const_cast<CDesignTabCtrl*>(&owner)), m_owner(owner)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::StrongFocus);
}

QSize DesignTabBar::tabSizeHint(int index) const
{
    const QFontMetrics metrics(textFont());
    const int icon = tabIcon(index).isNull() ? 0 : kIconSize + kIconGap;
    return {std::max(kMinimumTabWidth, icon + metrics.horizontalAdvance(tabText(index)) + 12), kTabRowHeight};
}

QSize DesignTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

QFont DesignTabBar::textFont() const
{
    QFont font = this->font();
    font.setPixelSize(kTabHeight - 6);
    return font;
}

void DesignTabBar::paintEvent(QPaintEvent*)
{
    const CDesignTabCtrl::Colors& colors = m_owner.colors();
    QPainter painter(this);
    painter.setFont(textFont());
    for (int index = 0; index < count(); ++index) {
        const bool selected = index == currentIndex();
        QRect tab = tabRect(index);
        tab.setTop(tab.bottom() - kTabHeight + 1);
        tab.adjust(0, 0, -1, 0);
        if (selected) {
            tab.adjust(0, -1, 0, 1);
        }
        painter.setPen(colors.frame);
        painter.setBrush(Qt::NoBrush);
        if (selected) {
            // Open at the bottom, into its page.
            painter.drawLine(tab.bottomLeft(), tab.topLeft());
            painter.drawLine(tab.topLeft(), tab.topRight());
            painter.drawLine(tab.topRight(), tab.bottomRight());
        } else {
            painter.drawRect(tab.adjusted(0, 0, -1, -1));
        }
        QRect inside = tab.adjusted(1, 1, -1, selected ? 0 : -1);
        painter.fillRect(inside, colors.background);
        if (selected) {
            inside.translate(0, -1);
        }
        const QRect text = inside.adjusted(2, 1, -2, -2);
        QRect label = text;
        const QIcon icon = tabIcon(index);
        if (!icon.isNull()) {
            // Icon and text centred together.
            const int width = kIconSize + kIconGap + painter.fontMetrics().horizontalAdvance(tabText(index));
            const int left = text.left() + (text.width() - width) / 2;
            const QRect iconRect(left, inside.top() + (inside.height() - kIconSize) / 2, kIconSize, kIconSize);
            icon.paint(&painter, iconRect, Qt::AlignCenter, isTabEnabled(index) ? QIcon::Normal : QIcon::Disabled);
            label.setLeft(iconRect.right() + 1 + kIconGap);
            label.setWidth(width - kIconSize - kIconGap);
        }
        painter.setPen(colors.text);
        painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, tabText(index));
        if (selected && hasFocus()) {
            QPen dotted(colors.frame, 1, Qt::DotLine);
            painter.setPen(dotted);
            painter.drawRect(text.adjusted(0, 0, -1, -1));
        }
    }
}

void DesignTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index >= 0 && index != currentIndex()) {
        setFocus(Qt::MouseFocusReason);
        setCurrentIndex(index);
    }
}

void DesignTabBar::mouseReleaseEvent(QMouseEvent*) {}

void DesignTabBar::mouseDoubleClickEvent(QMouseEvent*) {}

void DesignTabBar::mouseMoveEvent(QMouseEvent*) {}

void DesignTabBar::wheelEvent(QWheelEvent*) {}

void DesignTabBar::keyPressEvent(QKeyEvent* event)
{
    const int last = count() - 1;
    const int current = currentIndex();
    switch (event->key()) {
    case Qt::Key_End:
        if (last >= 0 && current < last) {
            setCurrentIndex(last);
        }
        return;
    case Qt::Key_Home:
        if (last >= 0 && current > 0) {
            setCurrentIndex(0);
        }
        return;
    case Qt::Key_Left:
        if (last >= 0 && current > 0) {
            setCurrentIndex(current - 1);
        }
        return;
    case Qt::Key_Right:
        if (last >= 0 && current < last) {
            setCurrentIndex(current + 1);
        }
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The dialog moves the focus, accepts or closes.
        event->ignore();
        return;
    default:
        event->accept();
        return;
    }
}

void DesignTabBar::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

// ---------------------------------------------------------------------------------------------------------------------

CDesignTabCtrl::CDesignTabCtrl(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new DesignTabBar(*this));
    setDocumentMode(true);
    m_stack = findChild<QStackedWidget*>();
}

void CDesignTabCtrl::SetBkColor(bool designOn, COLORREF color)
{
    m_designOn = designOn;
    m_colors.background = platform::ToQColor(color);
    update();
    tabBar()->update();
}

void CDesignTabCtrl::setColors(const Colors& colors)
{
    m_colors = colors;
    update();
    tabBar()->update();
}

void CDesignTabCtrl::placeChildren()
{
    QTabBar* tabs = tabBar();
    const int tabsWidth = std::min(width() - 2 * kPageInset, tabs->sizeHint().width());
    tabs->setGeometry(kPageInset, 0, std::max(0, tabsWidth), kTabRowHeight);
    if (m_stack != nullptr) {
        m_stack->setGeometry(rect().adjusted(kPageInset + 1, kTabRowHeight + 1, -kPageInset - 1, -1));
    }
}

bool CDesignTabCtrl::event(QEvent* event)
{
    const bool handled = QTabWidget::event(event);
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        placeChildren();
        break;
    default:
        break;
    }
    return handled;
}

void CDesignTabCtrl::resizeEvent(QResizeEvent* event)
{
    QTabWidget::resizeEvent(event);
    placeChildren();
}

void CDesignTabCtrl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    placeChildren();
}

void CDesignTabCtrl::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    placeChildren();
}

QSize CDesignTabCtrl::sizeHint() const
{
    QSize page = m_stack != nullptr ? m_stack->sizeHint() : QSize();
    page = page.expandedTo(QSize(0, 0));
    return {std::max(page.width() + 2 * kPageInset + 2, tabBar()->sizeHint().width() + 2 * kPageInset),
            page.height() + kTabRowHeight + 2};
}

QSize CDesignTabCtrl::minimumSizeHint() const
{
    QSize page = m_stack != nullptr ? m_stack->minimumSizeHint() : QSize();
    page = page.expandedTo(QSize(0, 0));
    return {page.width() + 2 * kPageInset + 2, page.height() + kTabRowHeight + 2};
}

void CDesignTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor erase = m_colors.erase.value_or(m_colors.background);
    if (m_designOn) {
        painter.fillRect(rect(), erase);
    }
    QRect page = rect().adjusted(kPageInset, kTabRowHeight, -kPageInset, 0);
    painter.setPen(m_colors.frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    painter.fillRect(page.adjusted(1, 1, -1, -1), m_colors.background);
    // The selected tab stands open to its page.
    const int current = currentIndex();
    if (current >= 0) {
        QRect tab = tabBar()->tabRect(current).translated(tabBar()->pos());
        painter.fillRect(QRect(tab.left() + 1, page.top(), tab.width() - 3, 1), m_colors.background);
    }
}
