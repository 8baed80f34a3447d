#include "preview_sound.h"

#include "music.h"

#include <slidecorex/slidecorex.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace slidecorex {

namespace {

constexpr int64_t kFramesPerUnit = kSoundRate / kUnitsPerSecond;
constexpr qint64 kFrameBytes = kSoundChannels * sizeof(int16_t);
/// What the sound device holds ahead of what is heard.
constexpr qint64 kBufferBytes = kSoundRate / 5 * kFrameBytes;

} // namespace

SoundtrackStream::SoundtrackStream(const std::vector<int16_t>& music, int64_t totalFrames)
    : m_music(music), m_total(totalFrames)
{
    // Unbuffered, so that a new frame is what the next read gives.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SoundtrackStream::setFrame(int64_t frame)
{
    m_frame = std::clamp<int64_t>(frame, 0, m_total);
}

qint64 SoundtrackStream::bytesAvailable() const
{
    return (m_total - m_frame) * kFrameBytes + QIODevice::bytesAvailable();
}

qint64 SoundtrackStream::readData(char* data, qint64 maxSize)
{
    const int64_t count = std::min<int64_t>(maxSize / kFrameBytes, m_total - m_frame);
    if (count <= 0)
        return m_frame >= m_total ? -1 : 0;
    const std::vector<int16_t> part = SoundtrackPart(m_music, m_total, m_frame, count);
    std::memcpy(data, part.data(), size_t(count * kFrameBytes));
    m_frame += count;
    return count * kFrameBytes;
}

PreviewSound::PreviewSound(const std::vector<int16_t>& music, int units) : m_stream(music, units * kFramesPerUnit)
{
    if (music.empty())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(kSoundRate);
    format.setChannelCount(kSoundChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format))
        return;
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(kBufferBytes);
}

PreviewSound::~PreviewSound()
{
    stop();
}

void PreviewSound::start(int position)
{
    if (!m_sink)
        return;
    m_sink->stop();
    m_started = std::max(position, 0);
    m_stream.setFrame(m_started * kFramesPerUnit);
    m_sink->start(&m_stream);
    m_running = m_sink->error() == QAudio::NoError;
}

void PreviewSound::stop()
{
    if (m_sink)
        m_sink->stop();
    m_running = false;
}

int PreviewSound::position() const
{
    if (!m_running)
        return m_started;
    return m_started + int(m_sink->processedUSecs() * kUnitsPerSecond / 1000000);
}

} // namespace slidecorex
