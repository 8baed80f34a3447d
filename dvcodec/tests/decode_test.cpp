// Decoding streams that ffmpeg made, judged against ffmpeg's own decoding plane by plane.

#include "codec.h"
#include "streams.h"

#include <gtest/gtest.h>

#include <cmath>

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

class ReducedSizes : public testing::TestWithParam<Case>
{
};

// Our smaller pictures against ffmpeg's full picture scaled down by area.
TEST_P(ReducedSizes, MatchAreaScaledLuma)
{
    const Case c = GetParam();
    const System s = SystemOf(c.format);
    const QByteArray dv = EncodeWithFfmpeg(c.source, c.format, 2);
    Codec codec = MakeCodec();
    struct Size
    {
        uint32_t code;
        int scale;
        double minimum;
    };
    for (const Size size : {Size{2, 2, 36}, Size{4, 4, 43}, Size{8, 8, 52}}) {
        const int width = 720 / size.scale, height = s.height / size.scale;
        const int compared = size.scale == 8 ? 88 : width;
        const QByteArray reference = DecodeWithFfmpeg(
            dv, "gray",
            QString("format=%1,extractplanes=y,scale=%2:%3:flags=area").arg(s.pixelFormat).arg(width).arg(height));
        ASSERT_EQ(reference.size(), 2 * width * height);
        const int pitch = (size.scale == 8 ? 88 : width) * 2;
        std::vector<int> ours, theirs;
        for (int f = 0; f < 2; ++f) {
            const auto bitmap =
                Decode(*codec, FrameAt(dv, f, s.frameBytes), size.code | 0x40 | s.requestBits, pitch, pitch * height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < compared; ++x) {
                    ours.push_back(bitmap[y * pitch + 2 * x]);
                    theirs.push_back(static_cast<uint8_t>(reference[(f * height + y) * width + x]));
                }
            }
        }
        EXPECT_GE(Psnr(ours, theirs), size.minimum) << "size code " << size.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, ReducedSizes,
                         testing::Values(Case{"T", Format::Ntsc411}, Case{"T", Format::Pal420},
                                         Case{"T", Format::Pal411}, Case{"M", Format::Ntsc411},
                                         Case{"M", Format::Pal420}, Case{"M", Format::Pal411}));

class RgbDecoding : public testing::TestWithParam<Format>
{
};

// Fast RGB is full range like ffmpeg's; exact RGB keeps the studio range.
TEST_P(RgbDecoding, FastAndExactMatchFfmpeg)
{
    const System s = SystemOf(GetParam());
    const QByteArray dv = EncodeWithFfmpeg("B", GetParam(), 2);
    const QByteArray reference = DecodeWithFfmpeg(dv, "bgr24");
    Codec codec = MakeCodec();
    for (const bool exact : {false, true}) {
        std::vector<int> ours, theirs;
        for (int f = 0; f < 2; ++f) {
            const uint32_t request = 0x101 | s.requestBits | (exact ? 0x100000u : 0u);
            const auto bitmap = Decode(*codec, FrameAt(dv, f, s.frameBytes), request, 2160, 2160 * s.height);
            for (int i = 0; i < 2160 * s.height; ++i) {
                ours.push_back(bitmap[i]);
                const int v = static_cast<uint8_t>(reference[f * 2160 * s.height + i]);
                theirs.push_back(exact ? static_cast<int>(std::lround(16 + v * 219.0 / 255.0)) : v);
            }
        }
        EXPECT_GE(Psnr(ours, theirs), 33) << (exact ? "exact" : "fast");
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, RgbDecoding, testing::Values(Format::Ntsc411, Format::Pal420, Format::Pal411));

} // namespace
