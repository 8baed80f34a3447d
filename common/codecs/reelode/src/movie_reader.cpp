#include "movie_reader.h"

#include "ffmpeg_library.h"

#include <dvframes/dv_frames.h>

#include <QFile>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace reelode {

struct MovieReader::Streams
{
    AVFormatContext* format = nullptr;
    int video = -1;
    int audio = -1;
    AVCodecContext* videoDecoder = nullptr;
    AVCodecContext* audioDecoder = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVRational rate{25, 1};
    bool dv = false;

    ~Streams()
    {
        Ff().sws_freeContext(scaler);
        Ff().swr_free(&resampler);
        Ff().av_frame_free(&frame);
        Ff().av_packet_free(&packet);
        Ff().avcodec_free_context(&videoDecoder);
        Ff().avcodec_free_context(&audioDecoder);
        Ff().avformat_close_input(&format);
    }

    AVStream* videoStream() const { return format->streams[video]; }
    AVStream* audioStream() const { return audio >= 0 ? format->streams[audio] : nullptr; }

    /// The time stamp of frame `index` in the video stream's units.
    int64_t stampOf(int64_t index) const
    {
        const AVStream* s = videoStream();
        const int64_t start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
        return start + Ff().av_rescale_q(index, av_inv_q(rate), s->time_base);
    }

    int64_t indexOf(int64_t stamp) const
    {
        const AVStream* s = videoStream();
        const int64_t start = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
        return Ff().av_rescale_q(stamp - start, s->time_base, av_inv_q(rate));
    }

    bool seekVideo(int64_t index)
    {
        if (Ff().av_seek_frame(format, video, stampOf(index), AVSEEK_FLAG_BACKWARD) < 0)
            return Ff().av_seek_frame(format, video, stampOf(index), AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) >= 0;
        if (videoDecoder)
            Ff().avcodec_flush_buffers(videoDecoder);
        return true;
    }
};

MovieReader::MovieReader() : m(std::make_unique<Streams>()) {}
MovieReader::~MovieReader() = default;

namespace {

AVCodecContext* OpenDecoder(const AVStream* stream)
{
    const AVCodec* codec = Ff().avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    AVCodecContext* context = Ff().avcodec_alloc_context3(codec);
    if (!context || Ff().avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
        Ff().avcodec_open2(context, codec, nullptr) < 0) {
        Ff().avcodec_free_context(&context);
        return nullptr;
    }
    return context;
}

} // namespace

std::unique_ptr<MovieReader> MovieReader::Open(const QString& path)
{
    if (!LoadFfmpeg())
        return nullptr;
    Ff().av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<MovieReader> reader(new MovieReader);
    Streams& s = *reader->m;
    const QByteArray native = QFile::encodeName(path);
    if (Ff().avformat_open_input(&s.format, native.constData(), nullptr, nullptr) < 0)
        return nullptr;
    if (Ff().avformat_find_stream_info(s.format, nullptr) < 0)
        return nullptr;
    s.video = Ff().av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.video < 0)
        return nullptr;
    s.audio = Ff().av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, s.video, nullptr, 0);
    if (s.audio < 0)
        s.audio = -1;
    AVStream* video = s.videoStream();
    s.dv = video->codecpar->codec_id == AV_CODEC_ID_DVVIDEO;
    s.rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (s.rate.num <= 0 || s.rate.den <= 0)
        s.rate = {25, 1};
    if (video->codecpar->width <= 0 || video->codecpar->height <= 0)
        return nullptr;
    if (!s.dv) {
        s.videoDecoder = OpenDecoder(video);
        if (!s.videoDecoder)
            return nullptr;
    }
    if (s.audio >= 0) {
        s.audioDecoder = OpenDecoder(s.audioStream());
        if (!s.audioDecoder)
            s.audio = -1;
    }
    s.packet = Ff().av_packet_alloc();
    s.frame = Ff().av_frame_alloc();
    if (!s.packet || !s.frame)
        return nullptr;
    return reader;
}

bool MovieReader::isDv() const
{
    return m->dv;
}

