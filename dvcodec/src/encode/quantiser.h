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

/// Chooses the QNOs of the five macroblocks, starting one below `hint`.
void ChooseQuantisers(int hint, const CodedMacroblock (&macroblocks)[5], int (&qno)[5]);

/// Writes the five video blocks of a segment (whose IDs are written and whose data bytes are 0).
void PackSegment(uint8_t* segment, const CodedMacroblock (&macroblocks)[5], const int (&qno)[5]);

} // namespace vexcodec
