#pragma once

// Writes the frames and the sound of a show as a video file into an open file: DV in AVI with 48 kHz 16-bit stereo
// PCM, or MPEG-1 video at 1150 kbit/s with MPEG audio layer II at 224 kbit/s in an MPEG-1 system stream. Both show
// as 4:3. One thread at a time.

#include <slidecorex/slidecorex.h>

#include <platform/result.h>

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>
#include <span>

class QFile;

namespace slidecorex {

struct VideoFormat
{
    int kind = kExportAvi;
    bool pal = false;

    /// The size in which frames are handed over.
    QSize frameSize() const;
    /// Frames a second, as a fraction.
    int rateNumerator() const { return pal ? 25 : 30000; }
    int rateDenominator() const { return pal ? 1 : 1001; }
    /// Frames of a show of `units`.
    int64_t framesFor(int64_t units) const;
    /// Sample frames of sound from the start up to frame `frame`.
    int64_t samplesBefore(int64_t frame) const;
};

class VideoWriter
{
public:
    explicit VideoWriter(const VideoFormat& format);
    ~VideoWriter();

    /// Starts the file in `file`, which stays open and owned by the caller.
    HRESULT start(QFile& file);
    /// One frame of frameSize() and the sound that goes with it (interleaved stereo samples).
    HRESULT write(const QImage& frame, std::span<const int16_t> sound);
    HRESULT finish();

private:
    struct Streams;
    std::unique_ptr<Streams> m;
};

} // namespace slidecorex
