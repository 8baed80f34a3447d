#include "jpeg_eighth.h"

#include <cmlib/decode_budget.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace framelode {

namespace {

/// Bits looked at in one step of Huffman decoding: codes and their value bits that fit are decoded in one step.
constexpr int kPeekBits = 11;
/// Bits looked at in one step where coefficients are only read past: as many whole codes as fit are taken at once.
constexpr int kGroupBits = 12;

/// Dequantised coefficients beyond this are left to the library. Real 8-bit pictures stay within about 1024 plus half
/// a quantiser step; the bound keeps every sum of the reduced transform well inside 32 bits and its first pass inside
/// 16, where any implementation of the transform agrees.
constexpr int kMaxCoefficient = 2304;

/// Whether a dequantised coefficient is within the bound, in one comparison.
constexpr bool InRange(int64_t value)
{
    return uint64_t(value + kMaxCoefficient) <= uint64_t(2 * kMaxCoefficient);
}

/// The block position (row * 8 + column) of each coefficient in the order of the stream.
constexpr uint8_t kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                                 41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                                 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

/// Marker codes.
enum : uint8_t {
    kSof0 = 0xC0,
    kSof1 = 0xC1,
    kDht = 0xC4,
    kRst0 = 0xD0,
    kSoi = 0xD8,
    kSos = 0xDA,
    kDqt = 0xDB,
    kDri = 0xDD,
    kApp0 = 0xE0,
    kApp14 = 0xEE,
    kCom = 0xFE,
};

struct HuffmanSpec
{
    bool defined = false;
    uint8_t counts[17] = {};
    uint8_t symbols[256] = {};
};

/// One entry of the decoding table, by the next kPeekBits bits of the stream.
///   bits 0-7    code and value bits together, where they fit in kPeekBits; 0 where not
///   bits 8-15   for coefficients: the step to the next position (run + 1, 16 for a run of zeros, 64 at the end)
///   bits 16-23  the symbol
///   bits 24-31  the length of the code, where it fits in kPeekBits; 0 for longer codes
struct HuffmanDecoder
{
    std::array<uint32_t, 1 << kPeekBits> entries{};
    /// By the same bits, where code and value bits fit: the value.
    std::array<int16_t, 1 << kPeekBits> values{};
    /// By the next kGroupBits bits, the whole codes with their value bits that they hold, up to the end of the block:
    /// bits 0-3 their length, 4-9 the step in position that they make (below 63), bit 15 set when the last ends the
    /// block. 0 where not even one fits.
    std::array<uint16_t, 1 << kGroupBits> groups{};
    int32_t maxCode[18] = {};
    int32_t offset[18] = {};
    uint8_t symbols[256] = {};
};

/// The signed value of `size` value bits.
int Extend(int value, int size)
{
    return value < (1 << (size - 1)) ? value - (1 << size) + 1 : value;
}

/// Makes the canonical codes of `spec`. False for a table that the library would refuse, or one that gives a
/// difference of more than 11 bits to a DC coefficient.
bool BuildDecoder(const HuffmanSpec& spec, bool dc, HuffmanDecoder& out)
{
    int code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = spec.counts[length];
        out.offset[length] = index - code;
        for (int i = 0; i < count; ++i, ++index, ++code) {
            // More codes than the length holds.
            if (code >= (1 << length))
                return false;
            const uint8_t symbol = spec.symbols[index];
            const int size = symbol & 15;
            const int run = symbol >> 4;
            if (dc && symbol > 11)
                return false;
            out.symbols[index] = symbol;
            if (length > kPeekBits)
                continue;
            uint32_t entry = uint32_t(length) << 24 | uint32_t(symbol) << 16;
            if (dc) {
                if (length + size <= kPeekBits)
                    entry |= uint32_t(length + size);
            } else {
                const int step = size ? run + 1 : run == 15 ? 16 : 64;
                entry |= uint32_t(step) << 8;
                if (length + size <= kPeekBits)
                    entry |= uint32_t(length + size);
            }
            const int shift = kPeekBits - length;
            for (int bits = code << shift; bits < (code + 1) << shift; ++bits) {
                out.entries[size_t(bits)] = entry;
                if (size && length + size <= kPeekBits)
                    out.values[size_t(bits)] = int16_t(Extend(bits >> (shift - size) & ((1 << size) - 1), size));
            }
        }
        out.maxCode[length] = count ? code - 1 : -1;
        // No code may be all ones.
        if (code >= (1 << length))
            return false;
        code <<= 1;
    }
    out.maxCode[17] = INT32_MAX;
    if (index == 0)
        return false;
    if (!dc) {
        for (uint32_t bits = 0; bits < (1u << kGroupBits); ++bits) {
            int used = 0;
            int step = 0;
            bool ends = false;
            while (used < kGroupBits) {
                const uint32_t entry =
                    out.entries[((bits << used) & ((1u << kGroupBits) - 1)) >> (kGroupBits - kPeekBits)];
                const int total = int(entry & 0xFF);
                if (total == 0 || total > kGroupBits - used)
                    break;
                const int next = int(entry >> 8 & 0xFF);
                if (next == 64) {
                    used += total;
                    ends = true;
                    break;
                }
                if (step + next >= 63)
                    break;
                used += total;
                step += next;
            }
            out.groups[bits] = uint16_t(used | step << 4 | (ends ? 0x8000 : 0));
        }
    }
    return true;
}

