#include "video_writer.h"

#include "music.h"

#include <cmlib/dib.h>
#include <dvframes/dv_frames.h>
#include <platform/result.h>

#include <QFile>

#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace slidecorex {

namespace {

constexpr int kIoBuffer = 1 << 16;
constexpr int64_t kMpegVideoRate = 1150000;
constexpr int64_t kMpegAudioRate = 224000;
/// The video buffer of an MPEG-1 stream at this rate, in bits.
constexpr int kMpegVideoBuffer = 40 * 1024 * 8;

int WritePacket(void* opaque, uint8_t* data, int size)
{
    auto* file = static_cast<QFile*>(opaque);
    return file->write(reinterpret_cast<const char*>(data), size) == size ? size : AVERROR(EIO);
}

int64_t Seek(void* opaque, int64_t offset, int whence)
{
    auto* file = static_cast<QFile*>(opaque);
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file->size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file->pos();
        break;
    case SEEK_END:
        offset += file->size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file->seek(offset) ? offset : AVERROR(EIO);
}

} // namespace

QSize VideoFormat::frameSize() const
{
    if (kind == kExportMpeg)
        return pal ? QSize(352, 288) : QSize(352, 240);
    return pal ? QSize(720, 576) : QSize(720, 480);
}

int64_t VideoFormat::framesFor(int64_t units) const
{
    // units / 30 seconds, rounded to whole frames.
    const int64_t numerator = units * rateNumerator();
    const int64_t denominator = int64_t(kUnitsPerSecond) * rateDenominator();
    return (numerator + denominator / 2) / denominator;
}

int64_t VideoFormat::samplesBefore(int64_t frame) const
{
    const int64_t numerator = frame * kSoundRate * rateDenominator();
    return (numerator + rateNumerator() / 2) / rateNumerator();
}

struct VideoWriter::Streams
{
    VideoFormat format;
    AVFormatContext* muxer = nullptr;
    AVIOContext* io = nullptr;
    AVStream* video = nullptr;
    AVStream* audio = nullptr;
    AVCodecContext* videoCodec = nullptr;
    AVCodecContext* audioCodec = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    std::vector<int16_t> pending; ///< sound not yet in an MPEG audio frame
    int64_t frames = 0;
    int64_t soundFrames = 0;
    bool started = false;
    HRESULT failure = S_OK;

    ~Streams()
    {
        avcodec_free_context(&videoCodec);
        avcodec_free_context(&audioCodec);
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
        if (muxer)
            avformat_free_context(muxer);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    AVRational frameTime() const { return {format.rateDenominator(), format.rateNumerator()}; }

    HRESULT fail(HRESULT hr) { return failure = hr; }

    HRESULT writePacket(AVStream* stream, AVRational from)
    {
        packet->stream_index = stream->index;
        av_packet_rescale_ts(packet, from, stream->time_base);
        const int result = av_interleaved_write_frame(muxer, packet);
        return result < 0 ? fail(result == AVERROR(ENOSPC) ? platform::ResultFromErrno(ENOSPC) : E_FAIL) : S_OK;
    }

    /// Sends `frame` (null: the end) through `codec` and writes what comes out.
    HRESULT encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        if (avcodec_send_frame(codec, frame) < 0)
            return fail(E_FAIL);
        for (;;) {
            const int result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return S_OK;
            if (result < 0)
                return fail(E_FAIL);
            if (const HRESULT hr = writePacket(stream, codec->time_base); FAILED(hr))
                return hr;
        }
    }

    HRESULT startAvi();
    HRESULT startMpeg();
    HRESULT writeAvi(const QImage& frame, std::span<const int16_t> sound);
    HRESULT writeMpeg(const QImage& frame, std::span<const int16_t> sound);
    HRESULT encodeSound(bool last);
};

VideoWriter::VideoWriter(const VideoFormat& format) : m(std::make_unique<Streams>())
{
    m->format = format;
}

VideoWriter::~VideoWriter() = default;

HRESULT VideoWriter::start(QFile& file)
{
    if (m->started)
        return E_FAIL;
    m->started = true;
    m->packet = av_packet_alloc();
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBuffer));
    if (!m->packet || !buffer)
        return m->fail(E_OUTOFMEMORY);
    m->io = avio_alloc_context(buffer, kIoBuffer, 1, &file, nullptr, WritePacket, Seek);
    if (!m->io) {
        av_free(buffer);
        return m->fail(E_OUTOFMEMORY);
    }
    const char* container = m->format.kind == kExportMpeg ? "mpeg" : "avi";
    if (avformat_alloc_output_context2(&m->muxer, nullptr, container, nullptr) < 0)
        return m->fail(E_FAIL);
    m->muxer->pb = m->io;
    m->muxer->flags |= AVFMT_FLAG_CUSTOM_IO;
    const HRESULT hr = m->format.kind == kExportMpeg ? m->startMpeg() : m->startAvi();
    if (FAILED(hr))
        return m->fail(hr);
    if (avformat_write_header(m->muxer, nullptr) < 0)
        return m->fail(E_FAIL);
    return S_OK;
}

