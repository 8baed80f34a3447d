#include "encode/readers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexcodec {

namespace {

struct ConversionTables
{
    std::array<int8_t, 256> luma;
    std::array<int8_t, 256> cb; // indexed by k + 128
    std::array<int8_t, 256> cr;
};

const ConversionTables& Conversion()
{
    static const ConversionTables tables = [] {
        ConversionTables t{};
        for (int i = 0; i < 256; ++i) {
            t.luma[i] =
                static_cast<int8_t>(std::clamp(static_cast<int>(std::floor(i * 107.0 / 105.0 - 111.5)), -112, 107));
            const int k = i - 128;
            t.cb[i] = static_cast<int8_t>(std::clamp(static_cast<int>(std::floor(k * 231.0 / 233.0 + 0.5)), -112, 112));
            t.cr[i] = static_cast<int8_t>(std::clamp(static_cast<int>(std::floor(k * 292.0 / 233.0 + 0.5)), -112, 112));
        }
        return t;
    }();
    return tables;
}

struct Sample
{
    int y, cr, cb;
};

// The component values of an RGB pixel, on the 0..255 scale that the conversion takes.
inline void Components(uint32_t layout, const uint8_t* p, int& r, int& g, int& b)
{
    switch (layout) {
    case 0x100:
        b = p[0], g = p[1], r = p[2];
        return;
    case 0x400: {
        const int w = p[0] | p[1] << 8;
        r = ((w >> 10) & 31) * 8, g = ((w >> 5) & 31) * 8, b = (w & 31) * 8;
        return;
    }
    case 0x200: {
        const int w = p[0] | p[1] << 8;
        r = ((w >> 11) & 31) * 8, g = ((w >> 5) & 63) * 4, b = (w & 31) * 8;
        return;
    }
    default: // 0x800
        r = ((p[0] >> 6) & 3) * 64, g = ((p[0] >> 2) & 15) * 16, b = (p[0] & 3) * 64;
        return;
    }
}

inline int BytesPerPixel(uint32_t layout)
{
    return layout == 0x100 ? 3 : layout == 0x800 ? 1 : 2;
}

inline int ClampInt(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

// The SIMD family's conversion: multiply-high steps on components with seven fraction bits.
inline Sample ConvertSimd(bool exact, int r, int g, int b)
{
    const auto high = [](int x, int c) { return (x * c) >> 16; };
    if (exact) {
        const int y = (19595 * r + 38470 * g + 7471 * b + 32768) >> 16;
        const int cb = ClampInt(((b - y) * 18903 + 16384) >> 15, -128, 127);
        const int cr = ClampInt(((r - y) * 23897 + 16384) >> 15, -128, 127);
        return {y - 128, cr, cb};
    }
    const int full = high(r << 7, 19595) + 2 * high(g << 7, 19235) + high(b << 7, 7471); // luma, 7 fraction bits
    const int studio = (high(full, 28142) * 2 + 64) >> 7;
    const int cb = ClampInt((high((b << 7) - full, 32469) + 64) >> 7, -128, 127);
    const int cr = ClampInt((2 * high((r << 7) - full, 20523) + 64) >> 7, -128, 127);
    return {ClampInt(studio, 0, 219) - 112, cr, cb};
}

// Luma and per-pixel chroma of pixel x of a line (for 4:2:2 inputs, the chroma of its pair).
template <bool Simd, uint32_t Layout>
inline Sample PixelAt(bool exact, const uint8_t* line, int x)
{
    if constexpr (Layout == 0x40 || Layout == 0x80) {
        const uint8_t* q = line + (x & ~1) * 2;
        if constexpr (Layout == 0x40)
            return {q[(x & 1) * 2] - 128, q[3] - 128, q[1] - 128};
        return {q[1 + (x & 1) * 2] - 128, q[2] - 128, q[0] - 128};
    }
    int r, g, b;
    Components(Layout, line + x * BytesPerPixel(Layout), r, g, b);
    if constexpr (Simd)
        return ConvertSimd(exact, r, g, b);
    if (exact) {
        const int y = (19595 * r + 38470 * g + 7471 * b + 32768) >> 16;
        const int cb = std::clamp(((b - y) * 18903 + 16384) >> 15, -127, 126);
        const int cr = std::clamp(((r - y) * 23897 + 16384) >> 15, -127, 126);
        return {y - 128, cr, cb};
    }
    const ConversionTables& t = Conversion();
    const int y = t.luma[(3 * b + 16 * g + 8 * r) >> 5];
    const int studio = (y * 149 + 16688) >> 7;
    return {y, t.cr[((r - studio) >> 1) + 128], t.cb[((b - studio) >> 1) + 128]};
}

// The pixels x - 4 .. x + width - 1 of a line, those left of the picture repeating its first pixel.
template <bool Simd, uint32_t Layout>
struct LinePixels
{
    Sample p[40];
    const Sample& at(int i) const { return p[i + 4]; }

    LinePixels(bool exact, const uint8_t* line, int x, int width)
    {
        for (int i = -4; i < width; ++i)
            p[i + 4] = PixelAt<Simd, Layout>(exact, line, x + i < 0 ? 0 : x + i);
    }
};

// The 4:1:1 chroma sample that stands for pixels 4j .. 4j + 3 of the line, filtered around pixel 4j.
template <bool Simd, uint32_t Layout>
inline void Chroma411(const LinePixels<Simd, Layout>& px, int j, int& cr, int& cb)
{
    const int x = 4 * j;
    if constexpr (Layout == 0x40 || Layout == 0x80) {
        // Pair 2j - 1 lies at pixel x - 2; at the picture's left edge that is pair 0 again.
        const Sample& before = px.at(x - 2);
        const Sample& at = px.at(x);
        const Sample& after = px.at(x + 2);
        cr = (before.cr + 2 * at.cr + after.cr) >> 2;
        cb = (before.cb + 2 * at.cb + after.cb) >> 2;
        return;
    }
    const Sample* s = &px.at(x - 3);
    if constexpr (Simd) {
        // Two dot products: 1, 2, 3 on the pixels before the group, 4, 3, 2, 1 on the group.
        const auto dot = [&](int Sample::*c) {
            return (s[0].*c + 2 * s[1].*c + 3 * s[2].*c + 4 * s[3].*c + 3 * s[4].*c + 2 * s[5].*c + s[6].*c) >> 4;
        };
        cr = dot(&Sample::cr);
        cb = dot(&Sample::cb);
        return;
    }
    const auto filter = [](int m3, int m2, int m1, int c0, int p1, int p2, int p3) {
        return (m3 + m2 + m1 - ((3 * m3 + 2 * m2 + m1) >> 2) + c0 + ((3 * p1 + 2 * p2 + p3) >> 2)) >> 2;
    };
    cr = filter(s[0].cr, s[1].cr, s[2].cr, s[3].cr, s[4].cr, s[5].cr, s[6].cr);
    cb = filter(s[0].cb, s[1].cb, s[2].cb, s[3].cb, s[4].cb, s[5].cb, s[6].cb);
}

template <class Out>
inline void Put(Out& out, int row, int column, int value)
{
    out.v[row][column] = static_cast<std::remove_reference_t<decltype(out.v[0][0])>>(value);
}

// 4:2:2 inputs need no conversion: luma and the pair chroma come straight from the bytes.
template <uint32_t Layout, class Out>
void Read411From422(const SourcePicture& pic, int x, int y, Out& out)
{
    constexpr int lumaByte = Layout == 0x40 ? 0 : 1;
    constexpr int cbByte = Layout == 0x40 ? 1 : 0;
    constexpr int crByte = Layout == 0x40 ? 3 : 2;
    for (int r = 0; r < 8; ++r) {
        const uint8_t* line = pic.line(y + r);
        const uint8_t* pixels = line + 2 * x;
        for (int i = 0; i < 32; ++i)
            Put(out, r, i, pixels[2 * i + lumaByte] - 128);
        // Pairs -1 .. 15 of the macroblock; pair -1 repeats pair 0 at the picture's left edge.
        const uint8_t* pairs = line + 2 * (x > 0 ? x - 2 : x);
        int cb[17], cr[17];
        for (int m = 0; m < 17; ++m) {
            const uint8_t* q = m == 0 ? pairs : pixels + 4 * (m - 1);
            cb[m] = q[cbByte] - 128;
            cr[m] = q[crByte] - 128;
        }
        for (int j = 0; j < 8; ++j) {
            Put(out, r, 32 + j, (cr[2 * j] + 2 * cr[2 * j + 1] + cr[2 * j + 2]) >> 2);
            Put(out, r, 40 + j, (cb[2 * j] + 2 * cb[2 * j + 1] + cb[2 * j + 2]) >> 2);
        }
    }
}

#if defined(__SSE2__)
// One line of 4 * Groups pixels into 16-bit samples: the luma, and the filtered chroma of every second pair. The
// chroma of each pair is taken as a 32-bit lane of Cb and Cr, the pairs are split into the even ones (the centre
// taps) and the odd ones (the outer taps of their two neighbours), and both components are filtered at once. Pair -1
// repeats pair 0 at the picture's left edge.
template <uint32_t Layout, int Groups>
inline void Line422(const uint8_t* line, int x, int16_t* luma, int16_t* crOut, int16_t* cbOut)
{
    static_assert(Groups == 2 || Groups == 4);
    const __m128i bias = _mm_set1_epi16(128);
    const __m128i lowByte = _mm_set1_epi16(0xFF);
    // Luma in the low bytes of YUY2's 16-bit lanes and the high bytes of UYVY's, Cb and Cr in the others.
    const auto lumaOf = [&](__m128i v) { return Layout == 0x40 ? _mm_and_si128(v, lowByte) : _mm_srli_epi16(v, 8); };
    const auto chromaOf = [&](__m128i v) { return Layout == 0x40 ? _mm_srli_epi16(v, 8) : _mm_and_si128(v, lowByte); };
    const __m128i* pixels = reinterpret_cast<const __m128i*>(line + 2 * x);
    __m128i pairs[4];
    for (int i = 0; i < Groups; ++i) {
        const __m128i group = _mm_loadu_si128(pixels + i);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(luma) + i, _mm_sub_epi16(lumaOf(group), bias));
        pairs[i] = _mm_shuffle_epi32(chromaOf(group), _MM_SHUFFLE(3, 1, 2, 0)); // pairs 0, 2, 1, 3 of the group
    }
    int32_t beforeBytes;
    std::memcpy(&beforeBytes, line + 2 * (x > 0 ? x - 2 : x), 4);
    const __m128i before = chromaOf(_mm_cvtsi32_si128(beforeBytes)); // pair -1 in lane 0
    // Samples 0-3 (and 4-7): ((pair 2j - 1) + 2 (pair 2j) + (pair 2j + 1)) / 4 on the bytes centred on 0, which is
    // the sum of the bytes less four times 128, a quarter of it rounded down.
    const auto filtered = [&](__m128i even, __m128i odd, __m128i previous) {
        const __m128i sum = _mm_add_epi16(_mm_add_epi16(previous, odd), _mm_add_epi16(even, even));
        return _mm_srai_epi16(_mm_sub_epi16(sum, _mm_set1_epi16(512)), 2);
    };
    const __m128i evenA = _mm_unpacklo_epi64(pairs[0], pairs[1]), oddA = _mm_unpackhi_epi64(pairs[0], pairs[1]);
    const __m128i a = filtered(evenA, oddA, _mm_or_si128(_mm_slli_si128(oddA, 4), before));
    const auto cbOf = [](__m128i v, __m128i w) {
        return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(v, 16), 16), _mm_srai_epi32(_mm_slli_epi32(w, 16), 16));
    };
    const auto crOf = [](__m128i v, __m128i w) {
        return _mm_packs_epi32(_mm_srai_epi32(v, 16), _mm_srai_epi32(w, 16));
    };
    if constexpr (Groups == 4) {
        const __m128i evenB = _mm_unpacklo_epi64(pairs[2], pairs[3]), oddB = _mm_unpackhi_epi64(pairs[2], pairs[3]);
        const __m128i b = filtered(evenB, oddB, _mm_or_si128(_mm_slli_si128(oddB, 4), _mm_srli_si128(oddA, 12)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(crOut), crOf(a, b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cbOut), cbOf(a, b));
    } else {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(crOut), crOf(a, a));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(cbOut), cbOf(a, a));
    }
}