/// The entropy-coded bits of a scan, with the stuffed zero bytes taken out. At a marker or the end of the data it
/// gives zero bits, as the library does, and counts them, so that a segment that needed them can be refused.
struct BitReader
{
    const uint8_t* at = nullptr;
    const uint8_t* end = nullptr;
    uint64_t buffer = 0;
    int bits = 0;
    /// Zero bytes given past a marker or the end.
    int padding = 0;
    bool atMarker = false;
    bool failed = false;

    static bool HasFF(uint64_t word)
    {
        const uint64_t inverted = ~word;
        return ((inverted - 0x0101010101010101ull) & ~inverted & 0x8080808080808080ull) != 0;
    }

    /// Brings the buffer to at least 57 bits.
    [[gnu::always_inline]] void Fill()
    {
        while (bits <= 56) {
            if (!atMarker && end - at >= 8) {
                uint64_t word;
                std::memcpy(&word, at, 8);
                word = __builtin_bswap64(word);
                if (!HasFF(word)) {
                    const int whole = (64 - bits) >> 3;
                    const uint64_t taken = whole == 8 ? word : word & ~(~uint64_t(0) >> (8 * whole));
                    buffer |= taken >> bits;
                    bits += 8 * whole;
                    at += whole;
                    return;
                }
            }
            uint64_t byte = 0;
            if (!atMarker && at < end) {
                byte = *at;
                if (byte != 0xFF) {
                    ++at;
                } else if (end - at >= 2 && at[1] == 0) {
                    at += 2;
                } else {
                    atMarker = true;
                    byte = 0;
                    ++padding;
                }
            } else {
                ++padding;
            }
            buffer |= byte << (56 - bits);
            bits += 8;
        }
        // Far past the data: the segment is damaged whatever follows.
        if (padding > 8)
            failed = true;
    }

    [[gnu::always_inline]] void Want32()
    {
        if (bits < 32)
            Fill();
    }

    uint32_t Peek(int count) const { return uint32_t(buffer >> (64 - count)); }

    void Skip(int count)
    {
        buffer <<= count;
        bits -= count;
    }

    /// Whether bits past a marker or the end were used.
    bool Overrun() const { return bits < 8 * padding; }
};

/// A symbol whose code or value does not fit one step; the buffer holds at least 32 bits. -1 for a code not in the
/// table.
[[gnu::always_inline]] inline int LongSymbol(BitReader& reader, const HuffmanDecoder& decoder, uint32_t entry)
{
    if (const int length = int(entry >> 24)) {
        reader.Skip(length);
        return int(entry >> 16 & 0xFF);
    }
    for (int length = kPeekBits + 1; length <= 16; ++length) {
        const int32_t code = int32_t(reader.buffer >> (64 - length));
        if (code <= decoder.maxCode[length]) {
            reader.Skip(length);
            return decoder.symbols[code + decoder.offset[length]];
        }
    }
    return -1;
}

/// The next coded value: a DC difference, or a coefficient with its symbol in `symbol`.
[[gnu::always_inline]] inline int DecodeValue(BitReader& reader, const HuffmanDecoder& decoder, int& symbol)
{
    reader.Want32();
    const uint32_t bits = reader.Peek(kPeekBits);
    const uint32_t entry = decoder.entries[bits];
    if (const int total = int(entry & 0xFF)) {
        symbol = int(entry >> 16 & 0xFF);
        reader.Skip(total);
        return decoder.values[bits];
    }
    symbol = LongSymbol(reader, decoder, entry);
    if (symbol < 0) {
        reader.failed = true;
        symbol = 0;
        return 0;
    }
    const int size = symbol & 15;
    if (!size)
        return 0;
    const int value = Extend(int(reader.buffer >> (64 - size)), size);
    reader.Skip(size);
    return value;
}

