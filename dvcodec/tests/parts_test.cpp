// The arithmetic inside the codec: code tables, transforms, classes, code sizes, options and adjustment.

#include "codec.h"
#include "decode/segment.h"
#include "decode/simd.h"
#include "decode/simd_wide.h"
#include "decode/tables.h"
#include "decode/transform.h"
#include "encode/encoder.h"
#include "encode/forward.h"
#include "encode/quantiser.h"
#include "format/frame.h"
#include "server/registry_names.h"
#include "streams.h"

#include <platform/settings.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace vexcodec;

TEST(CodeTables, FirstAndSecondLevel)
{
    const Tables& t = GetTables();
    ASSERT_EQ(t.secondCount, 170);
    const FirstLevelEntry& pair = t.first[0b00000000];
    EXPECT_EQ(pair.kind, EntryKind::Pair);
    EXPECT_EQ(pair.length, 6);
    EXPECT_EQ(pair.first, 1);
    EXPECT_EQ(pair.second, 1);
    EXPECT_EQ(t.first[0b00001100].kind, EntryKind::SingleThenEnd);
    EXPECT_EQ(t.first[0b00001100].length, 7);
    EXPECT_EQ(t.first[0b00011100].kind, EntryKind::SingleThenLong);
    EXPECT_EQ(t.first[0b00011100].length, 12);
    EXPECT_EQ(t.first[0b00011100].index, 42);
    EXPECT_EQ(t.first[0b00011111].kind, EntryKind::Single);
    EXPECT_EQ(t.first[0b00011111].length, 3);
    EXPECT_EQ(t.first[0b11100000].kind, EntryKind::LongPrefix);
    EXPECT_EQ(t.first[0b11100000].length, 9);
    EXPECT_EQ(t.first[0b11100000].index, 42);
    EXPECT_EQ(t.first[0b10010000].run, 0);
    EXPECT_EQ(t.first[0b10010000].first, 4);
    EXPECT_EQ(t.first[0b01100000].kind, EntryKind::EndOfBlock);
    EXPECT_EQ(t.first[0b11111100].kind, EntryKind::RunEscape);
    EXPECT_EQ(t.first[0b11111110].kind, EntryKind::AmplitudeEscape);
    // 1111101110110: run 2, amplitude +10, reconstructed a quarter step larger.
    const FirstLevelEntry& prefix = t.first[0b11111011];
    ASSERT_EQ(prefix.kind, EntryKind::LongPrefix);
    EXPECT_EQ(prefix.length, 13);
    EXPECT_EQ(t.second[prefix.index + 0b10110].run, 2);
    EXPECT_EQ(t.second[prefix.index + 0b10110].value, 41);
    // The second level starts each length where the codes of the shorter ones end.
    EXPECT_EQ(t.first[0b11110000].index, 74);
    EXPECT_EQ(t.first[0b11111000].index, 106);
    EXPECT_EQ(t.first[0b11111010].index, 122);
    EXPECT_EQ(prefix.index, 138);
}

TEST(CodeTables, QuantiserIndexesAndPlaces)
{
    const Tables& t = GetTables();
    EXPECT_EQ(QuantIndex(15, 0), 15);
    EXPECT_EQ(QuantIndex(15, 3), 31);
    EXPECT_EQ(QuantIndex(0, 2), 0);
    EXPECT_EQ(QuantIndex(0, 3), 17);
    EXPECT_EQ(t.coefficientPlace[kQuantRowStart[15]].slot, 8);
    EXPECT_EQ(t.coefficientPlace[kQuantRowStart[15]].shift, 4);
    EXPECT_EQ(t.coefficientPlace[kQuantRowStart[31] + 62].shift, 5);
    EXPECT_EQ(t.coefficientPlace[kQuantRowStart[17] - 1 + 43].shift, 9);
    // The encoder's scan tables are the inverse of the decoder's.
    for (int z = 0; z < 64; ++z) {
        EXPECT_EQ(t.scan88[(t.slot88[z] % 8) * 8 + t.slot88[z] / 8], z);
        EXPECT_EQ(t.scan248[(t.slot248[z] % 8) * 8 + t.slot248[z] / 8], z);
    }
}

