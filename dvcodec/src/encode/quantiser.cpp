#include "encode/quantiser.h"

#include "decode/segment.h"
#include "decode/tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vexcodec {

namespace {

constexpr uint8_t kStepRow[22] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8, 8, 8, 8};
constexpr uint8_t kStepShift[9][4] = {{3, 3, 4, 4}, {2, 3, 3, 4}, {2, 2, 3, 3}, {1, 2, 2, 3}, {1, 1, 2, 2},
                                      {0, 1, 1, 2}, {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}};

// The codes of the table joined with the run of zeros before them: for `zeros` zeros (0..62) and an amplitude
// a of 1..22, the bits without the sign (right-aligned) and their length without it.
struct JointCode
{
    uint32_t bits = 0;
    uint8_t length = 0;
};

struct CodeTables
{
    JointCode joint[63][23];
    JointCode zeroRun[63]; ///< the code of a run of `zeros` zeros alone, for the escaped amplitudes
    uint8_t shift[9][64];  ///< the step shift of each scan position at each step row
};

const CodeTables& GetCodeTables()
{
    static const CodeTables tables = [] {
        const Tables& t = GetTables();
        CodeTables c;
        for (int zeros = 1; zeros < 63; ++zeros) {
            if (zeros - 1 <= 5)
                c.zeroRun[zeros] = {t.zeroRun[zeros - 1].bits, t.zeroRun[zeros - 1].length};
            else
                c.zeroRun[zeros] = {0b1111110u << 6 | static_cast<uint32_t>(zeros - 1), 13};
        }
        for (int zeros = 0; zeros < 63; ++zeros) {
            for (int a = 1; a < 23; ++a) {
                const VlcCode single = zeros < 15 ? t.amplitude[zeros][a] : VlcCode{};
                if (single.length) {
                    c.joint[zeros][a] = {single.bits, single.length};
                } else {
                    const VlcCode& code = t.amplitude[0][a];
                    const JointCode& run = c.zeroRun[zeros];
                    c.joint[zeros][a] = {run.bits << code.length | code.bits,
                                         static_cast<uint8_t>(run.length + code.length)};
                }
            }
        }
        for (int row = 0; row < 9; ++row)
            for (int k = 0; k < 64; ++k)
                c.shift[row][k] = kStepShift[row][ScanArea(k)];
        return c;
    }();
    return tables;
}

// Visits the codes of a block at a step row: put(bits, length) for each (with the run of zeros before it and its
// sign), most significant bit first, the end of block last.
template <class Put>
inline void WalkCodes(const CodeTables& t, const CodedBlock& block, int row, Put put)
{
    const uint8_t* shift = t.shift[row];
    int last = 0; // the position of the last coded coefficient
    for (int i = 0; i < block.nonzeroCount; ++i) {
        const int k = block.nonzero[i];
        const uint16_t c = block.coefficient[k];
        const int a = (c & 0xFF) >> shift[k];
        if (a == 0)
            continue;
        const int zeros = k - last - 1;
        const uint32_t sign = c >> 15;
        if (a < 23) {
            const JointCode& code = t.joint[zeros][a];
            put(code.bits << 1 | sign, code.length + 1);
        } else {
            const uint32_t escape = 0b1111111u << 9 | static_cast<uint32_t>(a) << 1 | sign;
            const JointCode& run = t.zeroRun[zeros];
            put(run.bits << 16 | escape, run.length + 16);
        }
        last = k;
    }
    put(0b0110, 4);
}

// The bits of a block's codes in a row, most significant first, and how many of them have been written.
struct BitList
{
    uint64_t words[32]; // written in order: a word is set when the first bit reaches it
    int count = 0;
    int done = 0;
    bool waiting() const { return done < count; }

    void append(uint32_t bits, int n) // n <= 32
    {
        const int offset = count & 63;
        const uint64_t value = static_cast<uint64_t>(bits) << (64 - n);
        if (offset == 0)
            words[count >> 6] = value;
        else
            words[count >> 6] |= value >> offset;
        if (offset + n > 64)
            words[(count >> 6) + 1] = value << (64 - offset);
        count += n;
    }
    // The next n bits (n <= 32), right-aligned.
    uint32_t take(int n)
    {
        const int offset = done & 63;
        uint64_t v = words[done >> 6] << offset;
        if (offset + n > 64)
            v |= words[(done >> 6) + 1] >> (64 - offset);
        done += n;
        return static_cast<uint32_t>(v >> (64 - n));
    }
};

// A block's room in the segment, as bit positions from the segment's start.
struct Room
{
    int next = 0; // first free bit
    int end = 0;
};

