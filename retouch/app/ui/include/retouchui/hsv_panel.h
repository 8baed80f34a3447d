#pragma once

// The colour wheel of the HSV page: a disc of every hue (by angle) and saturation (by distance from the centre) at
// the current value, in a white ring with the six sector letters, and a marker at the current colour. A click in
// the disc or a drag of the marker changes hue and saturation; the value comes from outside. The disc is drawn
// once into a cached picture and redrawn from it until the value changes. For the user-interface thread.

#include <platform/color.h>

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace retouch {

class CWndClrPanelHSV : public QWidget
{
    Q_OBJECT

public:
    explicit CWndClrPanelHSV(COLORREF background = RGB(192, 192, 192), QWidget* parent = nullptr);

    /// Stores the colour; a new value drops the cached wheel. Does not repaint: the owner calls update().
    void SetHSV(double hue, double saturation, double value);
    void SetBackground(COLORREF background);

    double m_hue = 0;        ///< degrees, 0 red, 120 green, 240 blue
    double m_saturation = 0; ///< 0 to 255
    double m_value = 0;      ///< 0 to 255

    /// Whether the cached wheel is up to date; for tests.
    bool IsCacheValid() const { return m_cacheValid; }
    /// The centre of the marker in client coordinates.
    QPoint MarkerCentre() const;
    /// Whether a drag of the marker is under way.
    bool IsDragging() const { return m_dragging; }

signals:
    /// The left button went down in the control, before anything else happens (notification 1).
    void Pressed();
    /// The mouse changed hue and saturation (notification 0).
    void Picked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawWheel(QPainter& painter, int outer, int inner, QPoint centre) const;
    void ColourFromPoint(QPoint point);
    bool OnMarker(QPoint point) const;

    COLORREF m_background;
    bool m_cacheValid = false;
    QImage m_cache;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace retouch
