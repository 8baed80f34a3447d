// DV frames: the test of a frame, its picture and its recording time.

#include <dvframes/dv_frames.h>

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A frame has a fixed length; the input is its start, the rest stays zero.
    std::vector<uint8_t> frame(dvframes::kFrameBytes625, 0);
    std::memcpy(frame.data(), data, std::min(size, frame.size()));
    bool pal = false;
    if (!dvframes::IsDvFrame(frame, &pal))
        return 0;
    frame.resize(pal ? dvframes::kFrameBytes625 : dvframes::kFrameBytes525);
    (void)dvframes::RecordingTime(frame);
    CCMDIB picture;
    (void)dvframes::DecodeFrame(frame, picture);
    return 0;
}
