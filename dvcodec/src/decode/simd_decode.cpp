#include "decode/simd.h"

#include "decode/segment.h"
#include "format/frame.h"

#include <vexcodec/dvcodec.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace vexcodec {

namespace {

inline int Clamp(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

inline int16_t Saturate16(int v)
{
    return static_cast<int16_t>(Clamp(v, -32768, 32767));
}

// A sample with three fraction bits back on the 0..255 scale: add 1024, shift by 3, saturate to a byte.
inline uint8_t Level(int v)
{
    return static_cast<uint8_t>(Clamp(Saturate16(v + 1024) >> 3, 0, 255));
}

inline void Put16(uint8_t* p, int word)
{
    p[0] = static_cast<uint8_t>(word & 0xFF);
    p[1] = static_cast<uint8_t>(word >> 8);
}

// A sample with three fraction bits cut back to whole levels, kept on the same scale.
inline int Whole(int v)
{
    return (v >> 3) * 8;
}

// One RGB pixel from luma and chroma with three fraction bits, taken back to whole levels first: the fast
// conversion by multiplication, or the exact coefficients, clamped to Low..High.
template <Layout L, bool Exact, int Low = 0, int High = 255>
inline void PutRgb(uint8_t* p, int y, int cr, int cb)
{
    y = Whole(y), cr = Whole(cr), cb = Whole(cb);
    int r, g, b;
    if constexpr (Exact) {
        const int base = y + 1024 + 6;
        r = (base + ((cr * 22466) >> 14)) >> 3;
        g = (base - ((cr * 11443) >> 14) - ((cb * 5516) >> 14)) >> 3;
        b = (base + ((cb * 28401) >> 14)) >> 3;
    } else {
        const int luma = (y + 8 * 112) * 19077; // 255/219 on the studio range
        r = (luma + cr * 26232) >> 17;
        g = (luma - cr * 13116 - cb * 6260) >> 17;
        b = (luma + cb * 33386) >> 17;
    }
    r = Clamp(r, Low, High), g = Clamp(g, Low, High), b = Clamp(b, Low, High);
    if constexpr (L == Layout::Rgb565) {
        Put16(p, (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    } else if constexpr (L == Layout::Rgb555) {
        Put16(p, (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
    } else {
        p[0] = static_cast<uint8_t>(b), p[1] = static_cast<uint8_t>(g), p[2] = static_cast<uint8_t>(r);
        if constexpr (L == Layout::Bgra32)
            p[3] = 0xFF;
    }
}

constexpr bool Is422(Layout l)
{
    return l == Layout::Yuy2 || l == Layout::Uyvy;
}

// Four pixels of one 4:1:1 chroma sample, the chroma weighted between it and the next sample.
template <Layout L, bool Exact>
inline void PutGroup(uint8_t* p, const int16_t* luma, int cr, int cb, int crNext, int cbNext)
{
    if constexpr (Is422(L)) {
        const uint8_t cb0 = Level(cb), cr0 = Level(cr);
        const uint8_t cb1 = static_cast<uint8_t>((cb0 + Level(cbNext)) >> 1);
        const uint8_t cr1 = static_cast<uint8_t>((cr0 + Level(crNext)) >> 1);
        const uint8_t chroma[2][2] = {{cb0, cr0}, {cb1, cr1}};
        for (int pair = 0; pair < 2; ++pair) {
            uint8_t* q = p + 4 * pair;
            const uint8_t y0 = Level(luma[2 * pair]), y1 = Level(luma[2 * pair + 1]);
            if constexpr (L == Layout::Yuy2)
                q[0] = y0, q[1] = chroma[pair][0], q[2] = y1, q[3] = chroma[pair][1];
            else
                q[0] = chroma[pair][0], q[1] = y0, q[2] = chroma[pair][1], q[3] = y1;
        }
    } else {
        constexpr int bytes = BytesPerPixel(L);
        for (int k = 0; k < 4; ++k)
            PutRgb<L, Exact>(p + k * bytes, luma[k], (cr * (4 - k) + crNext * k) >> 2,
                             (cb * (4 - k) + cbNext * k) >> 2);
    }
}

#if defined(__SSE2__)
// One 4:1:1 macroblock line of 4 * Groups pixels (32, or 16 for a half of an edge macroblock) in a 4:2:2 layout,
// sixteen pixels an instruction.
template <Layout L, int Groups = 8>
inline void Line422(uint8_t* out, const int16_t* luma, const int16_t* cr, const int16_t* cb)
{
    static_assert(Groups == 8 || Groups == 4);
    const __m128i offset = _mm_set1_epi16(1024);
    const auto level = [&](const int16_t* p) {
        return _mm_srai_epi16(_mm_adds_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), offset), 3);
    };
    const __m128i y01 = _mm_packus_epi16(level(luma), level(luma + 8));
    const __m128i y23 = Groups == 8 ? _mm_packus_epi16(level(luma + 16), level(luma + 24)) : _mm_setzero_si128();
    // The chroma bytes of pair 0 of each group, Cr then Cb in one register, and of pair 1: the mean with the next
    // sample, where the last of each keeps its own. Half an edge macroblock has four chroma samples, which may end
    // its sample rows.
    __m128i chroma, last;
    if constexpr (Groups == 8) {
        chroma = _mm_packus_epi16(level(cr), level(cb));
        last = _mm_set_epi8(-1, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0);
    } else {
        const auto four = [&](const int16_t* p) {
            return _mm_srai_epi16(_mm_adds_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), offset), 3);
        };
        chroma = _mm_packus_epi16(_mm_unpacklo_epi64(four(cr), four(cb)), _mm_setzero_si128());
        last = _mm_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    }
    const __m128i next = _mm_or_si128(_mm_andnot_si128(last, _mm_srli_si128(chroma, 1)), _mm_and_si128(last, chroma));
    // The mean rounded down: the rounded-up mean less the bit that the sum loses.
    const __m128i mean =
        _mm_sub_epi8(_mm_avg_epu8(chroma, next), _mm_and_si128(_mm_xor_si128(chroma, next), _mm_set1_epi8(1)));
    __m128i crPairs, cbPairs; // the Cr (Cb) of pairs 0..15, or of pairs 0..7 in the low half
    if constexpr (Groups == 8) {
        crPairs = _mm_unpacklo_epi8(chroma, mean);
        cbPairs = _mm_unpackhi_epi8(chroma, mean);
    } else {
        crPairs = _mm_unpacklo_epi8(chroma, mean);
        cbPairs = _mm_srli_si128(crPairs, 8);
    }
    const __m128i chroma0 = _mm_unpacklo_epi8(cbPairs, crPairs); // Cb Cr of pairs 0..7
    const __m128i chroma1 = _mm_unpackhi_epi8(cbPairs, crPairs); // pairs 8..15
    __m128i* o = reinterpret_cast<__m128i*>(out);
    if constexpr (L == Layout::Yuy2) {
        _mm_storeu_si128(o, _mm_unpacklo_epi8(y01, chroma0));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi8(y01, chroma0));
        if constexpr (Groups == 8) {
            _mm_storeu_si128(o + 2, _mm_unpacklo_epi8(y23, chroma1));
            _mm_storeu_si128(o + 3, _mm_unpackhi_epi8(y23, chroma1));
        }
    } else {
        _mm_storeu_si128(o, _mm_unpacklo_epi8(chroma0, y01));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi8(chroma0, y01));
        if constexpr (Groups == 8) {
            _mm_storeu_si128(o + 2, _mm_unpacklo_epi8(chroma1, y23));
            _mm_storeu_si128(o + 3, _mm_unpackhi_epi8(chroma1, y23));
        }
    }
}

