#include "decode/segment.h"

#include "decode/tables.h"

#include <cstring>

namespace vexcodec {

namespace {

// The 128 bits that end at `end`, the first byte highest. Every room ends at least 16 bytes into its video block.
inline void Load128(const uint8_t* end, uint64_t& high, uint64_t& low)
{
    std::memcpy(&high, end - 16, 8);
    std::memcpy(&low, end - 8, 8);
    high = __builtin_bswap64(high);
    low = __builtin_bswap64(low);
}

// A block's bits while it waits for more (a receiver), or the unread rest of a finished block (a donor). The
// fields a block needs are set before the segment's walks begin, so the states are not cleared first.
struct BitState
{
    // receiver
    uint32_t pending; // left-aligned, and zero past its bits
    int pendingBits;
    int rowBase; // first entry of the block's half row in the place table
    int position;
    // donor: the unread bits are the last `bits` bits of its room, which ends at `end`
    const uint8_t* end;
    int bits;
};

enum Result { kReceiverOutOfBits = 1, kUsedUpExactly = 0, kBitsLeft = -1 };

// The window high:low after a code of `length` bits (3..16): a count known to stay below 64 takes one double shift.
inline void Consume(uint64_t& high, uint64_t& low, unsigned length)
{
    using Bits = unsigned __int128;
    const Bits all = (static_cast<Bits>(high) << 64 | low) << (length & 63);
    high = static_cast<uint64_t>(all >> 64);
    low = static_cast<uint64_t>(all);
}

// End of block: the n bits left are the last n bits of the source's room.
inline int Finish(BitState& r, BitState& s, int n, int position)
{
    s.bits = n;
    r.position = position;
    return n == 0 ? kUsedUpExactly : kBitsLeft;
}

// Out of bits: the block waits with the bits that it has, the first of them highest.
inline int Wait(BitState& r, uint64_t high, int n, int position)
{
    r.pending = static_cast<uint32_t>(high >> 32);
    r.pendingBits = n;
    r.position = position;
    return kReceiverOutOfBits;
}

// Every bit that a receiver may read at once, left-aligned in two words: its pending bits, then the donor's unread
// ones (at most 15 and 100). Bits past the last are zero.
inline int Gather(const BitState& r, const BitState& s, uint64_t& high, uint64_t& low)
{
    using Bits = unsigned __int128;
    Load128(s.end, high, low);
    Bits all = (static_cast<Bits>(high) << 64 | low) << (128 - s.bits); // 28..127
    all = all >> r.pendingBits | static_cast<Bits>(r.pending) << 96;
    high = static_cast<uint64_t>(all >> 64);
    low = static_cast<uint64_t>(all);
    return r.pendingBits + s.bits;
}

// The walk of the 32-bit store. Every entry takes the same steps, with no choice by kind: a value that is not placed
// goes to a sink, and so does its group record.
struct BlockDecoder
{
    const Tables& t;
    int32_t* store;
    int8_t* lastSlot;

