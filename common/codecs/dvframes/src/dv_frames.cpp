#include <dvframes/dv_frames.h>

#include <vexcodec/dvcodec.h>

#include <cstring>
#include <mutex>

namespace dvframes {

namespace {

/// The process's one codec object; its decoding and encoding calls are serialised inside it.
IDvCodec* Codec()
{
    static IDvCodec* codec = [] {
        IClassFactory* factory = nullptr;
        IDvCodec* made = nullptr;
        if (SUCCEEDED(DllGetClassObject(CLSID_DvCodec, IID_IClassFactory, reinterpret_cast<void**>(&factory)))) {
            if (FAILED(factory->CreateInstance(nullptr, IID_IDvCodec, reinterpret_cast<void**>(&made))))
                made = nullptr;
            factory->Release();
        }
        if (made) {
            made->BeginDvVideoDecode();
            made->BeginDvVideoEncode();
        }
        return made;
    }();
    return codec;
}

int Bcd(uint32_t value, uint32_t mask)
{
    value &= mask;
    return int((value >> 4) * 10 + (value & 0x0F));
}

} // namespace

bool IsDvFrame(std::span<const uint8_t> frame, bool* pal)
{
    // The first block is the header block (section type 0) of sequence 0, and its DSF bit tells the system.
    if (frame.size() < kFrameBytes525 || (frame[0] >> 5) != 0 || (frame[1] >> 4) != 0)
        return false;
    const bool is625 = frame[3] & 0x80;
    if (is625 && frame.size() < kFrameBytes625)
        return false;
    if (pal)
        *pal = is625;
    return true;
}

HRESULT DecodeFrame(std::span<const uint8_t> frame, CCMDIB& picture)
{
    bool pal = false;
    if (!IsDvFrame(frame, &pal))
        return E_NOT_SUPPORTED;
    IDvCodec* codec = Codec();
    if (!codec)
        return E_FAIL;
    CCMDIB decoded;
    if (FAILED(decoded.Create(QSize(720, pal ? 576 : 480), 24)))
        return E_OUTOFMEMORY;
    DvVideoInfo info;
    info.pitch = -int32_t(decoded.GetLineBytes());
    const uint32_t request = dvvideo::kFullSize |
                             (pal ? dvvideo::k625 | dvvideo::kSampling420 : dvvideo::k525 | dvvideo::kSampling411) |
                             dvvideo::kBgr24;
    if (FAILED(codec->DvVideoDecodeAFrame(frame.data(), decoded.GetBitsAddress(), request, &info)))
        return E_FAIL;
    picture = std::move(decoded);
    return S_OK;
}

HRESULT EncodeFrame(const CCMDIB& source, bool pal, std::vector<uint8_t>& frame)
{
    IDvCodec* codec = Codec();
    if (!codec || source.IsEmpty())
        return E_FAIL;
    const QSize size(720, pal ? 576 : 480);
    CCMDIB picture(source);
    if (picture.GetDimensions() != size || picture.GetBitCount() != 24) {
        if (const HRESULT hr = picture.ResizeFilter(size, nullptr, kScaleStretch); FAILED(hr))
            return hr;
    }
    frame.assign(pal ? kFrameBytes625 : kFrameBytes525, 0);
    DvVideoInfo info;
    info.pitch = -int32_t(picture.GetLineBytes());
    const uint32_t request = dvvideo::kFullSize |
                             (pal ? dvvideo::k625 | dvvideo::kSampling420 : dvvideo::k525 | dvvideo::kSampling411) |
                             dvvideo::kBgr24 | dvvideo::kSilence48k;
    return SUCCEEDED(codec->DvVideoEncodeAFrame(picture.GetBitsAddress(), frame.data(), request, &info)) ? S_OK
                                                                                                         : E_FAIL;
}

std::optional<SYSTEMTIME> RecordingTime(std::span<const uint8_t> frame)
{
    IDvCodec* codec = Codec();
    if (!codec || !IsDvFrame(frame))
        return std::nullopt;
    uint32_t date = 0;
    uint32_t time = 0;
    // The video auxiliary packs of recording date (0x62) and time (0x63); the first byte is PC1.
    if (FAILED(codec->GetDvPack(frame.data(), kDvPackFirstHalf | 0x62, &date)) ||
        FAILED(codec->GetDvPack(frame.data(), kDvPackFirstHalf | 0x63, &time)))
        return std::nullopt;
    if (date == 0xFFFFFFFF || time == 0xFFFFFFFF)
        return std::nullopt;
    SYSTEMTIME when;
    const int year = Bcd(date >> 24, 0xFF);
    when.wYear = uint16_t(year < 75 ? 2000 + year : 1900 + year);
    when.wMonth = uint16_t(Bcd(date >> 16, 0x1F));
    when.wDay = uint16_t(Bcd(date >> 8, 0x3F));
    when.wHour = uint16_t(Bcd(time >> 24, 0x3F));
    when.wMinute = uint16_t(Bcd(time >> 16, 0x7F));
    when.wSecond = uint16_t(Bcd(time >> 8, 0x7F));
    if (!when.toDateTime().isValid())
        return std::nullopt;
    return when;
}

} // namespace dvframes
