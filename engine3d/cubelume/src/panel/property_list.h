#pragma once

#include "info/info_texts.h"

#include <platform/result.h>

#include <QFont>
#include <QRect>

#include <vector>

class QPainter;

namespace cubelume {

/// The rows of one page of the property panel: a label in the left third, its value word-wrapped in the rest, and a
/// thin line below each. User-interface thread only.
class CQBPropertyList
{
public:
    struct Row
    {
        InfoRow text;
        QRect label;
        QRect value;
        int height = 0;
    };

    CQBPropertyList(QFont titleFont, QFont itemFont);

    void SetRows(std::vector<InfoRow> rows);
    void Clear() { m_rows.clear(); }
    const std::vector<Row>& rows() const { return m_rows; }
    bool empty() const { return m_rows.empty(); }

    /// Where the rows start and how wide they are. 1 when unchanged; 0x80AB0003 for an empty rectangle.
    HRESULT SetRect(const QRect& rect);
    const QRect& rect() const { return m_rect; }
    /// Stacks the rows from the list's top and gives the rectangle that they cover.
    QRect Layout();
    void Draw(QPainter& painter, QColor colour);

    /// The height of `text` broken into lines of `width`, long words included.
    static int WrappedHeight(const QFont& font, const QString& text, int width);

private:
    QFont m_titleFont;
    QFont m_itemFont;
    QRect m_rect;
    std::vector<Row> m_rows;
};

} // namespace cubelume
