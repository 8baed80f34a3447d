#pragma once

// The music under the preview. The preview's clock leads: the sound starts, pauses and seeks with it. Without music,
// or without a sound device, nothing plays and the clock runs alone. User-interface thread only.

#include <QIODevice>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioSink;

namespace slidecorex {

/// The show's sound as a stream of 48 kHz stereo 16-bit samples from a chosen sample frame on: the music repeated
/// or cut to the show's length and faded out at its end, as in an exported video.
class SoundtrackStream : public QIODevice
{
public:
    SoundtrackStream(const std::vector<int16_t>& music, int64_t totalFrames);

    void setFrame(int64_t frame);
    int64_t frame() const { return m_frame; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::vector<int16_t>& m_music;
    int64_t m_total;
    int64_t m_frame = 0;
};

class PreviewSound
{
public:
    /// `units`: the show's length in units of the clock.
    PreviewSound(const std::vector<int16_t>& music, int units);
    ~PreviewSound();

    /// Whether music is heard at all: there is music and a sound device that takes it.
    bool audible() const { return m_sink != nullptr; }
    /// Whether the sound is running now.
    bool running() const { return m_running; }

    /// Plays from the clock's `position` on.
    void start(int position);
    void stop();
    /// How far the sound has been handed to the device, in units of the clock; where it started when it is not
    /// running.
    int position() const;

private:
    SoundtrackStream m_stream;
    std::unique_ptr<QAudioSink> m_sink;
    int m_started = 0;
    bool m_running = false;
};

} // namespace slidecorex
