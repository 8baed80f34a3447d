#include "ffmpeg_library.h"

#include <dlfcn.h>

#include <optional>
#include <type_traits>
#include <vector>

namespace reelode {

const Ffmpeg* LoadFfmpeg()
{
    static const std::optional<Ffmpeg> loaded = []() -> std::optional<Ffmpeg> {
        const char* const names[] = {
            "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
            "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
            "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
        };
        std::vector<void*> libraries;
        for (const char* name : names) {
            void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
            if (!library)
                return std::nullopt;
            libraries.push_back(library);
        }
        Ffmpeg entries;
        bool complete = true;
        const auto find = [&](auto& entry, const char* name) {
            for (void* library : libraries)
                if (void* found = dlsym(library, name)) {
                    entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(found);
                    return;
                }
            complete = false;
        };
#define REELODE_FFMPEG_FIND(name) find(entries.name, #name);
        REELODE_FFMPEG_ENTRIES(REELODE_FFMPEG_FIND)
#undef REELODE_FFMPEG_FIND
        if (!complete)
            return std::nullopt;
        return entries;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace reelode