// A segment whose first block holds the header 7F C0 and the codes 00 0110 (+1, end of block) at QNO 15.
TEST(SegmentDecoding, HeaderWordAndFirstCoefficient)
{
    uint8_t segment[400] = {};
    segment[3] = 15;
    // DC 255, 2-4-8, class 0, then the codes 000 (+1) and 0110 (end of block).
    segment[4] = 0x7F;
    segment[5] = 0xC0;
    segment[6] = 0b11000000;
    SegmentCoefficients<int32_t> out;
    std::memset(out.store, 0, sizeof out.store);
    std::memset(out.lastSlot, -1, sizeof out.lastSlot);
    DecodeVideoSegment(segment, out);
    EXPECT_EQ(out.store[0][0], 32704);
    // Scan position 1 of the 2-4-8 scan is slot 4; class 0 under QNO 15 shifts by 4.
    EXPECT_EQ(out.store[0][4], 4 << 4);
    EXPECT_EQ(out.lastSlot[0][0], 4);
}

// The 16-bit store of the SIMD family keeps no group records: a walked block is marked in group 0, a block of its DC
// alone is left unmarked, which is all that its transform asks.
TEST(SegmentDecoding, SixteenBitStoreMarksWalkedBlocksWhole)
{
    uint8_t segment[400] = {};
    segment[3] = 15;
    segment[4] = 0x7F;
    segment[5] = 0xC0;
    segment[6] = 0b11000000;
    segment[18] = 0x12; // block 1: DC, 8-8, class 0, then the end of block at once
    segment[19] = 0x06;
    SegmentCoefficients<int16_t> out;
    std::memset(out.store, 0, sizeof out.store);
    std::memset(out.lastSlot, -1, sizeof out.lastSlot);
    DecodeVideoSegment16(segment, out);
    EXPECT_EQ(out.store[0][0], static_cast<int16_t>(0x7FC0));
    EXPECT_EQ(out.store[0][4], 4 << 4);
    EXPECT_EQ(out.lastSlot[0][0], 0);
    EXPECT_EQ(out.store[1][0], 0x1206);
    for (int b = 0; b < 2; ++b)
        for (int g = b == 0 ? 1 : 0; g < 8; ++g)
            EXPECT_EQ(out.lastSlot[b][g], -1) << "block " << b << " group " << g;
    for (int slot = 1; slot < 64; ++slot)
        EXPECT_EQ(out.store[1][slot], 0) << slot;
}

