#include "ffmpeg_library.h"

#include <platform/module.h>

namespace reelode {

const Ffmpeg* LoadFfmpeg()
{
    return platform::LoadSystemEntries<Ffmpeg>(
        {
            "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
            "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
            "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
        },
        [](platform::SystemLibraries& libraries, Ffmpeg& entries) {
            REELODE_FFMPEG_ENTRIES(PICTAVO_BIND_SYSTEM_ENTRY)
        });
}

} // namespace reelode