/// Reads past the coefficients of a block after its DC.
[[gnu::always_inline]] inline void SkipCoefficients(BitReader& reader, const HuffmanDecoder& decoder)
{
    for (int k = 1; k < 64;) {
        if (reader.bits < kGroupBits)
            reader.Fill();
        const uint32_t group = decoder.groups[reader.Peek(kGroupBits)];
        if (const int step = int(group >> 4 & 63); (group & 15) && k + step < 64) {
            reader.Skip(int(group & 15));
            if (group & 0x8000)
                return;
            k += step;
            continue;
        }
        reader.Want32();
        const uint32_t entry = decoder.entries[reader.Peek(kPeekBits)];
        if (const int total = int(entry & 0xFF)) {
            reader.Skip(total);
            k += int(entry >> 8 & 0xFF);
            continue;
        }
        const int symbol = LongSymbol(reader, decoder, entry);
        if (symbol < 0) {
            reader.failed = true;
            return;
        }
        const int size = symbol & 15;
        const int run = symbol >> 4;
        if (size) {
            reader.Skip(size);
            k += run + 1;
        } else if (run == 15) {
            k += 16;
        } else {
            return;
        }
    }
}

/// Where the 2 x 2 transform takes each coefficient of the stream order: row * 5 + column among the rows and columns
/// 0, 1, 3, 5 and 7; -1 for the coefficients that it does not use.
constexpr std::array<int8_t, 64> ReducedSlots()
{
    std::array<int8_t, 64> table{};
    constexpr int kIndex[8] = {0, 1, -1, 2, -1, 3, -1, 4};
    for (size_t k = 0; k < 64; ++k) {
        const int row = kIndex[kZigzag[k] / 8];
        const int column = kIndex[kZigzag[k] % 8];
        table[k] = int8_t(row < 0 || column < 0 ? -1 : row * 5 + column);
    }
    return table;
}

constexpr std::array<int8_t, 64> kReducedSlots = ReducedSlots();

/// For each used coefficient, the bit of ReducedBlock::columns for its column.
constexpr std::array<uint8_t, 64> ReducedColumnBits()
{
    std::array<uint8_t, 64> bits{};
    for (size_t k = 0; k < 64; ++k)
        bits[k] = uint8_t(kReducedSlots[k] < 0 ? 0 : 2u << (kReducedSlots[k] % 5));
    return bits;
}

constexpr std::array<uint8_t, 64> kReducedColumnBits = ReducedColumnBits();

/// The coefficients of a block that the 2 x 2 transform uses, dequantised, with the columns that hold any.
struct ReducedBlock
{
    int32_t z[25] = {};
    /// Bit 1 + c for column c holding any coefficient other than the DC.
    unsigned columns = 0;
};

/// Reads the coefficients of a block after its DC into `block`; false where one is out of range. `quant` is in stream
/// order.
[[gnu::always_inline]] inline bool ReadCoefficients(BitReader& reader, const HuffmanDecoder& decoder,
                                                    const uint16_t* quant, ReducedBlock& block)
{
    for (int k = 1; k < 64;) {
        int symbol;
        const int value = DecodeValue(reader, decoder, symbol);
        const int size = symbol & 15;
        const int run = symbol >> 4;
        if (size) {
            k += run;
            // A run past the end of the block is damage; the library would write the last coefficient.
            if (k > 63)
                return false;
            if (const int slot = kReducedSlots[size_t(k)]; slot >= 0) {
                const int32_t z = value * int32_t(quant[k]);
                if (!InRange(z))
                    return false;
                block.z[slot] = z;
                block.columns |= kReducedColumnBits[size_t(k)];
            }
            ++k;
        } else if (run == 15) {
            k += 16;
        } else {
            break;
        }
    }
    return !reader.failed;
}