HRESULT VideoWriter::Streams::startAvi()
{
    const QSize size = format.frameSize();
    video = avformat_new_stream(muxer, nullptr);
    audio = avformat_new_stream(muxer, nullptr);
    if (!video || !audio)
        return E_OUTOFMEMORY;
    AVCodecParameters* v = video->codecpar;
    v->codec_type = AVMEDIA_TYPE_VIDEO;
    v->codec_id = AV_CODEC_ID_DVVIDEO;
    v->codec_tag = MKTAG('d', 'v', 's', 'd');
    v->width = size.width();
    v->height = size.height();
    v->format = format.pal ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_YUV411P;
    v->bit_rate = 25000000;
    v->sample_aspect_ratio = format.pal ? AVRational{16, 15} : AVRational{8, 9};
    video->sample_aspect_ratio = v->sample_aspect_ratio;
    video->time_base = frameTime();
    video->avg_frame_rate = av_inv_q(video->time_base);
    AVCodecParameters* a = audio->codecpar;
    a->codec_type = AVMEDIA_TYPE_AUDIO;
    a->codec_id = AV_CODEC_ID_PCM_S16LE;
    a->sample_rate = kSoundRate;
    av_channel_layout_default(&a->ch_layout, kSoundChannels);
    a->bits_per_coded_sample = 16;
    a->block_align = 2 * kSoundChannels;
    a->bit_rate = int64_t(kSoundRate) * 16 * kSoundChannels;
    audio->time_base = {1, kSoundRate};
    return S_OK;
}

HRESULT VideoWriter::Streams::startMpeg()
{
    const QSize size = format.frameSize();
    const AVCodec* videoEncoder = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
    const AVCodec* audioEncoder = avcodec_find_encoder(AV_CODEC_ID_MP2);
    if (!videoEncoder || !audioEncoder)
        return E_NOT_SUPPORTED;
    video = avformat_new_stream(muxer, nullptr);
    audio = avformat_new_stream(muxer, nullptr);
    videoCodec = avcodec_alloc_context3(videoEncoder);
    audioCodec = avcodec_alloc_context3(audioEncoder);
    picture = av_frame_alloc();
    sound = av_frame_alloc();
    if (!video || !audio || !videoCodec || !audioCodec || !picture || !sound)
        return E_OUTOFMEMORY;

    videoCodec->width = size.width();
    videoCodec->height = size.height();
    videoCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    videoCodec->time_base = frameTime();
    videoCodec->framerate = av_inv_q(videoCodec->time_base);
    videoCodec->bit_rate = kMpegVideoRate;
    videoCodec->rc_min_rate = kMpegVideoRate;
    videoCodec->rc_max_rate = kMpegVideoRate;
    videoCodec->rc_buffer_size = kMpegVideoBuffer;
    videoCodec->rc_initial_buffer_occupancy = kMpegVideoBuffer * 3 / 4;
    videoCodec->gop_size = format.pal ? 15 : 18;
    videoCodec->max_b_frames = 2;
    // 4:3 on the screen: pixels of 10:11 for 352 x 240 and 12:11 for 352 x 288.
    videoCodec->sample_aspect_ratio = format.pal ? AVRational{12, 11} : AVRational{10, 11};
    if (muxer->oformat->flags & AVFMT_GLOBALHEADER)
        videoCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(videoCodec, videoEncoder, nullptr) < 0 ||
        avcodec_parameters_from_context(video->codecpar, videoCodec) < 0)
        return E_FAIL;
    video->time_base = videoCodec->time_base;
    video->sample_aspect_ratio = videoCodec->sample_aspect_ratio;

    audioCodec->sample_fmt = AV_SAMPLE_FMT_S16;
    audioCodec->sample_rate = kSoundRate;
    av_channel_layout_default(&audioCodec->ch_layout, kSoundChannels);
    audioCodec->bit_rate = kMpegAudioRate;
    audioCodec->time_base = {1, kSoundRate};
    if (avcodec_open2(audioCodec, audioEncoder, nullptr) < 0 ||
        avcodec_parameters_from_context(audio->codecpar, audioCodec) < 0)
        return E_FAIL;
    audio->time_base = audioCodec->time_base;

    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = size.width();
    picture->height = size.height();
    sound->format = AV_SAMPLE_FMT_S16;
    sound->sample_rate = kSoundRate;
    sound->nb_samples = audioCodec->frame_size;
    if (av_channel_layout_copy(&sound->ch_layout, &audioCodec->ch_layout) < 0 || av_frame_get_buffer(picture, 0) < 0 ||
        av_frame_get_buffer(sound, 0) < 0)
        return E_OUTOFMEMORY;
    scaler = sws_getContext(size.width(), size.height(), AV_PIX_FMT_BGRA, size.width(), size.height(),
                            AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    return scaler ? S_OK : E_FAIL;
}

