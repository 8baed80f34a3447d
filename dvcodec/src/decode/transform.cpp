#include "decode/transform.h"

namespace vexcodec {

namespace {

struct Even
{
    int32_t aa, ag, ai, ab;
};

inline Even EvenPart(int32_t x0, int32_t x2, int32_t x4, int32_t x6)
{
    const int32_t X = x4 * 73 >> 6;
    const int32_t Y = x0 + X;
    const int32_t Z = x0 - X;
    const int32_t V = (x6 + 2 * x2) * 45 >> 6;
    const int32_t W = (2 * x2 - x6) - V;
    return {Y + V, Z + W, Z - W, Y - V};
}

void WeightedIdct248(const int32_t in[8], int32_t out[8])
{
    const Even s = EvenPart(in[0], in[1], in[2], in[3]);
    const Even d = EvenPart(in[4], in[5], in[6], in[7]);
    const int32_t sum[4] = {s.aa, s.ag, s.ai, s.ab};
    const int32_t diff[4] = {d.aa, d.ag, d.ai, d.ab};
    for (int k = 0; k < 4; ++k) {
        out[2 * k] = sum[k] + diff[k];
        out[2 * k + 1] = sum[k] - diff[k];
    }
}

inline void T4(const int32_t x[4], int32_t y[4])
{
    const int32_t X = x[2] * 9 >> 3;
    const int32_t c = x[0] + X;
    const int32_t g = x[0] - X;
    const int32_t d = 2 * x[1] + (x[3] * 7 >> 3);
    const int32_t e = d * 3 >> 2;
    const int32_t h = 4 * x[1] - d - e;
    y[0] = c + e;
    y[1] = g + h;
    y[2] = g - h;
    y[3] = c - e;
}

} // namespace

void WeightedIdct8(const int32_t x[8], int32_t y[8])
{
    const Even e = EvenPart(x[0], x[2], x[4], x[6]);
    const int32_t A = x[3] * 45 >> 5;
    const int32_t F = (x[5] + A) * 21 >> 4;
    const int32_t G = (A - x[5]) - F;
    const int32_t D = x[1] * 59 >> 4;
    const int32_t I = (x[7] + D) * 69 >> 7;
    const int32_t K = (D - x[7]) - I;
    const int32_t O = (F + I) * 45 >> 6;
    const int32_t P = (G + K) * 45 >> 6;
    const int32_t Q = (K - G) - O;
    const int32_t R = (I - F) - P;
    y[0] = e.aa + O;
    y[7] = e.aa - O;
    y[1] = e.ag + P;
    y[6] = e.ag - P;
    y[2] = e.ai + R;
    y[5] = e.ai - R;
    y[3] = e.ab + Q;
    y[4] = e.ab - Q;
}

void TransformMacroblock(FullSamples& out, const int32_t (*store)[64], const int8_t (*lastSlot)[8])
{
    for (int b = 0; b < 6; ++b) {
        const int32_t* c = store[b];
        const int8_t* last = lastSlot[b];
        const bool fieldMode = (c[0] >> 6) & 1;
        int32_t columns[8][8]; // [h][row]
        bool anyHigherGroup = false;
        for (int h = 0; h < 8; ++h) {
            if (h >= 1 && last[h] >= 0)
                anyHigherGroup = true;
            if (last[h] <= 0) {
                for (int n = 0; n < 8; ++n)
                    columns[h][n] = c[8 * h];
            } else if (fieldMode) {
                WeightedIdct248(c + 8 * h, columns[h]);
            } else {
                WeightedIdct8(c + 8 * h, columns[h]);
            }
        }
        for (int n = 0; n < 8; ++n) {
            int32_t* row = &out.v[n][8 * b];
            if (!anyHigherGroup) {
                for (int x = 0; x < 8; ++x)
                    row[x] = columns[0][n] >> 8;
                continue;
            }
            int32_t in[8], result[8];
            for (int h = 0; h < 8; ++h)
                in[h] = columns[h][n];
            WeightedIdct8(in, result);
            for (int x = 0; x < 8; ++x)
                row[x] = result[x] >> 8;
        }
    }
}

void TransformHalfBlocks(HalfSamples& out, const int32_t (*store)[16])
{
    for (int b = 0; b < 6; ++b) {
        int32_t columns[4][4];
        for (int h = 0; h < 4; ++h)
            T4(store[b] + 4 * h, columns[h]);
        for (int n = 0; n < 4; ++n) {
            const int32_t in[4] = {columns[0][n], columns[1][n], columns[2][n], columns[3][n]};
            int32_t result[4];
            T4(in, result);
            for (int x = 0; x < 4; ++x)
                out.v[n][4 * b + x] = result[x] >> 8;
        }
    }
}

} // namespace vexcodec
