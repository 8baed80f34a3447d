#include "decode/segment.h"

#include "decode/tables.h"

namespace vexcodec {

namespace {

inline uint32_t Word(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 8 | p[1];
}

// A block's bits while it waits for more (a receiver), or the unread rest of a finished block (a donor). Each
// field is set for every block before the segment's walks begin, so the states are not cleared first.
struct BitState
{
    // receiver
    uint32_t pending; // left-aligned
    int pendingBits;
    int rowBase; // first entry of the block's half row in the place table
    int position;
    // donor
    const uint8_t* word; // the word that holds the first unread bit
    int wordsLeft;
    int bits; // unread low bits of that word
};

enum Result { kReceiverOutOfBits = 1, kUsedUpExactly = 0, kBitsLeft = -1 };

template <class Value, bool Wrap>
struct BlockDecoder
{
    const Tables& t;
    Value* store;
    int8_t* lastSlot;

    void place(const BitState& r, int position, int value)
    {
        const int index = Wrap ? r.rowBase + (position & 63) : (r.rowBase + position) & 2047;
        const Place p = t.coefficientPlace[index];
        store[p.slot] = static_cast<Value>(static_cast<int32_t>(value) << p.shift);
        lastSlot[p.slot >> 3] = static_cast<int8_t>(p.slot & 7);
    }

