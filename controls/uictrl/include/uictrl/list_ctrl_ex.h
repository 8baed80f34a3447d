#pragma once

#include <platform/color.h>
#include <platform/export.h>

#include <QIcon>
#include <QList>
#include <QTreeWidget>

/// A report list that highlights a selected row over its full width and shortens texts with "...". Rows are the
/// inherited top-level items; a column is aligned like its heading. User-interface thread only.
class PICTAVO_API CListCtrlEx : public QTreeWidget
{
    Q_OBJECT

public:
    /// Data of a row's first column, besides its text and icon.
    enum Role {
        StateImageRole = Qt::UserRole + 100, ///< `int`: position in the state images, from 1; 0 for none.
        OverlayRole,                         ///< `QIcon` drawn over the row's icon.
        CutRole,                             ///< `bool`: the icon is dimmed.
        DropHighlightRole,                   ///< `bool`: the row is highlighted, selected or not.
    };

    explicit CListCtrlEx(QWidget* parent = nullptr);

    /// Switches between full-row drawing and the style's own. Returns whether that changed anything.
    bool SetFullRowSel(bool on);
    /// Whether rows are highlighted over their full width.
    bool GetFullRowSel() const { return m_fullRow; }
    /// Keeps the selection visible while the list has no focus.
    void setShowSelectionAlways(bool on);
    /// Sets the pictures that `StateImageRole` chooses from, and their size.
    void setStateImages(const QList<QIcon>& images, const QSize& size);

    /// Sets the colour of unselected texts.
    void SetTextColor(COLORREF color);
    /// Sets the colour behind unselected rows.
    void SetTextBkColor(COLORREF color);
    /// Sets the colour of the area without rows.
    void SetBkColor(COLORREF color);

    /// Repaints the rows whose look depends on the keyboard focus.
    void RepaintSelectedItems();

    /// `text`, or as much of it as fits `columnWidth - offset` with "..." appended; at least one character is kept.
    static QString MakeShortString(const QFontMetrics& metrics, const QString& text, int columnWidth, int offset);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool isHighlighted(const QModelIndex& row) const;
    int drawImages(QPainter& painter, const QModelIndex& row, const QRect& cell) const;
    void drawColumn(QPainter& painter, const QModelIndex& index, const QRect& cell) const;
    void setPaletteColor(QPalette::ColorRole role, COLORREF color);

    bool m_fullRow = true;
    bool m_showSelectionAlways = false;
    QList<QIcon> m_stateImages;
    QSize m_stateImageSize{0, 0};
    QColor m_textBackground;
};
