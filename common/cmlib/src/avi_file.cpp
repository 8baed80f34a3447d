#include "avi_file.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

namespace cmlib {

std::optional<AviFacts> ReadAviFacts(const QString& path)
{
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::optional<AviFacts> facts;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            const AVStream* stream = format->streams[video];
            AviFacts found;
            found.frames = stream->nb_frames;
            if (found.frames <= 0 && stream->duration > 0 && stream->avg_frame_rate.num > 0)
                found.frames = av_rescale_q(stream->duration, stream->time_base, av_inv_q(stream->avg_frame_rate));
            found.handler = stream->codecpar->codec_tag;
            found.frame = QSize(stream->codecpar->width, stream->codecpar->height);
            const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
            if (audio >= 0) {
                const AVCodecParameters* sound = format->streams[audio]->codecpar;
                found.hasAudio = true;
                found.sampleRate = sound->sample_rate;
                found.channels = sound->ch_layout.nb_channels;
                found.bitsPerSample = sound->bits_per_coded_sample;
            }
            facts = found;
        }
    }
    avformat_close_input(&format);
    return facts;
}

} // namespace cmlib
