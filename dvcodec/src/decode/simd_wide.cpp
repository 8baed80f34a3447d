// Built for processors with 256-bit integer steps, and called only on them: nothing here may be reached otherwise, so
// this file uses no inline function that other files share.

#include "decode/simd_wide.h"

#if defined(__SSE2__) && defined(__AVX2__)

#include "decode/idct16.h"

#include <immintrin.h>

#include <cstring>

namespace vexcodec {

namespace {

// Sixteen signed 16-bit lanes: the eight of one block in the low half, those of the next block in the high half.
struct Lanes2
{
    __m256i v;
};

inline Lanes2 operator+(Lanes2 a, Lanes2 b)
{
    return {_mm256_adds_epi16(a.v, b.v)};
}

inline Lanes2 operator-(Lanes2 a, Lanes2 b)
{
    return {_mm256_subs_epi16(a.v, b.v)};
}

template <int N>
inline Lanes2 ShiftRight(Lanes2 a)
{
    return {_mm256_srai_epi16(a.v, N)};
}

// Eight lanes from `low` and eight from `high`.
inline Lanes2 Load(const int16_t* low, const int16_t* high)
{
    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low));
    const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(high));
    return {_mm256_inserti128_si256(_mm256_castsi128_si256(l), h, 1)};
}

struct WideSteps
{
    using Lanes = Lanes2;
    static Lanes2 Times(Lanes2 x, int16_t m) { return {_mm256_mulhi_epi16(x.v, _mm256_set1_epi16(m))}; }
};

using Transforms = InverseTransforms<WideSteps>;

// Transposes the eight rows of each half.
inline void Transpose(Lanes2 (&r)[8])
{
    const __m256i a0 = _mm256_unpacklo_epi16(r[0].v, r[1].v), a1 = _mm256_unpackhi_epi16(r[0].v, r[1].v);
    const __m256i a2 = _mm256_unpacklo_epi16(r[2].v, r[3].v), a3 = _mm256_unpackhi_epi16(r[2].v, r[3].v);
    const __m256i a4 = _mm256_unpacklo_epi16(r[4].v, r[5].v), a5 = _mm256_unpackhi_epi16(r[4].v, r[5].v);
    const __m256i a6 = _mm256_unpacklo_epi16(r[6].v, r[7].v), a7 = _mm256_unpackhi_epi16(r[6].v, r[7].v);
    const __m256i b0 = _mm256_unpacklo_epi32(a0, a2), b1 = _mm256_unpackhi_epi32(a0, a2);
    const __m256i b2 = _mm256_unpacklo_epi32(a1, a3), b3 = _mm256_unpackhi_epi32(a1, a3);
    const __m256i b4 = _mm256_unpacklo_epi32(a4, a6), b5 = _mm256_unpackhi_epi32(a4, a6);
    const __m256i b6 = _mm256_unpacklo_epi32(a5, a7), b7 = _mm256_unpackhi_epi32(a5, a7);
    r[0].v = _mm256_unpacklo_epi64(b0, b4), r[1].v = _mm256_unpackhi_epi64(b0, b4);
    r[2].v = _mm256_unpacklo_epi64(b1, b5), r[3].v = _mm256_unpackhi_epi64(b1, b5);
    r[4].v = _mm256_unpacklo_epi64(b2, b6), r[5].v = _mm256_unpackhi_epi64(b2, b6);
    r[6].v = _mm256_unpacklo_epi64(b3, b7), r[7].v = _mm256_unpackhi_epi64(b3, b7);
}

bool HoldsCodes(const int8_t* last)
{
    uint64_t written;
    std::memcpy(&written, last, sizeof written);
    return written != ~uint64_t{0};
}

} // namespace

int TransformPairsWide(int16_t (*out)[48], const int16_t (*store)[64], const int8_t (*lastSlot)[8])
{
    int done = 0;
    for (int p = 0; p < 3; ++p) {
        const int16_t* first = store[2 * p];
        const int16_t* second = store[2 * p + 1];
        const bool mode248 = (first[0] >> 6) & 1;
        if (!HoldsCodes(lastSlot[2 * p]) || !HoldsCodes(lastSlot[2 * p + 1]) || mode248 != ((second[0] >> 6) & 1))
            continue;
        Lanes2 groups[8];
        for (int h = 0; h < 8; ++h)
            groups[h] = ShiftRight<3>(Load(first + 8 * h, second + 8 * h)); // lanes: the vertical coefficients
        Transforms::Idct8(groups);                                          // across the horizontal frequencies
        Transpose(groups);                                                  // groups[v] now holds columns 0..7
        if (mode248)
            Transforms::Idct248(groups);
        else
            Transforms::Idct8(groups);
        const Lanes2 round{_mm256_set1_epi16(1)};
        // The two blocks' lines lie side by side in the rows.
        for (int y = 0; y < 8; ++y)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out[y] + 16 * p),
                                ShiftRight<2>(groups[y] + round + round).v);
        done |= 1 << p;
    }
    return done;
}

} // namespace vexcodec

#endif
