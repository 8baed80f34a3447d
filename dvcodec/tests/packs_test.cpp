// Packs, the time code, the track number and the framing that the encoder writes.

#include "codec.h"
#include "streams.h"

#include <gtest/gtest.h>

namespace {

using namespace dvtest;

TEST(Packs, TimeCodeOfFfmpegStream)
{
    const QByteArray dv = EncodeWithSound(Format::Ntsc411, 48000, {"-timecode", "01:02:03:04"});
    ASSERT_GE(dv.size(), 120000);
    Codec codec = MakeCodec();
    uint32_t data = 0;
    EXPECT_EQ(codec->GetDvPack(FrameAt(dv, 0, 120000), 0x01000013, &data), S_OK);
    EXPECT_EQ(data, 0x01020304u);
}

TEST(Packs, WrittenPacksReadBackAndRefusals)
{
    Codec codec = MakeCodec();
    for (const uint32_t videoType : {0u, 64u}) {
        const int sequences = videoType ? 12 : 10;
        std::vector<uint8_t> frame(sequences * 12000, 0);
        ASSERT_EQ(codec->PutDvPack(frame.data(), 0x03000052, 0x11223344, videoType), S_OK);
        ASSERT_EQ(codec->PutDvPack(frame.data(), 0x02000063, 0x55667788, videoType), S_OK);
        uint32_t data = 0;
        EXPECT_EQ(codec->GetDvPack(frame.data(), 0x01000052, &data), S_OK);
        EXPECT_EQ(data, 0x11223344u);
        EXPECT_EQ(codec->GetDvPack(frame.data(), 0x02000052, &data), S_OK);
        EXPECT_EQ(codec->GetDvPack(frame.data(), 0x02000063, &data), S_OK);
        EXPECT_EQ(data, 0x55667788u);
        EXPECT_EQ(codec->GetDvPack(frame.data(), 0x01000063, &data), E_FAIL);
        // Pack 0x52 went into every sequence: PC0 at the place for the sequence's parity.
        int copies = 0;
        for (int s = 0; s < sequences; ++s)
            copies += frame[s * 12000 + (s & 1 ? 3043 : 6883)] == 0x52;
        EXPECT_EQ(copies, sequences);
    }
    std::vector<uint8_t> frame(120000, 0), before = frame;
    uint32_t data = 7;
    EXPECT_EQ(codec->GetDvPack(frame.data(), 0x03000050, &data), E_FAIL);
    EXPECT_EQ(codec->GetDvPack(frame.data(), 0x50, &data), E_FAIL);
    EXPECT_EQ(codec->GetDvPack(frame.data(), 0x01000054, &data), E_FAIL);
    EXPECT_EQ(data, 7u);
    EXPECT_EQ(codec->PutDvPack(frame.data(), 0x01000013, 1, 0), E_FAIL);
    EXPECT_EQ(codec->PutDvPack(frame.data(), 0x50, 1, 0), E_FAIL);
    EXPECT_EQ(codec->PutDvPack(frame.data(), 0x01000050, 1, 128), E_FAIL);
    EXPECT_EQ(frame, before);
    EXPECT_EQ(codec->GetDvPack(frame.data(), 0x01000013, &data), E_FAIL);
    EXPECT_EQ(data, 0xFFFFFFFFu);
}

// The header, subcode and VAUX bytes of an encoded frame, and its track number.
TEST(Packs, FramingOfOurFrames)
{
    Codec codec = MakeCodec();
    DvVideoInfo info;
    info.pitch = 1440;
    std::vector<uint8_t> picture(1440 * 576, 0x80);
    for (const bool is625 : {false, true}) {
        std::vector<uint8_t> frame(is625 ? 144000 : 120000);
        ASSERT_EQ(codec->DvVideoEncodeAFrame(picture.data(), frame.data(), 0x40 | (is625 ? 0x20 : 0x10), &info), S_OK);
        const int sequences = is625 ? 12 : 10;
        for (int s = 0; s < sequences; ++s) {
            const uint8_t* seq = frame.data() + s * 12000;
            EXPECT_EQ(seq[0], 0x1F);
            EXPECT_EQ(seq[1], s << 4 | 7);
            EXPECT_EQ(seq[3], is625 ? 0xBF : 0x3F);
            EXPECT_EQ(seq[4], is625 ? 0x68 : 0x78);
            EXPECT_EQ(seq[80], 0x3F);
            EXPECT_EQ(seq[83], s < sequences / 2 ? 0x8F : 0x0F);
            EXPECT_EQ(seq[84], 0xE0);
            const uint8_t* time = seq + 80 + 3 + 3 * 8 + 3;
            EXPECT_EQ(std::vector<uint8_t>(time, time + 5), (std::vector<uint8_t>{0x13, 0x40, 0x80, 0x80, 0xC0}));
            const uint8_t* source = seq + (s & 1 ? 243 : 448);
            EXPECT_EQ(std::vector<uint8_t>(source, source + 5),
                      (std::vector<uint8_t>{0x60, 0xFF, 0xFF, uint8_t(is625 ? 0xE0 : 0xC0), 0xFF}));
            EXPECT_EQ(seq[7 * 80], 0x9F);
            EXPECT_EQ(seq[7 * 80 + 2], 0);
        }
        uint32_t atn = 0;
        EXPECT_EQ(codec->GetATN(frame.data(), &atn), S_OK);
        EXPECT_EQ(atn, 0x7FFFFFu);
    }
}

} // namespace
