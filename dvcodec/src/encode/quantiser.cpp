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
    int zeros = 0;
    for (int k = 1; k < block.count; ++k) {
        const uint16_t c = block.coefficient[k];
        const int a = (c & 0xFF) >> kStepShift[row][ScanArea(k)];
        if (a == 0) {
            ++zeros;
            continue;
        }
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
        zeros = 0;
    }
    put(0b0110, 4);
}

// A block's code bits, packed most significant first.
struct BitString
{
    uint32_t word[64] = {};
    int length = 0;

    void append(uint32_t bits, int n)
    {
        for (int i = n - 1; i >= 0; --i, ++length)
            if ((bits >> i) & 1)
                word[length >> 5] |= 0x80000000u >> (length & 31);
    }
    int bit(int i) const { return (word[i >> 5] >> (31 - (i & 31))) & 1; }
};

// A block's room in the segment, as bit positions from the segment's start.
struct Room
{
    int next = 0; // first free bit
    int end = 0;
};

void SetBit(uint8_t* segment, int position)
{
    segment[position >> 3] |= static_cast<uint8_t>(0x80 >> (position & 7));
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
    static thread_local BitString codes[30];
    int used[30];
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
            BitString& bits = codes[b];
            std::memset(bits.word, 0, sizeof bits.word);
            bits.length = 0;
            WalkCodes(c, StepRow(qno[mb], c.klass), [&](uint32_t v, int length) { bits.append(v, length); });
            const int start = (80 * mb + kDctBlockOffset[k]) * 8 + 12;
            rooms[b] = {start, start + (k < 4 ? 100 : 68)};
            used[b] = 0;
        }
    }
    // Moves the waiting bits of block r into the room of block d; false when d's room is full.
    const auto fill = [&](int r, int d) {
        while (used[r] < codes[r].length && rooms[d].next < rooms[d].end) {
            if (codes[r].bit(used[r]))
                SetBit(segment, rooms[d].next);
            ++used[r];
            ++rooms[d].next;
        }
        return rooms[d].next < rooms[d].end;
    };
    for (int b = 0; b < 30; ++b)
        fill(b, b);
    const auto distribute = [&](int first, int last) {
        int d = first;
        for (int r = first; r < last; ++r) {
            while (used[r] < codes[r].length) {
                while (d < last && (used[d] < codes[d].length || rooms[d].next >= rooms[d].end))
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