HRESULT VideoWriter::write(const QImage& frame, std::span<const int16_t> sound)
{
    if (!m->started || FAILED(m->failure))
        return FAILED(m->failure) ? m->failure : E_FAIL;
    if (frame.size() != m->format.frameSize())
        return E_INVALIDARG;
    return m->format.kind == kExportMpeg ? m->writeMpeg(frame, sound) : m->writeAvi(frame, sound);
}

HRESULT VideoWriter::Streams::writeAvi(const QImage& frame, std::span<const int16_t> samples)
{
    std::vector<uint8_t> dv;
    if (FAILED(dvframes::EncodeFrame(CCMDIB::FromImage(frame), format.pal, dv)))
        return fail(E_FAIL);
    if (av_new_packet(packet, int(dv.size())) < 0)
        return fail(E_OUTOFMEMORY);
    std::memcpy(packet->data, dv.data(), dv.size());
    packet->pts = packet->dts = frames++;
    packet->duration = 1;
    packet->flags |= AV_PKT_FLAG_KEY;
    if (const HRESULT hr = writePacket(video, frameTime()); FAILED(hr))
        return hr;
    const int count = int(samples.size() / kSoundChannels);
    if (count == 0)
        return S_OK;
    if (av_new_packet(packet, count * kSoundChannels * 2) < 0)
        return fail(E_OUTOFMEMORY);
    std::memcpy(packet->data, samples.data(), size_t(count) * kSoundChannels * 2);
    packet->pts = packet->dts = soundFrames;
    packet->duration = count;
    soundFrames += count;
    return writePacket(audio, {1, kSoundRate});
}

HRESULT VideoWriter::Streams::encodeSound(bool last)
{
    const size_t block = size_t(audioCodec->frame_size) * kSoundChannels;
    if (last && pending.size() % block != 0)
        pending.resize((pending.size() / block + 1) * block, 0);
    size_t used = 0;
    while (pending.size() - used >= block) {
        if (av_frame_make_writable(sound) < 0)
            return fail(E_OUTOFMEMORY);
        std::memcpy(sound->data[0], pending.data() + used, block * 2);
        sound->pts = soundFrames;
        soundFrames += audioCodec->frame_size;
        used += block;
        if (const HRESULT hr = encode(audioCodec, audio, sound); FAILED(hr))
            return hr;
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(used));
    return S_OK;
}

HRESULT VideoWriter::Streams::writeMpeg(const QImage& frame, std::span<const int16_t> samples)
{
    const QImage bgra = frame.convertToFormat(QImage::Format_RGB32);
    if (av_frame_make_writable(picture) < 0)
        return fail(E_OUTOFMEMORY);
    const uint8_t* rows[1] = {bgra.constBits()};
    const int strides[1] = {int(bgra.bytesPerLine())};
    sws_scale(scaler, rows, strides, 0, bgra.height(), picture->data, picture->linesize);
    picture->pts = frames++;
    if (const HRESULT hr = encode(videoCodec, video, picture); FAILED(hr))
        return hr;
    pending.insert(pending.end(), samples.begin(), samples.end());
    return encodeSound(false);
}

HRESULT VideoWriter::finish()
{
    if (!m->started || FAILED(m->failure))
        return FAILED(m->failure) ? m->failure : E_FAIL;
    if (m->format.kind == kExportMpeg) {
        if (const HRESULT hr = m->encode(m->videoCodec, m->video, nullptr); FAILED(hr))
            return hr;
        if (const HRESULT hr = m->encodeSound(true); FAILED(hr))
            return hr;
        if (const HRESULT hr = m->encode(m->audioCodec, m->audio, nullptr); FAILED(hr))
            return hr;
    }
    if (av_write_trailer(m->muxer) < 0)
        return m->fail(E_FAIL);
    avio_flush(m->io);
    if (m->io->error < 0)
        return m->fail(E_FAIL);
    return S_OK;
}

} // namespace slidecorex
