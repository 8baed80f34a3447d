#pragma once

#include <cstdint>

// The byte layout of one DV frame: DIF sequences of 150 blocks of 80 bytes, the packs in them, and the framing that
// the encoder writes around the picture.
namespace vexcodec {

inline constexpr int kBlockBytes = 80;
inline constexpr int kSequenceBytes = 12000;
inline constexpr int kSequences525 = 10;
inline constexpr int kSequences625 = 12;
inline constexpr int kVideoBlocksPerSequence = 135;
inline constexpr int kSegmentsPerSequence = 27;

/// Byte offset, inside its sequence, of video block v (0..134).
constexpr int VideoBlockOffset(int v)
{
    return (7 + v + v / 15) * kBlockBytes;
}
/// Byte offset, inside its sequence, of the first video block of segment k (0..26).
constexpr int SegmentOffset(int k)
{
    return VideoBlockOffset(5 * k);
}
/// Byte offset, inside its sequence, of audio block k (0..8).
constexpr int AudioBlockOffset(int k)
{
    return 480 + 1280 * k;
}

/// Where the superblock of slot k (0..4) of a segment lies: its row is (sequence + kSuperblockRowStep[k]) mod n.
inline constexpr int kSuperblockRowStep[5] = {2, 6, 8, 0, 4};
/// Its first macroblock column, 4:1:1 (32-pixel columns) and 4:2:0 (16-pixel columns).
inline constexpr int kSuperblockColumn411[5] = {9, 4, 13, 0, 18};
inline constexpr int kSuperblockColumn420[5] = {18, 9, 27, 0, 36};
/// The first entry of the placement order that the superblock of slot k uses (4:1:1).
inline constexpr int kSlotStart411[5] = {0, 3, 3, 0, 0};

/// Macroblock `index` (0..29) of a 4:1:1 superblock: its column (0..4, of 32 pixels) and row (0..5, of 8 lines).
/// The columns run alternately down and up.
constexpr void Placement411(int index, int& column, int& row)
{
    column = index / 6;
    row = index % 6;
    if (column & 1)
        row = 5 - row;
}
/// Macroblock `index` (0..26) of a 4:2:0 superblock: column (0..8, of 16 pixels), row (0..2, of 16 lines).
constexpr void Placement420(int index, int& column, int& row)
{
    column = index / 3;
    row = index % 3;
    if (column & 1)
        row = 2 - row;
}

/// Pack kinds.
inline constexpr uint8_t kPackTimeCode = 0x13;
inline constexpr uint8_t kPackAudioSource = 0x50;
inline constexpr uint8_t kPackAudioControl = 0x51;
inline constexpr uint8_t kPackVideoSource = 0x60;
inline constexpr uint8_t kPackVideoControl = 0x61;

/// Byte offset of a pack's PC0 inside a sequence of the given parity; -1 for a pack without a fixed place.
int PackPosition(uint8_t pc0, int sequence);

/// Reads the pack data word of `packHeader` (the pack's PC0 and exactly one channel bit).
int32_t GetPack(const uint8_t* frame, uint32_t packHeader, uint32_t* packData);
/// Writes a pack into every sequence of the selected halves; `videoType` 0 = 525/60, 64 = 625/50.
int32_t PutPack(uint8_t* frame, uint32_t packHeader, uint32_t packData, uint32_t videoType);
/// The absolute track number of the frame's first sequence.
int32_t GetAbsoluteTrackNumber(const uint8_t* frame, uint32_t* atn);

/// Clears a whole frame and writes the block IDs, the header, subcode, VAUX and AAUX defaults.
void WriteFraming(uint8_t* frame, int sequences, bool sampling411In625);

} // namespace vexcodec
