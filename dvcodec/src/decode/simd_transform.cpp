#include "decode/idct16.h"
#include "decode/simd.h"
#include "decode/simd_wide.h"
#include "simd/lanes.h"

#include <cstring>

namespace vexcodec {

namespace {

using namespace simd;

// x * f for a factor f below 1, as a multiply-high step: f = m / 65536.
struct NarrowSteps
{
    using Lanes = simd::Lanes;
    static Lanes Times(Lanes x, int16_t m) { return MulHigh(x, Splat(m)); }
};

using Transforms = InverseTransforms<NarrowSteps>;

inline __attribute__((always_inline)) void Idct8(Lanes (&x)[8])
{
    Transforms::Idct8(x);
}

inline __attribute__((always_inline)) void Idct248(Lanes (&x)[8])
{
    Transforms::Idct248(x);
}

void T4(Lanes& a, Lanes& b, Lanes& c, Lanes& d)
{
    const Lanes X = c + ShiftRight<3>(c);
    const Lanes cc = a + X, g = a - X;
    const Lanes dd = b + b + (d - ShiftRight<3>(d));
    const Lanes e = dd - ShiftRight<2>(dd);
    const Lanes h = b + b + b + b - dd - e;
    a = cc + e, b = g + h, c = g - h, d = cc - e;
}

// Whether a block holds coefficients besides the DC, from the records of its groups.
bool OnlyDc(const int8_t* last)
{
    uint64_t written;
    std::memcpy(&written, last, sizeof written);
    return written == ~uint64_t{0};
}

// Every sample of a block that holds its DC alone: both passes carry it through unchanged.
Lanes Flat(const int16_t* coefficients)
{
    return ShiftRight<2>(Splat(static_cast<int16_t>((coefficients[0] >> 3) + 2)));
}

// The eight output lines of one block (lanes = columns), with three fraction bits. `last` tells which groups hold
// coefficients besides the DC.
void BlockLines(const int16_t* coefficients, const int8_t* last, Lanes (&lines)[8])
{
    if (OnlyDc(last)) {
        const Lanes flat = Flat(coefficients);
        for (Lanes& line : lines)
            line = flat;
        return;
    }
    Lanes groups[8];
    for (int h = 0; h < 8; ++h)
        groups[h] = ShiftRight<3>(Load(coefficients + 8 * h)); // lanes: the vertical coefficients
    Idct8(groups);                                             // across the horizontal frequencies
    Transpose(groups);                                         // groups[v] now holds columns 0..7
    if ((coefficients[0] >> 6) & 1)
        Idct248(groups);
    else
        Idct8(groups);
    const Lanes round = Splat(1);
    for (int y = 0; y < 8; ++y)
        lines[y] = ShiftRight<2>(groups[y] + round + round);
}

} // namespace

bool HasWideLanes()
{
#if defined(__SSE2__)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
#else
    return false;
#endif
}

void TransformMacroblock16(int16_t (*out)[48], const int16_t (*store)[64], const int8_t (*lastSlot)[8],
                           FieldOption option)
{
    int pairsDone = 0;
#if defined(__SSE2__)
    if (option == FieldOption::Frame && HasWideLanes())
        pairsDone = TransformPairsWide(out, store, lastSlot);
#endif
    for (int b = 0; b < 6; ++b) {
        if (pairsDone >> (b / 2) & 1)
            continue;
        Lanes l[8];
        BlockLines(store[b], lastSlot[b], l);
        if (option == FieldOption::FirstField) {
            for (int y = 0; y < 4; ++y)
                Store(out[y] + 8 * b, l[2 * y]);
            continue;
        }
        if (option == FieldOption::Blended) {
            Lanes blended[8];
            if ((store[b][0] >> 6) & 1) {
                for (int k = 0; k < 3; ++k)
                    blended[2 * k + 1] = ShiftRight<1>(l[2 * k] + l[2 * k + 2]);
                blended[7] = l[6];
            } else {
                for (int k = 0; k < 3; ++k)
                    blended[2 * k + 1] = ShiftRight<2>(l[2 * k] + l[2 * k + 1] + l[2 * k + 1] + l[2 * k + 2]);
                blended[7] = ShiftRight<1>(l[6] + l[7]);
            }
            for (int k = 0; k < 4; ++k)
                blended[2 * k] = l[2 * k];
            for (int y = 0; y < 8; ++y)
                Store(out[y] + 8 * b, blended[y]);
            continue;
        }
        for (int y = 0; y < 8; ++y)
            Store(out[y] + 8 * b, l[y]);
    }
}

bool FlatLine16(int16_t* line, const int16_t (*store)[64], const int8_t (*lastSlot)[8])
{
    for (int b = 0; b < 6; ++b)
        if (!OnlyDc(lastSlot[b]))
            return false;
    for (int b = 0; b < 6; ++b)
        Store(line + 8 * b, Flat(store[b]));
    return true;
}

void TransformHalf16(int16_t (*out)[24], const int16_t (*store)[64])
{
    for (int b = 0; b < 6; ++b) {
        // Vertically the even lines of the full transform; horizontally a 4-point transform of groups 0-3.
        Lanes groups[8];
        for (int h = 0; h < 8; ++h)
            groups[h] = h < 4 ? ShiftRight<3>(Load(store[b] + 8 * h)) : Splat(0);
        Transpose(groups); // groups[v]: lanes = horizontal frequency
        if ((store[b][0] >> 6) & 1)
            Idct248(groups);
        else
            Idct8(groups);
        Transpose(groups); // groups[h]: lanes = output line
        T4(groups[0], groups[1], groups[2], groups[3]);
        alignas(16) int16_t column[4][8];
        const Lanes round = Splat(2);
        for (int x = 0; x < 4; ++x)
            Store(column[x], ShiftRight<2>(groups[x] + round));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                out[y][4 * b + x] = column[x][2 * y];
    }
}

void TransformHalfBlocks16(int16_t (*out)[24], const int16_t (*store)[16])
{
    for (int b = 0; b < 6; ++b) {
        alignas(16) int16_t in[8][8] = {};
        for (int h = 0; h < 4; ++h)
            for (int v = 0; v < 4; ++v)
                in[h][v] = store[b][4 * h + v];
        Lanes g[8];
        for (int h = 0; h < 8; ++h)
            g[h] = ShiftRight<3>(Load(in[h])); // lanes: vertical coefficients
        T4(g[0], g[1], g[2], g[3]);            // horizontally; g[x] lanes v
        Transpose(g);                          // g[v] lanes x
        T4(g[0], g[1], g[2], g[3]);            // vertically; g[y] lanes x
        const Lanes round = Splat(2);
        for (int y = 0; y < 4; ++y) {
            alignas(16) int16_t line[8];
            Store(line, ShiftRight<2>(g[y] + round));
            for (int x = 0; x < 4; ++x)
                out[y][4 * b + x] = line[x];
        }
    }
}

} // namespace vexcodec