    int run(BitState& r, BitState& s)
    {
        uint32_t a = r.pending + ((Word(s.word) << (32 - s.bits)) >> r.pendingBits);
        int n = r.pendingBits + s.bits;
        const uint8_t* word = s.word;
        int left = s.wordsLeft;
        int position = r.position;
        for (;;) {
            if (left > 0 && n < 16) {
                word += 2;
                a += Word(word) << (16 - n);
                n += 16;
                --left;
            }
            const FirstLevelEntry& e = t.first[a >> 24];
            const int length = e.length;
            if (n < length) {
                r.pending = a;
                r.pendingBits = n;
                r.position = position;
                return kReceiverOutOfBits;
            }
            n -= length;
            switch (e.kind) {
            case EntryKind::Pair:
                position += e.run;
                place(r, position++, 4 * e.first);
                place(r, position++, 4 * e.second);
                a <<= length;
                continue;
            case EntryKind::Single:
                position += e.run;
                place(r, position++, 4 * e.first);
                a <<= length;
                continue;
            case EntryKind::SingleThenEnd:
                position += e.run;
                place(r, position++, 4 * e.first);
                break;
            case EntryKind::SingleThenLong:
            case EntryKind::LongPrefix: {
                if (e.kind == EntryKind::SingleThenLong) {
                    position += e.run;
                    place(r, position++, 4 * e.first);
                }
                int index = e.index;
                if (length > 8)
                    index += (a >> (32 - length)) & ((1u << (length - 8)) - 1);
                const SecondLevelEntry& code = t.second[index < 170 ? index : 169];
                position += code.run;
                if (code.value)
                    place(r, position, code.value);
                ++position;
                a <<= length;
                continue;
            }
            case EntryKind::EndOfBlock:
                break;
            case EntryKind::RunEscape:
                position += ((a >> 19) & 63) + 1;
                a <<= 13;
                continue;
            case EntryKind::AmplitudeEscape: {
                const int amplitude = (a >> 17) & 255;
                place(r, position++, (a >> 16) & 1 ? -4 * amplitude : 4 * amplitude);
                a <<= 16;
                continue;
            }
            }
            // End of block: the n bits left are the last n bits read from the source.
            if (n > 16) {
                word -= 2;
                n -= 16;
                ++left;
            }
            s.word = word;
            s.wordsLeft = left;
            s.bits = n;
            r.position = position;
            return n == 0 ? kUsedUpExactly : kBitsLeft;
        }
    }
};

template <class Value, bool Wrap>
void DecodeSegment(const uint8_t* segment, SegmentCoefficients<Value>& out)
{
    const Tables& t = GetTables();
    BitState states[30];
    int status[30];
    bool shareAcrossSegment = true;
    const auto decode = [&](int receiver, int source) {
        BlockDecoder<Value, Wrap> d{t, out.store[receiver], out.lastSlot[receiver]};
        return d.run(states[receiver], states[source]);
    };
    // Pairs the unfinished blocks of [first, last) with the donors among them, in order.
    const auto share = [&](int first, int last) {
        int r = first, d = first;
        for (;;) {
            while (r < last && status[r] != kReceiverOutOfBits)
                ++r;
            while (d < last && status[d] != kBitsLeft)
                ++d;
            if (r >= last || d >= last)
                return;
            const int result = decode(r, d);
            if (result == kReceiverOutOfBits) {
                status[d] = kUsedUpExactly;
            } else if (result == kUsedUpExactly) {
                status[r] = kUsedUpExactly;
                status[d] = kUsedUpExactly;
            } else {
                status[r] = kUsedUpExactly;
            }
        }
    };
    for (int mb = 0; mb < 5; ++mb) {
        const uint8_t* block = segment + mb * 80;
        const int sta = block[3] >> 4;
        const int qno = block[3] & 15;
        if (sta != 0)
            shareAcrossSegment = false;
        for (int k = 0; k < 6; ++k) {
            const int b = mb * 6 + k;
            const uint8_t* room = block + kDctBlockOffset[k];
            const int header = static_cast<int8_t>(room[0]) * 256 + room[1];
            out.store[b][0] = static_cast<Value>(header);
            const int m0 = (room[1] >> 6) & 1;
            const int klass = (room[1] >> 4) & 3;
            BitState& s = states[b];
            s.pending = 0;
            s.pendingBits = 0;
            s.rowBase = kQuantRowStart[QuantIndex(qno, klass)] - 1 + 64 * m0;
            s.position = 1;
            s.word = room;
            s.wordsLeft = k < 4 ? 6 : 4;
            s.bits = 4;
            // A block that ends at once (its DC alone) needs no walk: the end of block is read from the first byte
            // that the walk would look up, and the rest of its room is given as the walk would leave it.
            const FirstLevelEntry& e = t.first[(room[1] & 15) << 4 | room[2] >> 4];
            if (e.kind == EntryKind::EndOfBlock) {
                int n = 20 - e.length;
                if (n > 16) {
                    n -= 16;
                } else {
                    s.word = room + 2;
                    --s.wordsLeft;
                }
                s.bits = n;
                status[b] = n == 0 ? kUsedUpExactly : kBitsLeft;
                continue;
            }
            status[b] = decode(b, b);
        }
        if ((sta & 7) != 7)
            share(mb * 6, mb * 6 + 6);
    }
    if (shareAcrossSegment)
        share(0, 30);
}

// Reads the codes of one block's own room, bit by bit, for the reduced sizes.
struct RoomReader
{
    const uint8_t* room;
    int bytes;
    int bit = 12;

    uint32_t peek() const
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = bit / 8 + i;
            v = v << 8 | (byte < bytes ? room[byte] : 0);
        }
        const int skip = bit % 8;
        const int next = bit / 8 + 4;
        return v << skip | (skip && next < bytes ? room[next] >> (8 - skip) : 0);
    }
    int left() const { return bytes * 8 - bit; }
};