int64_t MovieReader::frameCount() const
{
    const AVStream* video = m->videoStream();
    if (video->nb_frames > 0)
        return video->nb_frames;
    if (video->duration != AV_NOPTS_VALUE && video->duration > 0)
        return Ff().av_rescale_q(video->duration, video->time_base, av_inv_q(m->rate));
    if (m->format->duration > 0)
        return Ff().av_rescale_q(m->format->duration, AV_TIME_BASE_Q, av_inv_q(m->rate));
    return 0;
}

void MovieReader::frameRate(uint32_t* rate, uint32_t* scale) const
{
    if (rate)
        *rate = uint32_t(m->rate.num);
    if (scale)
        *scale = uint32_t(m->rate.den);
}

QSize MovieReader::frameSize() const
{
    return QSize(m->videoStream()->codecpar->width, m->videoStream()->codecpar->height);
}

uint32_t MovieReader::fourCc() const
{
    const uint32_t tag = m->videoStream()->codecpar->codec_tag;
    if (tag != 0)
        return tag;
    return m->dv ? MKTAG('d', 'v', 's', 'd') : 0;
}

int64_t MovieReader::videoBitRate() const
{
    const int64_t rate = m->videoStream()->codecpar->bit_rate;
    return rate > 0 ? rate : m->format->bit_rate;
}

int64_t MovieReader::audioBitRate() const
{
    return m->audio >= 0 ? m->audioStream()->codecpar->bit_rate : 0;
}

bool MovieReader::hasAudio() const
{
    return m->audio >= 0;
}

int MovieReader::sampleRate() const
{
    return m->audio >= 0 ? m->audioDecoder->sample_rate : 0;
}

int MovieReader::channels() const
{
    return m->audio >= 0 ? m->audioDecoder->ch_layout.nb_channels : 0;
}

int64_t MovieReader::sampleCount() const
{
    if (m->audio < 0)
        return 0;
    return Ff().av_rescale(frameCount() * m->rate.den, sampleRate(), m->rate.num);
}

HRESULT MovieReader::dvFrame(int64_t index, std::vector<uint8_t>& out)
{
    Streams& s = *m;
    if (!s.dv)
        return E_NOT_SUPPORTED;
    if (index < 0 || index >= frameCount() || !s.seekVideo(index))
        return E_INVALIDARG;
    while (Ff().av_read_frame(s.format, s.packet) >= 0) {
        const bool ours = s.packet->stream_index == s.video;
        const int64_t at = s.packet->pts != AV_NOPTS_VALUE ? s.indexOf(s.packet->pts) : index;
        if (ours && at >= index) {
            out.assign(s.packet->data, s.packet->data + s.packet->size);
            Ff().av_packet_unref(s.packet);
            return S_OK;
        }
        Ff().av_packet_unref(s.packet);
    }
    return E_FAIL;
}

HRESULT MovieReader::picture(int64_t index, CCMDIB& out)
{
    Streams& s = *m;
    if (s.dv) {
        std::vector<uint8_t> bytes;
        if (const HRESULT hr = dvFrame(index, bytes); FAILED(hr))
            return hr;
        return dvframes::DecodeFrame(bytes, out);
    }
    if (index < 0 || index >= std::max<int64_t>(frameCount(), 1) || !s.seekVideo(index))
        return E_INVALIDARG;
    const auto convert = [&]() -> HRESULT {
        const int w = s.frame->width, h = s.frame->height;
        s.scaler = Ff().sws_getCachedContext(s.scaler, w, h, AVPixelFormat(s.frame->format), w, h, AV_PIX_FMT_BGR24,
                                             SWS_BILINEAR, nullptr, nullptr, nullptr);
        CCMDIB picture;
        if (!s.scaler || FAILED(picture.Create(QSize(w, h), 24)))
            return E_OUTOFMEMORY;
        // Rows from the top of the bitmap, which is stored from the bottom.
        uint8_t* planes[4] = {picture.GetLine(0), nullptr, nullptr, nullptr};
        int strides[4] = {-int(picture.GetLineBytes()), 0, 0, 0};
        Ff().sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, h, planes, strides);
        out = std::move(picture);
        return S_OK;
    };
    bool flushing = false;
    while (true) {
        if (!flushing) {
            if (Ff().av_read_frame(s.format, s.packet) < 0) {
                flushing = true;
                Ff().avcodec_send_packet(s.videoDecoder, nullptr);
            } else if (s.packet->stream_index == s.video) {
                Ff().avcodec_send_packet(s.videoDecoder, s.packet);
                Ff().av_packet_unref(s.packet);
            } else {
                Ff().av_packet_unref(s.packet);
                continue;
            }
        }
        while (true) {
            const int got = Ff().avcodec_receive_frame(s.videoDecoder, s.frame);
            if (got == AVERROR(EAGAIN))
                break;
            if (got < 0)
                return E_FAIL;
            const int64_t stamp = s.frame->best_effort_timestamp;
            if (stamp == AV_NOPTS_VALUE || s.indexOf(stamp) >= index || flushing)
                return convert();
        }
    }
}