template <uint32_t Layout>
void Read411From422(const SourcePicture& pic, int x, int y, EncodeSamples16& out)
{
    for (int r = 0; r < 8; ++r)
        Line422<Layout, 4>(pic.line(y + r), x, out.v[r], out.v[r] + 32, out.v[r] + 40);
}

template <uint32_t Layout>
void ReadEdge411From422(const SourcePicture& pic, int x, int y, EncodeSamples16& out)
{
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r < 8; ++r)
            Line422<Layout, 2>(pic.line(y + 8 * half + r), x, out.v[r] + 16 * half, out.v[r] + 32 + 4 * half,
                               out.v[r] + 40 + 4 * half);
}
#endif

template <bool Simd, uint32_t Layout, class Out>
void Read411Into(const SourcePicture& pic, int x, int y, Out& out)
{
    if constexpr (Layout == 0x40 || Layout == 0x80) {
        Read411From422<Layout>(pic, x, y, out);
        return;
    }
    for (int r = 0; r < 8; ++r) {
        const LinePixels<Simd, Layout> px(pic.exact, pic.line(y + r), x, 32);
        for (int i = 0; i < 32; ++i)
            Put(out, r, i, px.at(i).y);
        for (int j = 0; j < 8; ++j) {
            int cr, cb;
            Chroma411(px, j, cr, cb);
            Put(out, r, 32 + j, cr);
            Put(out, r, 40 + j, cb);
        }
    }
}

