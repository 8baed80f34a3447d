#include "avi_file.h"

#include <QFile>

#include <dlfcn.h>

#include <type_traits>

extern "C" {
#include <libavformat/avformat.h>
}

namespace cmlib {

namespace {

/// The entries of FFmpeg's demuxer library that the facts need. The library, with the many libraries that it needs in
/// turn, is loaded on the first movie rather than with every program of the suite, whose start it would hold up.
struct Demuxer
{
    decltype(&av_log_set_level) setLogLevel = nullptr;
    decltype(&avformat_open_input) openInput = nullptr;
    decltype(&avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&av_find_best_stream) findBestStream = nullptr;
    decltype(&av_rescale_q) rescale = nullptr;
    decltype(&avformat_close_input) closeInput = nullptr;
};

/// The demuxer library's entries, or null where it cannot be loaded.
const Demuxer* LoadDemuxer()
{
    static const std::optional<Demuxer> loaded = []() -> std::optional<Demuxer> {
        void* library =
            dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!library)
            return std::nullopt;
        Demuxer entries;
        // The utility library's entries come through the demuxer's, which needs it.
        const auto find = [library](auto& entry, const char* name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
            return entry != nullptr;
        };
        if (!find(entries.setLogLevel, "av_log_set_level") || !find(entries.openInput, "avformat_open_input") ||
            !find(entries.findStreamInfo, "avformat_find_stream_info") ||
            !find(entries.findBestStream, "av_find_best_stream") || !find(entries.rescale, "av_rescale_q") ||
            !find(entries.closeInput, "avformat_close_input"))
            return std::nullopt;
        return entries;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace

std::optional<AviFacts> ReadAviFacts(const QString& path)
{
    const Demuxer* av = LoadDemuxer();
    if (!av)
        return std::nullopt;
    av->setLogLevel(AV_LOG_QUIET);
    AVFormatContext* format = nullptr;
    if (av->openInput(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::optional<AviFacts> facts;
    if (av->findStreamInfo(format, nullptr) >= 0) {
        const int video = av->findBestStream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (video >= 0) {
            const AVStream* stream = format->streams[video];
            AviFacts found;
            found.frames = stream->nb_frames;
            if (found.frames <= 0 && stream->duration > 0 && stream->avg_frame_rate.num > 0)
                found.frames = av->rescale(stream->duration, stream->time_base, av_inv_q(stream->avg_frame_rate));
            found.handler = stream->codecpar->codec_tag;
            found.frame = QSize(stream->codecpar->width, stream->codecpar->height);
            const int audio = av->findBestStream(format, AVMEDIA_TYPE_AUDIO, -1, video, nullptr, 0);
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
    av->closeInput(&format);
    return facts;
}

} // namespace cmlib
