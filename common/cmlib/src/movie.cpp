// Movies through the video codec plug-ins: the handle pairs a plug-in with the file that it opened.

#include "codec_registry.h"

#include <cmlib/movie.h>
#include <cmlib/paths.h>

using namespace cmlib;

struct CMMovie
{
    const Codec* codec = nullptr;
    void* file = nullptr;
    bool writer = false;
};

namespace {

HRESULT ForEachVideoCodec(decltype(&::Initialize) Codec::*entry)
{
    if (CMTLGetExeDir().isEmpty())
        return E_FAIL;
    for (const Codec& codec : Codecs()) {
        if (codec.family == CodecFamily::Video && codec.*entry)
            (codec.*entry)();
    }
    return S_OK;
}

} // namespace

HRESULT CMTLInitializeVideoCodecPlugin()
{
    return ForEachVideoCodec(&Codec::initialize);
}

HRESULT CMTLTerminateVideoCodecPlugin()
{
    return ForEachVideoCodec(&Codec::terminate);
}

HRESULT CMTLAVIInvestigate(const QString& path, bool* readable, uint32_t* kind)
{
    const Codec* codec = FindVideoCodec(path);
    if (!codec) {
        if (readable)
            *readable = false;
        if (kind)
            *kind = kMovieUnknown;
        return S_OK;
    }
    if (!codec->investigate)
        return E_NOT_SUPPORTED;
    return codec->investigate(path, readable, kind);
}

CMMovie* CMTLAVIFileOpen(const QString& path)
{
    const Codec* codec = FindVideoCodec(path);
    if (!codec || !codec->openR)
        return nullptr;
    void* file = codec->openR(path);
    if (!file)
        return nullptr;
    return new CMMovie{codec, file, false};
}

HRESULT CMTLAVIFileClose(CMMovie* movie)
{
    if (!movie)
        return E_INVALIDARG;
    const HRESULT hr = movie->codec->closeR ? movie->codec->closeR(movie->file) : E_NOT_SUPPORTED;
    delete movie;
    return hr;
}

int64_t CMTLAVIGetTotalFrames(CMMovie* movie)
{
    return movie && movie->codec->getTotalFrames ? movie->codec->getTotalFrames(movie->file) : -1;
}

int64_t CMTLAVIGetTotalSamples(CMMovie* movie)
{
    return movie && movie->codec->getTotalSamples ? movie->codec->getTotalSamples(movie->file, 0) : -1;
}

int64_t CMTLAVIGetTotalSamplesVFW(CMMovie* movie)
{
    return movie && movie->codec->getTotalSamples ? movie->codec->getTotalSamples(movie->file, 1) : -1;
}

CCMDIB CMTLAVIGetNonCompressedStream(CMMovie* movie, int64_t frame, uint32_t flags)
{
    CCMDIB picture;
    if (movie && movie->codec->getVideo && FAILED(movie->codec->getVideo(movie->file, frame, flags, &picture)))
        picture.Empty();
    return picture;
}

HRESULT CMTLAVIGetNonCompressedStreamEx(CMMovie* movie, int64_t frame, std::span<uint8_t> buffer)
{
    if (!movie)
        return E_INVALIDARG;
    if (!movie->codec->getVideo)
        return E_NOT_SUPPORTED;
    CCMDIB picture;
    if (const HRESULT hr = movie->codec->getVideo(movie->file, frame, 0, &picture); FAILED(hr))
        return hr;
    return picture.RemapToContinousMemoryAddress(buffer);
}

HRESULT CMTLAVIGetCompressedStream(CMMovie* movie, int64_t frame, std::span<uint8_t> buffer)
{
    if (!movie)
        return E_INVALIDARG;
    if (!movie->codec->getDif)
        return E_NOT_SUPPORTED;
    return movie->codec->getDif(movie->file, frame, buffer, kRateUnchanged, {}, nullptr);
}

HRESULT CMTLAVIGetCompressedStreamEx(CMMovie* movie, int64_t frame, std::span<uint8_t> buffer, int rateCode,
                                     std::span<uint8_t> audio, size_t* audioBytes)
{
    if (!movie)
        return E_INVALIDARG;
    if (!movie->codec->getDif)
        return E_NOT_SUPPORTED;
    return movie->codec->getDif(movie->file, frame, buffer, rateCode, audio, audioBytes);
}

HRESULT CMTLAVIGetFccHeader(CMMovie* movie, uint32_t* fcc)
{
    if (!movie)
        return E_INVALIDARG;
    return movie->codec->getFccHeader ? movie->codec->getFccHeader(movie->file, fcc) : E_NOT_SUPPORTED;
}

