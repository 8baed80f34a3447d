#pragma once

#include <cstdint>

// The constant tables of the variable-length code, the scan orders and the quantiser steps. Built once, shared by
// every object and thread.
namespace vexcodec {

/// One code of the table: its bits (right-aligned), its length without the sign bit, and whether a sign follows.
struct VlcCode
{
    uint16_t bits = 0;
    uint8_t length = 0;
};

enum class EntryKind : uint8_t {
    Pair,
    Single,
    SingleThenEnd,
    SingleThenLong,
    LongPrefix,
    EndOfBlock,
    RunEscape,
    AmplitudeEscape
};

/// What the next eight bits of a stream decode to.
struct FirstLevelEntry
{
    EntryKind kind = EntryKind::Single;
    uint8_t length = 0; ///< bits consumed, both codes and the end of block included
    uint8_t run = 0;    ///< run of the first code
    uint8_t index = 0;  ///< second-level index (of the second code, or of the long code)
    int8_t first = 0;   ///< amplitude of the first code, signed
    int8_t second = 0;  ///< amplitude of the second code of a pair, signed
};

/// A code of more than eight bits, or the second code of an entry: its run and its reconstruction value.
struct SecondLevelEntry
{
    uint8_t run = 0;
    int16_t value = 0; ///< 4a + 1 for a positive amplitude a, -(4a + 1) for a negative one, 0 for a run of zeros
};

/// What one lookup of the next eight bits does in the walk of a block, with no choice by kind: a short code placed
/// when `count` is 1, then one entry of `follow` at `follow + ((bits >> shift) & mask)` (the second code of a pair, a
/// long code, an escape, or one that does nothing), then the end of the block if `end` is set.
struct alignas(16) WalkEntry
{
    uint8_t length = 0; ///< bits consumed, as in FirstLevelEntry
    uint8_t run = 0;    ///< run before the first code
    uint8_t count = 0;
    uint8_t end = 0;
    int16_t first = 0; ///< the value placed (4a, signed)
    uint16_t follow = 0;
    uint16_t mask = 0;
    uint8_t shift = 0;
};

/// A code as the walk applies it after the first: `run` added to the position, `value` placed there when `write` is
/// set, then `step` added.
struct alignas(8) FollowEntry
{
    uint8_t run = 0;
    uint8_t step = 0;
    uint8_t write = 0;
    int16_t value = 0;
};

/// A walk entry and the follow entry that it picks, in one, for the bits whose codes end within the first
/// `kFlatBits`: the first value at `position + firstAt` where `firstMask` is all ones, the second at `position +
/// secondAt` where `secondMask` is, then `advance` added to the position, which ends the block when its bit 7 is set.
/// A length of 0 marks the bits whose codes are longer: those take the walk entry.
inline constexpr int kFlatBits = 11;
inline constexpr uint8_t kFlatEnd = 0x80;

struct alignas(8) FlatEntry
{
    uint8_t length = 0;
    uint8_t firstAt = 0;
    uint8_t secondAt = 0;
    uint8_t advance = 0;
    int8_t first = 0;
    int8_t second = 0;
    int8_t firstMask = 0;
    int8_t secondMask = 0;
};

struct Place
{
    uint8_t slot = 0;
    uint8_t shift = 0;
};

/// The flat entries as the walk of the 16-bit store takes them, whose positions stay within 0..63: a value that is
/// not placed is at `kUnplaced`, whose places are all the block's DC slot, which takes the DC once the segment's
/// walks are done.
inline constexpr uint8_t kUnplaced = 192;

struct alignas(8) FlatEntry16
{
    uint8_t length = 0;
    uint8_t firstAt = kUnplaced;
    uint8_t secondAt = kUnplaced;
    uint8_t advance = 0; ///< bit 7 set ends the block
    int8_t first = 0;
    int8_t second = 0;
};

/// A row of places for the 16-bit walk: position p + offset for p < 64 and an offset below kUnplaced is the place of
/// (p + offset) mod 64, and from kUnplaced on the DC slot.
inline constexpr int kRows16 = 26;
using PlaceRow16 = Place[256];

struct Tables
{
    FirstLevelEntry first[256];
    SecondLevelEntry second[170];
    int secondCount = 0;

