#pragma once

#include "encode/forward.h"

#include <cstdint>
#include <cstring>

// Fitting a segment of five macroblocks into its five video blocks: one quantisation number per macroblock, then
// the codes of the 30 blocks distributed over the blocks' rooms.
namespace vexcodec {

inline constexpr int kSegmentBudget = 2680;

/// The bits of a block's codes at a step row (0..8), end of block included.
int CodedSize(const CodedBlock& block, int row);

/// The step row of a block of class `klass` under QNO `qno`.
int StepRow(int qno, int klass);

/// The bits of a block's codes, most significant first from the first byte, and how many of them have been written
/// into the segment.
struct BitList
{
    /// A block's codes take at most 1,012 bits; they are written, and read, 8 bytes at a time.
    uint8_t bytes[256 + 8];
    int count = 0;
    int done = 0;
    bool waiting() const { return done < count; }

    /// The next n bits (1 <= n <= 57), right-aligned.
    uint64_t take(int n)
    {
        uint64_t v;
        std::memcpy(&v, bytes + (done >> 3), 8);
        v = __builtin_bswap64(v) << (done & 7);
        done += n;
        return v >> (64 - n);
    }
};

/// The codes of a segment's 30 blocks, each with the step row that it was made at (-1 for none yet): those that
/// the choice of the QNOs made are packed without walking the coefficients again.
struct SegmentCodes
{
    BitList list[30];
    int8_t row[30] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

/// Chooses the QNOs of the five macroblocks, starting one below `hint`.
void ChooseQuantisers(int hint, const CodedMacroblock (&macroblocks)[5], int (&qno)[5]);
void ChooseQuantisers(int hint, const CodedMacroblock (&macroblocks)[5], int (&qno)[5], SegmentCodes& codes);

/// Writes the five video blocks of a segment (whose IDs are written and whose data bytes are 0).
void PackSegment(uint8_t* segment, const CodedMacroblock (&macroblocks)[5], const int (&qno)[5]);
void PackSegment(uint8_t* segment, const CodedMacroblock (&macroblocks)[5], const int (&qno)[5], SegmentCodes& codes);

} // namespace vexcodec
