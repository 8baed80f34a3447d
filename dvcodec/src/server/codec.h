#pragma once

#include "decode/decoder.h"
#include "encode/encoder.h"
#include "format/audio.h"

#include <vexcodec/dvcodec.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace vexcodec {

/// Objects and server locks alive in this process; the library may unload when both are 0.
extern std::atomic<int> g_liveObjects;
extern std::atomic<int> g_serverLocks;

/// The codec object. It may be aggregated: its interfaces then delegate their reference counting and queries to
/// the outer object.
class CDvCodec final : public IDvCodec
{
public:
    explicit CDvCodec(IUnknown* outer);
    ~CDvCodec();

    /// The object's own IUnknown, which an aggregating object holds.
    IUnknown* inner() { return &m_inner; }

    HRESULT QueryInterface(const IID& iid, void** object) override { return m_outer->QueryInterface(iid, object); }
    uint32_t AddRef() override { return m_outer->AddRef(); }
    uint32_t Release() override { return m_outer->Release(); }

    HRESULT GetTypeInfoCount(uint32_t* count) override;
    HRESULT GetTypeInfo(uint32_t index, uint32_t locale, void** info) override;
    HRESULT GetIDsOfNames(const char* const* names, uint32_t count, uint32_t locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, const DISPPARAMS* params, VARIANT* result) override;

    HRESULT BeginDvVideoDecode() override;
    HRESULT DvVideoDecodeAFrame(const uint8_t* difIn, uint8_t* bmpOut, uint32_t videoDecReq,
                                const DvVideoInfo* videoInfo) override;
    HRESULT EndDvVideoDecode() override;
    HRESULT BeginDvVideoEncode() override;
    HRESULT DvVideoEncodeAFrame(const uint8_t* bmpIn, uint8_t* difOut, uint32_t videoEncReq,
                                const DvVideoInfo* videoInfo) override;
    HRESULT EndDvVideoEncode() override;
    HRESULT GetDvAudioInfo(const uint8_t* dif, DvAudioInfo* audioInfo, uint32_t* audioDecReq) override;
    HRESULT DvAudioDecodeAFrame(const uint8_t* difIn, int16_t* waveOut, uint32_t audioDecReq) override;
    HRESULT PutDvAudioInfo(uint8_t* dif, const DvAudioInfo* audioInfo, uint32_t* audioEncReq) override;
    HRESULT DvAudioEncodeAFrame(const int16_t* waveIn, uint8_t* difOut, uint32_t audioEncReq) override;
    HRESULT GetDvPack(const uint8_t* difIn, uint32_t packHeader, uint32_t* packData) override;
    HRESULT PutDvPack(uint8_t* difIn, uint32_t packHeader, uint32_t packData, uint32_t videoType) override;
    HRESULT GetATN(const uint8_t* dif, uint32_t* atn) override;

private:
    struct Inner final : IUnknown
    {
        CDvCodec* self = nullptr;
        HRESULT QueryInterface(const IID& iid, void** object) override;
        uint32_t AddRef() override;
        uint32_t Release() override;
    };

    Inner m_inner;
    IUnknown* m_outer;
    std::atomic<uint32_t> m_references{1};

    std::mutex m_decodeLock;
    std::unique_ptr<DecodeState> m_decode;
    bool m_decodeOptionsChosen = false;
    uint32_t m_decodeExtraBits = 0;

    std::mutex m_encodeLock;
    std::unique_ptr<EncodeState> m_encode;
    bool m_encodeOptionsChosen = false;
    uint32_t m_encodeExtraBits = 0;

    DvAudioInfo m_audioInfo{};
    AudioConcealment m_concealment;

    uint32_t m_bt601Bit = 0;
    uint32_t m_decoderRegistryBits = 0;
};

/// The options that the codec reads from the settings store.
uint32_t ReadBt601Bit();
uint32_t ReadRequestOption(bool encoder);

} // namespace vexcodec
