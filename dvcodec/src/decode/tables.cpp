#include "decode/tables.h"

#include <algorithm>
#include <vector>

namespace vexcodec {

namespace {

// The code table as rows of consecutive codes: the first code and its length, then the (run, amplitude) entries.
struct Row
{
    uint16_t first;
    uint8_t length;
    std::vector<std::pair<int, int>> entries;
};

const std::vector<Row>& CodeRows()
{
    static const std::vector<Row> rows = {
        {0b00, 2, {{0, 1}}},
        {0b010, 3, {{0, 2}}},
        {0b0111, 4, {{1, 1}, {0, 3}, {0, 4}}},
        {0b10100, 5, {{2, 1}, {1, 2}, {0, 5}, {0, 6}}},
        {0b110000, 6, {{3, 1}, {4, 1}, {0, 7}, {0, 8}}},
        {0b1101000, 7, {{5, 1}, {6, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 9}, {0, 10}, {0, 11}}},
        {0b11100000,
         8,
         {{7, 1},
          {8, 1},
          {9, 1},
          {10, 1},
          {3, 2},
          {4, 2},
          {2, 3},
          {1, 5},
          {1, 6},
          {1, 7},
          {0, 12},
          {0, 13},
          {0, 14},
          {0, 15},
          {0, 16},
          {0, 17}}},
        {0b111100000,
         9,
         {{11, 1},
          {12, 1},
          {13, 1},
          {14, 1},
          {5, 2},
          {6, 2},
          {3, 3},
          {4, 3},
          {2, 4},
          {2, 5},
          {1, 8},
          {0, 18},
          {0, 19},
          {0, 20},
          {0, 21},
          {0, 22}}},
        {0b1111100000, 10, {{5, 3}, {3, 4}, {3, 5}, {2, 6}, {1, 9}, {1, 10}, {1, 11}}},
        {0b11111001110, 11, {{0, 0}, {1, 0}, {6, 3}, {4, 4}, {3, 6}, {1, 12}, {1, 13}, {1, 14}}},
        {0b111110101100, 12, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 2}, {8, 2},  {9, 2},  {10, 2}, {7, 3},  {8, 3},
                              {4, 5}, {3, 7}, {2, 7}, {2, 8}, {2, 9}, {2, 10}, {2, 11}, {1, 15}, {1, 16}, {1, 17}}},
    };
    return rows;
}

// A complete code with its sign: bits left-aligned in 32 bits.
struct FullCode
{
    uint32_t bits;
    int length;
    int run;
    int amplitude; // signed; 0 for a run of zeros
    enum Special { None, End, RunEscape, AmplitudeEscape } special;
    int secondIndex;
};

bool BeginsWith(const FullCode& code, uint32_t bits, int length)
{
    // Whether the first `length` bits of `code` equal `bits` (both left-aligned); escapes are matched by their prefix.
    const int compared = std::min(length, code.length);
    if (code.special == FullCode::RunEscape || code.special == FullCode::AmplitudeEscape) {
        const int prefix = std::min(length, 7);
        const uint32_t mask = prefix ? ~0u << (32 - prefix) : 0;
        return ((code.bits ^ bits) & mask) == 0 && length <= code.length;
    }
    const uint32_t mask = compared ? ~0u << (32 - compared) : 0;
    return ((code.bits ^ bits) & mask) == 0 && length <= code.length;
}

