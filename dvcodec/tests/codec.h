#pragma once

#include "server/codec.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

// A codec object for one test, and the calls that the tests make of it.
namespace dvtest {

struct Releaser
{
    void operator()(IDvCodec* codec) const { codec->Release(); }
};
using Codec = std::unique_ptr<IDvCodec, Releaser>;

inline Codec MakeCodec()
{
    return Codec(new vexcodec::CDvCodec(nullptr));
}

inline const uint8_t* FrameAt(const QByteArray& stream, int index, int frameBytes)
{
    return reinterpret_cast<const uint8_t*>(stream.constData()) + static_cast<size_t>(index) * frameBytes;
}

/// Decodes one frame into a bitmap of `bytes` bytes (filled with `fill` first); E_FAIL leaves `result` empty.
inline std::vector<uint8_t> Decode(IDvCodec& codec, const uint8_t* frame, uint32_t request, int pitch, size_t bytes,
                                   uint8_t fill = 0xA5, HRESULT* hr = nullptr)
{
    std::vector<uint8_t> bitmap(bytes, fill);
    DvVideoInfo info;
    info.pitch = pitch;
    const HRESULT result = codec.DvVideoDecodeAFrame(frame, bitmap.data(), request, &info);
    if (hr)
        *hr = result;
    return bitmap;
}

} // namespace dvtest