constexpr uint8_t Clamp(int value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

/// Clamping by table for the values of the range that the coefficient bound allows.
struct ClampTable
{
    static constexpr int kLow = -512;
    uint8_t values[1536] = {};

    constexpr ClampTable()
    {
        for (int i = 0; i < 1536; ++i)
            values[i] = Clamp(i + kLow);
    }
};

constexpr ClampTable kClampTable;

/// A sample from a DC-only value, from -288 to 288.
uint8_t ClampSample(int value)
{
    return kClampTable.values[value + 128 - ClampTable::kLow];
}

/// Rounds off `shift` bits.
int64_t Descale(int64_t value, int shift)
{
    return (value + (int64_t(1) << (shift - 1))) >> shift;
}

// The reduced inverse transform to 2 x 2: each output is the mean of a 4 x 4 quarter of the full transform. Even
// frequencies other than 0 contribute equally to both halves and cancel; the odd ones weigh
// sqrt(2) * sum(cos((2x + 1) * u * pi / 16), x = 0..3), here in 13-bit fixed point.
constexpr int kConstBits = 13;
constexpr int kPass1Bits = 2;
constexpr int64_t kOdd1 = 29692;  // u = 1:  3.624509785
constexpr int64_t kOdd3 = -10426; // u = 3: -1.272758580
constexpr int64_t kOdd5 = 6967;   // u = 5:  0.850430095
constexpr int64_t kOdd7 = -5906;  // u = 7: -0.720959822

/// The 2 x 2 picture of a block, which it clears for the next.
[[gnu::always_inline]] inline void Transform2x2(ReducedBlock& block, uint8_t* top, uint8_t* bottom)
{
    if (block.columns == 0) {
        // The DC alone gives four equal samples, as the full sums would.
        const uint8_t value = ClampSample((block.z[0] + 4) >> 3);
        top[0] = top[1] = bottom[0] = bottom[1] = value;
        block.z[0] = 0;
        return;
    }
    int64_t pass[2][5] = {};
    for (unsigned columns = block.columns | 2; columns; columns &= columns - 1) {
        const int column = __builtin_ctz(columns) - 1;
        int32_t* z = block.z + column;
        const int64_t even = int64_t(z[0]) << (kConstBits + 2);
        const int64_t odd = z[5] * kOdd1 + z[10] * kOdd3 + z[15] * kOdd5 + z[20] * kOdd7;
        pass[0][column] = Descale(even + odd, kConstBits - kPass1Bits + 2);
        pass[1][column] = Descale(even - odd, kConstBits - kPass1Bits + 2);
        z[0] = z[5] = z[10] = z[15] = z[20] = 0;
    }
    block.columns = 0;
    uint8_t* rows[2] = {top, bottom};
    for (int row = 0; row < 2; ++row) {
        const int64_t* w = pass[row];
        const int64_t even = w[0] << (kConstBits + 2);
        const int64_t odd = w[1] * kOdd1 + w[2] * kOdd3 + w[3] * kOdd5 + w[4] * kOdd7;
        const int shift = kConstBits + kPass1Bits + 3 + 2;
        rows[row][0] = Clamp(int(Descale(even + odd, shift)) + 128);
        rows[row][1] = Clamp(int(Descale(even - odd, shift)) + 128);
    }
}

/// YCbCr to RGB after JFIF, in 16-bit fixed point.
struct ColourTables
{
    int red[256];  // from Cr
    int blue[256]; // from Cb
    int greenR[256];
    int greenB[256];

    ColourTables()
    {
        constexpr int kBits = 16;
        constexpr int kHalf = 1 << (kBits - 1);
        const auto fix = [](double x) { return int(x * (1 << kBits) + 0.5); };
        for (int i = 0; i < 256; ++i) {
            const int c = i - 128;
            red[i] = (fix(1.40200) * c + kHalf) >> kBits;
            blue[i] = (fix(1.77200) * c + kHalf) >> kBits;
            greenR[i] = -fix(0.71414) * c;
            greenB[i] = -fix(0.34414) * c + kHalf;
        }
    }
};

#if defined(__SSE2__)
/// Eight pixels of YCbCr to BGR with the arithmetic of ColourTables. Each weight beyond 16 bits is split into whole
/// units and a 16-bit rest, which keeps every rounded product exact: 1.402 = 1 + 26345 / 65536,
/// 1.772 = 2 - 14942 / 65536, and -0.71414 = -1 + 18734 / 65536. Writes 25 bytes at `out`, the last of them past the
/// eighth pixel.
void ConvertEight(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint8_t* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i two = _mm_set1_epi16(2);
    const __m128i luma = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(y)), zero);
    const __m128i b =
        _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb)), zero), centre);
    const __m128i r =
        _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cr)), zero), centre);
    // (weight, 16384) against (value, 2): the weighted value plus the half, as 32-bit lanes, shifted by 16.
    const auto rounded = [&](__m128i value, int weight) {
        const __m128i weights = _mm_set1_epi32(int32_t(uint32_t(uint16_t(int16_t(weight))) | 16384u << 16));
        const __m128i low = _mm_srai_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(value, two), weights), 16);
        const __m128i high = _mm_srai_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(value, two), weights), 16);
        return _mm_packs_epi32(low, high);
    };
    const __m128i red = _mm_add_epi16(_mm_add_epi16(luma, r), rounded(r, 26345));
    const __m128i blue = _mm_add_epi16(_mm_add_epi16(luma, _mm_add_epi16(b, b)), rounded(b, -14942));
    const __m128i greenWeights = _mm_set1_epi32(int32_t(uint32_t(uint16_t(int16_t(-22554))) | 18734u << 16));
    const __m128i half = _mm_set1_epi32(32768);
    const __m128i greenLow =
        _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(b, r), greenWeights), half), 16);
    const __m128i greenHigh =
        _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(b, r), greenWeights), half), 16);
    const __m128i green = _mm_add_epi16(_mm_sub_epi16(luma, r), _mm_packs_epi32(greenLow, greenHigh));
    // Clamped to bytes, then each pixel as the low three bytes of a 32-bit lane.
    const __m128i b8 = _mm_packus_epi16(blue, blue);
    const __m128i g8 = _mm_packus_epi16(green, green);
    const __m128i r8 = _mm_packus_epi16(red, red);
    const __m128i bg = _mm_unpacklo_epi8(b8, g8);
    const __m128i r0 = _mm_unpacklo_epi8(r8, zero);
    uint32_t pixels[8];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_unpacklo_epi16(bg, r0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + 4), _mm_unpackhi_epi16(bg, r0));
    for (int i = 0; i < 8; ++i)
        std::memcpy(out + 3 * i, &pixels[i], 4);
}
#endif