template <bool Simd, uint32_t Layout, class Out>
void ReadEdge411Into(const SourcePicture& pic, int x, int y, Out& out)
{
#if defined(__SSE2__)
    if constexpr ((Layout == 0x40 || Layout == 0x80) && std::is_same_v<Out, EncodeSamples16>) {
        ReadEdge411From422<Layout>(pic, x, y, out);
        return;
    }
#endif
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < 8; ++r) {
            const LinePixels<Simd, Layout> px(pic.exact, pic.line(y + 8 * half + r), x, 16);
            for (int i = 0; i < 16; ++i)
                Put(out, r, 16 * half + i, px.at(i).y);
            for (int j = 0; j < 4; ++j) {
                int cr, cb;
                Chroma411(px, j, cr, cb);
                Put(out, r, 32 + 4 * half + j, cr);
                Put(out, r, 40 + 4 * half + j, cb);
            }
        }
    }
}

template <bool Simd, uint32_t Layout, class Out>
void Read420Into(const SourcePicture& pic, int x, int y, Out& out)
{
    for (int r = 0; r < 8; ++r) {
        const uint8_t* upper = pic.line(y + r);
        const uint8_t* lower = pic.line(y + r + 8);
        for (int i = 0; i < 16; ++i) {
            Put(out, r, i, PixelAt<Simd, Layout>(pic.exact, upper, x + i).y);
            Put(out, r, 16 + i, PixelAt<Simd, Layout>(pic.exact, lower, x + i).y);
        }
        const uint8_t* chromaLine = pic.line(y + 2 * r + 1);
        for (int c = 0; c < 8; ++c) {
            const Sample s = PixelAt<Simd, Layout>(pic.exact, chromaLine, x + 2 * c);
            Put(out, r, 32 + c, s.cr);
            Put(out, r, 40 + c, s.cb);
        }
    }
}

