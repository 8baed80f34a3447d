#pragma once

// The margin colour panel of the conversion dialog: a swatch of the colour and a button that opens the colour
// chooser. It slides down out of the button above it when it is shown. For the user-interface thread.

#include <QColor>
#include <QFrame>
#include <QPushButton>
#include <QWidget>

class QTimer;

namespace dvstillo {

/// A flat field of one colour.
class CColorSwatch : public QFrame
{
    Q_OBJECT

public:
    explicit CColorSwatch(QWidget* parent);
    void setColor(QColor color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::black;
};

class CMarginColorPanel : public QFrame
{
    Q_OBJECT

public:
    /// The pixels that the panel comes down by on each tick of the slide.
    static constexpr int kSlideStep = 5;
    static constexpr int kSlideMs = 50;

    CMarginColorPanel(QWidget* parent, QColor color);

    QColor color() const { return m_swatch->color(); }
    void setColor(QColor color) { m_swatch->setColor(color); }

    /// Places the panel with its top left at `place`, `width` wide and `height` high, and starts the slide.
    void Slide(QPoint place, int width, int height);
    /// Whether the slide is under way.
    bool isSliding() const;

    /// The chooser of "Change of colour"; a test may replace it. Gives an invalid colour when cancelled.
    std::function<QColor(QWidget*)> chooseColor;

    QPushButton* changeButton() const { return m_change; }

signals:
    /// The user chose a new margin colour.
    void colorChosen(QColor color);

private:
    void tick();
    void layOut();

    CColorSwatch* m_swatch = nullptr;
    QPushButton* m_change = nullptr;
    QTimer* m_timer = nullptr;
    QPoint m_place;
    int m_progress = 0;
};

} // namespace dvstillo
