#include "copy_animation.h"

#include <platform/art.h>

#include <QPainter>

#include <cmath>

namespace fileops {
namespace {

constexpr int kFrameMs = 40;
constexpr double kPhasePerFrame = kFrameMs / 1600.0;
constexpr QSize kFolderSize(48, 48);
constexpr QSize kPictureSize(28, 28);

} // namespace

CopyAnimation::CopyAnimation(QWidget* parent) : QWidget(parent)
{
    const qreal scale = devicePixelRatioF();
    m_folder = platform::RenderArt(QStringLiteral(":/Fileshift/folder.svg"), kFolderSize, scale);
    m_picture = platform::RenderArt(QStringLiteral(":/Fileshift/picture.svg"), kPictureSize, scale);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { setPhase(std::fmod(m_phase + kPhasePerFrame, 1.0)); });
}

void CopyAnimation::play()
{
    m_timer.start();
}

void CopyAnimation::stop()
{
    m_timer.stop();
}

void CopyAnimation::setPhase(double phase)
{
    m_phase = phase;
    update();
}

QSize CopyAnimation::sizeHint() const
{
    return {300, kFolderSize.height() + 24};
}

void CopyAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int bottom = height() - 4;
    const QRect from(QPoint(8, bottom - kFolderSize.height()), kFolderSize);
    const QRect to(QPoint(width() - 8 - kFolderSize.width(), bottom - kFolderSize.height()), kFolderSize);

    // The picture rises out of the first folder, flies in an arc, and sinks into the second one; the folders are
    // drawn over it at the ends so that it seems to go in.
    const QPointF start(from.center().x() - kPictureSize.width() / 2.0, from.top() + 6);
    const QPointF end(to.center().x() - kPictureSize.width() / 2.0, to.top() + 6);
    const double lift = (from.top() - 2.0) * std::sin(m_phase * M_PI);
    // Whole pixels, so that the pictures are drawn as they are and never scaled.
    const QPoint at(qRound(start.x() + (end.x() - start.x()) * m_phase), qRound(start.y() - lift));
    painter.setOpacity(std::min(1.0, std::sin(m_phase * M_PI) * 4));
    painter.drawImage(at, m_picture);
    painter.setOpacity(1);
    painter.drawImage(from.topLeft(), m_folder);
    painter.drawImage(to.topLeft(), m_folder);
}

} // namespace fileops
