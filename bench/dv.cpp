// bench_dv IN.dv OUT.y: decodes every frame of a raw DV stream with both families, writes the plain family's luma
// planes to OUT.y, encodes the decoded pictures again, and ends with the rates on one core for the 4:2:2 layout.

#include "decode/decoder.h"
#include "encode/encoder.h"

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
    const Adjustment adjust{256, 0, 256, 0, 256, 0};

    std::vector<uint8_t> pictures(frames * pitch * height);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) {
        std::fprintf(stderr, "bench_dv: cannot write %s\n", argv[2]);
        return 1;
    }
    DecodeState plain;
    auto start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        DecodeFrame(stream.data() + f * frameBytes, pictures.data() + f * pitch * height, decodeRequest, 720, pitch, 0,
                    adjust, plain);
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
    DecodeState simd;
    start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        DecodeFrame(stream.data() + f * frameBytes, scratch.data(), decodeRequest | dvvideo::kSimd, 720, pitch, 0,
                    adjust, simd);
    const double simdSeconds = Seconds(start);

    std::vector<uint8_t> frame(frameBytes);
    EncodeState encoder;
    const uint32_t encodeRequest = dvvideo::kYuy2 | dvvideo::kSimd | system;
    start = Clock::now();
    for (size_t f = 0; f < frames; ++f)
        EncodeFrame(pictures.data() + f * pitch * height, frame.data(), encodeRequest, pitch, encoder);
    const double encodeSeconds = Seconds(start);

    std::printf("frames=%zu\n", frames);
    std::printf("decode_fps=%.1f simd_decode_fps=%.1f encode_fps=%.1f\n", frames / plainSeconds, frames / simdSeconds,
                frames / encodeSeconds);
    return 0;
}
