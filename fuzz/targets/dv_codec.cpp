// The DV codec over a frame from outside, as its callers use it: the picture at every size, in every layout, with
// the field and adjustment options and the plain or vector walk; the frame's sound; its packs and track number.
// The first eight bytes are the choices: the picture request (four bytes), the line pitch (widening and direction),
// the adjustment, and the sound's half. The rest is the frame; a frame of 525 lines read as one of 625 finds zeros
// beyond its end, as in a caller's buffer of the larger size.

#include <vexcodec/dvcodec.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kChoices = 8;
constexpr size_t kLargestFrame = 144000;

IDvCodec* MakeCodec()
{
    IClassFactory* factory = nullptr;
    IDvCodec* codec = nullptr;
    if (FAILED(DllGetClassObject(CLSID_DvCodec, IID_IClassFactory, reinterpret_cast<void**>(&factory))))
        return nullptr;
    if (FAILED(factory->CreateInstance(nullptr, IID_IDvCodec, reinterpret_cast<void**>(&codec))))
        codec = nullptr;
    factory->Release();
    return codec;
}

/// Bytes per pixel that the codec divides the pitch by, 0 for a layout that it refuses.
int PitchDivisor(uint32_t request)
{
    switch (request & 0x17C0) {
    case dvvideo::kYuy2:
    case dvvideo::kUyvy:
    case dvvideo::kRgb565:
    case dvvideo::kRgb555:
        return 2;
    case dvvideo::kBgr24:
        return 3;
    case dvvideo::kBgra32:
        return 4;
    case dvvideo::kPlanarYuv:
    case dvvideo::kPlanarYvu:
        return 1;
    default:
        return 0;
    }
}

/// Pixels a macroblock is wide at the requested size: 8 at full size, down to 1 at an eighth.
int Scale(uint32_t request)
{
    switch (request & dvvideo::kSizeMask) {
    case dvvideo::kHalfSize:
    case dvvideo::kHalfSizeSecondMethod:
        return 4;
    case dvvideo::kQuarterSize:
        return 2;
    case dvvideo::kEighthSize:
        return 1;
    default:
        return 8;
    }
}

/// The narrowest line, in pixels, that the codec takes at the requested size.
int Narrowest(uint32_t request)
{
    const int scale = Scale(request);
    return scale == 1 ? 88 : 90 * scale;
}

/// The bitmap that a request writes, exactly as large as its lines and planes, so that a write past it is a find.
std::vector<uint8_t> Bitmap(uint32_t request, int pitch)
{
    const int sequences = (request & dvvideo::kSystemMask) == dvvideo::k625 ? 12 : 10;
    int height = sequences * 6 * Scale(request);
    if ((request & dvvideo::kSizeMask) == dvvideo::kFullSize && (request & dvvideo::kFieldPicture))
        height /= 2;
    const size_t magnitude = size_t(std::abs(pitch));
    size_t bytes = magnitude * size_t(height);
    const uint32_t layout = request & 0x17C0;
    if (layout == dvvideo::kPlanarYuv || layout == dvvideo::kPlanarYvu)
        bytes += 2 * (magnitude / 2) * size_t(height / 2);
    return std::vector<uint8_t>(bytes);
}

void DecodePicture(IDvCodec& codec, const uint8_t* frame, const uint8_t* choices)
{
    uint32_t request = 0;
    std::memcpy(&request, choices, sizeof request);
    // The bits that decoding knows; the system and sampling as the caller asks, whatever the frame says.
    request &= dvvideo::kSizeMask | dvvideo::kSystemMask | dvvideo::kLayoutMask | dvvideo::kSampling420 |
               dvvideo::kSampling411 | dvvideo::kExactConversion | dvvideo::kSimd | dvvideo::kFieldPicture |
               dvvideo::kBlendedFields;
    const int divisor = PitchDivisor(request);
    if (divisor == 0)
        return;
    const int widening = choices[4] & 0x3F;
    int pitch = (Narrowest(request) + widening) * divisor;
    if (choices[4] & 0x80)
        pitch = -pitch;
    DvVideoInfo info;
    info.pitch = pitch;
    if (choices[5] & 1) {
        info.adjust = 1;
        info.gainY = int8_t(choices[5]) * 4;
        info.offsetY = int8_t(choices[6]);
        info.gainCr = int8_t(choices[6]) * 3;
        info.offsetCr = -int8_t(choices[5]);
        info.gainCb = 256 - int8_t(choices[6]);
        info.offsetCb = int8_t(choices[5] ^ choices[6]);
    }
    std::vector<uint8_t> bitmap = Bitmap(request, pitch);
    (void)codec.DvVideoDecodeAFrame(frame, bitmap.data(), request, &info);
    // A second frame with the same request takes the kept plan.
    (void)codec.DvVideoDecodeAFrame(frame, bitmap.data(), request, &info);
}

void DecodeSound(IDvCodec& codec, const uint8_t* frame, uint8_t choice)
{
    DvAudioInfo info;
    uint32_t request = 0;
    if (FAILED(codec.GetDvAudioInfo(frame, &info, &request)))
        return;
    // Room for the most that any request writes: the positions of a 625-line frame, two channels each.
    std::vector<int16_t> wave(size_t(kDvPcmFrames625) * 2);
    (void)codec.DvAudioDecodeAFrame(frame, wave.data(), request);
    // The other half of the frame, and the other channel of a 12-bit pair.
    uint32_t other = request ^ (dvaudio::kFirstHalf | dvaudio::kSecondHalf);
    if (choice & 1)
        other ^= dvaudio::kSecondOfPair;
    (void)codec.DvAudioDecodeAFrame(frame, wave.data(), other);
}

void ReadPacks(IDvCodec& codec, const uint8_t* frame)
{
    uint32_t data = 0;
    for (const uint32_t half : {kDvPackFirstHalf, kDvPackSecondHalf})
        for (const uint32_t pack : {0x13u, 0x50u, 0x51u, 0x60u, 0x61u, 0x62u, 0x63u})
            (void)codec.GetDvPack(frame, half | pack, &data);
    uint32_t atn = 0;
    (void)codec.GetATN(frame, &atn);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kChoices)
        return 0;
    // A codec of its own for each input: the first request fixes an object's conversion choices.
    IDvCodec* codec = MakeCodec();
    if (!codec)
        return 0;
    std::vector<uint8_t> frame(kLargestFrame, 0);
    std::memcpy(frame.data(), data + kChoices, std::min(size - kChoices, frame.size()));
    codec->BeginDvVideoDecode();
    DecodePicture(*codec, frame.data(), data);
    codec->EndDvVideoDecode();
    DecodeSound(*codec, frame.data(), data[7]);
    ReadPacks(*codec, frame.data());
    codec->Release();
    return 0;
}
