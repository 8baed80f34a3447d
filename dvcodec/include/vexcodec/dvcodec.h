#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <cstdint>

// The DV codec: an in-process component that decodes standard-definition DV frames (525/60 and 625/50, 25 Mbit/s)
// into bitmaps, encodes bitmaps into frames, moves a frame's sound to and from 16-bit PCM and reads and writes its
// packs. Clients load libVexcodec.so, ask `DllGetClassObject` for the class factory of `CLSID_DvCodec` (or use
// <vexcodec/create.h>) and call `IDvCodec`. Every buffer belongs to the caller; an object may be called from any
// thread (see `IDvCodec`).

/// A 128-bit class or interface identifier.
struct GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
using IID = GUID;
using CLSID = GUID;

constexpr bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IMarshal = {0x00000003, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

/// {0F1AAC3A-124E-4C4A-A05E-DEB8742761C6}
inline constexpr CLSID CLSID_DvCodec = {0x0F1AAC3A, 0x124E, 0x4C4A, {0xA0, 0x5E, 0xDE, 0xB8, 0x74, 0x27, 0x61, 0xC6}};
/// {B5AB8060-9337-4BEA-A71A-1D9EC53808AB}
inline constexpr IID IID_IDvCodec = {0xB5AB8060, 0x9337, 0x4BEA, {0xA7, 0x1A, 0x1D, 0x9E, 0xC5, 0x38, 0x08, 0xAB}};
/// {0D8BFE66-45CB-426C-8FEE-9237DE1EAFBE}, version 1.0
inline constexpr GUID LIBID_VEXCODECLib = {
    0x0D8BFE66, 0x45CB, 0x426C, {0x8F, 0xEE, 0x92, 0x37, 0xDE, 0x1E, 0xAF, 0xBE}};

inline constexpr const char* kDvCodecProgId = "Vexcodec.DvCodec.1";
inline constexpr const char* kDvCodecVersionIndependentProgId = "Vexcodec.DvCodec";

inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeResult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeResult(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeResult(0x80040154);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = MakeResult(0x80020006);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeResult(0x80020003);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeResult(0x8002000E);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = MakeResult(0x80020005);

/// The reference-counted base of every interface.
struct IUnknown
{
    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown
{
    /// `outer` aggregates the new object; it must then ask for IID_IUnknown.
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
    /// Keeps the library loaded while `lock` is true.
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

/// One argument of `IDispatch::Invoke`: a 32-bit number, a pointer, or a pointer to a 32-bit number.
struct VARIANT
{
    enum Type : uint16_t {
        VT_EMPTY = 0,
        VT_I4 = 3,
        VT_UI4 = 19,
        VT_PTR = 26,
        VT_BYREF_UI4 = 0x4000 | 19,
    };
    uint16_t vt = VT_EMPTY;
    union {
        uint32_t ulVal;
        int32_t lVal;
        void* pointer;
        uint32_t* pulVal;
    };
};

/// The arguments of a call, last argument first (rgvarg[0] is the last parameter).
struct DISPPARAMS
{
    VARIANT* rgvarg = nullptr;
    uint32_t cArgs = 0;
};

using DISPID = int32_t;

/// Late binding: names map to the dispatch ids 1 to 13 of `IDvCodec`'s methods, and `Invoke` calls them.
/// There is no type library here: `GetTypeInfoCount` gives 0 and `GetTypeInfo` E_NOTIMPL.
struct IDispatch : IUnknown
{
    virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, uint32_t locale, void** info) = 0;
    virtual HRESULT GetIDsOfNames(const char* const* names, uint32_t count, uint32_t locale, DISPID* ids) = 0;
    /// Calls method `id` with `params`; its HRESULT lands in `*result` (VT_I4) when `result` is given.
    virtual HRESULT Invoke(DISPID id, const DISPPARAMS* params, VARIANT* result) = 0;

protected:
    ~IDispatch() = default;
};

/// Sizes of the buffers that the methods read and write.
inline constexpr uint32_t kDvFrameBytes525 = 120000;
inline constexpr uint32_t kDvFrameBytes625 = 144000;
inline constexpr uint32_t kDvSecondHalfOffset525 = 60000;
inline constexpr uint32_t kDvSecondHalfOffset625 = 72000;
/// Sample frames of a PCM buffer: every position of the frame's sound is read or written.
inline constexpr uint32_t kDvPcmFrames525 = 1620;
inline constexpr uint32_t kDvPcmFrames625 = 1944;
inline constexpr uint32_t kDvPcmFrames12Bit525 = 1080;
inline constexpr uint32_t kDvPcmFrames12Bit625 = 1296;

/// Bits of the video request words (dwVideoDecReq, dwVideoEncReq).
namespace dvvideo {
inline constexpr uint32_t kSizeMask = 0xF;
inline constexpr uint32_t kFullSize = 1;
inline constexpr uint32_t kHalfSize = 2;
inline constexpr uint32_t kHalfSizeSecondMethod = 3;
inline constexpr uint32_t kQuarterSize = 4;
inline constexpr uint32_t kEighthSize = 8;
inline constexpr uint32_t kSystemMask = 0x30;
inline constexpr uint32_t k525 = 0x10;
inline constexpr uint32_t k625 = 0x20;
inline constexpr uint32_t kLayoutMask = 0x1FC0;
inline constexpr uint32_t kYuy2 = 0x40;        ///< 4:2:2 packed Y0 Cb Y1 Cr
inline constexpr uint32_t kUyvy = 0x80;        ///< 4:2:2 packed Cb Y0 Cr Y1
inline constexpr uint32_t kBgr24 = 0x100;      ///< B, G, R
inline constexpr uint32_t kRgb565 = 0x200;     ///< 16-bit R:5 G:6 B:5
inline constexpr uint32_t kRgb555 = 0x400;     ///< 16-bit 0:1 R:5 G:5 B:5
inline constexpr uint32_t kRgb332 = 0x800;     ///< 8-bit R:2 G:4 B:2 (encoder input only)
inline constexpr uint32_t kBgra32 = 0x1100;    ///< B, G, R, 0xFF
inline constexpr uint32_t kPlanarYuv = 0x1200; ///< planar 4:2:0, Y, Cb, Cr
inline constexpr uint32_t kPlanarYvu = 0x1400; ///< planar 4:2:0, Y, Cr, Cb
inline constexpr uint32_t kSampling420 = 0x2000;
inline constexpr uint32_t kSampling411 = 0x20000;
inline constexpr uint32_t kExactConversion = 0x100000;
inline constexpr uint32_t kBt601 = 0x800000;
inline constexpr uint32_t kSimd = 0x01000000;
inline constexpr uint32_t kFieldPicture = 0x20000000;  ///< decoding: half the lines
inline constexpr uint32_t kBlendedFields = 0x40000000; ///< decoding: the second field made from the first
inline constexpr uint32_t kSilenceMask = 0x70000000;   ///< encoding: silent audio at this rate
inline constexpr uint32_t kSilence48k = 0x10000000;
inline constexpr uint32_t kSilence44k = 0x20000000;
inline constexpr uint32_t kSilence32k = 0x40000000;
} // namespace dvvideo

/// Bits of the audio request words.
namespace dvaudio {
inline constexpr uint32_t kFormatMask = 0x3;
inline constexpr uint32_t k16Bit = 1;
inline constexpr uint32_t k12Bit = 2;
inline constexpr uint32_t kSecondHalf12Bit = 0x4;
inline constexpr uint32_t kSecondOfPair = 0x8;
inline constexpr uint32_t k525 = 0x10;
inline constexpr uint32_t k625 = 0x20;
inline constexpr uint32_t kMono = 0x100;
inline constexpr uint32_t kDuplicated = 0x200;
inline constexpr uint32_t kStereo = 0x400;
inline constexpr uint32_t kValid = 0x2000;
inline constexpr uint32_t kFirstHalf = 0x1000000;
inline constexpr uint32_t kSecondHalf = 0x2000000;
inline constexpr uint32_t kNoRecording = 0x10000000;
inline constexpr uint32_t kUnknownMode = 0xFFFFFFFF;
} // namespace dvaudio

/// Channel bits of a pack header argument; the low byte is the pack's PC0.
inline constexpr uint32_t kDvPackFirstHalf = 0x01000000;
inline constexpr uint32_t kDvPackSecondHalf = 0x02000000;

/// What lpDvVideoInfo points to. `pitch` is the bitmap's line pitch in bytes, negative for a bitmap stored bottom-up.
/// With `adjust` = 1 the decoder maps every sample v to offset + gain * v / 256, per component.
struct DvVideoInfo
{
    int32_t pitch = 0;
    uint32_t reserved1[5] = {};
    uint32_t adjust = 0;
    int32_t gainY = 256, offsetY = 0, gainCr = 256, offsetCr = 0, gainCb = 256, offsetCb = 0;
};
static_assert(sizeof(DvVideoInfo) == 13 * 4);

/// What lpDvAudioInfo points to.
struct DvAudioInfo
{
    uint32_t system = 0;    ///< 0 = 525/60, 64 = 625/50
    uint32_t audioMode = 0; ///< 0xFFFF0000 | CHN1 << 13 | PA1 << 12 | AM1 << 8 | CHN2 << 5 | PA2 << 4 | AM2
    uint32_t frequency1 = 0, frequency2 = 0;
    uint32_t samples1 = 0, samples2 = 0;
    uint32_t cgms1 = 0, cgms2 = 0;
    uint32_t recMode1 = 0, recMode2 = 0;
};
static_assert(sizeof(DvAudioInfo) == 10 * 4);

/// The codec. Video decoding calls are serialised with each other, and so are video encoding calls; a decode and an
/// encode may run at once. The audio and pack methods take no lock: a client that shares one object between threads
/// serialises `PutDvAudioInfo` with `DvAudioEncodeAFrame`, and `DvAudioDecodeAFrame` with itself. Separate objects
/// share nothing.
struct IDvCodec : IDispatch
{
    virtual HRESULT BeginDvVideoDecode() = 0;
    virtual HRESULT DvVideoDecodeAFrame(const uint8_t* difIn, uint8_t* bmpOut, uint32_t videoDecReq,
                                        const DvVideoInfo* videoInfo) = 0;
    virtual HRESULT EndDvVideoDecode() = 0;
    virtual HRESULT BeginDvVideoEncode() = 0;
    virtual HRESULT DvVideoEncodeAFrame(const uint8_t* bmpIn, uint8_t* difOut, uint32_t videoEncReq,
                                        const DvVideoInfo* videoInfo) = 0;
    virtual HRESULT EndDvVideoEncode() = 0;
    virtual HRESULT GetDvAudioInfo(const uint8_t* dif, DvAudioInfo* audioInfo, uint32_t* audioDecReq) = 0;
    virtual HRESULT DvAudioDecodeAFrame(const uint8_t* difIn, int16_t* waveOut, uint32_t audioDecReq) = 0;
    virtual HRESULT PutDvAudioInfo(uint8_t* dif, const DvAudioInfo* audioInfo, uint32_t* audioEncReq) = 0;
    virtual HRESULT DvAudioEncodeAFrame(const int16_t* waveIn, uint8_t* difOut, uint32_t audioEncReq) = 0;
    virtual HRESULT GetDvPack(const uint8_t* difIn, uint32_t packHeader, uint32_t* packData) = 0;
    virtual HRESULT PutDvPack(uint8_t* difIn, uint32_t packHeader, uint32_t packData, uint32_t videoType) = 0;
    virtual HRESULT GetATN(const uint8_t* dif, uint32_t* atn) = 0;

protected:
    ~IDvCodec() = default;
};

/// The dispatch ids of the methods, in the order above.
enum DvCodecDispId : DISPID {
    DISPID_BeginDvVideoDecode = 1,
    DISPID_DvVideoDecodeAFrame,
    DISPID_EndDvVideoDecode,
    DISPID_BeginDvVideoEncode,
    DISPID_DvVideoEncodeAFrame,
    DISPID_EndDvVideoEncode,
    DISPID_GetDvAudioInfo,
    DISPID_DvAudioDecodeAFrame,
    DISPID_PutDvAudioInfo,
    DISPID_DvAudioEncodeAFrame,
    DISPID_GetDvPack,
    DISPID_PutDvPack,
    DISPID_GetATN,
};

/// The library's exports.
PICTAVO_ENTRY HRESULT DllCanUnloadNow();
PICTAVO_ENTRY HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object);
PICTAVO_ENTRY HRESULT DllRegisterServer();
PICTAVO_ENTRY HRESULT DllUnregisterServer();
