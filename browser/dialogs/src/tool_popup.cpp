#include <browserdialogs/tool_popup.h>

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ovidra {

namespace {

constexpr QColor kFaintText(127, 178, 198);
constexpr int kFontPixels = 12;
// An icon keeps this much of the row's height free above and below, and as much again before its text.
constexpr int kIconMargin = 2;

} // namespace

QImage FlatRowPicture(QSize size, int look)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    switch (look) {
    case 1:
        gradient.setColorAt(0, QColor(251, 193, 86));
        gradient.setColorAt(1, QColor(232, 145, 58));
        break;
    case 2:
        gradient.setColorAt(0, QColor(225, 255, 255));
        gradient.setColorAt(1, QColor(120, 230, 236));
        break;
    default:
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(209, 233, 241));
        break;
    }
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

CToolPopupWnd::CToolPopupWnd(QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_owner(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        if (rect().contains(mapFromGlobal(QCursor::pos())) && QApplication::widgetAt(QCursor::pos()) == this)
            return;
        setLooks(-1, kNormal);
    });
}

void CToolPopupWnd::AddItem(const QImage& normal, const QImage& pressed, const QImage& hot, const QImage& fourth,
                            int commandId)
{
    Row row;
    row.commandId = commandId;
    row.pictures[kNormal] = normal;
    row.pictures[kPressed] = pressed;
    row.pictures[kHot] = hot;
    row.pictures[3] = fourth;
    m_rows.push_back(std::move(row));
}

bool CToolPopupWnd::Create(QPoint place, QSize rowSize, bool framed, int extra)
{
    m_place = place;
    m_rowSize = rowSize;
    m_framed = framed;
    m_extra = extra;
    setFixedSize(rowSize.width() + 2, int(m_rows.size()) * rowSize.height() + 2);
    return true;
}

CToolPopupWnd::Row* CToolPopupWnd::rowOf(int commandId)
{
    for (Row& row : m_rows) {
        if (row.commandId == commandId)
            return &row;
    }
    return nullptr;
}

void CToolPopupWnd::SetItemText(int commandId, const QString& text, bool checkable)
{
    if (Row* row = rowOf(commandId)) {
        row->text = text;
        if (checkable) {
            m_checkIndent = 22;
            row->checkable = true;
            row->checked = false;
        }
        update();
    }
}

void CToolPopupWnd::SetCheckedItem(int commandId)
{
    for (Row& row : m_rows)
        row.checked = row.commandId == commandId;
    update();
}

void CToolPopupWnd::SetItemIcon(int commandId, const QIcon& icon)
{
    if (Row* row = rowOf(commandId)) {
        row->icon = icon;
        update();
    }
}

QRect CToolPopupWnd::iconArea(const Row& row, int top, int rowHeight) const
{
    if (row.icon.isNull())
        return {};
    const int side = std::max(0, rowHeight - 2 * kIconMargin);
    const int left = (row.checkable ? m_checkIndent : 0) + 2 * kIconMargin;
    return QRect(left, top + kIconMargin, side, side);
}

int CToolPopupWnd::textLeft(const Row& row, int rowHeight) const
{
    if (const QRect icon = iconArea(row, 0, rowHeight); !icon.isEmpty())
        return icon.right() + 1 + kIconMargin;
    return row.checkable ? m_checkIndent : 0;
}

QRect CToolPopupWnd::IconArea(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return iconArea(m_rows[size_t(row)], row * m_rowSize.height(), m_rowSize.height());
}

int CToolPopupWnd::WidthNeeded(int rowHeight) const
{
    const QFontMetrics metrics(font());
    int width = 0;
    for (const Row& row : m_rows)
        width = std::max(width, textLeft(row, rowHeight) + metrics.horizontalAdvance(row.text) + 6);
    return width;
}

void CToolPopupWnd::SetItemEnabled(int commandId, bool enabled)
{
    if (Row* row = rowOf(commandId)) {
        row->enabled = enabled;
        if (!enabled)
            row->look = kNormal;
        update();
    }
}

bool CToolPopupWnd::IsChecked(int commandId) const
{
    for (const Row& row : m_rows) {
        if (row.commandId == commandId)
            return row.checked;
    }
    return false;
}