Tables Build()
{
    Tables t{};
    std::vector<FullCode> codes;
    for (const Row& row : CodeRows()) {
        for (size_t i = 0; i < row.entries.size(); ++i) {
            const auto [run, amplitude] = row.entries[i];
            const uint32_t value = row.first + static_cast<uint32_t>(i);
            if (amplitude == 0) {
                codes.push_back({value << (32 - row.length), row.length, run, 0, FullCode::None, -1});
                t.zeroRun[run] = {static_cast<uint16_t>(value), row.length};
            } else {
                for (int sign = 0; sign < 2; ++sign) {
                    const uint32_t bits = (value << 1 | sign) << (31 - row.length);
                    codes.push_back({bits, row.length + 1, run, sign ? -amplitude : amplitude, FullCode::None, -1});
                }
                t.amplitude[run][amplitude] = {static_cast<uint16_t>(value), row.length};
            }
        }
    }
    // The second level: every ordinary code, by length and then by value.
    std::sort(codes.begin(), codes.end(), [](const FullCode& a, const FullCode& b) {
        return a.length != b.length ? a.length < b.length : a.bits < b.bits;
    });
    for (FullCode& code : codes) {
        code.secondIndex = t.secondCount;
        SecondLevelEntry& e = t.second[t.secondCount++];
        e.run = static_cast<uint8_t>(code.run);
        e.value = static_cast<int16_t>(code.amplitude > 0   ? 4 * code.amplitude + 1
                                       : code.amplitude < 0 ? 4 * code.amplitude - 1
                                                            : 0);
    }
    codes.push_back({0b0110u << 28, 4, 0, 0, FullCode::End, -1});
    codes.push_back({0b1111110u << 25, 13, 0, 0, FullCode::RunEscape, -1});
    codes.push_back({0b1111111u << 25, 16, 0, 0, FullCode::AmplitudeEscape, -1});

    // The complete ordinary code at the start of `bits` within `length` bits, or null.
    const auto completeCode = [&](uint32_t bits, int length) -> const FullCode* {
        for (const FullCode& code : codes)
            if (code.special == FullCode::None && code.length <= length && BeginsWith(code, bits, code.length))
                return &code;
        return nullptr;
    };
    // The common length of every code that begins with `bits`, the first such ordinary code, or 0 when they differ.
    const auto commonLength = [&](uint32_t bits, int length, const FullCode** firstCode) {
        int common = 0;
        *firstCode = nullptr;
        for (const FullCode& code : codes) {
            if (!BeginsWith(code, bits, length))
                continue;
            if (common && code.length != common)
                return 0;
            common = code.length;
            if (code.special == FullCode::None && (!*firstCode || code.bits < (*firstCode)->bits))
                *firstCode = &code;
        }
        return *firstCode ? common : 0;
    };

    for (uint32_t prefix = 0; prefix < 256; ++prefix) {
        FirstLevelEntry& e = t.first[prefix];
        const uint32_t bits = prefix << 24;
        if ((prefix >> 4) == 0b0110) {
            e.kind = EntryKind::EndOfBlock;
            e.length = 4;
            continue;
        }
        if ((prefix >> 1) == 0b1111110) {
            e.kind = EntryKind::RunEscape;
            e.length = 13;
            continue;
        }
        if ((prefix >> 1) == 0b1111111) {
            e.kind = EntryKind::AmplitudeEscape;
            e.length = 16;
            continue;
        }
        const FullCode* c1 = completeCode(bits, 8);
        if (!c1) {
            const FullCode* firstCode = nullptr;
            const int length = commonLength(bits, 8, &firstCode);
            e.kind = EntryKind::LongPrefix;
            e.length = static_cast<uint8_t>(length);
            e.index = static_cast<uint8_t>(firstCode->secondIndex);
            continue;
        }
        e.run = static_cast<uint8_t>(c1->run);
        e.first = static_cast<int8_t>(c1->amplitude);
        const int restLength = 8 - c1->length;
        const uint32_t rest = bits << c1->length;
        if (restLength >= 4 && (rest >> 28) == 0b0110) {
            e.kind = EntryKind::SingleThenEnd;
            e.length = static_cast<uint8_t>(c1->length + 4);
            continue;
        }
        const FullCode* c2 = restLength > 0 ? completeCode(rest, restLength) : nullptr;
        if (c2 && c2->run == 0 && c2->amplitude != 0) {
            e.kind = EntryKind::Pair;
            e.length = static_cast<uint8_t>(c1->length + c2->length);
            e.second = static_cast<int8_t>(c2->amplitude);
            continue;
        }
        const FullCode* firstCode = nullptr;
        const int common = restLength > 0 ? commonLength(rest, restLength, &firstCode) : 0;
        if (common) {
            e.kind = EntryKind::SingleThenLong;
            e.length = static_cast<uint8_t>(c1->length + common);
            e.index = static_cast<uint8_t>(firstCode->secondIndex);
            continue;
        }
        e.kind = EntryKind::Single;
        e.length = static_cast<uint8_t>(c1->length);
    }

    // The walk's entries, each made from the first-level entry of the same bits and doing what it does. Every long
    // code's index, with all its bits, stays within the second level.
    constexpr int runEscapes = 170, amplitudeEscapes = runEscapes + 64, pairs = amplitudeEscapes + 512 + 22,
                  nothing = pairs + 23;
    for (int i = 0; i < t.secondCount; ++i) {
        const SecondLevelEntry& code = t.second[i];
        t.follow[i] = {code.run, 1, static_cast<uint8_t>(code.value != 0), code.value};
    }
    for (int run = 0; run < 64; ++run)
        t.follow[runEscapes + run] = {static_cast<uint8_t>(run), 1, 0, 0};
    for (int bits = 0; bits < 512; ++bits) {
        const int amplitude = bits >> 1;
        t.follow[amplitudeEscapes + bits] = {0, 1, 1, static_cast<int16_t>(bits & 1 ? -4 * amplitude : 4 * amplitude)};
    }
    for (int amplitude = -22; amplitude <= 22; ++amplitude)
        t.follow[pairs + amplitude] = {0, 1, 1, static_cast<int16_t>(4 * amplitude)};
    t.follow[nothing] = {0, 0, 0, 0};
    for (int prefix = 0; prefix < 256; ++prefix) {
        const FirstLevelEntry& e = t.first[prefix];
        WalkEntry& w = t.walk[prefix];
        w.length = e.length;
        w.follow = nothing;
        const bool first = e.kind == EntryKind::Pair || e.kind == EntryKind::Single ||
                           e.kind == EntryKind::SingleThenEnd || e.kind == EntryKind::SingleThenLong;
        if (first) {
            w.run = e.run;
            w.count = 1;
            w.first = static_cast<int16_t>(4 * e.first);
        }
        switch (e.kind) {
        case EntryKind::Pair:
            w.follow = static_cast<uint16_t>(pairs + e.second);
            break;
        case EntryKind::Single:
            break;
        case EntryKind::SingleThenEnd:
        case EntryKind::EndOfBlock:
            w.end = 1;
            break;
        case EntryKind::SingleThenLong:
        case EntryKind::LongPrefix:
            w.follow = e.index;
            if (e.length > 8) {
                w.mask = static_cast<uint16_t>((1u << (e.length - 8)) - 1);
                w.shift = static_cast<uint8_t>(32 - e.length);
            }
            break;
        case EntryKind::RunEscape:
            w.follow = runEscapes, w.mask = 63, w.shift = 19;
            break;
        case EntryKind::AmplitudeEscape:
            w.follow = amplitudeEscapes, w.mask = 511, w.shift = 16;
            break;
        }
    }

    // The walk's entries with their follow entries applied, by the first kFlatBits bits. An entry whose codes reach
    // past them stays empty, and so would one whose values or steps did not fit its bytes.
    for (uint32_t bits = 0; bits < (1u << kFlatBits); ++bits) {
        const uint32_t a = bits << (32 - kFlatBits);
        const WalkEntry& w = t.walk[a >> 24];
        if (w.length > kFlatBits)
            continue;
        const FollowEntry& f = t.follow[w.follow + ((a >> w.shift) & w.mask)];
        const auto fits = [](int v) { return v >= -128 && v <= 127; };
        if (!fits(w.first) || !fits(f.value) || w.run + w.count + f.run + f.step >= kFlatEnd)
            continue;
        FlatEntry& e = t.flat[bits];
        e.length = w.length;
        e.firstAt = w.run;
        e.secondAt = static_cast<uint8_t>(w.run + w.count + f.run);
        e.advance = static_cast<uint8_t>(e.secondAt + f.step + (w.end ? kFlatEnd : 0));
        e.first = static_cast<int8_t>(w.first);
        e.second = static_cast<int8_t>(f.value);
        e.firstMask = static_cast<int8_t>(-w.count);
        e.secondMask = static_cast<int8_t>(-f.write);
        FlatEntry16& n = t.flat16[bits];
        n.length = e.length;
        n.firstAt = w.count ? e.firstAt : kUnplaced;
        n.secondAt = f.write ? e.secondAt : kUnplaced;
        n.advance = e.advance;
        n.first = e.first;
        n.second = e.second;
    }

    // Scan orders: the store slot (8 h + v) of every scan position.
    for (int z = 0; z < 64; ++z) {
        t.slot88[z] = kSlot88[z];
        t.slot248[z] = kSlot248[z];
        const int s88 = kSlot88[z], s248 = kSlot248[z];
        t.scan88[(s88 % 8) * 8 + s88 / 8] = static_cast<uint8_t>(z);
        t.scan248[(s248 % 8) * 8 + s248 / 8] = static_cast<uint8_t>(z);
    }

    // Dequantiser shifts by row and area.
    static constexpr uint8_t shifts[13][4] = {{7, 7, 8, 8}, {6, 7, 7, 8}, {6, 6, 7, 7}, {5, 6, 6, 7}, {5, 5, 6, 6},
                                              {4, 5, 5, 6}, {4, 4, 5, 5}, {4, 4, 4, 5}, {4, 4, 4, 4}, {8, 8, 9, 9},
                                              {7, 8, 8, 9}, {5, 5, 5, 6}, {5, 5, 5, 5}};
    for (int row = 0; row < 13; ++row) {
        for (int half = 0; half < 2; ++half) {
            const uint8_t* order = half ? t.slot248 : t.slot88;
            for (int z = 0; z < 64; ++z) {
                Place& p = t.coefficientPlace[row * 128 + half * 64 + z];
                p.slot = z == 0 ? 63 : order[z];
                p.shift = shifts[row][ScanArea(z)];
            }
        }
    }

    for (int row = 0; row < kRows16; ++row)
        for (int i = 0; i < kUnplaced; ++i)
            t.place16[row][i] = t.coefficientPlace[row * 64 + i % 64];

    static constexpr uint8_t halfSlot88[16] = {0, 4, 1, 2, 5, 8, 12, 9, 6, 3, 0, 7, 10, 13, 0, 0};
    static constexpr uint8_t halfSlot248[16] = {0, 0, 4, 0, 1, 0, 8, 0, 5, 0, 2, 0, 3, 0, 6, 0};
    static constexpr uint8_t halfShifts[9][2] = {{7, 7}, {6, 7}, {6, 6}, {5, 6}, {5, 5},
                                                 {4, 5}, {4, 4}, {8, 8}, {7, 8}};
    for (int row = 0; row < 9; ++row) {
        for (int z = 0; z < 16; ++z) {
            const uint8_t shift = halfShifts[row][z < 6 ? 0 : 1];
            t.halfPlace[row * 32 + z] = {halfSlot88[z], shift};
            t.halfPlace[row * 32 + 16 + z] = {halfSlot248[z], shift};
        }
    }
    return t;
}

} // namespace

const Tables& GetTables()
{
    static const Tables tables = Build();
    return tables;
}

} // namespace vexcodec
