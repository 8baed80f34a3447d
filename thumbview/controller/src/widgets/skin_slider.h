#pragma once

// The view's horizontal sliders, drawn from pictures of the resource module: a channel (one whole picture, or two
// ends with a tiled middle), tick marks, and a thumb with a normal, hot, pressed and disabled look. Every change that
// the user makes is posted to the parent as a scroll message (`wm::kHScroll`, the code in the low word and the
// position in the high word); a wheel turn is posted on as `wm::kMouseWheel`. User-interface thread only.

#include "widgets/slider_track.h"

#include <QImage>
#include <QSlider>

#include <array>

namespace trevant {

class CSkinSlider : public QSlider
{
public:
    enum class ThumbState { Disabled, Normal, Hot, Pressed };

    explicit CSkinSlider(QWidget* parent);

    /// The thumb's pictures, in this order; 0 takes the normal one.
    void SetThumbBitmaps(uint32_t normal, uint32_t pressed, uint32_t hot, uint32_t disabled);
    /// The channel's two ends and its tiled middle, which span the whole width.
    void SetChannelBitmaps(uint32_t left, uint32_t right, uint32_t middle);
    /// One picture behind the whole slider, and the rectangle of the channel in it.
    void SetBackgroundBitmap(uint32_t id, const QRect& channel);
    /// Marks every `frequency` positions; 0 marks only the ends.
    void SetTicFreq(int frequency);
    void SetToolTipText(const QString& text);

    ThumbState GetThumbState() const { return m_state; }
    /// Where the positions lie.
    virtual SliderTrack Track() const;
    /// The thumb's rectangle at the current position; empty when it has no place.
    QRect ThumbRect() const;
    QSize sizeHint() const override;

protected:
    /// The channel, in the slider's coordinates.
    QRect ChannelRect() const;
    QSize ThumbSize() const;
    /// Sets a new position as the user chose it and tells the parent.
    void MoveTo(int position, int64_t code);
    void PostScroll(int64_t code, int position);
    /// Moves by the wheel: one position per notch of 120 against the wheel's direction.
    void WheelBy(int delta, QPoint at);
    /// Draws the channel and the ticks; the thumb comes after `PaintOverChannel`.
    virtual void PaintOverChannel(QPainter& painter);
    /// Draws one tick mark at `x`.
    virtual void DrawTick(QPainter& painter, int x, bool above);
    /// A tick mark: a triangle `width` wide whose base lies on the row `base` and whose tip on the row `apex`.
    static void DrawTriangle(QPainter& painter, int x, int base, int apex, int width, const QColor& color);
    /// Changes the thumb's pictures.
    void SetThumbPictures(const std::array<uint32_t, 4>& ids);
    void UpdateThumbState(QPoint pointer);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Reload();
    const QImage& ThumbPicture() const;

    std::array<uint32_t, 4> m_thumbIds{};
    std::array<uint32_t, 3> m_channelIds{};
    uint32_t m_backgroundId = 0;
    std::array<QImage, 4> m_thumb;
    std::array<QImage, 3> m_channel;
    QImage m_background;
    QRect m_backgroundChannel;
    ThumbState m_state = ThumbState::Normal;
    /// Where in the thumb the drag holds it; null while not dragging.
    QPoint m_dragOffset;
    bool m_dragging = false;
};

/// The slider of the caption strip that chooses the thumbnail size: triangles mark its positions. The pictures of a
/// small and a large sheet at its ends step it down and up.
class CThumbCountSlider : public CSkinSlider
{
public:
    using CSkinSlider::CSkinSlider;

protected:
    void DrawTick(QPainter& painter, int x, bool above) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace trevant
