#pragma once

// Writing DV movies in AVI files with PCM sound. The file is written beside its name and takes the name only when it
// is closed without an error.

#include <cmlib/dib.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace reelode {

class MovieWriter
{
public:
    explicit MovieWriter(const QString& path);
    ~MovieWriter();

    HRESULT setParameters(bool pal, int sampleRate, int channels);
    HRESULT write(const CCMDIB& picture, std::span<const uint8_t> sound);
    HRESULT writeFrame(std::span<const uint8_t> frame, std::span<const uint8_t> sound);
    HRESULT close();

private:
    HRESULT start(bool withSound);

    struct Muxer;
    std::unique_ptr<Muxer> m;
};

} // namespace reelode
