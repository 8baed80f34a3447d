#pragma once

// The colour button and the palette that drops down under it: 48 fixed colours, "Custom Colors..." for the
// system's colour dialog, and the last eight colours chosen there. One palette serves every colour button of the
// program; it hides whenever it loses the mouse and keyboard, and only a choice reaches the button that opened it.
// For the user-interface thread.

#include <platform/color.h>
#include <platform/rect.h>

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace retouch {

/// Sent (not posted) by the palette to the widget that opened it when a colour was chosen.
class ColourPickedEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 1); // UM_CLRPICKED

    explicit ColourPickedEvent(COLORREF colour) : QEvent(kType), m_colour(colour) {}
    COLORREF Colour() const { return m_colour; }

private:
    COLORREF m_colour;
};

class CWndClrPalette : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 8;
    static constexpr int kMaxCustom = 8;

    /// What the mouse is over.
    enum HotPart { kHotNothing = 0, kHotBasic = 1, kHotLabel = 2, kHotCustom = 3 };

    /// The fixed colours, row by row.
    static const std::array<std::array<COLORREF, kColumns>, kRows> kBasicColours;

    /// The program's one palette, made on first use and kept until the application ends.
    static CWndClrPalette* Shared();

    CWndClrPalette();
    ~CWndClrPalette() override;

    /// Sizes and places the palette under `anchor` (screen coordinates) and shows it for `owner`, which gets the
    /// colour chosen; with no owner, a choice reaches nobody.
    void ShowAt(const Rect& anchor, QWidget* owner);
    /// Where the palette goes: under the anchor's left edge, above it when it would pass the screen's bottom, and
    /// right-aligned with it when it would pass the screen's right edge.
    static Rect PlaceUnder(const Rect& anchor, QSize size, const Rect& screen);
    /// Appends a custom colour; the ninth pushes the oldest out.
    void AddCustom(COLORREF colour);

    /// The colour the palette opened with, then the one chosen. The button writes it before `ShowAt`.
    COLORREF m_currentColour = RGB(0, 0, 0);

    // What tests and the geometry read.
    int CustomCount() const { return m_customCount; }
    COLORREF Custom(int index) const { return m_customColours[index]; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    int LabelHeight() const { return m_labelHeight; }
    QSize PaletteSize() const;
    Rect BasicCellRect(int row, int column) const;
    Rect CustomCellRect(int index) const;
    Rect SeparatorRect() const;
    Rect LabelRect() const;
    /// The cell that is drawn marked: (part, row, column), part 0 when none is.
    struct Cell
    {
        int part = kHotNothing;
        int row = -1;
        int column = -1;
    };
    Cell MarkedCell() const;
    Cell HitTest(QPoint client) const;
    QWidget* Owner() const { return m_owner; }

    /// Opens the system's colour dialog; null runs it modally. Tests replace it.
    using ColourDialog = bool (*)(COLORREF initial, COLORREF* chosen);
    static void SetColourDialog(ColourDialog dialog);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Rect PartRect(const Cell& cell) const;
    void DrawCell(QPainter& painter, const Rect& cell, COLORREF colour, bool raised, bool marked) const;
    void Choose(const Cell& cell);

    int m_cellWidth = 18;
    int m_cellHeight = 18;
    int m_gridWidth = 144;
    int m_separatorHeight = 9;
    int m_labelWidth = 144;
    int m_labelHeight = 0;
    std::array<COLORREF, kMaxCustom> m_customColours{};
    int m_customCount = 0;
    Cell m_hot;
    QPointer<QWidget> m_owner;
};

/// A push button that shows its colour and opens the palette when clicked. The owning pane writes `m_colour`
/// directly and calls update().
class CBtnClrPick : public QPushButton
{
    Q_OBJECT

public:
    /// The notification code that the button's parent gets when the colour changed.
    static constexpr int CPN_CLRCHANGED = 255;

    explicit CBtnClrPick(QWidget* parent = nullptr);

    COLORREF m_colour = RGB(0, 0, 0);

signals:
    /// A colour was chosen in the palette (CPN_CLRCHANGED); it is in `m_colour`.
    void ColourChanged(COLORREF colour);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OpenPalette();
};

} // namespace retouch
