// The effect slide show's reader of its music files.

#include "music.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<int16_t> samples;
    (void)slidecorex::ReadMusic(ScratchFile(QStringLiteral("input.wav"), data, size), samples);
    return 0;
}
