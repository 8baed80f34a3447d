#pragma once

// The player of the effect slide show: the core plays the scenario in its picture area, with play, pause, stop and
// close buttons, a position slider, and a top band by which it is dragged. Enter does not close it. For the
// user-interface thread.

#include "dialogs/resource_dialog.h"

#include <QTimer>

namespace slidora {

class HoverBitmapButton;
class ImageSlider;

class EffectPreviewDialog : public ResourceDialog
{
    Q_OBJECT

public:
    explicit EffectPreviewDialog(QWidget* parent);
    ~EffectPreviewDialog() override;

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    HoverBitmapButton* button(int id) const;
    ImageSlider* slider() const { return m_slider; }
    QSize pictureSize() const { return {m_width, m_height}; }

    void play();
    void pause();
    void stop();

protected:
    void accepting() override {}
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
    void tick();
    void sliderMoved(int action, int position);

    int m_width = 360;
    int m_height = 240;
    bool m_playing = false;
    bool m_paused = false;
    HoverBitmapButton* m_play = nullptr;
    HoverBitmapButton* m_pause = nullptr;
    HoverBitmapButton* m_stop = nullptr;
    HoverBitmapButton* m_close = nullptr;
    ImageSlider* m_slider = nullptr;
    QTimer m_timer;
};

} // namespace slidora
