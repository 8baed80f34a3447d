#pragma once

// The "Text Property" sheet: the Text page edits every attribute of a text (font, size, fill, shadow, edge,
// writing direction, alignment), the Shape page its background shape; both show a preview of the two together. A
// value changes only when the user changes its control, so that a face or texture that is not installed survives
// OK. The caller reads the pages' `m_attr` and `m_shape` after OK. For the user-interface thread.

#include <retouchui/font_combos.h>

#include <letterel/text_attributes.h>
#include <sketchel/shape_attributes.h>

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace retouch {

class CBtnClrSwatch;
class CWndTxt2DPrvw;
class DocumentView;

class CWndIconLst;

class CDlgText2DText : public QWidget
{
    Q_OBJECT

public:
    CDlgText2DText(const letterel::ATR_TXT_2D& attributes, const QString& textureFolder, QWidget* parent = nullptr);

    /// Lists the texture pictures of the folder (".jpg" in any case), sorted without regard to case; false when
    /// the folder setting is empty.
    bool FillTextures();
    void SetAttr(const letterel::ATR_TXT_2D& attributes);
    void GetAttr(letterel::ATR_TXT_2D* attributes) const;
    /// Takes the controls into `m_attr` when they differ; the preview follows.
    void OnAttrChanged();
    /// Validates the number edits; false, with the range message, when one is out of range.
    bool UpdateData();
    void SetShape(const sketchel::VECSHAPE* shape) { m_shape = shape; }
    void Activate();

    letterel::ATR_TXT_2D m_attr;
    const sketchel::VECSHAPE* m_shape = nullptr;
    QString m_textureFolder;

    // The controls, for tests.
    CCbxFontName* FontCombo() const { return m_font; }
    CCbxFontSize* WidthCombo() const { return m_width; }
    CCbxFontSize* HeightCombo() const { return m_height; }
    QCheckBox* BoldBox() const { return m_bold; }
    QComboBox* TextureCombo() const { return m_texture; }
    QRadioButton* FillButton(int type) const { return m_fill[type]; }
    QSlider* ShadowSoftness() const { return m_shadowSoftness; }
    QSlider* EdgeSoftness() const { return m_edgeSoftness; }
    QComboBox* EdgeWidthCombo() const { return m_edgeWidth; }
    QComboBox* AlignmentCombo() const { return m_align; }
    QRadioButton* VerticalButton() const { return m_vertical; }
    QCheckBox* ShadowBox() const { return m_shadow; }
    QCheckBox* EdgeBox() const { return m_edge; }
    QLineEdit* FillOpacityEdit() const { return m_fillOpacity; }
    CWndTxt2DPrvw* Preview() const { return m_preview; }

private:
    /// The controls as they stand, over `base`.
    letterel::ATR_TXT_2D ReadControls(const letterel::ATR_TXT_2D& base) const;
    void OnColour(CBtnClrSwatch* swatch);
    void OnGradient();

    CCbxFontName* m_font = nullptr;
    CCbxFontSize* m_width = nullptr;
    CCbxFontSize* m_height = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QRadioButton* m_fill[3] = {};
    CBtnClrSwatch* m_solid = nullptr;
    CBtnClrSwatch* m_gradient = nullptr;
    QComboBox* m_texture = nullptr;
    QLineEdit* m_fillOpacity = nullptr;
    QCheckBox* m_shadow = nullptr;
    CBtnClrSwatch* m_shadowColour = nullptr;
    QLineEdit* m_shadowOpacity = nullptr;
    QLineEdit* m_shadowX = nullptr;
    QLineEdit* m_shadowY = nullptr;
    QSlider* m_shadowSoftness = nullptr;
    QCheckBox* m_edge = nullptr;
    CBtnClrSwatch* m_edgeColour = nullptr;
    QLineEdit* m_edgeOpacity = nullptr;
    QComboBox* m_edgeWidth = nullptr;
    QSlider* m_edgeSoftness = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QRadioButton* m_vertical = nullptr;
    QComboBox* m_align = nullptr;
    CWndTxt2DPrvw* m_preview = nullptr;
    /// What the controls showed when they last matched `m_attr`: a field is taken only when its control moved.
    letterel::ATR_TXT_2D m_shown;
    bool m_filling = false;
};

class CDlgText2DShape : public QWidget
{
    Q_OBJECT

public:
    CDlgText2DShape(const sketchel::VECSHAPE& shape, QWidget* parent = nullptr);

    void SetShape(const sketchel::VECSHAPE& shape);
    void GetShape(sketchel::VECSHAPE* shape) const;
    void OnShapeChanged();
    bool UpdateData();
    void SetAttr(const letterel::ATR_TXT_2D* attributes) { m_attributes = attributes; }
    void Activate();

    sketchel::VECSHAPE m_shape;
    const letterel::ATR_TXT_2D* m_attributes = nullptr;

    retouch::CWndIconLst* List() const { return m_list; }
    QLineEdit* LineWidthEdit() const { return m_lineWidth; }
    CWndTxt2DPrvw* Preview() const { return m_preview; }

private:
    sketchel::VECSHAPE ReadControls(const sketchel::VECSHAPE& base) const;
    void OnColour(CBtnClrSwatch* swatch);

    retouch::CWndIconLst* m_list = nullptr;
    CBtnClrSwatch* m_lineColour = nullptr;
    QLineEdit* m_lineWidth = nullptr;
    QLineEdit* m_lineOpacity = nullptr;
    CBtnClrSwatch* m_fillColour = nullptr;
    QLineEdit* m_fillOpacity = nullptr;
    CWndTxt2DPrvw* m_preview = nullptr;
    sketchel::VECSHAPE m_shown;
};

class CDlgText2DProperty : public QDialog
{
    Q_OBJECT

public:
    CDlgText2DProperty(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape,
                       const QString& textureFolder, QWidget* parent = nullptr);

    /// The view whose export mode the previews render in.
    void SetView(DocumentView* view);
    CDlgText2DText& TextPage() const { return *m_text; }
    CDlgText2DShape& ShapePage() const { return *m_shape; }
    QTabWidget* Tabs() const { return m_tabs; }

    void accept() override;

private:
    void OnPageChanged(int index);

    CDlgText2DText* m_text;
    CDlgText2DShape* m_shape;
    QTabWidget* m_tabs;
    int m_page = 0;
};

} // namespace retouch