// One 4:2:0 macroblock line of 16 pixels in a 4:2:2 layout.
template <Layout L>
inline void Line420(uint8_t* out, const int16_t* luma, const int16_t* cr, const int16_t* cb)
{
    const __m128i offset = _mm_set1_epi16(1024);
    const auto level = [&](const int16_t* p) {
        return _mm_srai_epi16(_mm_adds_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), offset), 3);
    };
    const __m128i y = _mm_packus_epi16(level(luma), level(luma + 8));
    const __m128i chroma = _mm_unpacklo_epi8(_mm_packus_epi16(level(cb), _mm_setzero_si128()),
                                             _mm_packus_epi16(level(cr), _mm_setzero_si128()));
    __m128i* o = reinterpret_cast<__m128i*>(out);
    if constexpr (L == Layout::Yuy2) {
        _mm_storeu_si128(o, _mm_unpacklo_epi8(y, chroma));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi8(y, chroma));
    } else {
        _mm_storeu_si128(o, _mm_unpacklo_epi8(chroma, y));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi8(chroma, y));
    }
}
#endif

struct Target
{
    const Picture& pic;
    SeamRecord16* seams;
};

// A 4:1:1 macroblock of `rows` lines, 4 * chroma pixels wide; its last four pixels of each line are written
// provisionally and finished by the seam pass.
template <Layout L, bool Exact>
void Macroblock411(const Target& t, const int16_t* s, int stride, int rows, int chroma, int x, int y)
{
    constexpr int bytes = BytesPerPixel(L);
    const int lumaWidth = 4 * chroma;
#if defined(__SSE2__)
    if constexpr (Is422(L)) {
        if (chroma == 8) {
            uint8_t* line = t.pic.line(y) + x * bytes;
            if (stride == 0) {
                // Every line the same: written once, then copied.
                Line422<L>(line, s, s + 32, s + 40);
                const __m128i* first = reinterpret_cast<const __m128i*>(line);
                const __m128i a = _mm_loadu_si128(first), b = _mm_loadu_si128(first + 1);
                const __m128i c = _mm_loadu_si128(first + 2), d = _mm_loadu_si128(first + 3);
                for (int r = 1; r < rows; ++r) {
                    line += t.pic.pitch;
                    __m128i* o = reinterpret_cast<__m128i*>(line);
                    _mm_storeu_si128(o, a), _mm_storeu_si128(o + 1, b);
                    _mm_storeu_si128(o + 2, c), _mm_storeu_si128(o + 3, d);
                }
                return;
            }
            for (int r = 0; r < rows; ++r, s += stride, line += t.pic.pitch)
                Line422<L>(line, s, s + 32, s + 40);
            return;
        }
    }
#endif
    for (int r = 0; r < rows; ++r) {
        const int16_t* luma = s + r * stride;
        const int16_t* cr = luma + lumaWidth;
        const int16_t* cb = cr + chroma;
        uint8_t* line = t.pic.line(y + r) + x * bytes;
        if constexpr (!Is422(L)) {
            SeamRecord16& rec = t.seams[(y + r) * kSeamColumns + x / lumaWidth];
            std::copy(luma + lumaWidth - 4, luma + lumaWidth, rec.y);
            rec.crFirst = cr[0], rec.cbFirst = cb[0], rec.crLast = cr[chroma - 1], rec.cbLast = cb[chroma - 1];
        }
        for (int j = 0; j < chroma; ++j) {
            const int next = j + 1 < chroma ? j + 1 : j;
            PutGroup<L, Exact>(line + 4 * j * bytes, luma + 4 * j, cr[j], cb[j], cr[next], cb[next]);
        }
    }
}