const ColourTables& Colours()
{
    static const ColourTables tables;
    return tables;
}

struct Component
{
    int id = 0;
    int h = 1;
    int v = 1;
    int quantTable = 0;
    int dcTable = 0;
    int acTable = 0;
    /// Samples of this component per block at 1/8: 1, or 2 where chroma halved both ways is transformed to 2 x 2.
    int scale = 1;
    const HuffmanDecoder* dc = nullptr;
    const HuffmanDecoder* ac = nullptr;
    const uint16_t* quant = nullptr;
    /// The quantisers in stream order.
    uint16_t zigzagQuant[64] = {};
    /// The samples of one row of MCUs.
    std::vector<uint8_t> plane;
    int planeWidth = 0;
};

struct Stream
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 2;
    uint16_t quant[4][64] = {};
    bool quantDefined[4] = {};
    HuffmanSpec huffman[2][4];
    int restartInterval = 0;
    bool jfif = false;
    bool adobe = false;
    int adobeTransform = -1;
    bool frame = false;
    int width = 0;
    int height = 0;
    int componentCount = 0;
    Component components[3];

    int Byte(size_t offset) const { return data[offset]; }
    int Word(size_t offset) const { return data[offset] << 8 | data[offset + 1]; }

    bool ReadDqt(size_t start, size_t length)
    {
        size_t p = start;
        const size_t stop = start + length;
        while (p < stop) {
            const int precision = Byte(p) >> 4;
            const int table = Byte(p) & 15;
            ++p;
            if (precision > 1 || table > 3 || p + size_t(64) * (precision + 1) > stop)
                return false;
            for (int i = 0; i < 64; ++i) {
                const int value = precision ? Word(p + 2 * i) : Byte(p + i);
                quant[table][kZigzag[i]] = uint16_t(value);
            }
            p += size_t(64) * (precision + 1);
            quantDefined[table] = true;
        }
        return true;
    }

    bool ReadDht(size_t start, size_t length)
    {
        size_t p = start;
        const size_t stop = start + length;
        while (p < stop) {
            if (p + 17 > stop)
                return false;
            const int kind = Byte(p) >> 4;
            const int table = Byte(p) & 15;
            if (kind > 1 || table > 3)
                return false;
            HuffmanSpec& spec = huffman[kind][table];
            int total = 0;
            for (int length = 1; length <= 16; ++length) {
                spec.counts[length] = uint8_t(Byte(p + length));
                total += spec.counts[length];
            }
            p += 17;
            if (total > 256 || p + total > stop)
                return false;
            std::memcpy(spec.symbols, data + p, size_t(total));
            p += size_t(total);
            spec.defined = true;
        }
        return true;
    }

    bool ReadSof(size_t start, size_t length)
    {
        if (frame || length < 6 || Byte(start) != 8)
            return false;
        frame = true;
        height = Word(start + 1);
        width = Word(start + 3);
        componentCount = Byte(start + 5);
        // The library refuses sides over 65500.
        if ((componentCount != 1 && componentCount != 3) || length != size_t(6 + 3 * componentCount) || width < 1 ||
            height < 1 || width > 65500 || height > 65500)
            return false;
        for (int i = 0; i < componentCount; ++i) {
            Component& c = components[i];
            c.id = Byte(start + 6 + 3 * i);
            c.h = Byte(start + 7 + 3 * i) >> 4;
            c.v = Byte(start + 7 + 3 * i) & 15;
            c.quantTable = Byte(start + 8 + 3 * i);
            if (c.quantTable > 3 || c.h < 1 || c.v < 1 || c.h > 4 || c.v > 4)
                return false;
            for (int j = 0; j < i; ++j) {
                if (components[j].id == c.id)
                    return false;
            }
        }
        if (componentCount == 1) {
            // A single component is coded block by block, whatever its factors say.
            components[0].h = components[0].v = 1;
            return true;
        }
        const Component& luma = components[0];
        if (luma.h > 2 || luma.v > 2)
            return false;
        for (int i = 1; i < 3; ++i) {
            if (components[i].h != 1 || components[i].v != 1)
                return false;
        }
        return true;
    }

    bool ReadSos(size_t start, size_t length)
    {
        if (!frame || length < 1)
            return false;
        const int count = Byte(start);
        if (count != componentCount || length != size_t(4 + 2 * count))
            return false;
        for (int i = 0; i < count; ++i) {
            Component& c = components[i];
            if (Byte(start + 1 + 2 * i) != c.id)
                return false;
            c.dcTable = Byte(start + 2 + 2 * i) >> 4;
            c.acTable = Byte(start + 2 + 2 * i) & 15;
            if (c.dcTable > 3 || c.acTable > 3)
                return false;
        }
        const size_t tail = start + 1 + 2 * size_t(count);
        // Sequential: the whole band of coefficients, no successive approximation.
        return Byte(tail) == 0 && Byte(tail + 1) == 63 && Byte(tail + 2) == 0;
    }

    /// Reads the markers up to the first scan; `at` is then the first byte of its coded data.
    bool ReadHeaders()
    {
        if (size < 4 || data[0] != 0xFF || data[1] != kSoi)
            return false;
        for (;;) {
            if (at + 2 > size || data[at] != 0xFF)
                return false;
            while (at + 1 < size && data[at + 1] == 0xFF)
                ++at;
            if (at + 4 > size)
                return false;
            const uint8_t marker = data[at + 1];
            const size_t length = size_t(Word(at + 2));
            if (length < 2 || at + 2 + length > size)
                return false;
            const size_t start = at + 4;
            const size_t body = length - 2;
            at += 2 + length;
            switch (marker) {
            case kSof0:
            case kSof1:
                if (!ReadSof(start, body))
                    return false;
                break;
            case kDht:
                if (!ReadDht(start, body))
                    return false;
                break;
            case kDqt:
                if (!ReadDqt(start, body))
                    return false;
                break;
            case kDri:
                if (body != 2)
                    return false;
                restartInterval = Word(start);
                break;
            case kSos:
                return ReadSos(start, body);
            case kApp0:
                if (body >= 14 && std::memcmp(data + start, "JFIF\0", 5) == 0)
                    jfif = true;
                break;
            case kApp14:
                if (body >= 12 && std::memcmp(data + start, "Adobe", 5) == 0) {
                    adobe = true;
                    adobeTransform = Byte(start + 11);
                }
                break;
            default:
                if ((marker & 0xF0) != kApp0 && marker != kCom)
                    return false;
                break;
            }
        }
    }
};

