#pragma once

#include <platform/module.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace reelode {

/// The FFmpeg entries that the plug-in uses, one member a function, named as FFmpeg names it.
#define REELODE_FFMPEG_ENTRIES(X)                                                                                      \
    X(av_channel_layout_default)                                                                                       \
    X(av_find_best_stream)                                                                                             \
    X(av_frame_alloc)                                                                                                  \
    X(av_frame_free)                                                                                                   \
    X(av_interleaved_write_frame)                                                                                      \
    X(av_log_set_level)                                                                                                \
    X(av_new_packet)                                                                                                   \
    X(av_packet_alloc)                                                                                                 \
    X(av_packet_free)                                                                                                  \
    X(av_packet_rescale_ts)                                                                                            \
    X(av_packet_unref)                                                                                                 \
    X(av_read_frame)                                                                                                   \
    X(av_rescale)                                                                                                      \
    X(av_rescale_q)                                                                                                    \
    X(av_seek_frame)                                                                                                   \
    X(av_write_trailer)                                                                                                \
    X(avcodec_alloc_context3)                                                                                          \
    X(avcodec_find_decoder)                                                                                            \
    X(avcodec_flush_buffers)                                                                                           \
    X(avcodec_free_context)                                                                                            \
    X(avcodec_open2)                                                                                                   \
    X(avcodec_parameters_to_context)                                                                                   \
    X(avcodec_receive_frame)                                                                                           \
    X(avcodec_send_packet)                                                                                             \
    X(avformat_alloc_output_context2)                                                                                  \
    X(avformat_close_input)                                                                                            \
    X(avformat_find_stream_info)                                                                                       \
    X(avformat_free_context)                                                                                           \
    X(avformat_new_stream)                                                                                             \
    X(avformat_open_input)                                                                                             \
    X(avformat_write_header)                                                                                           \
    X(avio_closep)                                                                                                     \
    X(avio_open)                                                                                                       \
    X(swr_alloc_set_opts2)                                                                                             \
    X(swr_convert)                                                                                                     \
    X(swr_free)                                                                                                        \
    X(swr_init)                                                                                                        \
    X(sws_freeContext)                                                                                                 \
    X(sws_getCachedContext)                                                                                            \
    X(sws_scale)

/// FFmpeg's libraries, opened on the first movie rather than with the plug-in. Every program that asks the codecs
/// about a photo loads the plug-in, and FFmpeg with the hundred libraries that it needs in turn would hold up the
/// first picture of each of them.
struct Ffmpeg
{
    REELODE_FFMPEG_ENTRIES(PICTAVO_SYSTEM_ENTRY)
};

/// FFmpeg's entries, loaded on the first call; null when a library or an entry cannot be found. A movie is read or
/// written only after this has given the entries, so the code that uses them may call `Ff()`.
const Ffmpeg* LoadFfmpeg();
/// The entries that `LoadFfmpeg` gave.
inline const Ffmpeg& Ff()
{
    return *LoadFfmpeg();
}

} // namespace reelode
