#include "decode/picture.h"

#include <algorithm>
#include <array>

namespace vexcodec {

namespace {

constexpr int Clamp(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

// Studio levels to full range, and to five bits, indexed by luma - 128 plus a colour term, from -512 to 383.
struct ExpansionTables
{
    std::array<uint8_t, 896> studio;
    std::array<uint8_t, 896> fiveBit;
};

const ExpansionTables& Expansion()
{
    static const ExpansionTables tables = [] {
        ExpansionTables t{};
        for (int i = -512; i < 384; ++i) {
            // floor(x + 0.5) in integers: (2 * n + d) / (2 * d) rounded toward minus infinity
            const auto rounded = [](int n, int d) {
                const int num = 2 * n + d, den = 2 * d;
                return num >= 0 ? num / den : -((-num + den - 1) / den);
            };
            t.studio[i + 512] = static_cast<uint8_t>(Clamp(rounded((i + 112) * 255, 219), 0, 255));
            t.fiveBit[i + 512] = static_cast<uint8_t>(Clamp(rounded((i + 112) * 31, 213), 0, 31));
        }
        return t;
    }();
    return tables;
}

inline int Index(int v)
{
    return Clamp(v, -512, 383) + 512;
}

inline int Exact(int64_t factor, int c)
{
    return static_cast<int>(factor * c / 65536);
}

inline uint8_t Level(int v)
{
    return static_cast<uint8_t>(Clamp(v + 128, 0, 255));
}

// One RGB pixel from luma (sample - 128) and centred chroma.
template <Layout L, bool IsExact, int Low, int High>
inline void PutRgb(uint8_t* p, int y, int cr, int cb)
{
    if constexpr (IsExact) {
        const int r = Clamp(y + Exact(89864, cr) + 128, Low, High);
        const int g = Clamp(y - Exact(45774, cr) - Exact(22063, cb) + 128, Low, High);
        const int b = Clamp(y + Exact(113604, cb) + 128, Low, High);
        p[0] = static_cast<uint8_t>(b);
        p[1] = static_cast<uint8_t>(g);
        p[2] = static_cast<uint8_t>(r);
        if constexpr (L == Layout::Bgra32)
            p[3] = 0xFF;
    } else {
        const int r = cr + ((3 * cr) >> 3);
        const int b = 2 * cb - (cb >> 2);
        const int ir = Index(y + r), ig = Index(y - (r >> 1) - ((3 * b) >> 4)), ib = Index(y + b);
        const ExpansionTables& e = Expansion();
        if constexpr (L == Layout::Rgb565) {
            const int word = (e.studio[ir] >> 3) << 11 | (e.studio[ig] >> 2) << 5 | (e.studio[ib] >> 3);
            p[0] = word & 0xFF;
            p[1] = static_cast<uint8_t>(word >> 8);
        } else if constexpr (L == Layout::Rgb555) {
            const int word = e.fiveBit[ir] << 10 | e.fiveBit[ig] << 5 | e.fiveBit[ib];
            p[0] = word & 0xFF;
            p[1] = static_cast<uint8_t>(word >> 8);
        } else {
            p[0] = e.studio[ib];
            p[1] = e.studio[ig];
            p[2] = e.studio[ir];
            if constexpr (L == Layout::Bgra32)
                p[3] = 0xFF;
        }
    }
}

constexpr bool IsRgb(Layout l)
{
    return l == Layout::Bgr24 || l == Layout::Bgra32 || l == Layout::Rgb565 || l == Layout::Rgb555;
}

// The RGB pixel of a 4:1:1 writer: 24-bit exact clamps to 0..255, 32-bit exact to 16..235.
template <Layout L, bool IsExact>
inline void Put411(uint8_t* p, int y, int cr, int cb)
{
    if constexpr (IsExact && L == Layout::Bgra32)
        PutRgb<L, true, 16, 235>(p, y, cr, cb);
    else
        PutRgb<L, IsExact, 0, 255>(p, y, cr, cb);
}

// Four pixels of one chroma sample with the next one to the right, into 4:2:2 or RGB.
template <Layout L, bool IsExact>
inline void PutGroup411(uint8_t* p, const int32_t* luma, int cr, int cb, int crNext, int cbNext, bool lastOfLine)
{
    if constexpr (L == Layout::Yuy2 || L == Layout::Uyvy) {
        const uint8_t cb0 = Level(cb), cr0 = Level(cr);
        const uint8_t cb1 = lastOfLine ? cb0 : static_cast<uint8_t>((cb0 + Level(cbNext)) >> 1);
        const uint8_t cr1 = lastOfLine ? cr0 : static_cast<uint8_t>((cr0 + Level(crNext)) >> 1);
        const uint8_t pairs[2][2] = {{cb0, cr0}, {cb1, cr1}};
        for (int pair = 0; pair < 2; ++pair) {
            uint8_t* q = p + 4 * pair;
            const uint8_t y0 = Level(luma[2 * pair]), y1 = Level(luma[2 * pair + 1]);
            if constexpr (L == Layout::Yuy2) {
                q[0] = y0, q[1] = pairs[pair][0], q[2] = y1, q[3] = pairs[pair][1];
            } else {
                q[0] = pairs[pair][0], q[1] = y0, q[2] = pairs[pair][1], q[3] = y1;
            }
        }
    } else {
        constexpr int bytes = BytesPerPixel(L);
        const int stepR = lastOfLine ? 0 : (crNext - cr) >> 2;
        const int stepB = lastOfLine ? 0 : (cbNext - cb) >> 2;
        for (int k = 0; k < 4; ++k)
            Put411<L, IsExact>(p + k * bytes, luma[k], cr + k * stepR, cb + k * stepB);
    }
}

template <Layout L, bool IsExact>
void Macroblock411(const Picture& pic, const int32_t* s, int x, int y)
{
    const int a = pic.scale;
    constexpr int bytes = BytesPerPixel(L);
    for (int r = 0; r < a; ++r) {
        const int32_t* luma = s + r * 6 * a;
        const int32_t* cr = luma + 4 * a;
        const int32_t* cb = luma + 5 * a;
        uint8_t* line = pic.line(y + r) + x * bytes;
        if (pic.seams) {
            SeamRecord& rec = pic.seams[(y + r) * kSeamColumns + x / (4 * a)];
            std::copy(luma + 4 * a - 4, luma + 4 * a, rec.y);
            rec.crFirst = cr[0], rec.cbFirst = cb[0], rec.crLast = cr[a - 1], rec.cbLast = cb[a - 1];
        }
        for (int j = 0; j < a; ++j) {
            const bool last = j == a - 1;
            if (last && IsRgb(L))
                continue; // the seam pass writes these
            PutGroup411<L, IsExact>(line + 4 * j * bytes, luma + 4 * j, cr[j], cb[j], last ? 0 : cr[j + 1],
                                    last ? 0 : cb[j + 1], last);
        }
    }
}

template <Layout L, bool IsExact>
void Edge411(const Picture& pic, const int32_t* s, int x, int y)
{
    const int a = pic.scale;
    const int groups = a / 2;
    constexpr int bytes = BytesPerPixel(L);
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < a; ++r) {
            const int32_t* row = s + r * 6 * a;
            const int32_t* luma = row + half * 2 * a;
            const int32_t* cr = row + 4 * a + half * groups;
            const int32_t* cb = row + 5 * a + half * groups;
            const int line = y + half * a + r;
            if (pic.seams) {
                SeamRecord& rec = pic.seams[line * kSeamColumns + kSeamColumns - 1];
                rec.crFirst = cr[0], rec.cbFirst = cb[0], rec.crLast = cr[groups - 1], rec.cbLast = cb[groups - 1];
            }
            uint8_t* out = pic.line(line) + x * bytes;
            for (int j = 0; j < groups; ++j) {
                const bool last = j == groups - 1;
                PutGroup411<L, IsExact>(out + 4 * j * bytes, luma + 4 * j, cr[j], cb[j], last ? 0 : cr[j + 1],
                                        last ? 0 : cb[j + 1], last);
            }
        }
    }
}

template <Layout L, bool IsExact>
void Seam411(const Picture& pic)
{
    const int a = pic.scale;
    constexpr int bytes = BytesPerPixel(L);
    for (int y = 0; y < pic.height; ++y) {
        const SeamRecord* recs = pic.seams + y * kSeamColumns;
        uint8_t* line = pic.line(y);
        for (int s = 1; s < kSeamColumns; ++s) {
            const SeamRecord& left = recs[s - 1];
            const bool hasRight = s < kSeamColumns - 1 || pic.edgeDrawn;
            const int crNext = hasRight ? recs[s].crFirst : left.crLast;
            const int cbNext = hasRight ? recs[s].cbFirst : left.cbLast;
            uint8_t* p = line + (4 * a * s - 4) * bytes;
            if constexpr (IsExact && L == Layout::Bgr24) {
                const int stepR = (crNext - left.crLast) >> 2, stepB = (cbNext - left.cbLast) >> 2;
                for (int k = 0; k < 4; ++k) {
                    const int cr = left.crLast + k * stepR, cb = left.cbLast + k * stepB;
                    const int r = cr + ((3 * cr) >> 3);
                    const int b = 2 * cb - (cb >> 2);
                    const int yy = left.y[k] + 128;
                    uint8_t* q = p + 3 * k;
                    q[0] = static_cast<uint8_t>(Clamp(yy + b, 0, 255));
                    q[1] = static_cast<uint8_t>(Clamp(yy - (r >> 1) - ((3 * b) >> 4), 0, 255));
                    q[2] = static_cast<uint8_t>(Clamp(yy + r, 0, 255));
                }
            } else if constexpr (IsExact && L == Layout::Bgra32) {
                const auto mix = [](int c, int n, int k) {
                    switch (k) {
                    case 0:
                        return c;
                    case 1:
                        return (3 * c + n + 2) >> 2;
                    case 2:
                        return (c + n + 1) >> 1;
                    default:
                        return (c + 3 * n + 2) >> 2;
                    }
                };
                for (int k = 0; k < 4; ++k)
                    PutRgb<L, true, 16, 233>(p + 4 * k, left.y[k], mix(left.crLast, crNext, k),
                                             mix(left.cbLast, cbNext, k));
            } else {
                PutGroup411<L, IsExact>(p, left.y, left.crLast, left.cbLast, crNext, cbNext, false);
            }
        }
    }
}

// Planar 4:2:0 output from 4:1:1: the byte of a chroma sum.
inline uint8_t SumByte(int s)
{
    return s >= 256 ? 255 : s < -256 ? 0 : static_cast<uint8_t>((s >> 1) + 128);
}

// One chroma line from two chroma rows: v0, m0, v1, m1, ..., the last sample repeated.
inline void ChromaLine(uint8_t* out, const int32_t* upper, const int32_t* lower, int count)
{
    int v[8];
    for (int k = 0; k < count; ++k)
        v[k] = (upper[k] + lower[k]) >> 1;
    for (int k = 0; k < count; ++k) {
        out[2 * k] = SumByte(upper[k] + lower[k]);
        out[2 * k + 1] = k + 1 < count ? SumByte(v[k] + v[k + 1]) : out[2 * k];
    }
}

void PlanarLuma(const Picture& pic, const int32_t* luma, int count, int x, int y)
{
    uint8_t* out = pic.line(y) + x;
    for (int i = 0; i < count; ++i)
        out[i] = Level(luma[i]);
}

uint8_t* ChromaPlaneLine(const Picture& pic, bool cr, int line)
{
    return (cr ? pic.crTop : pic.cbTop) + line * pic.chromaPitch;
}

// Full and half size; the quarter size averages its two rows and writes each result twice.
void PlanarMacroblock(const Picture& pic, const int32_t* s, int x, int y)
{
    const int a = pic.scale;
    const int rows = pic.rows ? pic.rows : a;
    const int stride = 6 * a;
    for (int r = 0; r < rows; ++r)
        PlanarLuma(pic, s + r * stride, 4 * a, x, y + r);
    for (int plane = 0; plane < 2; ++plane) {
        const int offset = plane == 0 ? 4 * a : 5 * a; // Cr, then Cb
        if (a == 2) {
            uint8_t* out = ChromaPlaneLine(pic, plane == 0, y / 2) + x / 2;
            for (int k = 0; k < 2; ++k)
                out[2 * k] = out[2 * k + 1] = SumByte(s[offset + k] + s[stride + offset + k]);
            continue;
        }
        for (int i = 0; i < rows / 2; ++i)
            ChromaLine(ChromaPlaneLine(pic, plane == 0, y / 2 + i) + x / 2, s + 2 * i * stride + offset,
                       s + (2 * i + 1) * stride + offset, a);
    }
}

void PlanarEdge(const Picture& pic, const int32_t* s, int x, int y)
{
    const int a = pic.scale;
    const int rows = pic.rows ? pic.rows : a;
    const int stride = 6 * a;
    const int groups = a / 2;
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < rows; ++r)
            PlanarLuma(pic, s + r * stride + half * 2 * a, 2 * a, x, y + half * rows + r);
        for (int plane = 0; plane < 2; ++plane) {
            const int offset = (plane == 0 ? 4 * a : 5 * a) + half * groups;
            const int firstLine = (y + half * rows) / 2;
            if (a == 2) {
                uint8_t* out = ChromaPlaneLine(pic, plane == 0, firstLine) + x / 2;
                out[0] = out[1] = SumByte(s[offset] + s[stride + offset]);
                continue;
            }
            for (int i = 0; i < rows / 2; ++i)
                ChromaLine(ChromaPlaneLine(pic, plane == 0, firstLine + i) + x / 2, s + 2 * i * stride + offset,
                           s + (2 * i + 1) * stride + offset, groups);
        }
    }
}

