#pragma once

// A horizontal slider drawn from pictures of the resource file: a channel of one tiled picture or of a left end, a
// tiled middle and a right end, and a thumb with normal, pressed, hot and disabled pictures. It reports what the user
// does as scroll actions and passes the wheel on. For the user-interface thread.

#include "slider_geometry.h"

#include <resource/ids.h>

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

namespace slidora {

class ImageSlider : public QWidget
{
    Q_OBJECT

public:
    /// The scroll actions, numbered as the system's scroll codes.
    enum Action { kLineUp = 0, kLineDown, kPageUp, kPageDown, kThumbPosition, kThumbTrack, kTop, kBottom, kEndScroll };
    enum ThumbState { kDisabled = 0, kNormal, kHot, kPressed };
    enum TickStyle { kNoTicks, kTicksBelow, kTicksAbove, kTicksBoth };

    ImageSlider(int id, QWidget* parent);

    /// The channel from one picture (`left` 0) or from three; a right end without a left one is refused.
    bool setChannelBitmaps(resource::BitmapId middle, resource::BitmapId left = resource::kNoBitmap,
                           resource::BitmapId right = resource::kNoBitmap);
    bool setThumbBitmaps(resource::BitmapId normal, resource::BitmapId pressed, resource::BitmapId hot,
                         resource::BitmapId disabled);
    /// False, keeping the old one, when it does not lie within the channel's pictures.
    bool setChannelRect(const QRect& channel);

    void setRange(int minimum, int maximum);
    void setPosition(int position);
    int position() const { return m_position; }
    void setLineStep(int step) { m_line = step; }
    void setPageStep(int step) { m_page = step; }
    /// Ticks at the ends, and every `frequency` positions (0: at `ticks`).
    void setTicks(TickStyle style, int frequency, std::vector<int> ticks = {});

    const SliderGeometry& geometry() const { return m_geometry; }
    ThumbState thumbState() const { return m_state; }
    QSize sizeHint() const override { return m_channelSize; }

signals:
    /// An action of the user, with the position where it has one.
    void scrolled(int action, int position);
    /// A turn of the wheel that moved the thumb, for the parent.
    void wheeled(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect thumbRect() const;
    /// Hot on the thumb, normal elsewhere; pressed while a drag runs.
    void followCursor(QPoint point);
    void setState(ThumbState state);
    void moveTo(int position);
    void drawTick(QPainter& painter, int position, int length);

    SliderGeometry m_geometry;
    QSize m_channelSize;
    std::array<QImage, 3> m_channel; ///< middle, left end, right end
    std::array<QImage, 4> m_thumb;   ///< by state: disabled, normal, hot, pressed
    int m_position = 0;
    int m_line = 1;
    int m_page = 10;
    TickStyle m_tickStyle = kNoTicks;
    int m_tickFrequency = 0;
    std::vector<int> m_ticks;
    ThumbState m_state = kNormal;
    bool m_dragging = false;
};

} // namespace slidora