template <Layout L, bool Exact>
void Edge411(const Target& t, const int16_t* s, int stride, int rows, int chroma, int x, int y)
{
    constexpr int bytes = BytesPerPixel(L);
    const int groups = chroma / 2;
    const int lumaWidth = 4 * chroma;
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < rows; ++r) {
            const int16_t* row = s + r * stride;
            const int16_t* luma = row + half * lumaWidth / 2;
            const int16_t* cr = row + lumaWidth + half * groups;
            const int16_t* cb = cr + chroma;
            const int line = y + half * rows + r;
            if constexpr (!Is422(L)) {
                SeamRecord16& rec = t.seams[line * kSeamColumns + kSeamColumns - 1];
                rec.crFirst = cr[0], rec.cbFirst = cb[0], rec.crLast = cr[groups - 1], rec.cbLast = cb[groups - 1];
            }
            uint8_t* out = t.pic.line(line) + x * bytes;
#if defined(__SSE2__)
            if constexpr (Is422(L)) {
                if (groups == 4) {
                    Line422<L, 4>(out, luma, cr, cb);
                    continue;
                }
            }
#endif
            for (int j = 0; j < groups; ++j) {
                const int next = j + 1 < groups ? j + 1 : j;
                PutGroup<L, Exact>(out + 4 * j * bytes, luma + 4 * j, cr[j], cb[j], cr[next], cb[next]);
            }
        }
    }
}