// Eighth size: one line of four pixels; two macroblocks above each other add into one chroma position.
void PlanarEighth(const Picture& pic, const int32_t* s, int x, int y)
{
    PlanarLuma(pic, s, 4, x, y);
    for (int plane = 0; plane < 2; ++plane) {
        uint8_t* out = ChromaPlaneLine(pic, plane == 0, y / 2) + x / 2;
        const int c = s[plane == 0 ? 4 : 5];
        out[0] = out[1] = static_cast<uint8_t>(Clamp(out[0] + (c >> 1) + 64, 0, 255));
    }
}

template <Layout L, bool IsExact>
void Macroblock420(const Picture& pic, const int32_t* s, int x, int y)
{
    const int a = pic.scale;
    const int stride = 6 * a;
    constexpr int bytes = BytesPerPixel(L);
    for (int l = 0; l < 2 * a; ++l) {
        const int32_t* luma = s + (l % a) * stride + (l / a) * 2 * a;
        const int32_t* cr = s + (l / 2) * stride + 4 * a;
        const int32_t* cb = cr + a;
        uint8_t* out = pic.line(y + l) + x * bytes;
        for (int c = 0; c < a; ++c) {
            if constexpr (L == Layout::Yuy2 || L == Layout::Uyvy) {
                uint8_t* q = out + 4 * c;
                const uint8_t y0 = Level(luma[2 * c]), y1 = Level(luma[2 * c + 1]);
                if constexpr (L == Layout::Yuy2)
                    q[0] = y0, q[1] = Level(cb[c]), q[2] = y1, q[3] = Level(cr[c]);
                else
                    q[0] = Level(cb[c]), q[1] = y0, q[2] = Level(cr[c]), q[3] = y1;
            } else {
                for (int k = 0; k < 2; ++k) {
                    if constexpr (IsExact)
                        PutRgb<L, true, 16, 235>(out + (2 * c + k) * bytes, luma[2 * c + k], cr[c], cb[c]);
                    else
                        PutRgb<L, false, 0, 255>(out + (2 * c + k) * bytes, luma[2 * c + k], cr[c], cb[c]);
                }
            }
        }
    }
}

