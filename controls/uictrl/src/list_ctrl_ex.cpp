#include <uictrl/list_ctrl_ex.h>

#include <platform/qt_color.h>

#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kLabelOffset = 4;
constexpr int kColumnOffset = 12;

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideRight);
    m_textBackground = palette().color(QPalette::Base);
}

bool CListCtrlEx::SetFullRowSel(bool on)
{
    if (on == m_fullRow) {
        return false;
    }
    m_fullRow = on;
    viewport()->update();
    return true;
}

void CListCtrlEx::setShowSelectionAlways(bool on)
{
    m_showSelectionAlways = on;
    viewport()->update();
}

void CListCtrlEx::setStateImages(const QList<QIcon>& images, const QSize& size)
{
    m_stateImages = images;
    m_stateImageSize = images.isEmpty() ? QSize(0, 0) : size;
    viewport()->update();
}

void CListCtrlEx::setPaletteColor(QPalette::ColorRole role, COLORREF color)
{
    QPalette colors = palette();
    colors.setColor(role, platform::ToQColor(color));
    setPalette(colors);
    viewport()->update();
}

void CListCtrlEx::SetTextColor(COLORREF color)
{
    setPaletteColor(QPalette::Text, color);
}

void CListCtrlEx::SetTextBkColor(COLORREF color)
{
    m_textBackground = platform::ToQColor(color);
    viewport()->update();
}

void CListCtrlEx::SetBkColor(COLORREF color)
{
    setPaletteColor(QPalette::Base, color);
}

void CListCtrlEx::RepaintSelectedItems()
{
    viewport()->update();
}

QString CListCtrlEx::MakeShortString(const QFontMetrics& metrics, const QString& text, int columnWidth, int offset)
{
    if (text.isEmpty() || metrics.horizontalAdvance(text) + offset <= columnWidth) {
        return text;
    }
    const QString dots = QStringLiteral("...");
    const int dotsWidth = metrics.horizontalAdvance(dots);
    qsizetype kept = text.size() - 1;
    while (kept > 1) {
        if (text.at(kept - 1).isHighSurrogate()) {
            --kept; // never half a character
            continue;
        }
        if (metrics.horizontalAdvance(text.left(kept)) + offset + dotsWidth <= columnWidth) {
            break;
        }
        --kept;
    }
    return text.left(std::max<qsizetype>(kept, 1)) + dots;
}

bool CListCtrlEx::isHighlighted(const QModelIndex& row) const
{
    if (row.siblingAtColumn(0).data(DropHighlightRole).toBool()) {
        return true;
    }
    const bool selected = selectionModel() != nullptr && selectionModel()->isRowSelected(row.row(), row.parent());
    return selected && (hasFocus() || m_showSelectionAlways);
}

int CListCtrlEx::drawImages(QPainter& painter, const QModelIndex& row, const QRect& cell) const
{
    int left = cell.left();
    const int stateImage = row.data(StateImageRole).toInt();
    if (m_stateImageSize.width() > 0) {
        if (stateImage > 0 && stateImage <= m_stateImages.size()) {
            const QRect target(QPoint(left, cell.top() + (cell.height() - m_stateImageSize.height()) / 2),
                               m_stateImageSize);
            m_stateImages.at(stateImage - 1).paint(&painter, target);
        }
        left += m_stateImageSize.width();
    }
    const QIcon icon = row.data(Qt::DecorationRole).value<QIcon>();
    if (icon.isNull()) {
        return left;
    }
    const QSize size = iconSize().isValid() ? iconSize() : QSize(16, 16);
    const QRect target(QPoint(left + 1, cell.top() + (cell.height() - size.height()) / 2), size);
    painter.save();
    const bool highlighted = isHighlighted(row);
    if (row.data(CutRole).toBool()) {
        painter.setOpacity(0.5);
    }
    icon.paint(&painter, target, Qt::AlignCenter, highlighted ? QIcon::Selected : QIcon::Normal);
    const QIcon overlay = row.data(OverlayRole).value<QIcon>();
    if (!overlay.isNull()) {
        painter.setOpacity(1);
        overlay.paint(&painter, target);
    }
    painter.restore();
    return target.right() + 2;
}

void CListCtrlEx::drawColumn(QPainter& painter, const QModelIndex& index, const QRect& cell) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return;
    }
    const QString shown = MakeShortString(painter.fontMetrics(), text, cell.width(), kColumnOffset);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (shown == text) {
        const Qt::Alignment heading =
            Qt::Alignment(headerItem() != nullptr ? headerItem()->textAlignment(index.column()) : 0);
        if (heading & Qt::AlignRight) {
            alignment = Qt::AlignRight;
        } else if (heading & Qt::AlignHCenter) {
            alignment = Qt::AlignHCenter;
        }
    }
    painter.drawText(cell.adjusted(6, 0, -6, 0), alignment | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void CListCtrlEx::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_fullRow) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    const bool highlighted = isHighlighted(index);
    QRect row = option.rect;
    row.setRight(std::max(row.right(), viewport()->width() - 1));

    const QPalette& colors = palette();
    painter->save();
    painter->fillRect(row, highlighted ? colors.color(QPalette::Highlight) : m_textBackground);
    painter->setPen(highlighted ? colors.color(QPalette::HighlightedText) : colors.color(QPalette::Text));
    painter->setFont(option.font);

    const QHeaderView* heading = header();
    for (int column = 0; column < columnCount(); ++column) {
        if (heading->isSectionHidden(column)) {
            continue;
        }
        const QModelIndex cellIndex = index.siblingAtColumn(column);
        QRect cell(heading->sectionViewportPosition(column), row.top(), heading->sectionSize(column), row.height());
        if (column == 0) {
            const int labelLeft = drawImages(*painter, cellIndex, cell);
            QRect label(labelLeft, cell.top(), cell.right() - labelLeft + 1, cell.height());
            const QString shown =
                MakeShortString(painter->fontMetrics(), cellIndex.data().toString(), label.width(), kLabelOffset);
            painter->drawText(label.adjusted(2, 0, -2, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, shown);
        } else {
            drawColumn(*painter, cellIndex, cell);
        }
    }

    if (hasFocus() && currentIndex().isValid() && currentIndex().row() == index.row() &&
        currentIndex().parent() == index.parent()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = row;
        focus.backgroundColor = highlighted ? colors.color(QPalette::Highlight) : m_textBackground;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    painter->restore();
}

void CListCtrlEx::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    if (m_fullRow) {
        RepaintSelectedItems();
    }
}

void CListCtrlEx::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    if (m_fullRow) {
        RepaintSelectedItems();
    }
}