/// Decodes the scan row of MCUs by row of MCUs, writing each into `picture`.
bool DecodeScan(Stream& s, CCMDIB& picture, int outWidth, int outHeight)
{
    const int hMax = s.components[0].h;
    const int vMax = s.components[0].v;
    const int mcuColumns = (s.width + 8 * hMax - 1) / (8 * hMax);
    const int mcuRows = (s.height + 8 * vMax - 1) / (8 * vMax);
    // About 20 KB each: on the heap, since decoding threads need not have large stacks.
    const auto tables = std::make_unique<std::array<HuffmanDecoder, 8>>();
    std::array<HuffmanDecoder, 8>& decoders = *tables;
    for (int i = 0; i < s.componentCount; ++i) {
        Component& c = s.components[i];
        if (!s.quantDefined[c.quantTable] || !s.huffman[0][c.dcTable].defined || !s.huffman[1][c.acTable].defined)
            return false;
        c.quant = s.quant[c.quantTable];
        for (int k = 0; k < 64; ++k)
            c.zigzagQuant[k] = c.quant[kZigzag[k]];
        c.dc = &decoders[c.dcTable];
        c.ac = &decoders[4 + c.acTable];
        c.scale = i > 0 && hMax == 2 && vMax == 2 ? 2 : 1;
        c.planeWidth = mcuColumns * c.h * c.scale;
        c.plane.assign(size_t(c.planeWidth) * c.v * c.scale, 0);
    }
    for (int table = 0; table < 4; ++table) {
        for (int kind = 0; kind < 2; ++kind) {
            bool used = false;
            for (int i = 0; i < s.componentCount; ++i)
                used |= (kind ? s.components[i].acTable : s.components[i].dcTable) == table;
            if (used && !BuildDecoder(s.huffman[kind][table], kind == 0, decoders[4 * kind + table]))
                return false;
        }
    }

    BitReader reader;
    reader.at = s.data + s.at;
    reader.end = s.data + s.size;
    const ColourTables& colours = Colours();
    int restartsToGo = s.restartInterval;
    int nextRestart = 0;
    ReducedBlock block;
    int64_t predictors[3] = {};
    // The blocks of one MCU in their order, with where each puts its samples.
    struct BlockJob
    {
        int component;
        int quant0;
        const uint16_t* quant;
        const HuffmanDecoder* dc;
        const HuffmanDecoder* ac;
        uint8_t* sample;
        size_t step;
        size_t stride;
    };
    BlockJob jobs[6];
    int blockCount = 0;
    for (int i = 0; i < s.componentCount; ++i) {
        Component& c = s.components[i];
        for (int by = 0; by < c.v; ++by) {
            for (int bx = 0; bx < c.h; ++bx) {
                BlockJob& job = jobs[blockCount++];
                job.component = i;
                job.quant0 = c.quant[0];
                job.quant = c.zigzagQuant;
                job.dc = c.dc;
                job.ac = c.ac;
                job.sample = c.plane.data() + size_t(by * c.scale) * c.planeWidth + size_t(bx * c.scale);
                job.step = size_t(c.h * c.scale);
                job.stride = size_t(c.planeWidth);
            }
        }
    }

    for (int mcuRow = 0; mcuRow < mcuRows; ++mcuRow) {
        // One copy of the row loop for each number of blocks in an MCU, so that the kind of each block is known.
        const auto row = [&]<int kBlocks>() {
            for (int mcuColumn = 0; mcuColumn < mcuColumns; ++mcuColumn) {
                if (s.restartInterval) {
                    if (restartsToGo == 0) {
                        // The segment must end here: at most a partial byte of padding, then the expected marker.
                        if (reader.Overrun() || reader.bits - 8 * reader.padding >= 8 || reader.end - reader.at < 2 ||
                            reader.at[0] != 0xFF || reader.at[1] != kRst0 + nextRestart)
                            return false;
                        reader.at += 2;
                        reader.buffer = 0;
                        reader.bits = 0;
                        reader.padding = 0;
                        reader.atMarker = false;
                        nextRestart = (nextRestart + 1) & 7;
                        restartsToGo = s.restartInterval;
                        predictors[0] = predictors[1] = predictors[2] = 0;
                    }
                    --restartsToGo;
                }
                for (int j = 0; j < kBlocks; ++j) {
                    const BlockJob& job = jobs[j];
                    int symbol;
                    int64_t& predictor = predictors[job.component];
                    predictor += DecodeValue(reader, *job.dc, symbol);
                    const int64_t dc = predictor * job.quant0;
                    if (!InRange(dc))
                        return false;
                    uint8_t* sample = job.sample + size_t(mcuColumn) * job.step;
                    // Only the chroma of an MCU of six blocks is transformed to 2 x 2.
                    if (kBlocks != 6 || j < 4) {
                        SkipCoefficients(reader, *job.ac);
                        *sample = ClampSample(int((dc + 4) >> 3));
                    } else {
                        block.z[0] = int32_t(dc);
                        if (!ReadCoefficients(reader, *job.ac, job.quant, block))
                            return false;
                        Transform2x2(block, sample, sample + job.stride);
                    }
                }
            }
            return true;
        };
        const bool decoded = blockCount == 6   ? row.template operator()<6>()
                             : blockCount == 4 ? row.template operator()<4>()
                             : blockCount == 3 ? row.template operator()<3>()
                                               : row.template operator()<1>();
        if (!decoded)
            return false;
        if (reader.failed || reader.Overrun())
            return false;

        const Component& luma = s.components[0];
        const int rows = std::min(vMax, outHeight - mcuRow * vMax);
        for (int j = 0; j < rows; ++j) {
            uint8_t* out = picture.GetLine(mcuRow * vMax + j);
            const uint8_t* y = luma.plane.data() + size_t(j) * luma.planeWidth;
            if (s.componentCount == 1) {
                for (int x = 0; x < outWidth; ++x) {
                    out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = y[x];
                }
                continue;
            }
            const Component& cbc = s.components[1];
            const Component& crc = s.components[2];
            // Chroma at half the luma's resolution is repeated, as the library's scaled decoding does.
            const int xShift = hMax == 2 && cbc.scale == 1 ? 1 : 0;
            const int chromaRow = vMax == 2 && cbc.scale == 1 ? j >> 1 : j;
            const uint8_t* cb = cbc.plane.data() + size_t(chromaRow) * cbc.planeWidth;
            const uint8_t* cr = crc.plane.data() + size_t(chromaRow) * crc.planeWidth;
            int x = 0;
#if defined(__SSE2__)
            // Eight at a time while a pixel follows them, which the last byte written falls on.
            if (xShift == 0) {
                for (; x + 8 < outWidth; x += 8)
                    ConvertEight(y + x, cb + x, cr + x, out + 3 * x);
            }
#endif
            for (; x < outWidth; ++x) {
                const int luminance = y[x];
                const int blue = cb[x >> xShift];
                const int red = cr[x >> xShift];
                const uint8_t* clamp = kClampTable.values - ClampTable::kLow;
                out[3 * x] = clamp[luminance + colours.blue[blue]];
                out[3 * x + 1] = clamp[luminance + ((colours.greenB[blue] + colours.greenR[red]) >> 16)];
                out[3 * x + 2] = clamp[luminance + colours.red[red]];
            }
        }
    }
    return true;
}

} // namespace

