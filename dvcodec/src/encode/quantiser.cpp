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

// Visits the codes of a block at a step row: put(bits, length) for each, most significant bit first.
template <class Put>
void WalkCodes(const CodedBlock& block, int row, Put put)
{
    const Tables& t = GetTables();
    const auto zeroRun = [&](int zeros) {
        if (zeros - 1 <= 5)
            put(t.zeroRun[zeros - 1].bits, t.zeroRun[zeros - 1].length);
        else
            put(0b1111110u << 6 | static_cast<uint32_t>(zeros - 1), 13);
    };
    int last = 0; // the position of the last coded coefficient
    for (int i = 0; i < block.nonzeroCount; ++i) {
        const int k = block.nonzero[i];
        const uint16_t c = block.coefficient[k];
        const int a = (c & 0xFF) >> kStepShift[row][ScanArea(k)];
        if (a == 0)
            continue;
        const int zeros = k - last - 1;
        const uint32_t sign = c >> 15;
        if (a >= 23) {
            if (zeros > 0)
                zeroRun(zeros);
            put(0b1111111u << 9 | static_cast<uint32_t>(a) << 1 | sign, 16);
        } else if (zeros >= 15) {
            zeroRun(zeros);
            put(static_cast<uint32_t>(t.amplitude[0][a].bits) << 1 | sign, t.amplitude[0][a].length + 1);
        } else if (t.amplitude[zeros][a].length) {
            put(static_cast<uint32_t>(t.amplitude[zeros][a].bits) << 1 | sign, t.amplitude[zeros][a].length + 1);
        } else {
            zeroRun(zeros);
            put(static_cast<uint32_t>(t.amplitude[0][a].bits) << 1 | sign, t.amplitude[0][a].length + 1);
        }
        last = k;
    }
    put(0b0110, 4);
}

// A block's codes, and how far they have been written.
struct CodeList
{
    uint32_t bits[128];
    uint8_t length[128];
    int count = 0;
    int next = 0; // the code being written
    int done = 0; // its bits already written
    bool waiting() const { return next < count; }
};

// A block's room in the segment, as bit positions from the segment's start.
struct Room
{
    int next = 0; // first free bit
    int end = 0;
};

// ORs the low `n` bits of `bits` into the segment at bit `position`, most significant first.
void WriteBits(uint8_t* segment, int position, uint32_t bits, int n)
{
    // At most 16 bits: they touch at most three bytes, and only the bytes that they reach are written.
    const int offset = position & 7;
    const uint32_t window = (bits & ((1u << n) - 1)) << (24 - offset - n);
    uint8_t* p = segment + (position >> 3);
    const int bytes = (offset + n + 7) >> 3;
    p[0] |= static_cast<uint8_t>(window >> 16);
    if (bytes > 1)
        p[1] |= static_cast<uint8_t>(window >> 8);
    if (bytes > 2)
        p[2] |= static_cast<uint8_t>(window);
}

} // namespace

int StepRow(int qno, int klass)
{
    return kStepRow[qno + kClassQuantOffset[klass]];
}

int CodedSize(const CodedBlock& block, int row)
{
    int size = 0;
    WalkCodes(block, row, [&](uint32_t, int length) { size += length; });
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
    CodeList codes[30];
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
            CodeList& list = codes[b];
            WalkCodes(c, StepRow(qno[mb], c.klass), [&](uint32_t v, int length) {
                list.bits[list.count] = v;
                list.length[list.count++] = static_cast<uint8_t>(length);
            });
            const int start = (80 * mb + kDctBlockOffset[k]) * 8 + 12;
            rooms[b] = {start, start + (k < 4 ? 100 : 68)};
        }
    }
    // Moves the waiting bits of block r into the room of block d, as far as they fit.
    const auto fill = [&](int r, int d) {
        CodeList& list = codes[r];
        Room& room = rooms[d];
        while (list.waiting() && room.next < room.end) {
            const int left = list.length[list.next] - list.done;
            const int space = room.end - room.next;
            const int n = left < space ? left : space;
            WriteBits(segment, room.next, list.bits[list.next] >> (left - n), n);
            room.next += n;
            list.done += n;
            if (list.done == list.length[list.next]) {
                ++list.next;
                list.done = 0;
            }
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
