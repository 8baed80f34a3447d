#pragma once

// The Text tab: the background shapes of texts as icons, the font, size and colour, horizontal or vertical writing,
// the shape's fill colour and opacity, and a preview. A change goes to the text being typed, else to the selected
// texts, else to the attributes of new texts. A shape dragged to the page, or double-clicked, starts a new text.
// For the user-interface thread.

#include <retouchui/flat_controls.h>
#include <retouchui/font_combos.h>

#include <basisel/dib24.h>
#include <letterel/text_attributes.h>
#include <sketchel/shape_attributes.h>

#include <QTimer>
#include <QWidget>

namespace customel {
class CWndShowDib;
}
class QLabel;
class QToolButton;

namespace retouch {

class CBtnClrPick;
class CPhotoView;

class CWndIconLst;

/// A hint text of the panes as a plain label shows it.
QString HintText(const QString& text);

class CDlgPaneText : public QWidget
{
    Q_OBJECT

public:
    /// The controls that a change comes from; each changes its own group of the selected texts' fields.
    enum Control { kShapeList, kFontList, kSizeList, kTextColour, kOrientation, kFillColour, kOpacity };

    explicit CDlgPaneText(CPhotoView* view, QWidget* parent = nullptr);
    ~CDlgPaneText() override;

    /// Shows the attributes of the target; enabled only in edit mode.
    void Refresh();
    void SetAttr(letterel::ATR_TXT_2D attributes, const sketchel::VECSHAPE& shape);
    void GetAttr(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const;
    void OnAttrChanged(Control control);
    void OnSetDefault();
    /// A new text at the centre of the view, with the current shape.
    void AddAtCenter();
    void UpdatePreview(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape);

    CWndIconLst& List() const { return *m_list; }
    FontNameCombo<CFlatComboBox>* FontCombo() const { return m_font; }
    FontSizeCombo<CFlatComboBox>* SizeCombo() const { return m_size; }
    CBtnClrPick* TextColourButton() const { return m_textColour; }
    CBtnClrPick* FillColourButton() const { return m_fillColour; }
    QToolButton* HorizontalButton() const { return m_horizontal; }
    QToolButton* VerticalButton() const { return m_vertical; }
    CFlatSlider* OpacitySlider() const { return m_opacity; }
    const basisel::CDib24& PreviewImage() const { return m_previewImage; }
    /// The delay of a single click on a shape, so that a double click can still come.
    static int ClickDelay();
    /// The name of entry `index` of the shape list; empty outside it.
    static QString ShapeName(int index);

signals:
    /// "Details...": the main window opens the text property sheet.
    void DetailsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnShapePressed(int index);
    void OnClickTimer();

    CPhotoView* m_view;
    CWndIconLst* m_list = nullptr;
    FontNameCombo<CFlatComboBox>* m_font = nullptr;
    FontSizeCombo<CFlatComboBox>* m_size = nullptr;
    CBtnClrPick* m_textColour = nullptr;
    QToolButton* m_horizontal = nullptr;
    QToolButton* m_vertical = nullptr;
    CBtnClrPick* m_fillColour = nullptr;
    CFlatSlider* m_opacity = nullptr;
    customel::CWndShowDib* m_preview = nullptr;
    CFlatButton* m_setDefault = nullptr;
    CFlatButton* m_details = nullptr;
    QLabel* m_hint = nullptr;
    basisel::CDib24 m_previewImage;
    /// What the preview image shows.
    struct PreviewCache
    {
        bool valid = false;
        letterel::ATR_TXT_2D attributes;
        sketchel::VECSHAPE shape;
    } m_previewCache;
    QTimer m_clickTimer;
    int m_pendingIndex = -1;
};

} // namespace retouch