template <Layout L, bool Exact>
void Seam411(const Target& t, int macroblockWidth)
{
    constexpr int bytes = BytesPerPixel(L);
    if constexpr (Is422(L)) {
        // The writers leave the last two pixel pairs of each macroblock line with the chroma of its own last sample;
        // each pair becomes the mean of that sample and the next macroblock's first one, whose levels are already
        // in the picture: in the pair before and in the first pair of the next macroblock.
        constexpr int cb = L == Layout::Yuy2 ? 1 : 0, cr = cb + 2;
        for (int y = 0; y < t.pic.height; ++y) {
            uint8_t* group = t.pic.line(y) + (macroblockWidth - 4) * bytes;
            for (int s = 1; s < kSeamColumns; ++s, group += macroblockWidth * bytes) {
                group[cb + 4] = static_cast<uint8_t>((group[cb] + group[cb + 8]) >> 1);
                group[cr + 4] = static_cast<uint8_t>((group[cr] + group[cr + 8]) >> 1);
            }
        }
        return;
    }
    for (int y = 0; y < t.pic.height; ++y) {
        const SeamRecord16* recs = t.seams + y * kSeamColumns;
        uint8_t* line = t.pic.line(y);
        for (int s = 1; s < kSeamColumns; ++s) {
            const SeamRecord16& left = recs[s - 1];
            PutGroup<L, Exact>(line + (macroblockWidth * s - 4) * bytes, left.y, left.crLast, left.cbLast,
                               recs[s].crFirst, recs[s].cbFirst);
        }
    }
}

// 4:2:0: at full size each field takes the chroma of its own field; at half size each chroma row serves two lines.
template <Layout L, bool Exact>
void Macroblock420(const Target& t, const int16_t* s, int stride, int rows, int chroma, int x, int y, bool full,
                   bool firstField)
{
    constexpr int bytes = BytesPerPixel(L);
    const int width = 2 * chroma;
    const int lines = firstField ? 2 * rows : 2 * chroma;
    const int half = lines / 2;
    for (int l = 0; l < lines; ++l) {
        const int16_t* luma = s + (l % half) * stride + (l / half) * width;
        const int chromaRow = firstField ? l / 2 : full ? (l / 4) * 2 + (l % 2) : l / 2;
        const int16_t* cr = s + chromaRow * stride + 2 * width;
        const int16_t* cb = cr + chroma;
        uint8_t* out = t.pic.line(y + l) + x * bytes;
#if defined(__SSE2__)
        if constexpr (Is422(L)) {
            if (chroma == 8) {
                Line420<L>(out, luma, cr, cb);
                continue;
            }
        }
#endif
        for (int c = 0; c < chroma; ++c) {
            if constexpr (Is422(L)) {
                uint8_t* q = out + 4 * c;
                const uint8_t y0 = Level(luma[2 * c]), y1 = Level(luma[2 * c + 1]);
                if constexpr (L == Layout::Yuy2)
                    q[0] = y0, q[1] = Level(cb[c]), q[2] = y1, q[3] = Level(cr[c]);
                else
                    q[0] = Level(cb[c]), q[1] = y0, q[2] = Level(cr[c]), q[3] = y1;
            } else {
                // Exact 24-bit 4:2:0 pixels keep the studio range, as the plain writers do.
                constexpr bool studio = Exact && L == Layout::Bgr24;
                PutRgb<L, Exact, studio ? 16 : 0, studio ? 235 : 255>(out + 2 * c * bytes, luma[2 * c], cr[c], cb[c]);
                PutRgb<L, Exact, studio ? 16 : 0, studio ? 235 : 255>(out + (2 * c + 1) * bytes, luma[2 * c + 1], cr[c],
                                                                      cb[c]);
            }
        }
    }
}

