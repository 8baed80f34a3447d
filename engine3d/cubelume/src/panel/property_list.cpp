#include "panel/property_list.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace cubelume {

namespace {

/// Room above and below the text of a row.
constexpr int kRowPadding = 2;

QTextOption WrapOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

CQBPropertyList::CQBPropertyList(QFont titleFont, QFont itemFont)
    : m_titleFont(std::move(titleFont)), m_itemFont(std::move(itemFont))
{}

void CQBPropertyList::SetRows(std::vector<InfoRow> rows)
{
    m_rows.clear();
    for (InfoRow& text : rows)
        m_rows.push_back({std::move(text), {}, {}, 0});
}

HRESULT CQBPropertyList::SetRect(const QRect& rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return MakeResult(0x80AB0003);
    if (rect == m_rect)
        return S_FALSE;
    m_rect = rect;
    return S_OK;
}

int CQBPropertyList::WrappedHeight(const QFont& font, const QString& text, int width)
{
    const QFontMetrics metrics(font);
    if (text.isEmpty() || width <= 0)
        return metrics.height();
    QTextLayout layout(text, font);
    layout.setTextOption(WrapOption());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return std::max(metrics.height(), static_cast<int>(std::ceil(height)));
}

QRect CQBPropertyList::Layout()
{
    const int labelWidth = m_rect.width() / 3;
    const int valueWidth = m_rect.width() - labelWidth;
    int top = m_rect.y();
    for (Row& row : m_rows) {
        const int textHeight = row.text.value.isEmpty() ? WrappedHeight(m_titleFont, row.text.label, labelWidth)
                                                        : WrappedHeight(m_itemFont, row.text.value, valueWidth);
        row.height = textHeight + 2 * kRowPadding;
        row.label = QRect(m_rect.x(), top + kRowPadding, labelWidth, textHeight);
        row.value = QRect(m_rect.x() + labelWidth, top + kRowPadding, valueWidth, textHeight);
        top += row.height;
    }
    return {m_rect.x(), m_rect.y(), m_rect.width(), top - m_rect.y()};
}

void CQBPropertyList::Draw(QPainter& painter, QColor colour)
{
    painter.save();
    const QTextOption option = WrapOption();
    for (const Row& row : m_rows) {
        painter.setPen(colour);
        painter.setFont(m_titleFont);
        const QFontMetrics titleMetrics(m_titleFont);
        painter.drawText(row.label, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         titleMetrics.elidedText(row.text.label, Qt::ElideRight, row.label.width()));
        painter.setFont(m_itemFont);
        painter.drawText(QRectF(row.value), row.text.value, option);
        painter.setPen(QPen(Qt::white, 1));
        const int lineY = row.label.y() - kRowPadding + row.height - 2;
        painter.drawLine(m_rect.x(), lineY, m_rect.x() + m_rect.width(), lineY);
    }
    painter.restore();
}

} // namespace cubelume
