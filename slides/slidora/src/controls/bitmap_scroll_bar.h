#pragma once

// A horizontal scroll bar drawn from pictures of the resource file: a stretched background, two arrows and a thumb,
// each with normal, pressed and hot pictures. Held arrows and pages repeat, first after 500 ms, then every 100 ms;
// paging stops once the thumb comes within 10 pixels of the cursor. For the user-interface thread.

#include <resource/ids.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace slidora {

class BitmapScrollBar : public QWidget
{
    Q_OBJECT

public:
    enum Action { kLineLeft, kLineRight, kPageLeft, kPageRight, kThumbTrack, kThumbPosition };

    BitmapScrollBar(int id, QWidget* parent);

    /// The background and the normal, pressed and hot pictures of the left arrow, the right arrow and the thumb.
    bool loadBitmaps(resource::BitmapId background, std::array<resource::BitmapId, 3> left,
                     std::array<resource::BitmapId, 3> right, std::array<resource::BitmapId, 3> thumb);

    void setRange(int minimum, int maximum);
    /// A negative position is ignored; gives the previous one.
    int setPosition(int position);
    int position() const { return m_position; }
    int maximum() const { return m_maximum; }

signals:
    /// A step that the owner carries out; `position` for the thumb's actions.
    void scrolled(int action, int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum Part { kLeft, kRight, kThumb, kNone };
    QRect partRect(int part) const;
    QSize partSize(int part) const;
    int trackFirst() const;
    int trackLast() const;
    int thumbOffset() const;
    void startRepeat(int action);
    void repeat();

    QImage m_background;
    QImage m_pictures[3][3]; ///< by part, then normal, pressed, hot
    int m_states[3] = {0, 0, 0};
    int m_minimum = 0;
    int m_maximum = 0;
    int m_position = 0;
    int m_repeating = -1;
    QTimer m_repeat;
    bool m_dragging = false;
    int m_grab = 0;
    int m_dragOffset = -1;
};

} // namespace slidora
