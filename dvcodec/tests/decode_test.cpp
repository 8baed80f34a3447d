// Decoding streams that ffmpeg made, judged against ffmpeg's own decoding plane by plane.

#include "codec.h"
#include "streams.h"

#include <gtest/gtest.h>

namespace {

using namespace dvtest;

struct Planes
{
    std::vector<int> y, cb, cr;
};

// The coded samples out of a 4:2:2 picture (0x40): all luma, and the chroma of every second pair (4:1:1) or of
// every second line (4:2:0).
Planes CodedSamples(const std::vector<uint8_t>& yuy2, int width, int height, bool is411)
{
    Planes p;
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = yuy2.data() + static_cast<size_t>(y) * width * 2;
        for (int x = 0; x < width; ++x)
            p.y.push_back(line[2 * x]);
        if (is411 || y % 2 == 0) {
            for (int pair = 0; pair < width / 2; pair += is411 ? 2 : 1) {
                p.cb.push_back(line[4 * pair + 1]);
                p.cr.push_back(line[4 * pair + 3]);
            }
        }
    }
    return p;
}

Planes FfmpegPlanes(const QByteArray& raw, int frame, int width, int height, bool is411)
{
    const int chromaWidth = is411 ? width / 4 : width / 2, chromaHeight = is411 ? height : height / 2;
    const size_t frameBytes = static_cast<size_t>(width) * height + 2 * chromaWidth * chromaHeight;
    const auto* base = reinterpret_cast<const uint8_t*>(raw.constData()) + frame * frameBytes;
    Planes p;
    p.y.assign(base, base + width * height);
    p.cb.assign(base + width * height, base + width * height + chromaWidth * chromaHeight);
    p.cr.assign(base + width * height + chromaWidth * chromaHeight, base + frameBytes);
    return p;
}

struct Case
{
    const char* source;
    Format format;
};

class FullSizeDecoding : public testing::TestWithParam<Case>
{
};

TEST_P(FullSizeDecoding, MatchesFfmpegInEveryPlane)
{
    const Case c = GetParam();
    const System s = SystemOf(c.format);
    const bool is411 = s.pixelFormat == "yuv411p";
    const QByteArray dv = EncodeWithFfmpeg(c.source, c.format, 3);
    const QByteArray reference = DecodeWithFfmpeg(dv, s.pixelFormat);
    Codec codec = MakeCodec();
    Planes ours, theirs;
    for (int f = 0; f < 3; ++f) {
        const auto bitmap = Decode(*codec, FrameAt(dv, f, s.frameBytes), 0x41 | s.requestBits, 1440, 1440 * s.height);
        const Planes a = CodedSamples(bitmap, 720, s.height, is411);
        const Planes b = FfmpegPlanes(reference, f, 720, s.height, is411);
        ours.y.insert(ours.y.end(), a.y.begin(), a.y.end());
        ours.cb.insert(ours.cb.end(), a.cb.begin(), a.cb.end());
        ours.cr.insert(ours.cr.end(), a.cr.begin(), a.cr.end());
        theirs.y.insert(theirs.y.end(), b.y.begin(), b.y.end());
        theirs.cb.insert(theirs.cb.end(), b.cb.begin(), b.cb.end());
        theirs.cr.insert(theirs.cr.end(), b.cr.begin(), b.cr.end());
    }
    EXPECT_GE(Psnr(ours.y, theirs.y), 48);
    EXPECT_GE(Psnr(ours.cb, theirs.cb), 48);
    EXPECT_GE(Psnr(ours.cr, theirs.cr), 48);
}

INSTANTIATE_TEST_SUITE_P(Streams, FullSizeDecoding,
                         testing::Values(Case{"T", Format::Ntsc411}, Case{"T", Format::Pal420},
                                         Case{"T", Format::Pal411}, Case{"M", Format::Ntsc411},
                                         Case{"M", Format::Pal420}, Case{"M", Format::Pal411},
                                         Case{"I", Format::Ntsc411}, Case{"I", Format::Pal420},
                                         Case{"I", Format::Pal411}));

} // namespace