HRESULT MovieReader::sound(int64_t index, int count, std::vector<int16_t>& out)
{
    Streams& s = *m;
    out.clear();
    if (s.audio < 0)
        return E_FAIL;
    if (count <= 0 || index < 0)
        return E_INVALIDARG;
    const int rate = sampleRate();
    const int channels = this->channels();
    const int64_t first = Ff().av_rescale(index * s.rate.den, rate, s.rate.num);
    const int64_t last = Ff().av_rescale((index + count) * s.rate.den, rate, s.rate.num);
    AVStream* stream = s.audioStream();
    const int64_t target = Ff().av_rescale_q(first, AVRational{1, rate}, stream->time_base);
    if (Ff().av_seek_frame(s.format, s.audio, target, AVSEEK_FLAG_BACKWARD) < 0 &&
        Ff().av_seek_frame(s.format, -1, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return E_FAIL;
    Ff().avcodec_flush_buffers(s.audioDecoder);
    if (!s.resampler) {
        AVChannelLayout layout = s.audioDecoder->ch_layout;
        if (Ff().swr_alloc_set_opts2(&s.resampler, &layout, AV_SAMPLE_FMT_S16, rate, &layout,
                                     s.audioDecoder->sample_fmt, rate, 0, nullptr) < 0 ||
            Ff().swr_init(s.resampler) < 0)
            return E_FAIL;
    }
    const int64_t wanted = (last - first) * channels;
    out.reserve(size_t(wanted));
    int64_t position = -1; // sample number of the next decoded sample
    bool ended = false;
    while (int64_t(out.size()) < wanted && !ended) {
        if (Ff().av_read_frame(s.format, s.packet) < 0) {
            ended = true;
            Ff().avcodec_send_packet(s.audioDecoder, nullptr);
        } else if (s.packet->stream_index == s.audio) {
            Ff().avcodec_send_packet(s.audioDecoder, s.packet);
            Ff().av_packet_unref(s.packet);
        } else {
            Ff().av_packet_unref(s.packet);
            continue;
        }
        while (Ff().avcodec_receive_frame(s.audioDecoder, s.frame) >= 0) {
            if (position < 0 || s.frame->pts != AV_NOPTS_VALUE) {
                const int64_t pts = s.frame->pts != AV_NOPTS_VALUE ? s.frame->pts : 0;
                const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
                position = Ff().av_rescale_q(pts - start, stream->time_base, AVRational{1, rate});
            }
            std::vector<int16_t> samples(size_t(s.frame->nb_samples) * channels);
            uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(samples.data())};
            const int converted =
                Ff().swr_convert(s.resampler, planes, s.frame->nb_samples,
                                 const_cast<const uint8_t**>(s.frame->extended_data), s.frame->nb_samples);
            for (int i = 0; i < std::max(converted, 0); ++i, ++position) {
                if (position >= first && position < last)
                    out.insert(out.end(), samples.begin() + i * channels, samples.begin() + (i + 1) * channels);
            }
        }
    }
    out.resize(size_t(wanted), 0);
    return S_OK;
}

} // namespace reelode
