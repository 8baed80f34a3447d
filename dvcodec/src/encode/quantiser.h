#pragma once

#include "encode/forward.h"

#include <cstdint>

// Fitting a segment of five macroblocks into its five video blocks: one quantisation number per macroblock, then
// the codes of the 30 blocks distributed over the blocks' rooms.
namespace vexcodec {

inline constexpr int kSegmentBudget = 2680;

/// The bits of a block's codes at a step row (0..8), end of block included.
int CodedSize(const CodedBlock& block, int row);

/// The step row of a block of class `klass` under QNO `qno`.
int StepRow(int qno, int klass);

/// The bits of a block's codes, most significant first, and how many of them have been written into the segment.
struct BitList
{
    uint64_t words[32];
    int count = 0;
    int done = 0;
    bool waiting() const { return done < count; }

    /// The next n bits (1 <= n <= 64), right-aligned.
    uint64_t take(int n)
    {
        const int offset = done & 63;
        uint64_t v = words[done >> 6] << offset;
        if (offset + n > 64)
            v |= words[(done >> 6) + 1] >> (64 - offset);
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
