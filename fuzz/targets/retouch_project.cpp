// The page size of a retouch project, plain or in a compound file.

#include "scratch_file.h"

#include <basisel/frame_size.h>

using namespace basisel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)QrtGetFrameSize(ScratchFile(QStringLiteral("input.qrt"), data, size));
    return 0;
}
