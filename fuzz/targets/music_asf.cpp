// The music tool's reader of its input files.

#include "audio_graph.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    double seconds = 0;
    (void)tunebaker::MeasureDuration(ScratchFile(QStringLiteral("input.wma"), data, size), seconds);
    return 0;
}
