// A frame's sound: ffmpeg's sound read bit for bit, ours read back by ffmpeg, silence, the 12-bit code.

#include "codec.h"
#include "format/audio.h"
#include "streams.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dvtest;

std::vector<int16_t> Samples(const QByteArray& s16le)
{
    std::vector<int16_t> samples(s16le.size() / 2);
    std::memcpy(samples.data(), s16le.constData(), samples.size() * 2);
    return samples;
}

struct SoundCase
{
    Format format;
    int rate;
};

class FfmpegSound : public testing::TestWithParam<SoundCase>
{
};

TEST_P(FfmpegSound, DecodesBitForBit)
{
    const auto [format, rate] = GetParam();
    const System s = SystemOf(format);
    const QByteArray dv = EncodeWithSound(format, rate);
    ASSERT_GT(dv.size(), 0);
    const std::vector<int16_t> reference =
        Samples(RunTool("ffmpeg", {"-f", "dv", "-i", Keep(dv, "sound.dv"), "-f", "s16le", "-"}));
    Codec codec = MakeCodec();
    size_t at = 0;
    const int frames = dv.size() / s.frameBytes;
    for (int f = 0; f < frames; ++f) {
        DvAudioInfo info;
        uint32_t request = 0;
        ASSERT_EQ(codec->GetDvAudioInfo(FrameAt(dv, f, s.frameBytes), &info, &request), S_OK);
        EXPECT_EQ(info.frequency1, static_cast<uint32_t>(rate));
        if (format == Format::Ntsc411) {
            EXPECT_EQ(request, 0x3002411u);
        }
        std::vector<int16_t> wave(2 * 1944);
        ASSERT_EQ(codec->DvAudioDecodeAFrame(FrameAt(dv, f, s.frameBytes), wave.data(), request), S_OK);
        ASSERT_LE(at + 2 * info.samples1, reference.size());
        EXPECT_TRUE(std::equal(wave.begin(), wave.begin() + 2 * info.samples1, reference.begin() + at)) << f;
        at += 2 * info.samples1;
    }
    EXPECT_EQ(at, reference.size());
}

INSTANTIATE_TEST_SUITE_P(Rates, FfmpegSound,
                         testing::Values(SoundCase{Format::Ntsc411, 48000}, SoundCase{Format::Pal420, 48000},
                                         SoundCase{Format::Pal420, 44100}, SoundCase{Format::Pal420, 32000}));

// A test wave with the lowest sample in it, which frames cannot hold (it is the error code).
std::vector<int16_t> Wave(int frames)
{
    std::vector<int16_t> wave(2 * frames);
    for (int n = 0; n < frames; ++n) {
        wave[2 * n] = static_cast<int16_t>(std::lround(30000 * std::sin(n * 0.05)));
        wave[2 * n + 1] = static_cast<int16_t>(std::lround(20000 * std::cos(n * 0.031)));
    }
    wave[10] = -32768;
    return wave;
}

TEST(OurSound, SixteenBitComesBackFromFfmpeg)
{
    const System s = SystemOf(Format::Ntsc411);
    QByteArray dv = EncodeWithSound(Format::Ntsc411, 48000).left(s.frameBytes);
    Codec codec = MakeCodec();
    DvAudioInfo info;
    info.system = 0, info.audioMode = 0xFFFF0001, info.frequency1 = info.frequency2 = 48000;
    info.samples1 = info.samples2 = 1600;
    uint32_t request = 0;
    auto* frame = reinterpret_cast<uint8_t*>(dv.data());
    ASSERT_EQ(codec->PutDvAudioInfo(frame, &info, &request), S_OK);
    EXPECT_EQ(request, 0x2411u);
    const std::vector<int16_t> wave = Wave(1620);
    ASSERT_EQ(codec->DvAudioEncodeAFrame(wave.data(), frame, request), S_OK);
    const std::vector<int16_t> back =
        Samples(RunTool("ffmpeg", {"-f", "dv", "-i", Keep(dv, "ours.dv"), "-f", "s16le", "-"}));
    ASSERT_EQ(back.size(), 3200u);
    std::vector<int16_t> expected(wave.begin(), wave.begin() + 3200);
    expected[10] = -32767;
    EXPECT_EQ(back, expected);
}

TEST(OurSound, TwelveBitStereoComesBackWithin128)
{
    const System s = SystemOf(Format::Ntsc411);
    QByteArray dv = EncodeWithSound(Format::Ntsc411, 48000).left(s.frameBytes);
    Codec codec = MakeCodec();
    DvAudioInfo info;
    info.system = 0, info.audioMode = 0xFFFF303F, info.frequency1 = 32000;
    info.samples1 = 1067;
    uint32_t request = 0;
    auto* frame = reinterpret_cast<uint8_t*>(dv.data());
    ASSERT_EQ(codec->PutDvAudioInfo(frame, &info, &request), S_OK);
    EXPECT_EQ(request, 0x2412u);
    const std::vector<int16_t> wave = Wave(1080);
    ASSERT_EQ(codec->DvAudioEncodeAFrame(wave.data(), frame, request | 0x400), S_OK);
    const std::vector<int16_t> back =
        Samples(RunTool("ffmpeg", {"-f", "dv", "-i", Keep(dv, "ours12.dv"), "-f", "s16le", "-"}));
    ASSERT_GE(back.size(), 2u * 1067);
    int worst = 0;
    for (size_t i = 0; i < 2 * 1067; ++i)
        worst = std::max(worst, std::abs(back[i] - wave[i]));
    EXPECT_LE(worst, 128);

    // And our own decoder reads the pairs back the same way.
    DvAudioInfo read;
    uint32_t decodeRequest = 0;
    ASSERT_EQ(codec->GetDvAudioInfo(frame, &read, &decodeRequest), S_OK);
    EXPECT_EQ(read.audioMode, 0xFFFF303Fu);
    EXPECT_EQ(decodeRequest, 0x1002412u);
    std::vector<int16_t> ours(2 * 1080);
    ASSERT_EQ(codec->DvAudioDecodeAFrame(frame, ours.data(), decodeRequest), S_OK);
    EXPECT_TRUE(std::equal(ours.begin() + 12, ours.begin() + 2 * 1067, back.begin() + 12));
}

