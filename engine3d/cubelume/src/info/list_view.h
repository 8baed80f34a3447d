#pragma once

#include <platform/color.h>
#include <platform/result.h>

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace cubelume {

/// Text format bits of list cells.
enum CellFormat : uint32_t {
    kCellSingleLine = 0x20,
    kCellNoPrefix = 0x800,
    kCellRightToLeft = 0x20000,
    kCellWordEllipsis = 0x40000,
};

/// A small table drawn as text onto the back surface: columns side by side, each a stack of cells, one cell a
/// line. Owned by an information list; user-interface thread only.
class CQBListView
{
public:
    struct Cell
    {
        QString text;
        uint32_t format = kCellSingleLine | kCellWordEllipsis;
        /// A spanning cell may reach the list's right edge.
        bool spanning = false;
        bool shown = false;
        QRect rect;
    };

    struct Column
    {
        QFont font;
        float fraction = 1;
        bool centred = false;
        QRect rect;
        std::vector<Cell> cells;
    };

    const QRect& rect() const { return m_rect; }
    /// Places the list and its columns; negative coordinates count as 0.
    void SetRect(const QRect& rect);
    /// A column that ends at `fraction` of the list's width. `E_PENDING` while the list has no size.
    HRESULT AddColumn(float fraction, const QFont& font);
    /// Appends a line to a column; nonzero `format` becomes the format of every cell of that column.
    HRESULT AddCell(int column, const QString& text, uint32_t format);
    /// Gives every cell of a column that format.
    void SetColumnFormat(int column, uint32_t format);
    void SetColumnsCentred(bool centred);
    /// The pixel size of every cell's font.
    void SetFontHeight(int pixels);
    void SetTextColour(COLORREF colour);

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& column(int index) const { return m_columns[static_cast<size_t>(index)]; }

    /// Stacks each column's cells from its top, one line high each.
    void Layout();
    void Draw(QPainter& painter);

private:
    void PlaceColumns();

    QRect m_rect;
    std::vector<Column> m_columns;
    int m_fontHeight = 0;
    COLORREF m_colour = 0;
    bool m_rightToLeft = false;
};

} // namespace cubelume
