#pragma once

// The drop-down list under a tool-bar button: up to 16 rows, each a picture with a text, that follow the pointer,
// show the pressed row, may keep a check mark, and report the chosen row to their owner. It closes when the user
// clicks elsewhere. For the user-interface thread.

#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace ovidra {

class CToolPopupWnd : public QWidget
{
    Q_OBJECT

public:
    enum Alignment { kAlignLeft = 0, kAlignCentre = 20, kAlignRight = 21 };
    static constexpr int kMaxRows = 16;

    explicit CToolPopupWnd(QWidget* owner);

    /// Appends a row with its pictures: normal, pressed, under the pointer, and one that is kept but not drawn. A
    /// missing picture is drawn flat in the suite's colours.
    void AddItem(const QImage& normal, const QImage& pressed, const QImage& hot, const QImage& fourth, int commandId);
    /// Places the list at `place` in the owner's coordinates, with rows of `rowSize`; `framed` draws lines between
    /// the rows and a frame. `extra` comes back with every choice.
    bool Create(QPoint place, QSize rowSize, bool framed, int extra);
    /// The text of a row; a checkable one is indented for its check mark and starts unchecked.
    void SetItemText(int commandId, const QString& text, bool checkable);
    /// Checks that row alone.
    void SetCheckedItem(int commandId);
    /// An icon drawn at the left of a row, before its text. A row without one keeps its text where it was.
    void SetItemIcon(int commandId, const QIcon& icon);
    void SetItemEnabled(int commandId, bool enabled);
    void SetAlignment(int alignment) { m_alignment = alignment; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    void SetLineColor(const QColor& color) { m_lineColor = color; }
    void SetCheckColor(const QColor& color) { m_checkColor = color; }

    /// Shows the list under its place.
    void Popup();

    bool IsChecked(int commandId) const;
    /// Which picture a row shows: 0 normal, 1 pressed, 2 under the pointer.
    int RowLook(int row) const { return m_rows[size_t(row)].look; }
    int RowCount() const { return int(m_rows.size()); }
    /// The narrowest row width at which no row's text is cut, for rows of `rowHeight`.
    int WidthNeeded(int rowHeight) const;
    /// Where a row's icon is drawn, in the list's coordinates; empty for a row without one.
    QRect IconArea(int row) const;
    QSize RowSize() const { return m_rowSize; }

signals:
    /// The user chose the row of `commandId`.
    void chosen(int commandId, int extra);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum Look { kNormal = 0, kPressed = 1, kHot = 2 };
    struct Row
    {
        int commandId = 0;
        QString text;
        bool checkable = false;
        bool enabled = true;
        bool checked = false;
        QImage pictures[4];
        QIcon icon;
        int look = kNormal;
    };

    int rowAt(QPoint point) const;
    Row* rowOf(int commandId);
    void setLooks(int row, Look look);
    QImage pictureOf(const Row& row) const;
    QRect iconArea(const Row& row, int top, int rowHeight) const;
    int textLeft(const Row& row, int rowHeight) const;

    QWidget* m_owner;
    std::vector<Row> m_rows;
    QPoint m_place;
    QSize m_rowSize{118, 29};
    bool m_framed = false;
    int m_extra = 0;
    int m_alignment = kAlignLeft;
    int m_checkIndent = 22;
    QColor m_textColor{45, 124, 156};
    QColor m_lineColor{45, 124, 156};
    QColor m_checkColor{45, 124, 156};
    QTimer m_watch;
};

/// The flat picture of a drop-down row in a look (0 normal, 1 pressed, 2 under the pointer), for rows that the
/// owner gives none.
QImage FlatRowPicture(QSize size, int look);

} // namespace ovidra