    int run(BitState& r, BitState& s)
    {
        uint64_t high, low;
        int n = Gather(r, s, high, low);
        int position = r.position;
        int32_t* const coefficients = store;
        int8_t* const last = lastSlot;
        int32_t sink;
        int8_t lastSink;
        // Places `value` at scan position `at` where `mask` is all ones, and otherwise into the sinks.
        const auto place = [&](int at, int value, intptr_t mask) {
            const Place p = t.coefficientPlace[(r.rowBase + at) & 2047];
            const int32_t v = value << p.shift;
            const auto pick = [mask](auto* wanted, auto* spare) {
                const uintptr_t w = reinterpret_cast<uintptr_t>(wanted), o = reinterpret_cast<uintptr_t>(spare);
                return reinterpret_cast<decltype(wanted)>(o ^ ((w ^ o) & static_cast<uintptr_t>(mask)));
            };
            *pick(coefficients + p.slot, &sink) = v;
            *pick(last + (p.slot >> 3), &lastSink) = static_cast<int8_t>(p.slot & 7);
        };
        for (;;) {
            const uint32_t a = static_cast<uint32_t>(high >> 32);
            const FlatEntry& q = t.flat[a >> (32 - kFlatBits)];
            int length = q.length;
            if (length) [[likely]] {
                if (n < length)
                    break;
                n -= length;
                place(position + q.firstAt, q.first, q.firstMask);
                place(position + q.secondAt, q.second, q.secondMask);
                if (q.advance & kFlatEnd)
                    return Finish(r, s, n, position + (q.advance & ~kFlatEnd));
                position += q.advance;
            } else {
                // Codes that reach past the flat table's bits: the walk entry, and the follow entry that it picks.
                const WalkEntry& e = t.walk[a >> 24];
                length = e.length;
                if (n < length)
                    break;
                n -= length;
                position += e.run;
                place(position, e.first, -intptr_t{e.count});
                position += e.count;
                const FollowEntry& f = t.follow[e.follow + ((a >> e.shift) & e.mask)];
                position += f.run;
                place(position, f.value, -intptr_t{f.write});
                position += f.step;
                if (e.end)
                    return Finish(r, s, n, position);
            }
            Consume(high, low, static_cast<unsigned>(length));
        }
        return Wait(r, high, n, position);
    }
};

// The walk of the 16-bit store, where a run past the last position wraps to the start of the block's scan, so that
// positions are kept within 0..63. A value that is not placed goes into the block's DC slot, which no code reaches
// and which takes the DC once the segment's walks are done; the store keeps no group records.
struct BlockDecoder16
{
    const Tables& t;
    int16_t* store;

    // Walks the n bits of high:low from `position` for the receiver r, whose bits came from s. Built into each
    // caller: the walks of a segment are many and most of them short, so that a call's saving of registers would
    // cost as much as their steps.
    __attribute__((always_inline)) int walk(uint64_t high, uint64_t low, int n, size_t position, BitState& r,
                                            BitState& s) const
    {
        const Place* const row = t.place16[r.rowBase >> 6];
        int16_t* const coefficients = store;
        const auto put = [&](size_t at, int value) {
            const Place p = row[at];
            coefficients[p.slot] = static_cast<int16_t>(value << p.shift);
        };
        for (;;) {
            const FlatEntry16& q = t.flat16[high >> (64 - kFlatBits)];
            unsigned length = q.length;
            if (length) [[likely]] {
                if (static_cast<int>(length) > n)
                    break;
                n -= length;
                put(position + q.firstAt, q.first);
                put(position + q.secondAt, q.second);
                if (q.advance & kFlatEnd)
                    return Finish(r, s, n, static_cast<int>(position + (q.advance & ~kFlatEnd)));
                position = (position + q.advance) & 63;
            } else {
                const uint32_t a = static_cast<uint32_t>(high >> 32);
                const WalkEntry& e = t.walk[a >> 24];
                length = e.length;
                if (static_cast<int>(length) > n)
                    break;
                n -= length;
                const auto place = [&](size_t at, int value, int count) {
                    const Place p = row[at & 63];
                    coefficients[p.slot & -count] = static_cast<int16_t>(value << p.shift);
                };
                position += e.run;
                place(position, e.first, e.count);
                position += e.count;
                const FollowEntry& f = t.follow[e.follow + ((a >> e.shift) & e.mask)];
                position += f.run;
                place(position, f.value, f.write);
                position += f.step;
                if (e.end)
                    return Finish(r, s, n, static_cast<int>(position));
                position &= 63;
            }
            Consume(high, low, length);
        }
        return Wait(r, high, n, static_cast<int>(position));
    }

    // A block's walk of its own room of `Bits` bits after its DC, from the first AC position.
    template <int Bits>
    int first(BitState& b) const
    {
        uint64_t high, low;
        Load128(b.end, high, low);
        constexpr int shift = 128 - Bits;
        static_assert(shift > 0 && shift < 64);
        high = high << shift | low >> (64 - shift);
        low <<= shift;
        return walk(high, low, Bits, 1, b, b);
    }

