#include "movie_writer.h"

#include "ffmpeg_library.h"

#include <cmlib/profile.h>
#include <dvframes/dv_frames.h>
#include <platform/files.h>

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace reelode {

struct MovieWriter::Muxer
{
    QString path;
    QString temporary;
    bool pal = CMIsPal();
    int sampleRate = -1; ///< -1 until set or chosen by the first frame
    int channels = 2;
    AVFormatContext* format = nullptr;
    AVStream* video = nullptr;
    AVStream* audio = nullptr;
    int64_t frames = 0;
    int64_t samples = 0;
    HRESULT failure = S_OK;
    bool started = false;

    ~Muxer()
    {
        if (format) {
            if (format->pb)
                Ff().avio_closep(&format->pb);
            Ff().avformat_free_context(format);
        }
        if (!temporary.isEmpty())
            QFile::remove(temporary);
    }
};

MovieWriter::MovieWriter(const QString& path) : m(std::make_unique<Muxer>())
{
    m->path = path;
    const QFileInfo info(path);
    m->temporary = info.absolutePath() + QStringLiteral("/.") + info.completeBaseName() + u'-' +
                   QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".avi");
}

MovieWriter::~MovieWriter() = default;

HRESULT MovieWriter::setParameters(bool pal, int sampleRate, int channels)
{
    if (m->started)
        return E_FAIL;
    if (sampleRate < 0 || channels < 0 || channels > 2)
        return E_INVALIDARG;
    m->pal = pal;
    m->sampleRate = sampleRate;
    m->channels = channels == 0 ? 2 : channels;
    return S_OK;
}

HRESULT MovieWriter::start(bool withSound)
{
    if (m->started)
        return m->failure;
    m->started = true;
    if (!LoadFfmpeg())
        return m->failure = E_FAIL;
    if (m->sampleRate < 0)
        m->sampleRate = withSound ? 48000 : 0;
    const QByteArray native = QFile::encodeName(m->temporary);
    if (Ff().avformat_alloc_output_context2(&m->format, nullptr, "avi", native.constData()) < 0)
        return m->failure = E_FAIL;
    m->video = Ff().avformat_new_stream(m->format, nullptr);
    if (!m->video)
        return m->failure = E_OUTOFMEMORY;
    AVCodecParameters* v = m->video->codecpar;
    v->codec_type = AVMEDIA_TYPE_VIDEO;
    v->codec_id = AV_CODEC_ID_DVVIDEO;
    v->codec_tag = MKTAG('d', 'v', 's', 'd');
    v->width = 720;
    v->height = m->pal ? 576 : 480;
    v->format = m->pal ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_YUV411P;
    v->bit_rate = 25000000;
    m->video->time_base = m->pal ? AVRational{1, 25} : AVRational{1001, 30000};
    m->video->avg_frame_rate = av_inv_q(m->video->time_base);
    if (m->sampleRate > 0) {
        m->audio = Ff().avformat_new_stream(m->format, nullptr);
        if (!m->audio)
            return m->failure = E_OUTOFMEMORY;
        AVCodecParameters* a = m->audio->codecpar;
        a->codec_type = AVMEDIA_TYPE_AUDIO;
        a->codec_id = AV_CODEC_ID_PCM_S16LE;
        a->sample_rate = m->sampleRate;
        Ff().av_channel_layout_default(&a->ch_layout, m->channels);
        a->bits_per_coded_sample = 16;
        a->block_align = 2 * m->channels;
        a->bit_rate = int64_t(m->sampleRate) * 16 * m->channels;
        m->audio->time_base = {1, m->sampleRate};
    }
    if (Ff().avio_open(&m->format->pb, native.constData(), AVIO_FLAG_WRITE) < 0)
        return m->failure = platform::ResultFromErrno();
    if (Ff().avformat_write_header(m->format, nullptr) < 0)
        return m->failure = E_FAIL;
    return S_OK;
}

HRESULT MovieWriter::writeFrame(std::span<const uint8_t> frame, std::span<const uint8_t> sound)
{
    bool pal = false;
    if (!dvframes::IsDvFrame(frame, &pal))
        return E_NOT_SUPPORTED;
    if (!m->started)
        m->pal = pal;
    if (const HRESULT hr = start(!sound.empty()); FAILED(hr))
        return hr;
    if (pal != m->pal)
        return E_INVALIDARG;
    AVPacket* packet = Ff().av_packet_alloc();
    if (!packet)
        return E_OUTOFMEMORY;
    const size_t bytes = pal ? dvframes::kFrameBytes625 : dvframes::kFrameBytes525;
    HRESULT hr = S_OK;
    if (Ff().av_new_packet(packet, int(bytes)) < 0) {
        hr = E_OUTOFMEMORY;
    } else {
        std::memcpy(packet->data, frame.data(), bytes);
        packet->stream_index = m->video->index;
        packet->pts = packet->dts = m->frames;
        packet->duration = 1;
        packet->flags |= AV_PKT_FLAG_KEY;
        Ff().av_packet_rescale_ts(packet, m->pal ? AVRational{1, 25} : AVRational{1001, 30000}, m->video->time_base);
        if (Ff().av_interleaved_write_frame(m->format, packet) < 0)
            hr = platform::ResultFromErrno();
        else
            ++m->frames;
    }
    if (SUCCEEDED(hr) && m->audio && !sound.empty()) {
        const int frameBytes = 2 * m->channels;
        const int count = int(sound.size()) / frameBytes;
        if (count > 0 && Ff().av_new_packet(packet, count * frameBytes) >= 0) {
            std::memcpy(packet->data, sound.data(), size_t(count) * frameBytes);
            packet->stream_index = m->audio->index;
            packet->pts = packet->dts = m->samples;
            packet->duration = count;
            Ff().av_packet_rescale_ts(packet, AVRational{1, m->sampleRate}, m->audio->time_base);
            if (Ff().av_interleaved_write_frame(m->format, packet) < 0)
                hr = platform::ResultFromErrno();
            m->samples += count;
        }
    }
    Ff().av_packet_free(&packet);
    if (FAILED(hr))
        m->failure = hr;
    return hr;
}

HRESULT MovieWriter::write(const CCMDIB& picture, std::span<const uint8_t> sound)
{
    if (!m->started && m->sampleRate < 0)
        m->sampleRate = sound.empty() ? 0 : 48000;
    std::vector<uint8_t> frame;
    if (const HRESULT hr = dvframes::EncodeFrame(picture, m->pal, frame); FAILED(hr))
        return hr;
    return writeFrame(frame, sound);
}

HRESULT MovieWriter::close()
{
    if (!m->started)
        return E_FAIL;
    if (FAILED(m->failure))
        return m->failure;
    if (Ff().av_write_trailer(m->format) < 0)
        return E_FAIL;
    if (Ff().avio_closep(&m->format->pb) < 0)
        return E_FAIL;
    if (std::rename(QFile::encodeName(m->temporary).constData(), QFile::encodeName(m->path).constData()) != 0)
        return platform::ResultFromErrno();
    m->temporary.clear();
    return S_OK;
}

} // namespace reelode
