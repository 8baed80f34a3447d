#include "encode/forward.h"

#include "decode/tables.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexcodec {

namespace {

void T8(const int32_t x[8], int32_t X[8])
{
    const int32_t m = x[0] + x[3] + x[4] + x[7];
    const int32_t l = x[1] + x[2] + x[5] + x[6];
    const int32_t o = x[0] + x[7] - x[3] - x[4];
    const int32_t r = o + x[1] + x[6] - x[2] - x[5];
    const int32_t O = (o * 11585) >> 13;
    const int32_t t = ((x[0] - x[7]) * 11585) >> 13;
    const int32_t h = x[1] + x[2] - x[5] - x[6];
    const int32_t u = ((t - h) * 3135) >> 12;
    const int32_t d = x[0] + x[3] - x[4] - x[7];
    const int32_t g = ((x[1] - x[6]) * 11585) >> 13;
    const int32_t v = t + g - h - d;
    const int32_t D = d + h + t + g;
    const int32_t H = ((h + t) * 15137) >> 13;
    X[0] = (m + l) >> 3;
    X[1] = ((D + H) * 8867) >> 18;
    X[2] = (r + O) >> 4;
    X[3] = ((v + u) * 11585) >> 17;
    X[4] = ((m - l) * 7) >> 6;
    X[5] = (u - v) >> 3;
    X[6] = (O - r) >> 3;
    X[7] = (H - D) >> 3;
}

void T248(const int32_t x[8], int32_t X[8])
{
    const int32_t l = x[0] + x[1], m = x[6] + x[7], e = x[0] - x[1], g = x[6] - x[7];
    const int32_t p = x[2] - x[3], q = x[4] - x[5], b = x[4] + x[5], c = x[2] + x[3];
    const int32_t o = l + c - m - b;
    const int32_t R = ((e - g) * 11585) >> 13;
    const int32_t T = ((l - m) * 11585) >> 13;
    const int32_t u = e + p - g - q;
    X[0] = (l + c + b + m) >> 3;
    X[1] = (o + T) >> 4;
    X[2] = ((l + m - b - c) * 7) >> 6;
    X[3] = (T - o) >> 3;
    X[4] = (e + g + p + q) >> 3;
    X[5] = (u + R) >> 4;
    X[6] = ((e + g - p - q) * 7) >> 6;
    X[7] = (R - u) >> 3;
}

constexpr uint8_t kClassTable[3][4] = {{0, 1, 2, 3}, {1, 2, 3, 3}, {2, 3, 3, 3}};

} // namespace

void ClassifyFlat(CodedBlock& block, int blockIndex)
{
    const int kind = blockIndex < 4 ? 0 : blockIndex == 4 ? 1 : 2;
    block.klass = kClassTable[kind][0];
    block.count = 1;
    block.nonzeroCount = 0;
}

#if defined(__SSE2__)
namespace {

// For each byte value: the numbers of its set bits, lowest first, in the bytes of a word (the first in the lowest),
// and how many there are.
struct BytePositions
{
    uint64_t positions[256];
    uint8_t count[256];
};

constexpr BytePositions kBytePositions = [] {
    BytePositions t{};
    for (int v = 0; v < 256; ++v) {
        int n = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (v >> bit & 1)
                t.positions[v] |= static_cast<uint64_t>(bit) << (8 * n++);
        t.count[v] = static_cast<uint8_t>(n);
    }
    return t;
}();

} // namespace

