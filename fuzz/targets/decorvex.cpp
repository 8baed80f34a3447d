// DV stills as the card converter reads them: a frame decoded with the field, shape and edge choices of its caller.
// The first twelve bytes are the flags and the four edges, the rest is the frame.

#include <cmlib/dib.h>
#include <decorvex/decorvex.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

template <typename T>
T Word(const uint8_t* bytes)
{
    T value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kChoices = 12;
    if (size < kChoices)
        return 0;
    CCMDIB picture;
    DvFrameDecoding decoding;
    decoding.flags = Word<uint32_t>(data);
    decoding.left = Word<int16_t>(data + 4);
    decoding.top = Word<int16_t>(data + 6);
    decoding.right = Word<int16_t>(data + 8);
    decoding.bottom = Word<int16_t>(data + 10);
    // The reader hands on at most one frame of 625 lines, whatever the file holds.
    const std::vector<uint8_t> frame(data + kChoices, data + std::min<size_t>(size, kChoices + 144000));
    decoding.frame = frame;
    decoding.picture = &picture;
    if (DecodeDvFrame(&decoding) == 0 && (picture.IsEmpty() || picture.GetBitCount() != 24))
        __builtin_trap();
    return 0;
}