    /// The same codes for the walk of whole segments: `walk` by the next eight bits; `follow` holds the second level,
    /// the 64 runs of the run escape, the 512 signed amplitudes of the amplitude escape, the second codes of pairs
    /// (amplitudes -22..22) and the entry that does nothing.
    WalkEntry walk[256];
    FollowEntry follow[170 + 64 + 512 + 45 + 1];
    FlatEntry flat[1 << kFlatBits];
    FlatEntry16 flat16[1 << kFlatBits];

    /// Codes for encoding: `amplitude[run][a]` for a = 1..22 and runs 0..14 (length 0 where the table has none),
    /// `zeroRun[r]` for the (r, 0) codes of r = 0..5.
    VlcCode amplitude[15][23];
    VlcCode zeroRun[6];

    Place coefficientPlace[2048];
    /// The rows of coefficientPlace that a block can start at (row base / 64), for the 16-bit walk.
    PlaceRow16 place16[kRows16];
    Place halfPlace[9 * 32];

    /// Scan position of (vertical v, horizontal h) for the 8-8 and the 2-4-8 scans: [v * 8 + h].
    uint8_t scan88[64];
    uint8_t scan248[64];
    /// Store slot of each scan position.
    uint8_t slot88[64];
    uint8_t slot248[64];
};

const Tables& GetTables();

/// Scan orders: the store slot (8 h + v) of every scan position, for the 8-8 and the 2-4-8 transforms.
inline constexpr uint8_t kSlot88[64] = {0,  8,  1,  2,  9,  16, 24, 17, 10, 3,  4,  11, 18, 25, 32, 40,
                                        33, 26, 19, 12, 5,  6,  13, 20, 27, 34, 41, 48, 56, 49, 42, 35,
                                        28, 21, 14, 7,  15, 22, 29, 36, 43, 50, 57, 58, 51, 44, 37, 30,
                                        23, 31, 38, 45, 52, 59, 60, 53, 46, 39, 47, 54, 61, 62, 55, 63};
inline constexpr uint8_t kSlot248[64] = {0,  4,  8,  12, 1,  5,  16, 20, 9,  13, 2,  6,  3,  7,  10, 14,
                                         17, 21, 24, 28, 32, 36, 25, 29, 18, 22, 11, 15, 19, 23, 26, 30,
                                         33, 37, 40, 44, 48, 52, 41, 45, 34, 38, 27, 31, 35, 39, 42, 46,
                                         49, 53, 56, 60, 57, 61, 50, 54, 43, 47, 51, 55, 58, 62, 59, 63};

inline constexpr uint16_t kQuantRowStart[32] = {1,   1,   129, 129, 257,  257,  385,  385,  513,  513, 641,
                                                641, 769, 769, 897, 1025, 1153, 1153, 1281, 1281, 1,   1,
                                                129, 129, 257, 257, 385,  385,  513,  513,  1409, 1537};
inline constexpr uint16_t kHalfRowStart[32] = {0,   0,   64,  64,  128, 128, 192, 192, 256, 256, 320,
                                               320, 384, 384, 384, 384, 448, 448, 512, 512, 0,   0,
                                               64,  64,  128, 128, 192, 192, 256, 256, 256, 256};
inline constexpr uint8_t kQuarterSlot88[8] = {0, 2, 1, 0, 3, 0, 0, 0};
inline constexpr uint8_t kQuarterSlot248[8] = {0, 0, 2, 0, 1, 0, 0, 0};
inline constexpr int8_t kQuarterShift[32] = {7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4,
                                             8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
inline constexpr int kClassQuantOffset[4] = {6, 3, 0, 1};

/// The quantiser index of a block from its macroblock's QNO and its class.
constexpr int QuantIndex(int qno, int klass)
{
    int q = qno + kClassQuantOffset[klass];
    if (q > 15)
        q = 15;
    return klass == 3 ? q + 16 : q;
}

/// The area (0..3) of a scan position.
constexpr int ScanArea(int position)
{
    return position < 6 ? 0 : position < 21 ? 1 : position < 43 ? 2 : 3;
}

} // namespace vexcodec
