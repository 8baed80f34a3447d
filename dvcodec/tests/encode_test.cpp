// Frames that we encode, judged by ffprobe and by ffmpeg's decoding against the source.

#include "codec.h"
#include "streams.h"

#include <gtest/gtest.h>

namespace {

using namespace dvtest;

QByteArray EncodeFrames(IDvCodec& codec, const QByteArray& pictures, uint32_t request, int pitch, int height,
                        int frameBytes)
{
    const int frames = pictures.size() / (pitch * height);
    QByteArray dv(frames * frameBytes, '\0');
    DvVideoInfo info;
    info.pitch = pitch;
    for (int f = 0; f < frames; ++f) {
        const auto* picture = reinterpret_cast<const uint8_t*>(pictures.constData()) + f * pitch * height;
        EXPECT_EQ(
            codec.DvVideoEncodeAFrame(picture, reinterpret_cast<uint8_t*>(dv.data()) + f * frameBytes, request, &info),
            S_OK);
    }
    return dv;
}

struct Case
{
    const char* source;
    double minimum;
};

class Encoding : public testing::TestWithParam<std::tuple<Case, Format, bool>>
{
};

TEST_P(Encoding, PlaysInFfmpegCloseToTheSource)
{
    const auto [c, format, simd] = GetParam();
    const System s = SystemOf(format);
    const QByteArray source = SourcePictures(c.source, format, "yuyv422", 3);
    ASSERT_EQ(source.size(), 3 * 1440 * s.height);
    Codec codec = MakeCodec();
    const uint32_t request = 0x40 | (s.requestBits & 0x20030) | (simd ? 0x1000000u : 0u);
    const QByteArray dv = EncodeFrames(*codec, source, request, 1440, s.height, s.frameBytes);

    const QByteArray probe =
        RunTool("ffprobe", {"-show_entries", "stream=width,height,pix_fmt", "-of", "compact", Keep(dv, "encoded.dv")});
    EXPECT_TRUE(probe.contains(QString("width=720|height=%1|pix_fmt=%2").arg(s.height).arg(s.pixelFormat).toUtf8()))
        << probe.toStdString();

    const QByteArray decoded = DecodeWithFfmpeg(dv, s.pixelFormat);
    const int frameSize = decoded.size() / 3;
    std::vector<int> ours, theirs;
    for (int f = 0; f < 3; ++f) {
        for (int i = 0; i < 720 * s.height; ++i) {
            theirs.push_back(static_cast<uint8_t>(source[f * 1440 * s.height + 2 * i]));
            ours.push_back(static_cast<uint8_t>(decoded[f * frameSize + i]));
        }
    }
    EXPECT_GE(Psnr(ours, theirs), c.minimum);
}

INSTANTIATE_TEST_SUITE_P(Sources, Encoding,
                         testing::Combine(testing::Values(Case{"T", 47}, Case{"M", 38}, Case{"I", 42}),
                                          testing::Values(Format::Ntsc411, Format::Pal420, Format::Pal411),
                                          testing::Bool()));

TEST(Encoding, RgbComesBackFromFfmpeg)
{
    for (const Format format : {Format::Ntsc411, Format::Pal420}) {
        const System s = SystemOf(format);
        const QByteArray source = SourcePictures("B", format, "bgr24", 2);
        Codec codec = MakeCodec();
        for (const uint32_t variant : {0u, 0x1000000u}) {
            const QByteArray dv =
                EncodeFrames(*codec, source, 0x100 | (s.requestBits & 0x20030) | variant, 2160, s.height, s.frameBytes);
            const QByteArray decoded = DecodeWithFfmpeg(dv, "bgr24");
            ASSERT_EQ(decoded.size(), source.size());
            const std::vector<int> a(source.begin(), source.end()), b(decoded.begin(), decoded.end());
            std::vector<int> ua, ub;
            for (size_t i = 0; i < a.size(); ++i)
                ua.push_back(static_cast<uint8_t>(a[i])), ub.push_back(static_cast<uint8_t>(b[i]));
            EXPECT_GE(Psnr(ua, ub), 33);
        }
    }
}

// A bitmap stored bottom-up encodes to the same frame as the same picture stored top-down; a pitch shorter than
// a line and unknown layouts are refused without writing.
TEST(Encoding, PitchesAndRefusals)
{
    const System s = SystemOf(Format::Pal411);
    const QByteArray source = SourcePictures("T", Format::Pal411, "bgr24", 1);
    QByteArray flipped(source.size(), '\0');
    for (int y = 0; y < s.height; ++y)
        std::copy_n(source.constData() + y * 2160, 2160, flipped.data() + (s.height - 1 - y) * 2160);
    Codec codec = MakeCodec();
    const uint32_t request = 0x100 | 0x20 | 0x20000;
    std::vector<uint8_t> down(144000), up(144000);
    DvVideoInfo info;
    info.pitch = 2160;
    ASSERT_EQ(codec->DvVideoEncodeAFrame(reinterpret_cast<const uint8_t*>(source.data()), down.data(), request, &info),
              S_OK);
    info.pitch = -2160;
    ASSERT_EQ(codec->DvVideoEncodeAFrame(reinterpret_cast<const uint8_t*>(flipped.data()), up.data(), request, &info),
              S_OK);
    EXPECT_EQ(down, up);
    // The 4:1:1 application id, so that readers know the sampling.
    EXPECT_EQ(down[4], 0x69);

    std::vector<uint8_t> untouched(144000, 0x5A);
    for (const auto& [pitch, refused] : {std::pair{2159, request}, std::pair{2160, 0x1000u | 0x20u},
                                         std::pair{2160, 0x100u | 0x30u}, std::pair{2160, 0u}}) {
        info.pitch = pitch;
        EXPECT_EQ(codec->DvVideoEncodeAFrame(reinterpret_cast<const uint8_t*>(source.data()), untouched.data(), refused,
                                             &info),
                  E_FAIL);
    }
    EXPECT_EQ(untouched, std::vector<uint8_t>(144000, 0x5A));
}

} // namespace
