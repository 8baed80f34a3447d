#pragma once

// The preview of a scenario: a surface over the picture area of the player's window that draws the frame of a clock
// running in units of 1/30 s, with the show's music under it. It follows the clock, not the sound, so it runs
// without a sound device too.
// User-interface thread only.

#include "picture_cache.h"
#include "preview_sound.h"
#include "scenario.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace slidecorex {

class PreviewSurface : public QWidget
{
    Q_OBJECT

public:
    /// Covers the child "preview-area" of `window`, or the whole of it.
    PreviewSurface(QWidget* window, const Scenario& scenario, const std::vector<int16_t>& music);

    void play();
    bool pause();
    void stop();
    void seek(int position);
    int position() const;
    bool playing() const { return m_playing; }
    const PreviewSound& sound() const { return m_sound; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    void place();
    /// The position whose frame is drawn.
    int shownPosition() const;

    const Scenario& m_scenario;
    PictureCache m_pictures;
    PreviewSound m_sound;
    QPointer<QWidget> m_window;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_base = 0;
    bool m_playing = false;
};

} // namespace slidecorex
