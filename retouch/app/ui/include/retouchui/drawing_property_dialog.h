#pragma once

// The modal "Drawing Property" dialog: line width, brush shape, edge softness, line colour, fill colour and fill
// opacity of the selected drawn objects, or of the defaults for new ones, with a preview that renders a sample
// line, rectangle or ellipse as the values change. The caller reads the result with `GetAttr` after OK. For the
// user-interface thread.

#include <sketchel/shape_attributes.h>

#include <basisel/dib24.h>

#include <QDialog>

namespace customel {
class CWndShowDib;
}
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
    enum Kind { kKindLine = 0, kKindRectangle = 1, kKindEllipse = 2 };
    static constexpr QSize kPreviewSize{200, 120};

    /// `attributes` (the defaults when null) are edited; the flags enable the brush shape, the edge softness and the
    /// fill. `kind` is the kind of the first selected drawn object, as the view tells it.
    CDlgDrawProp(const sketchel::SHPATR* attributes, bool brushShape, bool edgeSoftness, bool fill,
                 int kind = kKindLine, QWidget* parent = nullptr);
    ~CDlgDrawProp() override;

    /// The edited attributes; read after OK.
    void GetAttr(sketchel::SHPATR& attributes) const;
    int Kind() const { return m_kind; }

    // The controls, for tests.
    QSlider* WidthSlider() const { return m_lineWidthSlider; }
    CNumEdit* WidthEdit() const { return m_lineWidthEdit; }
    QWidget* WidthSpin() const { return m_spin; }
    int SpinPosition() const { return m_spinPosition; }
    QToolButton* SpinUp() const { return m_spinUp; }
    QToolButton* SpinDown() const { return m_spinDown; }
    QRadioButton* RoundButton() const { return m_roundRadio; }
    QRadioButton* SquareButton() const { return m_squareRadio; }
    QSlider* EdgeSlider() const { return m_edgeSoftnessSlider; }
    CBtnClrSwatch* LineButton() const { return m_lineButton; }
    CBtnClrSwatch* FillButton() const { return m_fillButton; }
    QLineEdit* LineOpacityEdit() const { return m_lineOpacityEdit; }
    QLineEdit* FillOpacityEdit() const { return m_fillOpacityEdit; }
    customel::CWndShowDib* Preview() const { return m_preview; }
    QWidget* OkButton() const { return m_ok; }
    QWidget* CancelButton() const { return m_cancel; }
    const basisel::CDib24& PreviewPicture() const { return m_dib; }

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

    QSlider* m_edgeSoftnessSlider = nullptr;
    QLineEdit* m_lineOpacityEdit = nullptr;
    QLineEdit* m_fillOpacityEdit = nullptr;
    CBtnClrSwatch* m_fillButton = nullptr;
    CBtnClrSwatch* m_lineButton = nullptr;
    QWidget* m_spin = nullptr;
    QToolButton* m_spinUp = nullptr;
    QToolButton* m_spinDown = nullptr;
    QSlider* m_lineWidthSlider = nullptr;
    CNumEdit* m_lineWidthEdit = nullptr;
    QRadioButton* m_roundRadio = nullptr;
    QRadioButton* m_squareRadio = nullptr;
    QWidget* m_ok = nullptr;
    QWidget* m_cancel = nullptr;
    customel::CWndShowDib* m_preview = nullptr;
    bool m_brushShapeEnabled = true;
    bool m_edgeSoftnessEnabled = true;
    bool m_fillEnabled = true;
    sketchel::SHPATR m_attr;
    basisel::CDib24 m_dib;
    int m_kind = kKindLine;
    int m_spinPosition = 1;
    bool m_initialised = false;
    bool m_showing = false;
};

} // namespace retouch
