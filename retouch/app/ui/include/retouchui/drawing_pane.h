#pragma once

// The Drawing page of the editing panels: the line, rectangle and ellipse icons that the user drags onto the page to
// add drawn objects, and the line colour, line width, fill colour and fill opacity of the selected drawn objects (or
// of new ones when none is selected) with a preview of them. The pane reaches the view only through its host. For the
// user-interface thread.

#include <sketchel/shape_attributes.h>

#include <basisel/dib24.h>

#include <QWidget>

#include <optional>
#include <utility>

namespace customel {
class CWndShowDib;
}
class QComboBox;
class QLabel;
class QPushButton;

namespace retouch {

class CBtnClrPick;

class CFlatSlider;
class CWndIconLst;

/// What the drawing pane asks of the program around it.
class DrawingPaneHost
{
public:
    virtual ~DrawingPaneHost() = default;
    /// Whether there is a view to work on; without one the pane does nothing.
    virtual bool HasView() const = 0;
    /// Whether the view edits a frame.
    virtual bool HasCurrentFrame() const = 0;
    /// The current drawing attributes with kind 0, overwritten by those of the first selected line (kind 0),
    /// rectangle (1) or ellipse (2).
    virtual void GetDrawAttr(sketchel::SHPATR* attributes, int* kind) const = 0;
    /// Applies `count` bytes at `offset` of the record (all of it for −1 and 0) to the selected drawn objects, or to
    /// the current drawing attributes when none is selected.
    virtual void SetDrawAttr(const sketchel::SHPATR& attributes, int offset, int count) = 0;
    /// Opens the full Drawing Property dialog.
    virtual void ShowDrawingProperty() = 0;
};

class CDlgPaneDrawing : public QWidget
{
    Q_OBJECT

public:
    /// The kinds of the icons, as a drop hands them to the view.
    enum Kind { kKindLine = 0, kKindRectangle = 1, kKindEllipse = 2 };
    static constexpr int kWidths = 100;

    explicit CDlgPaneDrawing(DrawingPaneHost* host, QWidget* parent = nullptr);
    ~CDlgPaneDrawing() override;

    /// Shows the attributes of the selection, or the current ones, and enables the pane when a frame is edited.
    /// Runs while the page is shown, whenever the program is idle.
    void Refresh();
    /// The current drawing attributes with the four fields that the pane edits.
    sketchel::SHPATR GetAttr() const;
    /// Draws the preview for `attributes` and `kind` unless it already shows them.
    void UpdatePreview(const sketchel::SHPATR& attributes, int kind);
    /// The tip for a point of the icon list's viewport: the icon's name, empty beside the icons.
    QString TipAt(QPoint point) const;

    // The controls, for tests.
    CWndIconLst& Icons() const { return *m_icons; }
    CBtnClrPick* LineButton() const { return m_line; }
    QComboBox* WidthList() const { return m_width; }
    CBtnClrPick* FillButton() const { return m_fill; }
    CFlatSlider* OpacitySlider() const { return m_opacity; }
    QPushButton* DetailsButton() const { return m_details; }
    QPushButton* DefaultButton() const { return m_setDefault; }
    customel::CWndShowDib* Preview() const { return m_preview; }
    const basisel::CDib24& PreviewPicture() const { return m_dib; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    /// Hands the view one field of the controls' attributes.
    void Apply(int offset, int count);
    void OnSetDefault();

    DrawingPaneHost* m_host;
    CWndIconLst* m_icons = nullptr;
    QLabel* m_hint = nullptr;
    CBtnClrPick* m_line = nullptr;
    QComboBox* m_width = nullptr;
    CBtnClrPick* m_fill = nullptr;
    CFlatSlider* m_opacity = nullptr;
    QPushButton* m_details = nullptr;
    QPushButton* m_setDefault = nullptr;
    customel::CWndShowDib* m_preview = nullptr;
    basisel::CDib24 m_dib;
    /// What the preview shows, once it shows anything.
    std::optional<std::pair<sketchel::SHPATR, int>> m_previewed;
    int m_refreshTimer = 0;
    /// The thumb was dragged: its release applies the opacity.
    bool m_thumbMoved = false;
};

} // namespace retouch
