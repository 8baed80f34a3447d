#include "exporter.h"

#include "frame_painter.h"
#include "music.h"

#include <platform/replacing_file.h>

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace slidecorex {

Exporter::Exporter(Scenario scenario, std::vector<int16_t> music, QString path, VideoFormat format, QObject* window)
    : m_scenario(std::move(scenario)), m_music(std::move(music)), m_path(std::move(path)), m_format(format),
      m_window(window), m_total(int(format.framesFor(m_scenario.length)))
{
    m_worker = std::jthread([this](std::stop_token stop) { run(stop); });
}

Exporter::~Exporter()
{
    m_worker.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

void Exporter::run(std::stop_token stop)
{
    const HRESULT hr = render(stop);
    if (stop.stop_requested())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window = m_window, code = SUCCEEDED(hr) ? kNotifyFinished : kNotifyError] {
            if (window)
                QCoreApplication::postEvent(window, new SlideCoreNotifyEvent(code));
        },
        Qt::QueuedConnection);
}

HRESULT Exporter::render(std::stop_token stop)
{
    platform::ReplacingFile target(m_path);
    if (FAILED(target.status()))
        return target.status();
    VideoWriter writer(m_format);
    if (const HRESULT hr = writer.start(target.file()); FAILED(hr))
        return hr;
    const QSize size = m_format.frameSize();
    PictureCache pictures(QSize(int(kCanvasWidth), int(kCanvasHeight)), m_scenario.errorPicture);
    const int64_t samples = m_format.samplesBefore(m_total);
    QImage frame(size, QImage::Format_RGB32);
    for (int i = 0; i < m_total; ++i) {
        if (stop.stop_requested())
            return E_ABORT;
        const int position =
            int(std::lround(double(i) * kUnitsPerSecond * m_format.rateDenominator() / m_format.rateNumerator()));
        {
            QPainter painter(&frame);
            DrawFrame(painter, QRectF(QPointF(0, 0), QSizeF(size)), m_scenario, position, pictures);
        }
        const int64_t from = m_format.samplesBefore(i);
        const std::vector<int16_t> sound = SoundtrackPart(m_music, samples, from, m_format.samplesBefore(i + 1) - from);
        if (const HRESULT hr = writer.write(frame, sound); FAILED(hr))
            return hr;
        m_done.store(i + 1);
    }
    if (const HRESULT hr = writer.finish(); FAILED(hr))
        return hr;
    if (stop.stop_requested())
        return E_ABORT;
    return target.commit();
}

} // namespace slidecorex
