#pragma once

// The Text Attributes tab: the ready-made text styles of the style folder as one row of icons. A click restyles the
// text being typed or the selected texts; a style dragged to the page, or double-clicked, starts a new text with it.
// The folder is read once, when the pane is made. For the user-interface thread.

#include <letterel/text_attributes.h>
#include <sketchel/shape_attributes.h>

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;

namespace retouch {

class CPhotoView;

class CWndIconLst;

class CDlgPaneTextStyle : public QWidget
{
    Q_OBJECT

public:
    CDlgPaneTextStyle(CPhotoView* view, const QString& folder, QWidget* parent = nullptr);
    ~CDlgPaneTextStyle() override;

    /// The chosen style; false when none is chosen.
    bool GetStyle(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const;
    /// Gives the chosen style to the text being typed or to the selected texts; without either nothing happens.
    void ApplyStyle();
    /// A new text with the chosen style at the centre of the view.
    void AddAtCenter();

    CWndIconLst& List() const { return *m_list; }
    int StyleCount() const { return int(m_styles.size()); }
    const letterel::ATR_TXT_2D& Style(int index) const { return m_styles[size_t(index)]; }
    const sketchel::VECSHAPE& StyleShape(int index) const { return m_shapes[size_t(index)]; }

protected:
    /// The list takes the pane's width, less its margins.
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnStylePressed(int index);
    void OnClickTimer();

    CPhotoView* m_view;
    CWndIconLst* m_list = nullptr;
    QLabel* m_hint = nullptr;
    std::vector<letterel::ATR_TXT_2D> m_styles;
    std::vector<sketchel::VECSHAPE> m_shapes;
    QTimer m_clickTimer;
    int m_pendingIndex = -1;
};

} // namespace retouch