// FNV-1a over the bytes of both stores of a segment.
template <class Value>
uint64_t HashCoefficients(const SegmentCoefficients<Value>& c, uint64_t h)
{
    const auto bytes = [&h](const void* data, size_t n) {
        for (size_t i = 0; i < n; ++i)
            h = (h ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    };
    bytes(c.store, sizeof c.store);
    bytes(c.lastSlot, sizeof c.lastSlot);
    return h;
}

// The coefficients that both stores receive from damaged and random segments are pinned: noise runs past the last
// position, ends blocks with bits to spare, leaves them waiting for bits and is full of escapes, and a faster reader
// must treat all of that exactly as before. Encoded frames of a noisy picture, some with flipped bits, give the codes
// of a camera's footage.
TEST(SegmentDecoding, DamagedAndRandomSegmentsKeepTheirCoefficients)
{
    std::mt19937 random(66);
    std::vector<std::vector<uint8_t>> segments;
    for (int i = 0; i < 600; ++i) {
        std::vector<uint8_t> segment(400);
        for (uint8_t& b : segment)
            b = static_cast<uint8_t>(random());
        segments.push_back(segment);
    }
    std::vector<uint8_t> picture(720 * 2 * 480);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint8_t>(96 + (i / 1440) / 8 + (i % 1440) / 24 + random() % 48);
    std::vector<uint8_t> frame(kSequences525 * kSequenceBytes);
    EncodeState state;
    ASSERT_EQ(EncodeFrame(picture.data(), frame.data(), 0x40 | 0x10 | 0x20000, 1440, state), 0);
    for (int i = 0; i < kSequences525; ++i) {
        for (int j = 0; j < kSegmentsPerSequence; ++j) {
            const uint8_t* start = frame.data() + i * kSequenceBytes + SegmentOffset(j);
            std::vector<uint8_t> segment(start, start + 400);
            segments.push_back(segment);
            for (int flip = 0; flip < 6; ++flip)
                segment[random() % 400] ^= static_cast<uint8_t>(1u << (random() % 8));
            segments.push_back(segment);
        }
    }
    uint64_t wide = 1469598103934665603ull, narrow = wide;
    for (const std::vector<uint8_t>& segment : segments) {
        SegmentCoefficients<int32_t> out32;
        std::memset(out32.store, 0, sizeof out32.store);
        std::memset(out32.lastSlot, -1, sizeof out32.lastSlot);
        DecodeVideoSegment(segment.data(), out32);
        wide = HashCoefficients(out32, wide);
        SegmentCoefficients<int16_t> out16;
        std::memset(out16.store, 0, sizeof out16.store);
        std::memset(out16.lastSlot, -1, sizeof out16.lastSlot);
        DecodeVideoSegment16(segment.data(), out16);
        narrow = HashCoefficients(out16, narrow);
    }
    EXPECT_EQ(wide, 18091049601140054073ull);
    EXPECT_EQ(narrow, 7247249630532542743ull);
}

TEST(Transforms, InverseExamples)
{
    int32_t store[6][64] = {};
    int8_t last[6][8];
    std::memset(last, -1, sizeof last);
    store[0][0] = 0x7F;
    store[1][0] = -1 * 128;
    store[2][1] = 4096, last[2][0] = 1;                       // vertical frequency 1
    store[3][0] = 1 << 6, store[3][4] = 4096, last[3][0] = 4; // 2-4-8: the difference of the fields
    FullSamples out;
    TransformMacroblock(out, store, last);
    const int column[8] = {22, 19, 12, 4, -5, -13, -20, -23};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(out.v[y][x], 0);
            EXPECT_EQ(out.v[y][8 + x], -1);
            EXPECT_EQ(out.v[y][16 + x], column[y]);
            EXPECT_EQ(out.v[y][24 + x], y % 2 ? -16 : 16);
        }
    }
    int32_t half[6][16] = {};
    half[0][1] = 256;
    HalfSamples h;
    TransformHalfBlocks(h, half);
    const int rows[4] = {1, 0, -1, -2};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(h.v[y][0], rows[y]);
}

