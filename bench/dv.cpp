// bench_dv IN.dv OUT.y: decodes every frame of a raw DV stream with both families, writes the plain family's luma
// planes to OUT.y, encodes the decoded pictures again, and ends with the rates on one core for the 4:2:2 layout.
// Every call goes through the codec object's own methods. The last line gives the rates of the calls that the
// suite's DV reader and writer make: 24-bit pictures stored bottom-up, in the plain family, with silent sound.

#include "server/codec.h"

#include <vexcodec/dvcodec.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vexcodec;
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_dv IN.dv OUT.y\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (stream.size() < kDvFrameBytes525) {
        std::fprintf(stderr, "bench_dv: %s holds no DV frame\n", argv[1]);
        return 1;
    }
    // The system from the header block's DSF bit, the sampling from its application id.
    const bool is625 = stream[3] & 0x80;
    const bool is411 = !is625 || (stream[4] & 7) == 1;
    const size_t frameBytes = is625 ? kDvFrameBytes625 : kDvFrameBytes525;
    const int height = is625 ? 576 : 480;
    const size_t frames = stream.size() / frameBytes;
    const uint32_t system = (is625 ? dvvideo::k625 : dvvideo::k525) | (is411 ? dvvideo::kSampling411 : 0);
    const uint32_t decodeRequest = dvvideo::kFullSize | dvvideo::kYuy2 | dvvideo::kSampling420 | system;
    const int pitch = 720 * 2;
    CDvCodec* const codec = new CDvCodec(nullptr);
    DvVideoInfo info;
    info.pitch = pitch;

    std::vector<uint8_t> pictures(frames * pitch * height);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::fprintf(stderr, "bench_dv: cannot write %s\n", argv[2]);
        return 1;
    }
    auto start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        codec->DvVideoDecodeAFrame(stream.data() + f * frameBytes, pictures.data() + f * pitch * height, decodeRequest,
                                   &info);
    const double plainSeconds = Seconds(start);
    std::vector<uint8_t> luma(720 * height);
    for (size_t f = 0; f < frames; ++f) {
        const uint8_t* picture = pictures.data() + f * pitch * height;
        for (int i = 0; i < 720 * height; ++i)
            luma[i] = picture[2 * i];
        std::fwrite(luma.data(), 1, luma.size(), out);
    }
    std::fclose(out);

    std::vector<uint8_t> scratch(pitch * height);
    start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        codec->DvVideoDecodeAFrame(stream.data() + f * frameBytes, scratch.data(), decodeRequest | dvvideo::kSimd,
                                   &info);
    const double simdSeconds = Seconds(start);

    std::vector<uint8_t> frame(frameBytes);
    const uint32_t encodeRequest = dvvideo::kYuy2 | dvvideo::kSimd | system;
    start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        codec->DvVideoEncodeAFrame(pictures.data() + f * pitch * height, frame.data(), encodeRequest, &info);
    const double encodeSeconds = Seconds(start);

    // The suite's own calls, on a fresh object (its options are chosen at its first call).
    codec->Release();
    CDvCodec* const suite = new CDvCodec(nullptr);
    const int bgrPitch = 720 * 3;
    const uint32_t bgrSystem = is625 ? dvvideo::k625 | dvvideo::kSampling420 : dvvideo::k525 | dvvideo::kSampling411;
    DvVideoInfo bgrInfo;
    bgrInfo.pitch = -bgrPitch;
    std::vector<uint8_t> bgr(frames * bgrPitch * height);
    start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        suite->DvVideoDecodeAFrame(stream.data() + f * frameBytes, bgr.data() + f * bgrPitch * height,
                                   dvvideo::kFullSize | dvvideo::kBgr24 | bgrSystem, &bgrInfo);
    const double suiteDecodeSeconds = Seconds(start);
    start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        suite->DvVideoEncodeAFrame(bgr.data() + f * bgrPitch * height, frame.data(),
                                   dvvideo::kFullSize | dvvideo::kBgr24 | dvvideo::kSilence48k | bgrSystem, &bgrInfo);
    const double suiteEncodeSeconds = Seconds(start);
    suite->Release();

    std::printf("frames=%zu\n", frames);
    std::printf("decode_fps=%.1f simd_decode_fps=%.1f encode_fps=%.1f\n", frames / plainSeconds, frames / simdSeconds,
                frames / encodeSeconds);
    std::printf("suite_bgr24_decode_fps=%.1f suite_bgr24_encode_fps=%.1f\n", frames / suiteDecodeSeconds,
                frames / suiteEncodeSeconds);
    return 0;
}
