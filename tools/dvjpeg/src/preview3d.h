#pragma once

// The turning preview of the conversion dialog: a panel that shows the picture to be written. Each new picture plays
// the door sound, turns the panel away until it is edge-on, puts the picture on it and turns it back, in about a
// second. A timer drives the turn; at rest nothing runs. A picture that comes during a turn follows it in a turn of
// its own. For the user-interface thread.

#include "packed_dib.h"

#include <QImage>
#include <QVector3D>
#include <QWidget>

#include <memory>

class QSoundEffect;
class QTimer;

namespace dvstillo {

class CPreview3D : public QWidget
{
    Q_OBJECT

public:
    /// The size of the view.
    static constexpr int kSize = 185;
    /// The time of each step of the turn.
    static constexpr int kStepMs = 100;

    /// A view of kSize × kSize with `firstTexture` on the panel (white when it is null).
    explicit CPreview3D(QWidget* parent, const QImage& firstTexture);
    ~CPreview3D() override;

    /// Plays the door sound and turns the panel to `texture`. Gives false for a null texture, which changes nothing.
    bool TurnPanel(const QImage& texture);

    /// Whether a turn is under way or waiting.
    bool isTurning() const;
    /// The panel's direction now.
    QVector3D direction() const { return m_direction; }
    /// The picture on the panel now.
    const QImage& texture() const { return m_texture; }

    /// The texture of an output picture: fitted into 256 × 256 between black bars, by way of a picture below 1000
    /// pixels a side when it is larger. Null for a null picture.
    static QImage MakeTexture(std::span<const uint8_t> picture);

signals:
    /// A turn has ended with its picture shown.
    void turned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void step();
    void playSound();

    QImage m_texture;
    QImage m_next;    ///< taken at the edge-on step of the turn under way
    QImage m_pending; ///< for the turn after it
    QVector3D m_direction;
    int m_step = -1; ///< -1 at rest
    QTimer* m_timer = nullptr;
    QSoundEffect* m_sound = nullptr;
};

} // namespace dvstillo
