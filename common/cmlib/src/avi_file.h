#pragma once

// What the support tests need to know of an AVI file, read straight from its streams: the video's length, handler
// and frame size, and the sound's format.

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace cmlib {

struct AviFacts
{
    int64_t frames = 0;
    uint32_t handler = 0; ///< the video's four-character code
    QSize frame;
    bool hasAudio = false;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

/// Nothing when the file holds no video stream.
std::optional<AviFacts> ReadAviFacts(const QString& path);

} // namespace cmlib