// Where the processor has 256-bit registers, the 16-bit transform takes two blocks of a pair at once; each block
// must come out as the 128-bit transform gives it, which is what a block gets whose partner holds its DC alone.
// Large coefficients saturate the steps, a pair of two transforms goes the narrow way, and so does a block of its DC.
TEST(Transforms, PairsOfBlocksAsEachAlone)
{
    std::mt19937 random(2026);
    const auto coefficient = [&random](int spread) {
        return static_cast<int16_t>(static_cast<int>(random() % (2 * spread + 1)) - spread);
    };
    struct Case
    {
        const char* name;
        int spread;
        bool mode248[6];
        bool dcAlone[6];
    };
    const Case cases[] = {
        {"camera-like", 600, {}, {}},
        {"saturating", 32767, {}, {}},
        {"2-4-8 pairs", 4000, {true, true, false, false, true, true}, {}},
        {"mixed pairs", 4000, {true, false, false, true, false, false}, {}},
        {"a DC alone", 4000, {}, {false, true, false, false, true, true}},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 40; ++round) {
            int16_t store[6][64];
            int8_t last[6][8];
            for (int b = 0; b < 6; ++b) {
                for (int16_t& v : store[b])
                    v = coefficient(c.spread);
                store[b][0] = static_cast<int16_t>((store[b][0] & ~(1 << 6)) | (c.mode248[b] ? 1 << 6 : 0));
                std::memset(last[b], -1, sizeof last[b]);
                last[b][0] = c.dcAlone[b] ? -1 : 0;
            }
            alignas(16) int16_t together[8][48];
            TransformMacroblock16(together, store, last, FieldOption::Frame);
            for (int b = 0; b < 6; ++b) {
                int8_t partnerFlat[6][8];
                std::memcpy(partnerFlat, last, sizeof last);
                std::memset(partnerFlat[b ^ 1], -1, sizeof partnerFlat[b ^ 1]);
                alignas(16) int16_t alone[8][48];
                TransformMacroblock16(alone, store, partnerFlat, FieldOption::Frame);
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x)
                        ASSERT_EQ(together[y][8 * b + x], alone[y][8 * b + x])
                            << c.name << ", round " << round << ", block " << b << " at " << x << ", " << y;
            }
            if (HasWideLanes()) {
                int pairs = 0;
                for (int p = 0; p < 3; ++p)
                    if (!c.dcAlone[2 * p] && !c.dcAlone[2 * p + 1] && c.mode248[2 * p] == c.mode248[2 * p + 1])
                        pairs |= 1 << p;
                EXPECT_EQ(TransformPairsWide(together, store, last), pairs) << c.name;
            }
        }
    }
}

TEST(Transforms, ForwardModesAndClasses)
{
    EncodeSamples flat{};
    for (auto& row : flat.v)
        for (int x = 0; x < 48; ++x)
            row[x] = 10;
    CodedMacroblock coded;
    TransformForward(flat, coded);
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(coded.block[b].fieldMode, 0);
        EXPECT_EQ(coded.block[b].coefficient[0], 40);
        EXPECT_EQ(coded.block[b].count, 1);
        EXPECT_EQ(coded.block[b].klass, b < 4 ? 0 : b == 4 ? 1 : 2);
        EXPECT_EQ(CodedSize(coded.block[b], 8), 4);
    }
    EncodeSamples lines{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 48; ++x)
            lines.v[y][x] = y % 2 ? -20 : 20;
    TransformForward(lines, coded);
    EXPECT_EQ(coded.block[0].fieldMode, 1);
    EncodeSamples edge{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            edge.v[y][x] = y == 0 ? 75 : 0; // s_x = 75 in every column: A = 600 exactly
    TransformForward(edge, coded);
    EXPECT_EQ(coded.block[0].fieldMode, 0);
}

// The positions that can code, as the classification leaves them.
void Sparse(CodedBlock& block)
{
    block.nonzeroCount = 0;
    for (int z = 1; z < block.count; ++z)
        if (block.coefficient[z] & 0xFF)
            block.nonzero[block.nonzeroCount++] = static_cast<uint8_t>(z);
}

TEST(Quantiser, CodeSizes)
{
    CodedBlock block{};
    block.count = 64;
    block.coefficient[4] = 23; // three zeros, then 23: the (2, 0) code and the amplitude escape
    Sparse(block);
    EXPECT_EQ(CodedSize(block, 8), 12 + 16 + 4);
    block = {};
    block.count = 64;
    block.coefficient[16] = 1; // fifteen zeros: the zero-run escape, then (0, 1)
    Sparse(block);
    EXPECT_EQ(CodedSize(block, 8), 13 + 3 + 4);
    block = {};
    block.count = 64;
    block.coefficient[1] = 256; // only the low eight bits count
    Sparse(block);
    EXPECT_EQ(CodedSize(block, 8), 4);

    // A segment of flat blocks climbs to the finest quantiser.
    CodedMacroblock flat[5];
    for (auto& mb : flat)
        for (int b = 0; b < 6; ++b)
            mb.block[b].klass = static_cast<uint8_t>(b < 4 ? 0 : b == 4 ? 1 : 2);
    int qno[5];
    ChooseQuantisers(7, flat, qno);
    for (int q : qno)
        EXPECT_EQ(q, 15);
}