// Calls `take(position, value)` for each coefficient of the block until it returns false, the end of block, or
// the end of the block's bits.
template <class Take>
void ReadRoom(const uint8_t* room, int bytes, Take take)
{
    const Tables& t = GetTables();
    RoomReader reader{room, bytes};
    int position = 1;
    for (;;) {
        const uint32_t a = reader.peek();
        const FirstLevelEntry& e = t.first[a >> 24];
        const int length = e.length;
        if (length > reader.left())
            return;
        reader.bit += length;
        switch (e.kind) {
        case EntryKind::Pair:
            position += e.run;
            if (!take(position++, 4 * e.first) || !take(position++, 4 * e.second))
                return;
            continue;
        case EntryKind::Single:
            position += e.run;
            if (!take(position++, 4 * e.first))
                return;
            continue;
        case EntryKind::SingleThenEnd:
            position += e.run;
            take(position, 4 * e.first);
            return;
        case EntryKind::SingleThenLong:
        case EntryKind::LongPrefix: {
            if (e.kind == EntryKind::SingleThenLong) {
                position += e.run;
                if (!take(position++, 4 * e.first))
                    return;
            }
            int index = e.index;
            if (length > 8)
                index += (a >> (32 - length)) & ((1u << (length - 8)) - 1);
            const SecondLevelEntry& code = t.second[index < 170 ? index : 169];
            position += code.run;
            if (code.value && !take(position, code.value))
                return;
            ++position;
            continue;
        }
        case EntryKind::EndOfBlock:
            return;
        case EntryKind::RunEscape:
            position += ((a >> 19) & 63) + 1;
            continue;
        case EntryKind::AmplitudeEscape: {
            const int amplitude = (a >> 17) & 255;
            if (!take(position++, (a >> 16) & 1 ? -4 * amplitude : 4 * amplitude))
                return;
            continue;
        }
        }
    }
}

} // namespace

void DecodeVideoSegment(const uint8_t* segment, SegmentCoefficients<int32_t>& out)
{
    DecodeSegment<int32_t, false>(segment, out);
}

void DecodeVideoSegment16(const uint8_t* segment, SegmentCoefficients<int16_t>& out)
{
    DecodeSegment<int16_t, true>(segment, out);
}

void DecodeHalfBlocks(const uint8_t* videoBlock, int32_t store[6][16])
{
    const Tables& t = GetTables();
    const int qno = videoBlock[3] & 15;
    for (int k = 0; k < 6; ++k) {
        const uint8_t* room = videoBlock + kDctBlockOffset[k];
        store[k][0] = static_cast<int8_t>(room[0]) * 256 + room[1];
        const int m0 = (room[1] >> 6) & 1;
        const int q = QuantIndex(qno, (room[1] >> 4) & 3);
        const Place* row = t.halfPlace + kHalfRowStart[q] / 2 + 16 * m0;
        ReadRoom(room, k < 4 ? 14 : 10, [&](int position, int value) {
            if (position > 14)
                return false;
            const Place p = row[position];
            if (p.slot)
                store[k][p.slot] = value << p.shift;
            return position < 14;
        });
    }
}

void DecodeQuarterBlocks(const uint8_t* videoBlock, int32_t out[2][12])
{
    const int qno = videoBlock[3] & 15;
    for (int k = 0; k < 6; ++k) {
        const uint8_t* room = videoBlock + kDctBlockOffset[k];
        int32_t s[4] = {static_cast<int8_t>(room[0]) * 256 + room[1], 0, 0, 0};
        const int m0 = (room[1] >> 6) & 1;
        const int shift = kQuarterShift[QuantIndex(qno, (room[1] >> 4) & 3)];
        const uint8_t* map = m0 ? kQuarterSlot248 : kQuarterSlot88;
        ReadRoom(room, k < 4 ? 14 : 10, [&](int position, int value) {
            if (position > 4)
                return false;
            if (map[position])
                s[map[position]] = value << shift;
            return true;
        });
        out[0][2 * k] = (s[0] + s[1] + s[2] + s[3]) >> 8;
        out[0][2 * k + 1] = (s[0] + s[1] - s[2] - s[3]) >> 8;
        out[1][2 * k] = (s[0] - s[1] + s[2] - s[3]) >> 8;
        out[1][2 * k + 1] = (s[0] - s[1] - s[2] + s[3]) >> 8;
    }
}

} // namespace vexcodec
