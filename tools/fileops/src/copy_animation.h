#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace fileops {

/// The copying animation: a picture that travels from one folder to another, again and again while it plays.
class CopyAnimation : public QWidget
{
    Q_OBJECT

public:
    explicit CopyAnimation(QWidget* parent = nullptr);

    void play();
    void stop();
    bool isPlaying() const { return m_timer.isActive(); }

    /// Where the picture is on its way, from 0 to 1.
    void setPhase(double phase);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_folder;
    QImage m_picture;
    QTimer m_timer;
    double m_phase = 0;
};

} // namespace fileops
