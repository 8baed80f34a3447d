#include "encode/quantiser.h"

#include "decode/segment.h"
#include "decode/tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vexcodec {

namespace {

constexpr int kSegmentBytes = 400;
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

// A code and its length in one word: the bits above the low five, the length in them.
constexpr uint32_t Packed(uint32_t bits, int length)
{
    return bits << 5 | static_cast<uint32_t>(length);
}

struct CodeTables
{
    /// For `zeros` zeros (0..62) and an amplitude of 1..22: the joint code with a 0 in place of its sign bit. The rows
    /// are 32 wide, so that one is found with a shift.
    uint32_t joint[63][32];
    JointCode zeroRun[63]; ///< the code of a run of `zeros` zeros alone, for the escaped amplitudes
    uint8_t shift[9][64];  ///< the step shift of each scan position at each step row
};

const CodeTables& GetCodeTables()
{
    static const CodeTables tables = [] {
        const Tables& t = GetTables();
        CodeTables c{};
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
                    c.joint[zeros][a] = Packed(uint32_t{single.bits} << 1, single.length + 1);
                } else {
                    const VlcCode& code = t.amplitude[0][a];
                    const JointCode& run = c.zeroRun[zeros];
                    c.joint[zeros][a] =
                        Packed((run.bits << code.length | code.bits) << 1, run.length + code.length + 1);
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
    for (const uint8_t *p = block.nonzero, *end = p + block.nonzeroCount; p != end; ++p) {
        const int k = *p;
        const uint32_t c = block.coefficient[k];
        const uint32_t a = (c & 0xFF) >> shift[k];
        if (a == 0)
            continue;
        const int zeros = k - last - 1;
        last = k;
        const uint32_t sign = c >> 15;
        if (a < 23) {
            const uint32_t code = t.joint[zeros][a];
            put((code >> 5) | sign, static_cast<int>(code & 31));
        } else {
            const uint32_t escape = 0b1111111u << 9 | a << 1 | sign;
            const JointCode& run = t.zeroRun[zeros];
            put(run.bits << 16 | escape, run.length + 16);
        }
    }
    put(0b0110, 4);
}

// Writes the codes of a block at a step row into `list`, from its start: each code joins the bits not yet stored for
// good in a register, which is stored whole, and the pointer moves on by the bytes that are complete.
void WriteCodes(const CodeTables& tables, const CodedBlock& block, int row, BitList& list)
{
    uint8_t* out = list.bytes;
    uint64_t pending = 0; // its low `used` bits (0..7 between codes) are still to be stored for good
    int used = 0;
    WalkCodes(tables, block, row, [&](uint32_t bits, int n) {
        pending = pending << n | bits;
        used += n;
        const uint64_t word = __builtin_bswap64(pending << (64 - used));
        std::memcpy(out, &word, 8);
        out += used >> 3;
        used &= 7;
    });
    list.count = static_cast<int>(out - list.bytes) * 8 + used;
    list.done = 0;
}

// The same; a block without coding positions, as most are in flat pictures, has only its end of block at any step
// row, written without a call.
inline void MakeCodes(const CodeTables& tables, const CodedBlock& block, int row, BitList& list)
{
    if (block.nonzeroCount == 0) {
        list.bytes[0] = 0b0110 << 4;
        list.count = 4;
        list.done = 0;
        return;
    }
    WriteCodes(tables, block, row, list);
}

// A block's room in the segment, as bit positions from the segment's start (set for every block before use).
struct Room
{
    int next; // first free bit
    int end;
};

// ORs the low `n` bits (n <= 57) of `bits` into the segment at bit `position`, most significant first; the bytes
// that they do not reach stay as they are.
void WriteBits(uint8_t* segment, int position, uint64_t bits, int n)
{
    const int offset = position & 7;
    const uint64_t window = bits << (64 - offset - n);
    uint8_t* p = segment + (position >> 3);
    if ((position >> 3) + 8 <= kSegmentBytes) {
        uint64_t old;
        std::memcpy(&old, p, 8);
        const uint64_t merged = __builtin_bswap64(__builtin_bswap64(old) | window);
        std::memcpy(p, &merged, 8);
        return;
    }
    const int bytes = (offset + n + 7) >> 3;
    for (int i = 0; i < bytes; ++i)
        p[i] |= static_cast<uint8_t>(window >> (56 - 8 * i));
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

void ChooseQuantisers(int hint, const CodedMacroblock (&macroblocks)[5], int (&qno)[5], SegmentCodes& codes)
{
    const CodeTables& tables = GetCodeTables();
    const CodedBlock* blocks[30];
    const uint8_t* rows[30]; // the step rows of each block by QNO
    for (int b = 0; b < 30; ++b) {
        blocks[b] = &macroblocks[b / 6].block[b % 6];
        rows[b] = kStepRow + kClassQuantOffset[blocks[b]->klass];
    }
    const auto sizeAt = [&](int b, int row) {
        MakeCodes(tables, *blocks[b], row, codes.list[b]);
        codes.row[b] = static_cast<int8_t>(row);
        return codes.list[b].count;
    };
    int size[30];
    std::fill(std::begin(size), std::end(size), -1);
    int total = 0;
    int n = hint == 0 ? 1 : hint;
    int budget = 0;
    bool firstPass = true;
    do {
        --n;
        budget = kSegmentBudget;
        for (int s = 4; s >= 0; --s) {
            for (int b = 6 * s; b < 6 * s + 6; ++b) {
                const int row = rows[b][n];
                if (size[b] < 0 || row != rows[b][n + 1]) {
                    const int fresh = sizeAt(b, row);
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
            const int row = rows[b][qno[s]];
            if (row != rows[b][qno[s] - 1]) {
                const int fresh = sizeAt(b, row);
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

void ChooseQuantisers(int hint, const CodedMacroblock (&macroblocks)[5], int (&qno)[5])
{
    SegmentCodes codes;
    ChooseQuantisers(hint, macroblocks, qno, codes);
}

void PackSegment(uint8_t* segment, const CodedMacroblock (&macroblocks)[5], const int (&qno)[5])
{
    SegmentCodes codes;
    PackSegment(segment, macroblocks, qno, codes);
}

void PackSegment(uint8_t* segment, const CodedMacroblock (&macroblocks)[5], const int (&qno)[5], SegmentCodes& kept)
{
    const CodeTables& tables = GetCodeTables();
    BitList* codes = kept.list;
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
            const int row = StepRow(qno[mb], c.klass);
            if (kept.row[b] != row)
                MakeCodes(tables, c, row, codes[b]);
            codes[b].done = 0;
            const int start = (80 * mb + kDctBlockOffset[k]) * 8 + 12;
            rooms[b] = {start, start + (k < 4 ? 100 : 68)};
        }
    }
    // Moves the waiting bits of block r into the room of block d, as far as they fit.
    const auto fill = [&](int r, int d) {
        BitList& list = codes[r];
        Room& room = rooms[d];
        while (list.waiting() && room.next < room.end) {
            const int n = std::min({list.count - list.done, room.end - room.next, 57});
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