HRESULT CMTLAVIGetVideoRatio(CMMovie* movie, uint32_t* rate, uint32_t* scale)
{
    if (!movie)
        return E_INVALIDARG;
    return movie->codec->getVideoRate ? movie->codec->getVideoRate(movie->file, rate, scale) : E_NOT_SUPPORTED;
}

HRESULT CMTLAVIGetAudioRatio(CMMovie* movie, int32_t* samplesPerSecond)
{
    WAVEFORMATEX format;
    const bool known =
        movie && movie->codec->getAudioFormat && SUCCEEDED(movie->codec->getAudioFormat(movie->file, &format));
    if (samplesPerSecond)
        *samplesPerSecond = known ? int32_t(format.nSamplesPerSec) : 0;
    return S_OK;
}

HRESULT CMTLAVIGetAudioChannelsAndBits(CMMovie* movie, int* channels, int* bits)
{
    if (!movie)
        return E_INVALIDARG;
    if (!movie->codec->getAudioFormat)
        return E_NOT_SUPPORTED;
    WAVEFORMATEX format;
    const HRESULT hr = movie->codec->getAudioFormat(movie->file, &format);
    if (channels)
        *channels = format.nChannels;
    if (bits)
        *bits = format.wBitsPerSample;
    return hr;
}

HRESULT CMTLAVIGetWaveData(CMMovie* movie, int64_t frame, int frameCount, std::span<uint8_t> buffer, size_t* bytes)
{
    if (!movie)
        return E_INVALIDARG;
    return movie->codec->getAudio ? movie->codec->getAudio(movie->file, frame, frameCount, buffer, bytes)
                                  : E_NOT_SUPPORTED;
}

HRESULT CMTLAVIGetWaveFormat(CMMovie* movie, WAVEFORMATEX* format)
{
    if (!movie)
        return E_INVALIDARG;
    return movie->codec->getAudioFormat ? movie->codec->getAudioFormat(movie->file, format) : E_NOT_SUPPORTED;
}

HRESULT CMTLAVIGetVideoFormat(CMMovie* movie, BITMAPINFOHEADER* header)
{
    if (!movie)
        return E_INVALIDARG;
    return movie->codec->getVideoFormat ? movie->codec->getVideoFormat(movie->file, header) : E_NOT_SUPPORTED;
}

int CMTLAVIGetVideoCompressionRate(CMMovie* movie)
{
    return movie && movie->codec->getVideoCompressionRate
               ? int(movie->codec->getVideoCompressionRate(movie->file) / 1000)
               : 0;
}

int CMTLAVIGetAudioCompressionRate(CMMovie* movie)
{
    return movie && movie->codec->getAudioCompressionRate
               ? int(movie->codec->getAudioCompressionRate(movie->file) / 1000)
               : 0;
}

CMMovie* CMTLAVIInitCreateAVI(const QString& path, int mode)
{
    const Codec* codec = FindVideoCodec(path);
    if (!codec || !codec->openW)
        return nullptr;
    void* file = nullptr;
    if (mode != kCreateLater) {
        file = codec->openW(path, mode);
        if (!file)
            return nullptr;
    }
    return new CMMovie{codec, file, true};
}

HRESULT CMTLAVIOpenW(CMMovie* movie, const QString& path)
{
    if (!movie)
        return E_INVALIDARG;
    if (movie->file)
        return E_ACCESSDENIED;
    movie->file = movie->codec->openW ? movie->codec->openW(path, kCreateNow) : nullptr;
    return movie->file ? S_OK : E_FAIL;
}

HRESULT CMTLAVISetParameters(CMMovie* movie, bool pal, int32_t sampleRate, int32_t channels)
{
    if (!movie || !movie->file)
        return E_INVALIDARG;
    return movie->codec->setParameters ? movie->codec->setParameters(movie->file, pal, sampleRate, channels)
                                       : E_NOT_SUPPORTED;
}

HRESULT CMTLAVIWrite(CMMovie* movie, const CCMDIB& video, std::span<const uint8_t> audio)
{
    if (!movie || !movie->file)
        return E_INVALIDARG;
    return movie->codec->write ? movie->codec->write(movie->file, video, audio) : E_NOT_SUPPORTED;
}

HRESULT CMTLAVIWriteDIF(CMMovie* movie, std::span<const uint8_t> frame, std::span<const uint8_t> audio)
{
    if (!movie || !movie->file)
        return E_INVALIDARG;
    return movie->codec->writeDif ? movie->codec->writeDif(movie->file, frame, audio) : E_NOT_SUPPORTED;
}

HRESULT CMTLAVICloseCreateAVI(CMMovie* movie)
{
    if (!movie)
        return E_INVALIDARG;
    HRESULT hr = E_FAIL;
    if (movie->file)
        hr = movie->codec->closeW ? movie->codec->closeW(movie->file) : E_NOT_SUPPORTED;
    delete movie;
    return hr;
}
