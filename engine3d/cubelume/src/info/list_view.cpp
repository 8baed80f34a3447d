#include "info/list_view.h"

#include <platform/qt_color.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace cubelume {

namespace {

/// No line is less high than this, however small its font.
constexpr int kMinimumLineHeight = 12;

int LineHeight(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int height =
        text.contains(u'\n') ? metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text).height() : metrics.height();
    return std::max(height, kMinimumLineHeight);
}

} // namespace

void CQBListView::SetRect(const QRect& rect)
{
    m_rect = QRect(std::max(rect.x(), 0), std::max(rect.y(), 0), rect.width(), rect.height());
    PlaceColumns();
}

void CQBListView::PlaceColumns()
{
    int left = m_rect.x();
    for (Column& column : m_columns) {
        const int right = m_rect.x() + static_cast<int>(column.fraction * static_cast<float>(m_rect.width()));
        column.rect = QRect(left, m_rect.y(), right - left, m_rect.height());
        left = right;
    }
}

HRESULT CQBListView::AddColumn(float fraction, const QFont& font)
{
    if (m_rect.width() == 0 && m_rect.height() == 0)
        return E_PENDING;
    Column column;
    column.font = font;
    column.fraction = fraction;
    m_columns.push_back(std::move(column));
    PlaceColumns();
    return S_OK;
}

HRESULT CQBListView::AddCell(int index, const QString& text, uint32_t format)
{
    if (index < 0 || index >= columnCount())
        return E_FAIL;
    Column& column = m_columns[static_cast<size_t>(index)];
    Cell cell;
    cell.text = text;
    column.cells.push_back(std::move(cell));
    if (m_fontHeight > 0)
        column.font.setPixelSize(m_fontHeight);
    if (format != 0) {
        const uint32_t rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft ? uint32_t{kCellRightToLeft} : 0;
        for (Cell& each : column.cells)
            each.format = format | rtl;
    }
    return S_OK;
}

void CQBListView::SetColumnFormat(int index, uint32_t format)
{
    if (index < 0 || index >= columnCount())
        return;
    for (Cell& cell : m_columns[static_cast<size_t>(index)].cells)
        cell.format = format;
}

void CQBListView::SetColumnsCentred(bool centred)
{
    for (Column& column : m_columns)
        column.centred = centred;
}

void CQBListView::SetFontHeight(int pixels)
{
    m_fontHeight = pixels;
    for (Column& column : m_columns)
        if (pixels > 0)
            column.font.setPixelSize(pixels);
}

void CQBListView::SetTextColour(COLORREF colour)
{
    m_colour = colour;
}

void CQBListView::Layout()
{
    for (Column& column : m_columns) {
        if (column.cells.empty())
            continue;
        const int rowHeight = LineHeight(column.font, column.cells.front().text);
        if (column.centred) {
            const int top = column.rect.y() + (column.rect.height() / 2 - rowHeight / 2);
            for (Cell& cell : column.cells)
                cell.shown = false;
            Cell& first = column.cells.front();
            first.rect = QRect(column.rect.x(), top, column.rect.width(), rowHeight);
            first.shown = true;
            continue;
        }
        int top = column.rect.y();
        for (Cell& cell : column.cells) {
            const int height = LineHeight(column.font, cell.text);
            const int right = cell.spanning ? m_rect.x() + m_rect.width() : column.rect.x() + column.rect.width();
            cell.rect = QRect(column.rect.x(), top, right - column.rect.x(), height);
            cell.shown = true;
            top += height;
        }
    }
}

void CQBListView::Draw(QPainter& painter)
{
    Layout();
    painter.save();
    painter.setPen(platform::ToQColor(m_colour));
    for (const Column& column : m_columns) {
        painter.setFont(column.font);
        const QFontMetrics metrics(column.font);
        for (const Cell& cell : column.cells) {
            // A line runs no further than the list: rows below it belong to other frames.
            const QRect visible = cell.rect.intersected(m_rect);
            if (!cell.shown || visible.isEmpty())
                continue;
            int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
            if (column.centred)
                flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
            if (cell.format & kCellRightToLeft)
                flags |= Qt::TextForceRightToLeft;
            painter.save();
            painter.setClipRect(visible);
            painter.drawText(cell.rect, flags, metrics.elidedText(cell.text, Qt::ElideRight, cell.rect.width()));
            painter.restore();
        }
    }
    painter.restore();
}

} // namespace cubelume
