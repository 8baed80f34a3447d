#pragma once

// A picture button that blends with what lies behind it: at level 0 its picture stands fully over the background, at
// 255 only the background shows and clicks are ignored, and between the two the picture fades by its alpha. It
// stands on the window that `SetBackground` names, or on its parent; `CaptureBackground` keeps a copy of that
// window's pixels where the button is, for a source that does not paint beneath it. A click posts its message to the
// target. User-interface thread only.

#include "widgets/bitmap_button.h"

#include <QPixmap>

namespace trevant {

class CBlendBitmapButton : public CBitmapButton
{
public:
    static constexpr int kOpaque = 0;
    static constexpr int kTransparent = 255;

    explicit CBlendBitmapButton(QWidget* parent);

    /// The window whose pixels show through; null takes the parent as it paints beneath.
    void SetBackground(QWidget* source) { m_source = source; }
    /// Copies the background window's pixels behind the button.
    void CaptureBackground();
    void SetBlend(int level);
    int Blend() const { return m_level; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> m_source;
    QPixmap m_background;
    int m_level = kOpaque;
};

} // namespace trevant