bool DecodeJpegEighth(const uint8_t* data, size_t size, CCMDIB& picture)
{
    Stream s;
    s.data = data;
    s.size = size;
    if (!s.ReadHeaders())
        return false;
    if (s.componentCount == 3) {
        // What the library takes for YCbCr; other colour spaces are left to it.
        if (s.adobe && s.adobeTransform != 1)
            return false;
        const Component* c = s.components;
        if (!s.jfif && !s.adobe && c[0].id == 'R' && c[1].id == 'G' && c[2].id == 'B')
            return false;
    }
    if (!CMTLFitsDecodeBudget(s.width, s.height))
        return false;
    // The check of DecodeJpeg: a bit at least for each block of the scan.
    uint64_t blocks = 0;
    for (int i = 0; i < s.componentCount; ++i) {
        const Component& c = s.components[i];
        const int hMax = s.components[0].h;
        const int vMax = s.components[0].v;
        const uint64_t w = (uint64_t(s.width) * c.h + hMax - 1) / hMax;
        const uint64_t h = (uint64_t(s.height) * c.v + vMax - 1) / vMax;
        blocks += ((w + 7) / 8) * ((h + 7) / 8);
    }
    if (uint64_t(size - s.at) * 8 < blocks)
        return false;
    const int outWidth = (s.width + 7) / 8;
    const int outHeight = (s.height + 7) / 8;
    if (FAILED(picture.Create(QSize(outWidth, outHeight), 24)))
        return false;
    return DecodeScan(s, picture, outWidth, outHeight);
}

} // namespace framelode