    int run(BitState& r, BitState& s) const
    {
        uint64_t high, low;
        const int n = Gather(r, s, high, low);
        return walk(high, low, n, static_cast<size_t>(r.position), r, s);
    }
};

// The first two bytes of a block's room, as slot 0 of the store keeps them: the DC and the bits that follow it.
template <class Value>
inline Value Dc(const uint8_t* room)
{
    return static_cast<Value>(static_cast<int8_t>(room[0]) * 256 + room[1]);
}

template <class Value>
void DecodeSegment(const uint8_t* segment, SegmentCoefficients<Value>& out)
{
    constexpr bool narrow = sizeof(Value) == 2;
    const Tables& t = GetTables();
    BitState states[30];
    // The blocks that wait for bits, and those with bits left, one bit each.
    uint32_t receivers = 0, donors = 0;
    bool shareAcrossSegment = true;
    const auto decode = [&](int receiver, int source) {
        if constexpr (narrow)
            return BlockDecoder16{t, out.store[receiver]}.run(states[receiver], states[source]);
        else
            return BlockDecoder{t, out.store[receiver], out.lastSlot[receiver]}.run(states[receiver], states[source]);
    };
    // Pairs the unfinished blocks among `blocks` with the donors among them, in order.
    const auto share = [&](uint32_t blocks) {
        for (;;) {
            const uint32_t waiting = receivers & blocks, giving = donors & blocks;
            if (!waiting || !giving)
                return;
            const int r = __builtin_ctz(waiting), d = __builtin_ctz(giving);
            const int result = decode(r, d);
            receivers &= ~(static_cast<uint32_t>(result != kReceiverOutOfBits) << r);
            donors &= ~(static_cast<uint32_t>(result != kBitsLeft) << d);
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
            if constexpr (!narrow)
                out.store[b][0] = Dc<Value>(room);
            BitState& s = states[b];
            // A block that ends at once (its DC alone, the end of block in its next four bits) needs no walk: the
            // rest of its room is given as the walk would leave it.
            s.end = room + (k < 4 ? 14 : 10);
            if ((room[1] & 15) == 0b0110) {
                s.bits = k < 4 ? 96 : 64;
                donors |= 1u << b;
                continue;
            }
            const int m0 = (room[1] >> 6) & 1;
            const int klass = (room[1] >> 4) & 3;
            s.pending = 0;
            s.pendingBits = 0;
            s.rowBase = kQuantRowStart[QuantIndex(qno, klass)] - 1 + 64 * m0;
            s.position = 1;
            s.bits = k < 4 ? 100 : 68;
            int result;
            if constexpr (narrow) {
                // The 16-bit transform asks only whether a block holds codes besides its DC. One walked without
                // placing a value is transformed in full, which gives the samples of its DC alone all the same.
                out.lastSlot[b][0] = 0;
                const BlockDecoder16 d{t, out.store[b]};
                result = k < 4 ? d.first<100>(s) : d.first<68>(s);
            } else {
                result = decode(b, b);
            }
            receivers |= static_cast<uint32_t>(result == kReceiverOutOfBits) << b;
            donors |= static_cast<uint32_t>(result == kBitsLeft) << b;
        }
        if ((sta & 7) != 7)
            share(0x3Fu << (mb * 6));
    }
    if (shareAcrossSegment)
        share(0x3FFFFFFFu);
    if constexpr (narrow)
        for (int mb = 0; mb < 5; ++mb)
            for (int k = 0; k < 6; ++k)
                out.store[mb * 6 + k][0] = Dc<Value>(segment + mb * 80 + kDctBlockOffset[k]);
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
    DecodeSegment(segment, out);
}

void DecodeVideoSegment16(const uint8_t* segment, SegmentCoefficients<int16_t>& out)
{
    DecodeSegment(segment, out);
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
