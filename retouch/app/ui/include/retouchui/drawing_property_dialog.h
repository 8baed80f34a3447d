#pragma once

// The modal "Drawing Property" dialog: line width, brush shape, edge softness, line colour, fill colour and fill
// opacity of the selected drawn objects, or of the defaults for new ones, with a preview that renders a sample
// line, rectangle or ellipse as the values change. The caller reads the result with `GetAttr` after OK. For the
// user-interface thread.

#include <sketchel/shape_attributes.h>

#include <basisel/dib24.h>

#include <QDialog>

class CWndShowDib;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;

class CNumEdit;

namespace retouch {

class CBtnClrSwatch;

class CDlgDrawProp : public QDialog
{
    Q_OBJECT

public:
    /// What the preview draws.
    enum Kind { KindLine = 0, KindRectangle = 1, KindEllipse = 2 };
    static constexpr QSize kPreviewSize{200, 120};

    /// `attributes` (the defaults when null) are edited; the flags enable the brush shape, the edge softness and the
    /// fill. `kind` is the kind of the first selected drawn object, as the view tells it.
    CDlgDrawProp(const SHPATR* attributes, bool brushShape, bool edgeSoftness, bool fill, int kind = KindLine,
                 QWidget* parent = nullptr);
    ~CDlgDrawProp() override;

    /// The edited attributes; read after OK.
    void GetAttr(SHPATR& attributes) const;
    int Kind() const { return m_nKind; }

    // The controls, for tests.
    QSlider* WidthSlider() const { return m_sldLinWid; }
    CNumEdit* WidthEdit() const { return m_edtLinWid; }
    QWidget* WidthSpin() const { return m_spin; }
    int SpinPosition() const { return m_nSpinPos; }
    QToolButton* SpinUp() const { return m_spinUp; }
    QToolButton* SpinDown() const { return m_spinDown; }
    QRadioButton* RoundButton() const { return m_rdoRound; }
    QRadioButton* SquareButton() const { return m_rdoSquare; }
    QSlider* EdgeSlider() const { return m_sldEdgSft; }
    CBtnClrSwatch* LineButton() const { return m_btnLine; }
    CBtnClrSwatch* FillButton() const { return m_btnFill; }
    QLineEdit* LineOpacityEdit() const { return m_edtLinOpc; }
    QLineEdit* FillOpacityEdit() const { return m_edtFilOpc; }
    CWndShowDib* Preview() const { return m_preview; }
    QWidget* OkButton() const { return m_ok; }
    QWidget* CancelButton() const { return m_cancel; }
    const CDib24& PreviewPicture() const { return m_dib; }

    /// Runs the dialog data exchange: the edits, radio buttons and slider into the attributes. False, with the range
    /// message shown and the focus on the edit, when an edit is out of range.
    bool UpdateData();
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void OnInitDialog();
    void RenderPreview();
    void ShowWidth(bool edit, bool spin);
    void OnWidthTyped();
    void OnOpacityTyped(QLineEdit* edit, int16_t& field);
    void OnSliderMoved(QSlider* slider, int position);
    void OnSpin(int delta);
    void OnEditLeft(QWidget* to);
    void OnColour(bool fill);

    QSlider* m_sldEdgSft = nullptr;
    QLineEdit* m_edtLinOpc = nullptr;
    QLineEdit* m_edtFilOpc = nullptr;
    CBtnClrSwatch* m_btnFill = nullptr;
    CBtnClrSwatch* m_btnLine = nullptr;
    QWidget* m_spin = nullptr;
    QToolButton* m_spinUp = nullptr;
    QToolButton* m_spinDown = nullptr;
    QSlider* m_sldLinWid = nullptr;
    CNumEdit* m_edtLinWid = nullptr;
    QRadioButton* m_rdoRound = nullptr;
    QRadioButton* m_rdoSquare = nullptr;
    QWidget* m_ok = nullptr;
    QWidget* m_cancel = nullptr;
    CWndShowDib* m_preview = nullptr;
    bool m_bEnableBrShp = true;
    bool m_bEnableEdgSft = true;
    bool m_bEnableFill = true;
    SHPATR m_attr;
    CDib24 m_dib;
    int m_nKind = KindLine;
    int m_nSpinPos = 1;
    bool m_initialised = false;
    bool m_showing = false;
};

} // namespace retouch