// Calls `read` with the reader's layout as a template argument.
template <class Read>
void ByLayout(uint32_t layout, Read read)
{
    switch (layout) {
    case 0x40:
        return read(std::integral_constant<uint32_t, 0x40>());
    case 0x80:
        return read(std::integral_constant<uint32_t, 0x80>());
    case 0x100:
        return read(std::integral_constant<uint32_t, 0x100>());
    case 0x200:
        return read(std::integral_constant<uint32_t, 0x200>());
    case 0x400:
        return read(std::integral_constant<uint32_t, 0x400>());
    default:
        return read(std::integral_constant<uint32_t, 0x800>());
    }
}

} // namespace

void PrefetchPixels(const SourcePicture& pic, int x, int y, int width, int height)
{
    const int bpp = BytesPerPixel(pic.layout);
    const ptrdiff_t first = static_cast<ptrdiff_t>(x >= 4 ? x - 4 : 0) * bpp;
    const ptrdiff_t last = static_cast<ptrdiff_t>(x + width) * bpp - 1;
    const ptrdiff_t middle = (first + last) / 2;
    const uint8_t* line = pic.line(y);
    for (int r = 0; r < height; ++r, line += pic.pitch) {
        // A macroblock line spans at most 108 bytes: three addresses 54 bytes apart reach each of its cache lines.
        __builtin_prefetch(line + first);
        __builtin_prefetch(line + middle);
        __builtin_prefetch(line + last);
    }
}

void Read411(const SourcePicture& pic, int x, int y, EncodeSamples& out)
{
    ByLayout(pic.layout, [&](auto layout) { Read411Into<false, layout()>(pic, x, y, out); });
}

void ReadEdge411(const SourcePicture& pic, int x, int y, EncodeSamples& out)
{
    ByLayout(pic.layout, [&](auto layout) { ReadEdge411Into<false, layout()>(pic, x, y, out); });
}

void Read420(const SourcePicture& pic, int x, int y, EncodeSamples& out)
{
    ByLayout(pic.layout, [&](auto layout) { Read420Into<false, layout()>(pic, x, y, out); });
}

void Read411Simd(const SourcePicture& pic, int x, int y, EncodeSamples16& out)
{
    ByLayout(pic.layout, [&](auto layout) { Read411Into<true, layout()>(pic, x, y, out); });
}

void ReadEdge411Simd(const SourcePicture& pic, int x, int y, EncodeSamples16& out)
{
    ByLayout(pic.layout, [&](auto layout) { ReadEdge411Into<true, layout()>(pic, x, y, out); });
}

void Read420Simd(const SourcePicture& pic, int x, int y, EncodeSamples16& out)
{
    ByLayout(pic.layout, [&](auto layout) { Read420Into<true, layout()>(pic, x, y, out); });
}

} // namespace vexcodec
