#include "decode/tables.h"
#include "encode/forward.h"
#include "simd/lanes.h"

#include <utility>

namespace vexcodec {

namespace {

using namespace simd;

inline Lanes Times4(Lanes a)
{
    const Lanes twice = a + a;
    return twice + twice;
}

inline Lanes Times2(Lanes a)
{
    return a + a;
}

// The weighted 8-point DCT of eight registers (one frequency each afterwards), as the plain pass with the
// products done as multiply-high steps.
inline __attribute__((always_inline)) void T8(Lanes (&x)[8])
{
    const Lanes m = x[0] + x[3] + x[4] + x[7];
    const Lanes l = x[1] + x[2] + x[5] + x[6];
    const Lanes o = x[0] + x[7] - x[3] - x[4];
    const Lanes r = o + x[1] + x[6] - x[2] - x[5];
    const Lanes O = MulHigh(Times4(o), Splat(23170));
    const Lanes t = MulHigh(Times4(x[0] - x[7]), Splat(23170));
    const Lanes h = x[1] + x[2] - x[5] - x[6];
    const Lanes u = MulHigh(Times2(t - h), Splat(25080));
    const Lanes d = x[0] + x[3] - x[4] - x[7];
    const Lanes g = MulHigh(Times4(x[1] - x[6]), Splat(23170));
    const Lanes v = t + g - h - d;
    const Lanes D = d + h + t + g;
    const Lanes H = Times2(MulHigh(Times2(h + t), Splat(30274)));
    x[0] = ShiftRight<3>(m + l);
    x[1] = MulHigh(D + H, Splat(2216));
    x[2] = ShiftRight<4>(r + O);
    x[3] = MulHigh(v + u, Splat(5792));
    x[4] = MulHigh(m - l, Splat(7168));
    x[5] = ShiftRight<3>(u - v);
    x[6] = ShiftRight<3>(O - r);
    x[7] = ShiftRight<3>(H - D);
}

inline __attribute__((always_inline)) void T248(Lanes (&x)[8])
{
    const Lanes l = x[0] + x[1], m = x[6] + x[7], e = x[0] - x[1], g = x[6] - x[7];
    const Lanes p = x[2] - x[3], q = x[4] - x[5], b = x[4] + x[5], c = x[2] + x[3];
    const Lanes o = l + c - m - b;
    const Lanes R = MulHigh(Times4(e - g), Splat(23170));
    const Lanes T = MulHigh(Times4(l - m), Splat(23170));
    const Lanes u = e + p - g - q;
    x[0] = ShiftRight<3>(l + c + b + m);
    x[1] = ShiftRight<4>(o + T);
    x[2] = MulHigh(l + m - b - c, Splat(7168));
    x[3] = ShiftRight<3>(T - o);
    x[4] = ShiftRight<3>(e + g + p + q);
    x[5] = ShiftRight<4>(u + R);
    x[6] = MulHigh(e + g - p - q, Splat(7168));
    x[7] = ShiftRight<3>(R - u);
}

// The values of the 64 store slots in the scan order that `Slot` gives.
template <const uint8_t (&Slot)[64]>
inline void InScanOrder(const int16_t* values, uint16_t* out)
{
#if defined(__SSE2__)
    const auto eight = [&]<int K>(std::integral_constant<int, K>) {
        __m128i r = _mm_cvtsi32_si128(static_cast<uint16_t>(values[Slot[8 * K]]));
        r = _mm_insert_epi16(r, values[Slot[8 * K + 1]], 1);
        r = _mm_insert_epi16(r, values[Slot[8 * K + 2]], 2);
        r = _mm_insert_epi16(r, values[Slot[8 * K + 3]], 3);
        r = _mm_insert_epi16(r, values[Slot[8 * K + 4]], 4);
        r = _mm_insert_epi16(r, values[Slot[8 * K + 5]], 5);
        r = _mm_insert_epi16(r, values[Slot[8 * K + 6]], 6);
        r = _mm_insert_epi16(r, values[Slot[8 * K + 7]], 7);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * K), r);
    };
    [&]<int... K>(std::integer_sequence<int, K...>)
    {
        (eight(std::integral_constant<int, K>()), ...);
    }
    (std::make_integer_sequence<int, 8>());
#else
    for (int z = 0; z < 64; ++z)
        out[z] = static_cast<uint16_t>(values[Slot[z]]);
#endif
}

} // namespace

void TransformForwardSimd(const EncodeSamples16& in, CodedMacroblock& out)
{
    for (int b = 0; b < 6; ++b) {
        CodedBlock& block = out.block[b];
        Lanes rows[8];
        for (int y = 0; y < 8; ++y)
            rows[y] = Load(in.v[y] + 8 * b);
        if (AllEqual(rows)) {
            // A flat block: both passes carry its DC, eight times the sample, and give 0 for every other
            // coefficient; the last step halves the DC.
            const int dc = 4 * in.v[0][8 * b];
            // Register stores: a string store starts too slowly for 128 bytes on some processors.
            for (int i = 0; i < 8; ++i)
                Store(reinterpret_cast<int16_t*>(block.coefficient) + 8 * i, Splat(0));
            block.coefficient[0] = static_cast<uint16_t>(dc < 0 ? 0x8000 | -dc : dc);
            block.fieldMode = 0;
            ClassifyFlat(block, b);
            continue;
        }
        // The field activity, summed in wrapping 16-bit lanes.
        Lanes s = Splat(0);
        for (int k = 0; k < 4; ++k)
            s = AddWrap(s, rows[2 * k] - rows[2 * k + 1]);
        block.fieldMode = SumWrap(Abs(s)) > 600;
        for (Lanes& row : rows)
            row = ShiftLeft<3>(row);
        if (block.fieldMode)
            T248(rows);
        else
            T8(rows);
        Transpose(rows);                // rows[x] now holds the vertical frequencies of column x
        T8(rows);                       // rows[h] holds horizontal frequency h for each vertical frequency
        alignas(16) int16_t values[64]; // at their store slots, 8 h + v
        for (int h = 0; h < 8; ++h)
            Store(values + 8 * h, SignMagnitude(ShiftRight<1>(rows[h])));
#if defined(__GNUC__)
        // The values stay in memory, where the gather reads each with one instruction, rather than being taken out
        // of the registers one by one.
        asm("" : : "r"(values) : "memory");
#endif
        if (block.fieldMode)
            InScanOrder<kSlot248>(values, block.coefficient);
        else
            InScanOrder<kSlot88>(values, block.coefficient);
        Classify(block, b);
    }
}

} // namespace vexcodec