void CToolPopupWnd::Popup()
{
    move(m_owner ? m_owner->mapToGlobal(m_place) : m_place);
    show();
    activateWindow();
}

int CToolPopupWnd::rowAt(QPoint point) const
{
    if (point.x() < 0 || point.x() >= m_rowSize.width() || point.y() < 0 || m_rowSize.height() <= 0)
        return -1;
    const int row = point.y() / m_rowSize.height();
    return row < int(m_rows.size()) ? row : -1;
}

void CToolPopupWnd::setLooks(int hit, Look look)
{
    bool changed = false;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        Row& row = m_rows[size_t(i)];
        if (!row.enabled)
            continue;
        const int wanted = i == hit ? look : kNormal;
        if (row.look != wanted) {
            row.look = wanted;
            changed = true;
        }
    }
    if (changed)
        repaint();
}

QImage CToolPopupWnd::pictureOf(const Row& row) const
{
    const QImage& picture = row.pictures[row.look];
    return picture.isNull() ? FlatRowPicture(m_rowSize, row.look) : picture;
}

void CToolPopupWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int height = m_rowSize.height();
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& row = m_rows[size_t(i)];
        const QRect area(0, i * height, m_rowSize.width(), height);
        painter.drawImage(area, pictureOf(row));
        if (m_framed) {
            painter.setPen(m_lineColor);
            painter.drawLine(0, area.bottom(), m_rowSize.width() - 1, area.bottom());
        }
    }
    if (m_framed) {
        painter.setPen(m_lineColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, m_rowSize.width() - 1, int(m_rows.size()) * height - 1);
    }

    painter.setFont(font());
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const Row& row = m_rows[size_t(i)];
        if (row.text.isEmpty() && row.icon.isNull())
            continue;
        const bool lit = row.look == kHot || row.look == kPressed;
        const QColor color = !row.enabled ? kFaintText : lit ? QColor(Qt::black) : m_textColor;
        QRect area(0, i * height, m_rowSize.width(), height);
        area.setLeft(textLeft(row, height));
        if (const QRect icon = IconArea(i); !icon.isEmpty())
            row.icon.paint(&painter, icon, Qt::AlignCenter, row.enabled ? QIcon::Normal : QIcon::Disabled);
        if (row.checked && row.enabled && row.checkable) {
            const int y = i * height + 9;
            painter.setPen(QPen(lit ? QColor(Qt::black) : m_checkColor, 2));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawPolyline(QPolygon({QPoint(6, y + 5), QPoint(9, y + 8), QPoint(15, y + 2)}));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        painter.setPen(color);
        const Qt::Alignment horizontal = m_alignment == kAlignCentre  ? Qt::AlignHCenter
                                         : m_alignment == kAlignRight ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        const QString text = painter.fontMetrics().elidedText(row.text, Qt::ElideRight, area.width() - 4);
        painter.drawText(area.adjusted(2, 0, -2, 0), horizontal | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }

    // A shadow along the right and bottom edges.
    const int bottom = int(m_rows.size()) * height;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(
        QPolygon({QPoint(2, bottom + 1), QPoint(m_rowSize.width() + 1, bottom + 1), QPoint(m_rowSize.width() + 1, 2)}));
}

void CToolPopupWnd::mouseMoveEvent(QMouseEvent* event)
{
    const int hit = rowAt(event->position().toPoint());
    const bool pressing = event->buttons() & Qt::LeftButton;
    setLooks(hit, pressing ? kPressed : kHot);
}

void CToolPopupWnd::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event); // a click elsewhere closes the list, with no choice
        return;
    }
    setLooks(rowAt(event->position().toPoint()), kPressed);
}

void CToolPopupWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const int hit = rowAt(event->position().toPoint());
    if (hit < 0 || !m_rows[size_t(hit)].enabled) {
        setLooks(-1, kNormal);
        return;
    }
    Row& row = m_rows[size_t(hit)];
    if (row.checkable)
        row.checked = !row.checked;
    setLooks(-1, kNormal);
    const int command = row.commandId;
    hide();
    emit chosen(command, m_extra);
}

void CToolPopupWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_watch.start();
}

void CToolPopupWnd::hideEvent(QHideEvent* event)
{
    m_watch.stop();
    setLooks(-1, kNormal);
    QWidget::hideEvent(event);
}

} // namespace ovidra