struct Writers
{
    void (*macroblock)(const Target&, const int16_t*, int, int, int, int, int) = nullptr;
    void (*edge)(const Target&, const int16_t*, int, int, int, int, int) = nullptr;
    void (*seam)(const Target&, int) = nullptr;
    void (*macroblock420)(const Target&, const int16_t*, int, int, int, int, int, bool, bool) = nullptr;
};

template <Layout L, bool Exact>
Writers Make()
{
    return {&Macroblock411<L, Exact>, &Edge411<L, Exact>, &Seam411<L, Exact>, &Macroblock420<L, Exact>};
}

Writers Choose(Layout layout, bool exact)
{
    switch (layout) {
    case Layout::Yuy2:
        return Make<Layout::Yuy2, false>();
    case Layout::Uyvy:
        return Make<Layout::Uyvy, false>();
    case Layout::Bgr24:
        return exact ? Make<Layout::Bgr24, true>() : Make<Layout::Bgr24, false>();
    case Layout::Bgra32:
        return exact ? Make<Layout::Bgra32, true>() : Make<Layout::Bgra32, false>();
    case Layout::Rgb565:
        return Make<Layout::Rgb565, false>();
    case Layout::Rgb555:
        return Make<Layout::Rgb555, false>();
    default:
        return {};
    }
}

// The planar layouts write the same bytes from either family: the samples lose their fraction bits first.
void WritePlanar(const Picture& pic, const DecodePlan& plan, const int16_t* s, int stride, int rows, int chroma,
                 const MacroblockPlace& place, int y)
{
    int32_t plain[8 * 48];
    const int width = 6 * chroma;
    for (int r = 0; r < rows; ++r)
        for (int i = 0; i < width; ++i)
            plain[r * width + i] = (Saturate16(s[r * stride + i] + 1024) >> 3) - 128;
    Picture scaled = pic;
    scaled.scale = chroma;
    scaled.rows = rows;
    const MacroblockWriter writer = place.edge ? plan.writers.edge : plan.writers.macroblock;
    writer(scaled, plain, place.x, y);
}

void AdjustSamples16(int16_t* s, int stride, int rows, int luma, int chroma, const Adjustment& a)
{
    const auto one = [](int16_t& v, int gain, int offset) {
        const int scaled = (static_cast<int>(Saturate16(v * 8)) * Saturate16(gain << 5)) >> 16;
        v = Saturate16(scaled + Saturate16(offset << 3));
    };
    for (int r = 0; r < rows; ++r) {
        int16_t* row = s + r * stride;
        for (int i = 0; i < luma; ++i)
            one(row[i], a.gainY, a.offsetY);
        for (int i = 0; i < chroma; ++i)
            one(row[luma + i], a.gainCr, a.offsetCr);
        for (int i = 0; i < chroma; ++i)
            one(row[luma + chroma + i], a.gainCb, a.offsetCb);
    }
}

// Clears a segment's coefficients before its walks. The store is cleared with SSE stores: a `memset` of its
// 3840 bytes becomes `rep stos`, which is slow to start on some processors and costs more than the stores.
void ClearCoefficients(SegmentCoefficients<int16_t>& c)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (auto& block : c.store) {
        __m128i* p = reinterpret_cast<__m128i*>(block);
        _mm_storeu_si128(p, zero), _mm_storeu_si128(p + 1, zero), _mm_storeu_si128(p + 2, zero);
        _mm_storeu_si128(p + 3, zero), _mm_storeu_si128(p + 4, zero), _mm_storeu_si128(p + 5, zero);
        _mm_storeu_si128(p + 6, zero), _mm_storeu_si128(p + 7, zero);
    }