template <Layout L, bool IsExact>
PlainWriters Writers(bool is411, int scale)
{
    PlainWriters w;
    if (!is411) {
        w.macroblock = &Macroblock420<L, IsExact>;
        return w;
    }
    w.macroblock = &Macroblock411<L, IsExact>;
    if (scale > 1)
        w.edge = &Edge411<L, IsExact>;
    if (L != Layout::Yuy2)
        w.seam = &Seam411<L, IsExact>;
    return w;
}

} // namespace

PlainWriters ChoosePlainWriters(Layout layout, bool is411, bool exact, int scale)
{
    switch (layout) {
    case Layout::Yuy2:
        return Writers<Layout::Yuy2, false>(is411, scale);
    case Layout::Uyvy:
        return Writers<Layout::Uyvy, false>(is411, scale);
    case Layout::Bgr24:
        return exact ? Writers<Layout::Bgr24, true>(is411, scale) : Writers<Layout::Bgr24, false>(is411, scale);
    case Layout::Bgra32:
        return exact ? Writers<Layout::Bgra32, true>(is411, scale) : Writers<Layout::Bgra32, false>(is411, scale);
    case Layout::Rgb565:
        return Writers<Layout::Rgb565, false>(is411, scale);
    case Layout::Rgb555:
        return Writers<Layout::Rgb555, false>(is411, scale);
    case Layout::PlanarYuv:
    case Layout::PlanarYvu: {
        PlainWriters w;
        if (!is411)
            return w;
        w.macroblock = scale == 1 ? &PlanarEighth : &PlanarMacroblock;
        if (scale > 1)
            w.edge = &PlanarEdge;
        return w;
    }
    }
    return {};
}

} // namespace vexcodec
