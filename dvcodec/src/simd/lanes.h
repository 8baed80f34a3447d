#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Eight signed 16-bit lanes with saturating additions and multiply-high steps: SSE2 where the processor has it,
// plain arithmetic with the same results elsewhere.
namespace vexcodec::simd {

#if defined(__SSE2__)

struct Lanes
{
    __m128i v;
};

inline Lanes Load(const int16_t* p)
{
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
}
inline void Store(int16_t* p, Lanes a)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), a.v);
}
inline Lanes Splat(int16_t x)
{
    return {_mm_set1_epi16(x)};
}
inline Lanes operator+(Lanes a, Lanes b)
{
    return {_mm_adds_epi16(a.v, b.v)};
}
inline Lanes operator-(Lanes a, Lanes b)
{
    return {_mm_subs_epi16(a.v, b.v)};
}
/// Wrapping addition.
inline Lanes AddWrap(Lanes a, Lanes b)
{
    return {_mm_add_epi16(a.v, b.v)};
}
/// The high half of each signed product.
inline Lanes MulHigh(Lanes a, Lanes b)
{
    return {_mm_mulhi_epi16(a.v, b.v)};
}
template <int N>
inline Lanes ShiftRight(Lanes a)
{
    return {_mm_srai_epi16(a.v, N)};
}
template <int N>
inline Lanes ShiftLeft(Lanes a)
{
    return {_mm_slli_epi16(a.v, N)};
}
inline Lanes Abs(Lanes a)
{
    const __m128i sign = _mm_srai_epi16(a.v, 15);
    return {_mm_sub_epi16(_mm_xor_si128(a.v, sign), sign)};
}
inline Lanes Min(Lanes a, Lanes b)
{
    return {_mm_min_epi16(a.v, b.v)};
}
/// Sign and magnitude: bit 15 the sign, the low bits the magnitude (for values above -32768).
inline Lanes SignMagnitude(Lanes a)
{
    const __m128i sign = _mm_srai_epi16(a.v, 15);
    const __m128i magnitude = _mm_sub_epi16(_mm_xor_si128(a.v, sign), sign);
    return {_mm_or_si128(magnitude, _mm_and_si128(sign, _mm_set1_epi16(static_cast<int16_t>(0x8000))))};
}
inline Lanes Max(Lanes a, Lanes b)
{
    return {_mm_max_epi16(a.v, b.v)};
}

/// Whether every lane of the eight rows holds the same value.
inline bool AllEqual(const Lanes (&r)[8])
{
    const __m128i first = _mm_set1_epi16(static_cast<int16_t>(_mm_cvtsi128_si32(r[0].v)));
    __m128i same = _mm_cmpeq_epi16(r[0].v, first);
    for (int i = 1; i < 8; ++i)
        same = _mm_and_si128(same, _mm_cmpeq_epi16(r[i].v, first));
    return _mm_movemask_epi8(same) == 0xFFFF;
}

/// The sum of the eight lanes, wrapping.
inline int16_t SumWrap(Lanes a)
{
    __m128i sum = _mm_madd_epi16(a.v, _mm_set1_epi16(1));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    return static_cast<int16_t>(_mm_cvtsi128_si32(sum));
}

/// Transposes eight rows of eight lanes.
inline void Transpose(Lanes (&r)[8])
{
    const __m128i a0 = _mm_unpacklo_epi16(r[0].v, r[1].v), a1 = _mm_unpackhi_epi16(r[0].v, r[1].v);
    const __m128i a2 = _mm_unpacklo_epi16(r[2].v, r[3].v), a3 = _mm_unpackhi_epi16(r[2].v, r[3].v);
    const __m128i a4 = _mm_unpacklo_epi16(r[4].v, r[5].v), a5 = _mm_unpackhi_epi16(r[4].v, r[5].v);
    const __m128i a6 = _mm_unpacklo_epi16(r[6].v, r[7].v), a7 = _mm_unpackhi_epi16(r[6].v, r[7].v);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
    const __m128i b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
    const __m128i b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
    r[0].v = _mm_unpacklo_epi64(b0, b4), r[1].v = _mm_unpackhi_epi64(b0, b4);
    r[2].v = _mm_unpacklo_epi64(b1, b5), r[3].v = _mm_unpackhi_epi64(b1, b5);
    r[4].v = _mm_unpacklo_epi64(b2, b6), r[5].v = _mm_unpackhi_epi64(b2, b6);
    r[6].v = _mm_unpacklo_epi64(b3, b7), r[7].v = _mm_unpackhi_epi64(b3, b7);
}

#else

struct Lanes
{
    int16_t x[8];
};

inline int16_t Saturate(int32_t v)
{
    return static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
}

template <class F>
inline Lanes Each(F f)
{
    Lanes r;
    for (int i = 0; i < 8; ++i)
        r.x[i] = f(i);
    return r;
}

inline Lanes Load(const int16_t* p)
{
    return Each([&](int i) { return p[i]; });
}
inline void Store(int16_t* p, Lanes a)
{
    for (int i = 0; i < 8; ++i)
        p[i] = a.x[i];
}
inline Lanes Splat(int16_t x)
{
    return Each([&](int) { return x; });
}
inline Lanes operator+(Lanes a, Lanes b)
{
    return Each([&](int i) { return Saturate(a.x[i] + b.x[i]); });
}
inline Lanes operator-(Lanes a, Lanes b)
{
    return Each([&](int i) { return Saturate(a.x[i] - b.x[i]); });
}
inline Lanes AddWrap(Lanes a, Lanes b)
{
    return Each([&](int i) { return static_cast<int16_t>(static_cast<uint16_t>(a.x[i] + b.x[i])); });
}
inline Lanes MulHigh(Lanes a, Lanes b)
{
    return Each([&](int i) { return static_cast<int16_t>((a.x[i] * b.x[i]) >> 16); });
}
template <int N>
inline Lanes ShiftRight(Lanes a)
{
    return Each([&](int i) { return static_cast<int16_t>(a.x[i] >> N); });
}
template <int N>
inline Lanes ShiftLeft(Lanes a)
{
    return Each([&](int i) { return static_cast<int16_t>(static_cast<uint16_t>(a.x[i]) << N); });
}
inline Lanes Abs(Lanes a)
{
    return Each([&](int i) { return static_cast<int16_t>(a.x[i] < 0 ? -a.x[i] : a.x[i]); });
}
inline Lanes Min(Lanes a, Lanes b)
{
    return Each([&](int i) { return a.x[i] < b.x[i] ? a.x[i] : b.x[i]; });
}
inline Lanes SignMagnitude(Lanes a)
{
    return Each([&](int i) { return static_cast<int16_t>(a.x[i] < 0 ? 0x8000 | -a.x[i] : a.x[i]); });
}
inline Lanes Max(Lanes a, Lanes b)
{
    return Each([&](int i) { return a.x[i] > b.x[i] ? a.x[i] : b.x[i]; });
}
inline bool AllEqual(const Lanes (&r)[8])
{
    for (const Lanes& row : r)
        for (int16_t v : row.x)
            if (v != r[0].x[0])
                return false;
    return true;
}
inline int16_t SumWrap(Lanes a)
{
    int16_t sum = 0;
    for (int16_t v : a.x)
        sum = static_cast<int16_t>(static_cast<uint16_t>(sum + v));
    return sum;
}
inline void Transpose(Lanes (&r)[8])
{
    Lanes t[8];
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            t[i].x[j] = r[j].x[i];
    for (int i = 0; i < 8; ++i)
        r[i] = t[i];
}

#endif

} // namespace vexcodec::simd