// Eight positions an instruction: a class-3 block's halved values have a nonzero low byte exactly where
// bits 1-8 of the magnitude were set, so its coding positions are the ones found before the halving.
void Classify(CodedBlock& block, int blockIndex)
{
    const __m128i magnitudeBits = _mm_set1_epi16(0x7FFF);
    const __m128i lowByte = _mm_set1_epi16(0xFF);
    const __m128i zero = _mm_setzero_si128();
    __m128i* c = reinterpret_cast<__m128i*>(block.coefficient);
    __m128i m[8];
    __m128i largest = zero;
    for (int i = 0; i < 8; ++i) {
        m[i] = _mm_and_si128(_mm_loadu_si128(c + i), magnitudeBits);
        if (i == 0)
            m[0] = _mm_slli_si128(_mm_srli_si128(m[0], 2), 2); // the DC does not count
        largest = _mm_max_epi16(largest, m[i]);
    }
    largest = _mm_max_epi16(largest, _mm_srli_si128(largest, 8));
    largest = _mm_max_epi16(largest, _mm_srli_si128(largest, 4));
    largest = _mm_max_epi16(largest, _mm_srli_si128(largest, 2));
    const int top = _mm_cvtsi128_si32(largest) & 0xFFFF;
    const int level = top < 12 ? 0 : top < 24 ? 1 : top < 36 ? 2 : 3;
    const int kind = blockIndex < 4 ? 0 : blockIndex == 4 ? 1 : 2;
    block.klass = kClassTable[kind][level];
    // The positions that can code: a nonzero low byte, or for class 3 any of bits 1-8.
    const __m128i bits = _mm_set1_epi16(block.klass < 3 ? 0xFF : 0x1FE);
    uint64_t low = 0;
    for (int i = 0; i < 8; i += 2) {
        const __m128i isZero = _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(m[i], bits), zero),
                                               _mm_cmpeq_epi16(_mm_and_si128(m[i + 1], bits), zero));
        low |= static_cast<uint64_t>(~_mm_movemask_epi8(isZero) & 0xFFFF) << (8 * i);
    }
    const int count = low ? 64 - std::countl_zero(low) : 1;
    if (block.klass == 3) {
        const __m128i sign = _mm_set1_epi16(static_cast<int16_t>(0x8000));
        const __m128i limit = _mm_set1_epi16(static_cast<int16_t>(count));
        __m128i index = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
        for (int i = 0; i < 8; ++i) {
            const __m128i v = _mm_loadu_si128(c + i);
            const __m128i halved =
                _mm_or_si128(_mm_and_si128(v, sign), _mm_and_si128(_mm_srli_epi16(m[i], 1), lowByte));
            __m128i take = _mm_cmplt_epi16(index, limit);
            if (i == 0)
                take = _mm_slli_si128(_mm_srli_si128(take, 2), 2);
            _mm_storeu_si128(c + i, _mm_or_si128(_mm_and_si128(take, halved), _mm_andnot_si128(take, v)));
            index = _mm_add_epi16(index, _mm_set1_epi16(8));
        }
    }
    block.count = static_cast<uint8_t>(count);
    // Eight positions a step: the positions of a byte of the mask from a table, stored whole, the next ones after
    // the set bits. Position 0 never codes, so no store reaches past the 63 places.
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        const unsigned byte = (low >> (8 * i)) & 0xFF;
        const uint64_t positions = kBytePositions.positions[byte] + 0x0101010101010101ull * (8 * i);
        std::memcpy(block.nonzero + n, &positions, 8);
        n += kBytePositions.count[byte];
    }
    block.nonzeroCount = static_cast<uint8_t>(n);
}
#else
void Classify(CodedBlock& block, int blockIndex)
{
    int largest = 0;
    uint64_t low = 0, middle = 0; // by scan position: a nonzero low byte; any of bits 1-8
    for (int z = 1; z < 64; ++z) {
        const int m = block.coefficient[z] & 0x7FFF;
        largest = std::max(largest, m);
        low |= static_cast<uint64_t>((m & 0xFF) != 0) << z;
        middle |= static_cast<uint64_t>((m & 0x1FE) != 0) << z;
    }
    const int level = largest < 12 ? 0 : largest < 24 ? 1 : largest < 36 ? 2 : 3;
    const int kind = blockIndex < 4 ? 0 : blockIndex == 4 ? 1 : 2;
    block.klass = kClassTable[kind][level];
    const auto countOf = [](uint64_t mask) { return mask ? 64 - std::countl_zero(mask) : 1; };
    int count;
    if (block.klass < 3) {
        count = countOf(low);
    } else {
        count = countOf(middle);
        low = 0;
        for (int z = 1; z < count; ++z) {
            const uint16_t c = block.coefficient[z];
            block.coefficient[z] = static_cast<uint16_t>((c & 0x8000) | (((c & 0x7FFF) >> 1) & 0xFF));
            low |= static_cast<uint64_t>((block.coefficient[z] & 0xFF) != 0) << z;
        }
    }
    block.count = static_cast<uint8_t>(count);
    block.nonzeroCount = 0;
    for (uint64_t mask = count < 64 ? low & ((uint64_t{1} << count) - 1) : low; mask; mask &= mask - 1)
        block.nonzero[block.nonzeroCount++] = static_cast<uint8_t>(std::countr_zero(mask));
}
#endif

void TransformForward(const EncodeSamples& in, CodedMacroblock& out)
{
    const Tables& t = GetTables();
    for (int b = 0; b < 6; ++b) {
        CodedBlock& block = out.block[b];
        int activity = 0;
        for (int x = 0; x < 8; ++x) {
            int s = 0;
            for (int k = 0; k < 4; ++k)
                s += in.v[2 * k][8 * b + x] - in.v[2 * k + 1][8 * b + x];
            activity += std::abs(s);
        }
        block.fieldMode = activity > 600;
        int32_t rows[8][8];
        for (int x = 0; x < 8; ++x) {
            int32_t column[8], result[8];
            for (int y = 0; y < 8; ++y)
                column[y] = in.v[y][8 * b + x] << 5;
            if (block.fieldMode)
                T248(column, result);
            else
                T8(column, result);
            for (int n = 0; n < 8; ++n)
                rows[n][x] = result[n];
        }
        const uint8_t* scan = block.fieldMode ? t.scan248 : t.scan88;
        for (int v = 0; v < 8; ++v) {
            int32_t result[8];
            T8(rows[v], result);
            for (int h = 0; h < 8; ++h) {
                const int32_t c = result[h] >> 3;
                block.coefficient[scan[v * 8 + h]] =
                    static_cast<uint16_t>(c < 0 ? 0x8000 | ((-c) & 0x7FFF) : c & 0x7FFF);
            }
        }
        Classify(block, b);
    }
}

} // namespace vexcodec
