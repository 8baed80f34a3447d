#include "ffmpeg_library.h"

#include <platform/module.h>

#include <optional>

namespace reelode {

const Ffmpeg* LoadFfmpeg()
{
    static const std::optional<Ffmpeg> loaded = []() -> std::optional<Ffmpeg> {
        platform::SystemLibraries libraries{
            "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
            "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
            "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
        };
        Ffmpeg entries;
#define REELODE_FFMPEG_FIND(name) libraries.bind(entries.name, #name);
        REELODE_FFMPEG_ENTRIES(REELODE_FFMPEG_FIND)
#undef REELODE_FFMPEG_FIND
        if (!libraries.complete())
            return std::nullopt;
        return entries;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace reelode