// The registry options: with "ITU-R BT601" on, the decoder's own setting chooses the exact conversion for good.
TEST(Options, RegistryChoosesTheExactConversion)
{
    using namespace dvtest;
    const QByteArray dv = EncodeWithFfmpeg("B", Format::Ntsc411, 1);
    const uint8_t* frame = FrameAt(dv, 0, 120000);
    Codec plain = MakeCodec();
    const auto exact = Decode(*plain, frame, 0x100101 | 0x10 | 0x20000, 2160, 2160 * 480);
    const auto fast = Decode(*MakeCodec(), frame, 0x101 | 0x10 | 0x20000, 2160, 2160 * 480);
    ASSERT_NE(exact, fast);
    ASSERT_TRUE(platform::settings::WriteText(kCommonOptionsKey, kBt601Value, "true"));
    ASSERT_TRUE(platform::settings::WriteNumber(kDecoderOptionsKey, kRequestValue, 0x100000));
    Codec configured = MakeCodec();
    EXPECT_EQ(Decode(*configured, frame, 0x101 | 0x10 | 0x20000, 2160, 2160 * 480), exact);
    EXPECT_EQ(Decode(*configured, frame, 0x101 | 0x10 | 0x20000, 2160, 2160 * 480), exact);
    ASSERT_TRUE(platform::settings::WriteText(kCommonOptionsKey, kBt601Value, "false"));
    // Without the option the first frame decides: a frame without the exact bit keeps later frames fast.
    Codec later = MakeCodec();
    EXPECT_EQ(Decode(*later, frame, 0x101 | 0x10 | 0x20000, 2160, 2160 * 480), fast);
    EXPECT_EQ(Decode(*later, frame, 0x101 | 0x10 | 0x20000, 2160, 2160 * 480), fast);
}

// The adjustment of DvVideoInfo: gain 256 and offset 0 change nothing; other values shift the levels.
TEST(Options, Adjustment)
{
    using namespace dvtest;
    const QByteArray dv = EncodeWithFfmpeg("T", Format::Pal420, 1);
    const uint8_t* frame = FrameAt(dv, 0, 144000);
    Codec codec = MakeCodec();
    for (const uint32_t request : {0x41u | 0x20 | 0x2000, 0x41u | 0x20 | 0x2000 | 0x1000000, 0x44u | 0x20 | 0x2000}) {
        std::vector<uint8_t> plain(1440 * 576), adjusted(1440 * 576), darker(1440 * 576);
        DvVideoInfo info;
        info.pitch = 1440;
        ASSERT_EQ(codec->DvVideoDecodeAFrame(frame, plain.data(), request, &info), S_OK);
        info.adjust = 1;
        ASSERT_EQ(codec->DvVideoDecodeAFrame(frame, adjusted.data(), request, &info), S_OK);
        EXPECT_EQ(plain, adjusted);
        info.offsetY = -20;
        ASSERT_EQ(codec->DvVideoDecodeAFrame(frame, darker.data(), request, &info), S_OK);
        const bool quarter = (request & 0xF) == 4;
        long sum = 0, count = 0;
        for (int y = 0; y < (quarter ? 144 : 576); ++y)
            for (int x = 0; x < (quarter ? 180 : 720); ++x, ++count)
                sum += plain[y * 1440 + 2 * x] - darker[y * 1440 + 2 * x];
        EXPECT_GT(sum / count, 15) << std::hex << request;
    }
}

} // namespace
