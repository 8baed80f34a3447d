#pragma once

#include <cstdint>

// The weighted inverse transforms of the SIMD family on lanes of 16 bits, for registers of any width: `Steps::Lanes`
// is the lane type, whose + and - saturate, and `Steps::Times(x, m)` gives x * m / 65536. The transforms live in
// each file that includes them alone, since files built for wider registers include them too.
namespace vexcodec {
namespace {

template <class Steps>
struct InverseTransforms
{
    using Lanes = typename Steps::Lanes;

    struct Even
    {
        Lanes aa, ag, ai, ab;
    };

    // The even half of the weighted inverse transform, with the plain factors as multiply-high steps.
    static inline __attribute__((always_inline)) Even EvenPart(Lanes x0, Lanes x2, Lanes x4, Lanes x6)
    {
        const Lanes X = x4 + Steps::Times(x4, 9216); // 1.140625
        const Lanes Y = x0 + X, Z = x0 - X;
        const Lanes s = x6 + x2 + x2;
        const Lanes V = Steps::Times(s, 23040) + Steps::Times(s, 23040); // 0.703125
        const Lanes W = (x2 + x2 - x6) - V;
        return {Y + V, Z + W, Z - W, Y - V};
    }

    static inline __attribute__((always_inline)) void Idct8(Lanes (&x)[8])
    {
        const Even e = EvenPart(x[0], x[2], x[4], x[6]);
        const Lanes A = x[3] + Steps::Times(x[3], 26624); // 1.40625
        const Lanes f = x[5] + A;
        const Lanes F = f + Steps::Times(f, 20480); // 1.3125
        const Lanes G = (A - x[5]) - F;
        const Lanes D = x[1] + x[1] + x[1] + x[1] - Steps::Times(x[1], 20480); // 3.6875
        const Lanes i = x[7] + D;
        const Lanes I = Steps::Times(i, 17664) + Steps::Times(i, 17664); // 0.5390625
        const Lanes K = (D - x[7]) - I;
        const Lanes o = F + I, p = G + K;
        const Lanes O = Steps::Times(o, 23040) + Steps::Times(o, 23040);
        const Lanes P = Steps::Times(p, 23040) + Steps::Times(p, 23040);
        const Lanes Q = (K - G) - O, R = (I - F) - P;
        x[0] = e.aa + O, x[7] = e.aa - O, x[1] = e.ag + P, x[6] = e.ag - P;
        x[2] = e.ai + R, x[5] = e.ai - R, x[3] = e.ab + Q, x[4] = e.ab - Q;
    }

    static inline __attribute__((always_inline)) void Idct248(Lanes (&x)[8])
    {
        const Even s = EvenPart(x[0], x[1], x[2], x[3]);
        const Even d = EvenPart(x[4], x[5], x[6], x[7]);
        x[0] = s.aa + d.aa, x[1] = s.aa - d.aa, x[2] = s.ag + d.ag, x[3] = s.ag - d.ag;
        x[4] = s.ai + d.ai, x[5] = s.ai - d.ai, x[6] = s.ab + d.ab, x[7] = s.ab - d.ab;
    }
};

} // namespace
} // namespace vexcodec