TEST(Silence, WrittenByTheVideoEncoder)
{
    Codec codec = MakeCodec();
    std::vector<uint8_t> picture(1440 * 480, 0x80), frame(120000);
    DvVideoInfo video;
    video.pitch = 1440;
    // 48 kHz: the sample counts of the five-frame sequence, restarting after BeginDvVideoEncode.
    for (int round = 0; round < 2; ++round) {
        std::vector<uint32_t> sizes;
        for (int f = 0; f < 5; ++f) {
            ASSERT_EQ(codec->DvVideoEncodeAFrame(picture.data(), frame.data(), 0x40 | 0x10 | 0x10000000, &video), S_OK);
            uint32_t pack = 0;
            ASSERT_EQ(codec->GetDvPack(frame.data(), 0x01000050, &pack), S_OK);
            sizes.push_back(pack & 0x3F);
        }
        EXPECT_EQ(sizes, (std::vector<uint32_t>{21, 22, 21, 22, 22}));
        codec->BeginDvVideoEncode();
    }
    // 32 kHz: 12-bit pairs of silence in the first half.
    ASSERT_EQ(codec->DvVideoEncodeAFrame(picture.data(), frame.data(), 0x40 | 0x10 | 0x40000000, &video), S_OK);
    DvAudioInfo info;
    uint32_t request = 0;
    ASSERT_EQ(codec->GetDvAudioInfo(frame.data(), &info, &request), S_OK);
    EXPECT_EQ(info.audioMode, 0xFFFF303Fu);
    EXPECT_EQ(request, 0x1002412u);
    std::vector<int16_t> wave(2 * 1080, 7);
    ASSERT_EQ(codec->DvAudioDecodeAFrame(frame.data(), wave.data(), request), S_OK);
    EXPECT_EQ(wave, std::vector<int16_t>(2 * 1080, 0));
}

TEST(Sound, TwelveBitCode)
{
    using vexcodec::Compress12;
    using vexcodec::Expand12;
    EXPECT_EQ(Compress12(32767), 0x7FF);
    EXPECT_EQ(Expand12(0x7FF), 32704);
    EXPECT_EQ(Compress12(1000), 0x2F4);
    EXPECT_EQ(Expand12(0x2F4), 1000);
    EXPECT_EQ(Compress12(-32768), 0x800);
    EXPECT_EQ(Compress12(-32706), 0x800);
    EXPECT_EQ(Expand12(0x800), -32768);
    // Every code that is not the error code expands to a sample that compresses back within one step.
    for (uint16_t code = 0; code < 4096; ++code) {
        if (code == 0x800)
            continue;
        const int back = Compress12(Expand12(code));
        const int distance = std::abs(((back - code + 2048) & 0xFFF) - 2048);
        EXPECT_LE(distance, 1) << code;
    }
}

TEST(Sound, ConcealmentAndRefusals)
{
    const System s = SystemOf(Format::Ntsc411);
    const QByteArray stream = EncodeWithSound(Format::Ntsc411, 48000);
    Codec codec = MakeCodec();
    DvAudioInfo info;
    uint32_t request = 0;
    ASSERT_EQ(codec->GetDvAudioInfo(FrameAt(stream, 0, s.frameBytes), &info, &request), S_OK);
    std::vector<int16_t> first(2 * 1620), second(2 * 1620);
    ASSERT_EQ(codec->DvAudioDecodeAFrame(FrameAt(stream, 0, s.frameBytes), first.data(), request), S_OK);
    // The next frame's first samples become error codes: they take the last good samples of the frame before.
    QByteArray damaged = stream.mid(s.frameBytes, s.frameBytes);
    damaged[480 + 8] = char(0x80), damaged[480 + 9] = 0;
    damaged[60000 + 480 + 8] = char(0x80), damaged[60000 + 480 + 9] = 0;
    ASSERT_EQ(codec->DvAudioDecodeAFrame(FrameAt(damaged, 0, s.frameBytes), second.data(), request), S_OK);
    EXPECT_EQ(second[0], first[2 * 1619]);
    EXPECT_EQ(second[1], first[2 * 1619 + 1]);

    EXPECT_EQ(codec->DvAudioDecodeAFrame(FrameAt(stream, 0, s.frameBytes), second.data(), 0xFFFFFFFF), E_FAIL);
    EXPECT_EQ(codec->GetDvAudioInfo(nullptr, &info, &request), MakeResult(0x80000001));
    EXPECT_EQ(codec->GetDvAudioInfo(FrameAt(stream, 0, s.frameBytes), nullptr, &request), MakeResult(0x80000008));
    EXPECT_EQ(codec->GetDvAudioInfo(FrameAt(stream, 0, s.frameBytes), &info, nullptr), MakeResult(0x80000009));
    std::vector<uint8_t> blank(120000, 0);
    EXPECT_EQ(codec->GetDvAudioInfo(blank.data(), &info, &request), MakeResult(0x80000011));
    Codec fresh = MakeCodec();
    std::vector<uint8_t> frame(stream.begin(), stream.begin() + s.frameBytes);
    EXPECT_EQ(fresh->DvAudioEncodeAFrame(first.data(), frame.data(), 0x411), E_FAIL);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), FrameAt(stream, 0, s.frameBytes)));
}

} // namespace