#else
    std::memset(c.store, 0, sizeof c.store);
#endif
    std::memset(c.lastSlot, -1, sizeof c.lastSlot);
}

} // namespace

void DecodeFrameSimd(const uint8_t* frame, const Picture& pic, const DecodePlan& plan, uint32_t adjustSwitch,
                     const Adjustment& adjust, DecodeState& state)
{
    if (!state.simd)
        state.simd = std::make_unique<SimdDecodeState>();
    SimdDecodeState& simd = *state.simd;
    const bool planar = plan.layout == Layout::PlanarYuv || plan.layout == Layout::PlanarYvu;
    const Writers writers = Choose(plan.layout, plan.exact);
    simd.seams.resize(static_cast<size_t>(plan.height) * kSeamColumns);
    const Target target{pic, simd.seams.data()};

    FieldOption option = FieldOption::Frame;
    if (plan.sizeCode == 1 && (plan.request & dvvideo::kFieldPicture))
        option = FieldOption::FirstField;
    else if (plan.sizeCode == 1 && (plan.request & dvvideo::kBlendedFields))
        option = FieldOption::Blended;
    const bool firstField = option == FieldOption::FirstField;
    const int chroma = plan.scale; // chroma samples a row: 8 at full, 4 at half size
    const int rows = plan.scale == 8 ? (firstField ? 4 : 8) : 4;

    const bool flatLines = option == FieldOption::Frame && adjustSwitch != 1 && plan.is411 && !planar;
    SegmentCoefficients<int16_t>& c = simd.coefficients;
    alignas(16) int16_t full[8][48];
    alignas(16) int16_t half[4][24];
    for (int i = 0; i < plan.sequences; ++i) {
        const uint8_t* sequence = frame + i * kSequenceBytes;
        for (int j = 0; j < kSegmentsPerSequence; ++j) {
            const uint8_t* segment = sequence + SegmentOffset(j);
            if (plan.sizeCode != 2) {
                ClearCoefficients(c);
                DecodeVideoSegment16(segment, c);
            }
            for (int k = 0; k < 5; ++k) {
                const MacroblockPlace& place = plan.places[i][j][k];
                int16_t* s;
                int stride;
                if (plan.sizeCode == 1) {
                    s = &full[0][0], stride = 48;
                    // A macroblock of DC alone gives one line for all (stride 0) to the 4:1:1 writers.
                    if (flatLines && !place.edge && FlatLine16(full[0], c.store + 6 * k, c.lastSlot + 6 * k))
                        stride = 0;
                    else
                        TransformMacroblock16(full, c.store + 6 * k, c.lastSlot + 6 * k, option);
                } else if (plan.sizeCode == 3) {
                    TransformHalf16(half, c.store + 6 * k);
                    s = &half[0][0], stride = 24;
                } else {
                    int32_t store[6][16] = {};
                    DecodeHalfBlocks(segment + 80 * k, store);
                    int16_t narrow[6][16];
                    for (int b = 0; b < 6; ++b)
                        for (int n = 0; n < 16; ++n)
                            narrow[b][n] = static_cast<int16_t>(store[b][n]);
                    TransformHalfBlocks16(half, narrow);
                    s = &half[0][0], stride = 24;
                }
                if (adjustSwitch == 1)
                    AdjustSamples16(s, stride, rows, 4 * chroma, chroma, adjust);
                const int y = firstField ? place.y / 2 : place.y;
                if (planar) {
                    WritePlanar(pic, plan, s, stride, rows, chroma, place, y);
                } else if (!plan.is411) {
                    writers.macroblock420(target, s, stride, rows, chroma, place.x, y, plan.scale == 8, firstField);
                } else if (place.edge) {
                    writers.edge(target, s, stride, rows, chroma, place.x, y);
                } else {
                    writers.macroblock(target, s, stride, rows, chroma, place.x, y);
                }
            }
        }
    }
    if (plan.is411 && !planar)
        writers.seam(target, 4 * chroma);
}

} // namespace vexcodec
