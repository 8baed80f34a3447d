#include "server/codec.h"

#include "format/frame.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace vexcodec {

std::atomic<int> g_liveObjects{0};
std::atomic<int> g_serverLocks{0};

CDvCodec::CDvCodec(IUnknown* outer) : m_outer(outer ? outer : &m_inner)
{
    m_inner.self = this;
    m_bt601Bit = ReadBt601Bit();
    m_decoderRegistryBits = ReadRequestOption(false);
    ++g_liveObjects;
}

CDvCodec::~CDvCodec()
{
    --g_liveObjects;
}

HRESULT CDvCodec::Inner::QueryInterface(const IID& iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown) {
        *object = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }
    if (iid == IID_IDvCodec || iid == IID_IDispatch) {
        // Counted through the interface, that is on the outer object when there is one.
        *object = static_cast<IDvCodec*>(self);
        self->AddRef();
        return S_OK;
    }
    // There is no marshaler here: the object is only ever used inside its process.
    return E_NOINTERFACE;
}

uint32_t CDvCodec::Inner::AddRef()
{
    return ++self->m_references;
}

uint32_t CDvCodec::Inner::Release()
{
    const uint32_t left = --self->m_references;
    if (left == 0)
        delete self;
    return left;
}

HRESULT CDvCodec::GetTypeInfoCount(uint32_t* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CDvCodec::GetTypeInfo(uint32_t, uint32_t, void** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

namespace {

constexpr const char* kMethodNames[13] = {"BeginDvVideoDecode",
                                          "DvVideoDecodeAFrame",
                                          "EndDvVideoDecode",
                                          "BeginDvVideoEncode",
                                          "DvVideoEncodeAFrame",
                                          "EndDvVideoEncode",
                                          "GetDvAudioInfo",
                                          "DvAudioDecodeAFrame",
                                          "PutDvAudioInfo",
                                          "DvAudioEncodeAFrame",
                                          "GetDvPack",
                                          "PutDvPack",
                                          "GetATN"};
constexpr uint32_t kParameterCounts[13] = {0, 4, 0, 0, 4, 0, 3, 3, 3, 3, 3, 4, 2};

bool SameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if ((*a | 0x20) != (*b | 0x20))
            return false;
    return *a == *b;
}

} // namespace

HRESULT CDvCodec::GetIDsOfNames(const char* const* names, uint32_t count, uint32_t, DISPID* ids)
{
    if (!names || !ids)
        return E_POINTER;
    HRESULT result = S_OK;
    for (uint32_t i = 0; i < count; ++i) {
        ids[i] = -1;
        if (i > 0 || !names[i]) {
            result = DISP_E_UNKNOWNNAME; // the methods have no named parameters
            continue;
        }
        for (int m = 0; m < 13; ++m)
            if (SameName(names[i], kMethodNames[m]))
                ids[i] = m + 1;
        if (ids[i] < 0)
            result = DISP_E_UNKNOWNNAME;
    }
    return result;
}

HRESULT CDvCodec::Invoke(DISPID id, const DISPPARAMS* params, VARIANT* result)
{
    if (id < 1 || id > 13)
        return DISP_E_MEMBERNOTFOUND;
    const uint32_t expected = kParameterCounts[id - 1];
    const uint32_t given = params ? params->cArgs : 0;
    if (given != expected || (given && !params->rgvarg))
        return DISP_E_BADPARAMCOUNT;
    // Parameter i (from the first) lies at rgvarg[count - 1 - i].
    bool typesMatch = true;
    const auto argument = [&](uint32_t i) -> const VARIANT& { return params->rgvarg[given - 1 - i]; };
    const auto pointer = [&](uint32_t i) -> void* {
        const VARIANT& v = argument(i);
        if (v.vt == VARIANT::VT_PTR)
            return v.pointer;
        if (v.vt == VARIANT::VT_BYREF_UI4)
            return v.pulVal;
        if (v.vt != VARIANT::VT_EMPTY)
            typesMatch = false;
        return nullptr;
    };
    const auto number = [&](uint32_t i) -> uint32_t {
        const VARIANT& v = argument(i);
        if (v.vt == VARIANT::VT_UI4 || v.vt == VARIANT::VT_I4)
            return v.ulVal;
        typesMatch = false;
        return 0;
    };
    const auto bytes = [&](uint32_t i) { return static_cast<uint8_t*>(pointer(i)); };
    const auto word = [&](uint32_t i) { return static_cast<uint32_t*>(pointer(i)); };
    HRESULT hr = E_FAIL;
    switch (id) {
    case DISPID_BeginDvVideoDecode:
        hr = BeginDvVideoDecode();
        break;
    case DISPID_DvVideoDecodeAFrame: {
        const uint8_t* in = bytes(0);
        uint8_t* out = bytes(1);
        const uint32_t request = number(2);
        const auto* info = static_cast<const DvVideoInfo*>(pointer(3));
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = DvVideoDecodeAFrame(in, out, request, info);
        break;
    }
    case DISPID_EndDvVideoDecode:
        hr = EndDvVideoDecode();
        break;
    case DISPID_BeginDvVideoEncode:
        hr = BeginDvVideoEncode();
        break;
    case DISPID_DvVideoEncodeAFrame: {
        const uint8_t* in = bytes(0);
        uint8_t* out = bytes(1);
        const uint32_t request = number(2);
        const auto* info = static_cast<const DvVideoInfo*>(pointer(3));
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = DvVideoEncodeAFrame(in, out, request, info);
        break;
    }
    case DISPID_EndDvVideoEncode:
        hr = EndDvVideoEncode();
        break;
    case DISPID_GetDvAudioInfo: {
        const uint8_t* in = bytes(0);
        auto* info = static_cast<DvAudioInfo*>(pointer(1));
        uint32_t* request = word(2);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = GetDvAudioInfo(in, info, request);
        break;
    }
    case DISPID_DvAudioDecodeAFrame: {
        const uint8_t* in = bytes(0);
        auto* wave = static_cast<int16_t*>(pointer(1));
        const uint32_t request = number(2);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = DvAudioDecodeAFrame(in, wave, request);
        break;
    }
    case DISPID_PutDvAudioInfo: {
        uint8_t* frame = bytes(0);
        const auto* info = static_cast<const DvAudioInfo*>(pointer(1));
        uint32_t* request = word(2);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = PutDvAudioInfo(frame, info, request);
        break;
    }
    case DISPID_DvAudioEncodeAFrame: {
        const auto* wave = static_cast<const int16_t*>(pointer(0));
        uint8_t* frame = bytes(1);
        const uint32_t request = number(2);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = DvAudioEncodeAFrame(wave, frame, request);
        break;
    }
    case DISPID_GetDvPack: {
        const uint8_t* frame = bytes(0);
        const uint32_t header = number(1);
        uint32_t* data = word(2);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = GetDvPack(frame, header, data);
        break;
    }
    case DISPID_PutDvPack: {
        uint8_t* frame = bytes(0);
        const uint32_t header = number(1);
        const uint32_t data = number(2);
        const uint32_t type = number(3);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = PutDvPack(frame, header, data, type);
        break;
    }
    case DISPID_GetATN: {
        const uint8_t* frame = bytes(0);
        uint32_t* atn = word(1);
        if (!typesMatch)
            return DISP_E_TYPEMISMATCH;
        hr = GetATN(frame, atn);
        break;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
    if (result) {
        result->vt = VARIANT::VT_I4;
        result->lVal = hr;
    }
    return S_OK;
}

HRESULT CDvCodec::BeginDvVideoDecode()
{
    std::lock_guard lock(m_decodeLock);
    m_decode.reset();
    m_decode.reset(new (std::nothrow) DecodeState);
    return m_decode ? S_OK : E_FAIL;
}

HRESULT CDvCodec::EndDvVideoDecode()
{
    std::lock_guard lock(m_decodeLock);
    m_decode.reset();
    return S_OK;
}

HRESULT CDvCodec::BeginDvVideoEncode()
{
    std::lock_guard lock(m_encodeLock);
    m_encode.reset();
    m_encode.reset(new (std::nothrow) EncodeState);
    return m_encode ? S_OK : E_FAIL;
}

HRESULT CDvCodec::EndDvVideoEncode()
{
    std::lock_guard lock(m_encodeLock);
    m_encode.reset();
    return S_OK;
}

HRESULT CDvCodec::DvVideoDecodeAFrame(const uint8_t* difIn, uint8_t* bmpOut, uint32_t videoDecReq,
                                      const DvVideoInfo* videoInfo)
{
    using namespace dvvideo;
    uint32_t r = videoDecReq | m_bt601Bit;
    std::lock_guard lock(m_decodeLock);
    if (!m_decode) {
        m_decode.reset(new (std::nothrow) DecodeState);
        if (!m_decode)
            return E_FAIL;
    }
    if (!m_decodeOptionsChosen) {
        m_decodeExtraBits = (r & kBt601) ? m_decoderRegistryBits : (r & kExactConversion);
        m_decodeOptionsChosen = true;
    }
    r = (r & ~kBt601) | m_decodeExtraBits;
    if (!difIn || !bmpOut || !videoInfo)
        return E_FAIL;
    int divisor;
    switch (r & 0x17C0) {
    case 0x40:
    case 0x80:
    case 0x200:
    case 0x400:
        divisor = 2;
        break;
    case 0x100:
        divisor = 3;
        break;
    case 0x1100:
        divisor = 4;
        break;
    case 0x1200:
    case 0x1400:
        divisor = 1;
        break;
    default:
        return E_FAIL;
    }
    const int pitchPixels = videoInfo->pitch / divisor;
    const Adjustment adjust{videoInfo->gainY,    videoInfo->offsetY, videoInfo->gainCr,
                            videoInfo->offsetCr, videoInfo->gainCb,  videoInfo->offsetCb};
    const int32_t result =
        DecodeFrame(difIn, bmpOut, r, pitchPixels, videoInfo->pitch, videoInfo->adjust, adjust, *m_decode);
    return result ? E_FAIL : S_OK;
}

HRESULT CDvCodec::DvVideoEncodeAFrame(const uint8_t* bmpIn, uint8_t* difOut, uint32_t videoEncReq,
                                      const DvVideoInfo* videoInfo)
{
    using namespace dvvideo;
    uint32_t r = videoEncReq | ReadBt601Bit();
    std::lock_guard lock(m_encodeLock);
    if (!m_encode) {
        m_encode.reset(new (std::nothrow) EncodeState);
        if (!m_encode)
            return E_FAIL;
    }
    if (!m_encodeOptionsChosen) {
        m_encodeExtraBits = (r & kBt601) ? ReadRequestOption(true) : (r & kExactConversion);
        m_encodeOptionsChosen = true;
    }
    r = (r & ~kBt601) | m_encodeExtraBits;
    if (!videoInfo)
        return E_FAIL;
    const DvVideoInfo fields = *videoInfo;
    return EncodeFrame(bmpIn, difOut, r, fields.pitch, *m_encode) ? E_FAIL : S_OK;
}

HRESULT CDvCodec::GetDvAudioInfo(const uint8_t* dif, DvAudioInfo* audioInfo, uint32_t* audioDecReq)
{
    return GetAudioInfo(dif, audioInfo, audioDecReq);
}

HRESULT CDvCodec::DvAudioDecodeAFrame(const uint8_t* difIn, int16_t* waveOut, uint32_t audioDecReq)
{
    return DecodeAudio(difIn, waveOut, audioDecReq, m_concealment);
}

HRESULT CDvCodec::PutDvAudioInfo(uint8_t* dif, const DvAudioInfo* audioInfo, uint32_t* audioEncReq)
{
    const HRESULT hr = PutAudioInfo(dif, audioInfo, audioEncReq,
                                    [this](uint8_t* frame, uint32_t header, uint32_t data, uint32_t type) {
                                        return PutDvPack(frame, header, data, type);
                                    });
    if (SUCCEEDED(hr))
        m_audioInfo = *audioInfo;
    return hr;
}

HRESULT CDvCodec::DvAudioEncodeAFrame(const int16_t* waveIn, uint8_t* difOut, uint32_t audioEncReq)
{
    return EncodeAudio(waveIn, difOut, audioEncReq, m_audioInfo);
}

HRESULT CDvCodec::GetDvPack(const uint8_t* difIn, uint32_t packHeader, uint32_t* packData)
{
    return GetPack(difIn, packHeader, packData);
}

HRESULT CDvCodec::PutDvPack(uint8_t* difIn, uint32_t packHeader, uint32_t packData, uint32_t videoType)
{
    return PutPack(difIn, packHeader, packData, videoType);
}

HRESULT CDvCodec::GetATN(const uint8_t* dif, uint32_t* atn)
{
    return GetAbsoluteTrackNumber(dif, atn);
}

} // namespace vexcodec
