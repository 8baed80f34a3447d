#include "preview.h"

#include "frame_painter.h"

#include <QCoreApplication>
#include <QPainter>

namespace slidecorex {

PreviewSurface::PreviewSurface(QWidget* window, const Scenario& scenario, const std::vector<int16_t>& music)
    : QWidget(window), m_scenario(scenario),
      m_pictures(QSize(int(kCanvasWidth), int(kCanvasHeight)), scenario.errorPicture), m_sound(music, scenario.length),
      m_window(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(1000 / kUnitsPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &PreviewSurface::tick);
    place();
    show();
    raise();
}

void PreviewSurface::place()
{
    const QWidget* area = m_window ? m_window->findChild<QWidget*>(QStringLiteral("preview-area")) : nullptr;
    setGeometry(area ? area->geometry() : parentWidget()->rect());
}

int PreviewSurface::position() const
{
    if (!m_playing)
        return m_base;
    return std::min<int>(m_scenario.length, m_base + int(m_clock.elapsed() * kUnitsPerSecond / 1000));
}

void PreviewSurface::play()
{
    if (m_playing)
        return;
    if (m_base >= m_scenario.length)
        m_base = 0;
    m_clock.start();
    m_playing = true;
    m_timer.start();
    m_sound.start(m_base);
}

bool PreviewSurface::pause()
{
    if (!m_playing)
        return true;
    m_base = position();
    m_playing = false;
    m_timer.stop();
    m_sound.stop();
    update();
    return true;
}

void PreviewSurface::stop()
{
    m_sound.stop();
    m_playing = false;
    m_timer.stop();
    m_base = 0;
    update();
}

void PreviewSurface::seek(int position)
{
    m_base = std::clamp(position, 0, m_scenario.length);
    if (m_playing) {
        m_clock.start();
        m_sound.start(m_base);
    }
    update();
}

void PreviewSurface::tick()
{
    place();
    update();
    if (m_playing && position() >= m_scenario.length) {
        m_base = m_scenario.length;
        m_playing = false;
        m_timer.stop();
        m_sound.stop();
        if (m_window)
            QCoreApplication::postEvent(m_window, new SlideCoreNotifyEvent(kNotifyFinished));
    }
}

void PreviewSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // The 4:3 frame, as large as fits.
    const QSizeF frame = QSizeF(kCanvasWidth, kCanvasHeight).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
    DrawFrame(painter, target, m_scenario, shownPosition(), m_pictures);
}

int PreviewSurface::shownPosition() const
{
    // The show comes up from black: stopped at its start, the preview shows the first picture as it stands once up.
    if (!m_playing && m_base == 0)
        return std::clamp(m_scenario.transition(), 0, std::max(m_scenario.length - 1, 0));
    return std::min(position(), m_scenario.length - 1);
}

} // namespace slidecorex
