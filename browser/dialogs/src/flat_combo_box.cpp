#include <browserdialogs/flat_combo_box.h>

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ovidra {

namespace {

constexpr QColor kFrame(45, 124, 156);
constexpr QColor kText(31, 96, 122);
constexpr QColor kFaintText(143, 197, 208);
constexpr QColor kHighlight(0, 255, 255);
constexpr QColor kHighlightText(19, 19, 19);

struct StateColours
{
    QColor arrow;
    QColor fill;
    QColor topLeft;
    QColor bottomRight;
};

// By state: normal, over the button, dropped, disabled.
const StateColours kStates[] = {
    {QColor(45, 124, 156), QColor(209, 233, 241), Qt::white, QColor(143, 197, 208)},
    {QColor(19, 19, 19), QColor(0, 255, 255), Qt::white, QColor(0, 182, 190)},
    {QColor(19, 19, 19), QColor(251, 193, 86), QColor(200, 120, 44), Qt::white},
    {QColor(143, 197, 208), QColor(209, 233, 241), QColor(220, 241, 248), QColor(143, 197, 208)},
};

constexpr int kFontPixels = 12;

} // namespace

/// Draws the rows of the open list: the row under the pointer in the highlight colours with a focus frame.
class FlatItemDelegate : public QStyledItemDelegate
{
public:
    explicit FlatItemDelegate(CFlatComboBox* box) : QStyledItemDelegate(box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        const bool enabled = option.state & QStyle::State_Enabled && index.flags() & Qt::ItemIsEnabled;
        painter->save();
        painter->fillRect(option.rect, highlighted ? kHighlight : QColor(Qt::white));
        painter->setPen(highlighted ? kHighlightText : enabled ? kText : kFaintText);
        painter->setFont(m_box->font());
        painter->drawText(option.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
        if (highlighted) {
            painter->setPen(QPen(kHighlightText, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
        m_box->m_focusFlag = highlighted;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return {hint.width(), std::max(kFontPixels, QFontMetrics(m_box->font()).height() + 2)};
    }

private:
    CFlatComboBox* m_box;
};

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent)
{
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    setMouseTracking(true);
    setItemDelegate(new FlatItemDelegate(this));
    view()->setMouseTracking(true);
    connect(view(), &QAbstractItemView::entered, this, [this] { m_focusFlag = true; });
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        // The pointer is looked for only while the button is lit: each look is a question to the X server.
        if ((m_state == State::Hot || m_state == State::Pressed) && !view()->isVisible() && !cursorOverButton())
            setState(State::Normal);
    });
}

QRect CFlatComboBox::buttonRect() const
{
    return QRect(width() - height(), 0, height(), height());
}

bool CFlatComboBox::cursorOverButton() const
{
    return buttonRect().contains(mapFromGlobal(QCursor::pos()));
}

void CFlatComboBox::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    update(buttonRect());
}

void CFlatComboBox::showPopup()
{
    QComboBox::showPopup();
    if (isEnabled())
        setState(State::Pressed);
}

void CFlatComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (isEnabled())
        setState(cursorOverButton() ? State::Hot : State::Normal);
}

void CFlatComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::white);
    painter.setPen(m_state == State::Disabled ? kFaintText : kText);
    painter.drawText(area.adjusted(4, 0, -height(), 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     currentText());
    painter.setPen(kFrame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    const StateColours& colours = kStates[int(m_state)];
    const QRect button = buttonRect();
    painter.fillRect(button, kFrame);
    const QRect inset = button.adjusted(1, 1, -2, -2);
    painter.fillRect(inset, colours.fill);
    painter.setPen(colours.bottomRight);
    painter.drawLine(inset.bottomLeft(), inset.bottomRight());
    painter.drawLine(inset.topRight(), inset.bottomRight());
    painter.setPen(colours.topLeft);
    painter.drawLine(inset.topLeft(), inset.topRight());
    painter.drawLine(inset.topLeft(), inset.bottomLeft());
    // The arrow: rows of 8, 6, 4 and 2 pixels, each one lower and one further right.
    const int x = button.left() + (button.width() - 8) / 2;
    const int y = button.top() + (button.height() - 4) / 2;
    for (int row = 0; row < 4; ++row)
        painter.fillRect(x + row, y + row, 8 - 2 * row, 1, colours.arrow);
}

void CFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    QComboBox::mousePressEvent(event);
    if (buttonRect().contains(event->position().toPoint()) && isEnabled())
        setState(view()->isVisible() ? State::Pressed : State::Hot);
}

void CFlatComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled() && !view()->isVisible())
        setState(buttonRect().contains(event->position().toPoint()) ? State::Hot : State::Normal);
    QComboBox::mouseReleaseEvent(event);
}

void CFlatComboBox::mouseMoveEvent(QMouseEvent* event)
{
    QComboBox::mouseMoveEvent(event);
    const bool inside = buttonRect().contains(event->position().toPoint());
    if (!inside && m_state == State::Hot)
        setState(State::Normal);
    else if (inside && m_state == State::Normal)
        setState(State::Hot);
}

void CFlatComboBox::wheelEvent(QWheelEvent* event)
{
    m_focusFlag = true;
    QComboBox::wheelEvent(event);
}

void CFlatComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    // The pointer lies over the button only while it is over the box, which the window system tells without being
    // asked.
    if (event->type() == QEvent::EnabledChange)
        setState(!isEnabled() ? State::Disabled : underMouse() && cursorOverButton() ? State::Hot : State::Normal);
}

void CFlatComboBox::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    if (!isEnabled())
        m_state = State::Disabled;
    m_watch.start();
}

void CFlatComboBox::hideEvent(QHideEvent* event)
{
    m_watch.stop();
    QComboBox::hideEvent(event);
}

} // namespace ovidra
