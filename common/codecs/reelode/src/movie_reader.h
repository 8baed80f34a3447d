#pragma once

// Reading movies through FFmpeg's libraries: frames by number as pictures (DV frames through the suite's codec) or as
// DV frame bytes, and the sound of a run of frames as interleaved 16-bit PCM.

#include <cmlib/dib.h>
#include <platform/records.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace reelode {

class MovieReader
{
public:
    /// Null when the file holds no readable video.
    static std::unique_ptr<MovieReader> Open(const QString& path);
    ~MovieReader();

    bool isDv() const;
    int64_t frameCount() const;
    /// Frames per second as rate / scale.
    void frameRate(uint32_t* rate, uint32_t* scale) const;
    QSize frameSize() const;
    uint32_t fourCc() const;
    int64_t videoBitRate() const;
    int64_t audioBitRate() const;

    bool hasAudio() const;
    int sampleRate() const;
    int channels() const;
    /// The samples that accompany the frames.
    int64_t sampleCount() const;

    HRESULT picture(int64_t frame, CCMDIB& out);
    /// The bytes of a DV frame; 0x80070032 for any other movie.
    HRESULT dvFrame(int64_t frame, std::vector<uint8_t>& out);
    /// Interleaved 16-bit samples of `count` frames from `frame` on.
    HRESULT sound(int64_t frame, int count, std::vector<int16_t>& out);

private:
    MovieReader();
    struct Streams;
    std::unique_ptr<Streams> m;
};

} // namespace reelode
