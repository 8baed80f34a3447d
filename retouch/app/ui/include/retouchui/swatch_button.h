#pragma once

// The swatch button: a push button that shows a fill, a solid colour, no colour (a crossed box) or a gradient.
// Clicks reach its parent as any button's do. The owning dialog writes the fields directly and calls update().
// For the user-interface thread.

#include <basisel/gradient.h>

#include <platform/color.h>

#include <QPushButton>
#include <QString>

namespace retouch {

class CBtnClrSwatch : public QPushButton
{
    Q_OBJECT

public:
    enum FillType { kFillSolid = 0, kFillGradient = 1 };
    /// The solid colour that stands for no colour.
    static constexpr COLORREF kNoColour = 0xFFFFFFFF;

    explicit CBtnClrSwatch(QWidget* parent = nullptr);

    /// Sets a solid colour and repaints.
    void SetSolid(COLORREF colour);
    /// Sets a gradient and repaints.
    void SetGradient(const basisel::CLR_GRAD& gradient);

    int m_fillType = kFillSolid; ///< other values draw nothing
    COLORREF m_solidColour = 0;
    basisel::CLR_GRAD m_gradient;
    QString m_text; ///< not drawn

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace retouch