// ORs the low `n` bits (n <= 32) of `bits` into the segment at bit `position`, most significant first; only the
// bytes that they reach are written.
void WriteBits(uint8_t* segment, int position, uint32_t bits, int n)
{
    const int offset = position & 7;
    const uint64_t window = static_cast<uint64_t>(bits) << (40 - offset - n);
    uint8_t* p = segment + (position >> 3);
    const int bytes = (offset + n + 7) >> 3;
    for (int i = 0; i < bytes; ++i)
        p[i] |= static_cast<uint8_t>(window >> (32 - 8 * i));
}

} // namespace

int StepRow(int qno, int klass)
{
    return kStepRow[qno + kClassQuantOffset[klass]];
}

int CodedSize(const CodedBlock& block, int row)
{
    int size = 0;
    WalkCodes(GetCodeTables(), block, row, [&](uint32_t, int length) { size += length; });
    return size;
}

void ChooseQuantisers(int hint, const CodedMacroblock (&macroblocks)[5], int (&qno)[5])
{
    int size[30];
    std::fill(std::begin(size), std::end(size), -1);
    const auto blockOf = [&](int b) -> const CodedBlock& { return macroblocks[b / 6].block[b % 6]; };
    int total = 0;
    int n = hint == 0 ? 1 : hint;
    int budget = 0;
    bool firstPass = true;
    do {
        --n;
        budget = kSegmentBudget;
        for (int s = 4; s >= 0; --s) {
            for (int b = 6 * s; b < 6 * s + 6; ++b) {
                const int klass = blockOf(b).klass;
                const int row = StepRow(n, klass);
                if (size[b] < 0 || row != StepRow(n + 1, klass)) {
                    const int fresh = CodedSize(blockOf(b), row);
                    total += fresh - std::max(size[b], 0);
                    size[b] = fresh;
                }
                budget -= size[b];
            }
            qno[s] = n;
            if (!firstPass && total <= kSegmentBudget)
                return;
        }
        firstPass = false;
    } while (budget < 0 && n > 0);
    for (int& q : qno)
        q = n;
    if (budget < 0)
        return;
    for (int s = 0;; s = (s + 1) % 5) {
        if (s == 0 && qno[0] == 15)
            return;
        ++qno[s];
        for (int b = 6 * s; b < 6 * s + 6; ++b) {
            const int klass = blockOf(b).klass;
            const int row = StepRow(qno[s], klass);
            if (row != StepRow(qno[s] - 1, klass)) {
                const int fresh = CodedSize(blockOf(b), row);
                budget += size[b] - fresh;
                size[b] = fresh;
            }
            if (budget < 0) {
                --qno[s]; // the sizes of this slot are not needed any more
                return;
            }
        }
    }
}

void PackSegment(uint8_t* segment, const CodedMacroblock (&macroblocks)[5], const int (&qno)[5])
{
    const CodeTables& tables = GetCodeTables();
    BitList codes[30];
    Room rooms[30];
    for (int mb = 0; mb < 5; ++mb) {
        uint8_t* block = segment + 80 * mb;
        block[3] = static_cast<uint8_t>(qno[mb]);
        for (int k = 0; k < 6; ++k) {
            const int b = 6 * mb + k;
            const CodedBlock& c = macroblocks[mb].block[k];
            uint8_t* room = block + kDctBlockOffset[k];
            const int dc = c.coefficient[0] & 0x8000 ? -(c.coefficient[0] & 0x7FFF) : c.coefficient[0];
            const int header = ((dc & 0x3FF) >> 1) << 7 | c.fieldMode << 6 | c.klass << 4;
            room[0] = static_cast<uint8_t>(header >> 8);
            room[1] = static_cast<uint8_t>(header & 0xF0);
            BitList& list = codes[b];
            WalkCodes(tables, c, StepRow(qno[mb], c.klass), [&](uint32_t v, int length) { list.append(v, length); });
            const int start = (80 * mb + kDctBlockOffset[k]) * 8 + 12;
            rooms[b] = {start, start + (k < 4 ? 100 : 68)};
        }
    }
    // Moves the waiting bits of block r into the room of block d, as far as they fit.
    const auto fill = [&](int r, int d) {
        BitList& list = codes[r];
        Room& room = rooms[d];
        while (list.waiting() && room.next < room.end) {
            const int n = std::min({list.count - list.done, room.end - room.next, 32});
            WriteBits(segment, room.next, list.take(n), n);
            room.next += n;
        }
    };
    for (int b = 0; b < 30; ++b)
        fill(b, b);
    const auto distribute = [&](int first, int last) {
        int d = first;
        for (int r = first; r < last; ++r) {
            while (codes[r].waiting()) {
                while (d < last && (codes[d].waiting() || rooms[d].next >= rooms[d].end))
                    ++d;
                if (d >= last)
                    return;
                fill(r, d);
            }
        }
    };
    for (int mb = 0; mb < 5; ++mb)
        distribute(6 * mb, 6 * mb + 6);
    distribute(0, 30);
}

} // namespace vexcodec
