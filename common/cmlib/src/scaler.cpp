#include "scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace cmlib {

namespace {

int DecimalDigits(int value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

/// The weights with which the pixels of one line make one output pixel: `first` and as many weights as there are,
/// in 1/16384ths, summing to 16384.
struct Taps
{
    int first = 0;
    std::vector<int32_t> weights;
};

double Cubic(double t)
{
    constexpr double a = -0.5;
    t = std::fabs(t);
    if (t < 1)
        return ((a + 2) * t - (a + 3)) * t * t + 1;
    if (t < 2)
        return ((a * t - 5 * a) * t + 8 * a) * t - 4 * a;
    return 0;
}

/// The taps of `count` output pixels from `length` input pixels at `factor` output pixels per input pixel, the
/// nearest one each when `nearest`.
std::vector<Taps> MakeTaps(int count, int length, double factor, bool nearest)
{
    std::vector<Taps> taps(count);
    const double scale = factor < 1 ? factor : 1.0;
    const double support = 2.0 / scale;
    std::vector<double> w;
    std::vector<double> folded;
    for (int i = 0; i < count; ++i) {
        const double centre = (i + 0.5) / factor - 0.5;
        Taps& t = taps[i];
        if (nearest) {
            t.first = std::clamp(static_cast<int>(std::floor((i + 0.5) / factor)), 0, length - 1);
            t.weights = {16384};
            continue;
        }
        const int from = static_cast<int>(std::floor(centre - support)) + 1;
        const int to = static_cast<int>(std::ceil(centre + support)) - 1;
        w.clear();
        double sum = 0;
        for (int k = from; k <= to; ++k) {
            const double v = Cubic((k - centre) * scale);
            w.push_back(v);
            sum += v;
        }
        // Taps beyond the edges fall on the edge pixels.
        const int lo = std::max(from, 0);
        const int hi = std::min(to, length - 1);
        folded.assign(static_cast<size_t>(hi - lo + 1), 0.0);
        for (int k = from; k <= to; ++k)
            folded[std::clamp(k, lo, hi) - lo] += w[k - from];
        t.first = lo;
        t.weights.resize(folded.size());
        int total = 0;
        size_t biggest = 0;
        for (size_t k = 0; k < folded.size(); ++k) {
            t.weights[k] = static_cast<int32_t>(std::lround(folded[k] / sum * 16384));
            total += t.weights[k];
            if (folded[k] > folded[biggest])
                biggest = k;
        }
        t.weights[biggest] += 16384 - total;
    }
    return taps;
}

/// The taps of all output pixels in plain arrays.
struct FlatTaps
{
    explicit FlatTaps(const std::vector<Taps>& taps)
    {
        first.reserve(taps.size());
        count.reserve(taps.size());
        offset.reserve(taps.size());
        for (const Taps& t : taps) {
            first.push_back(t.first);
            count.push_back(static_cast<int>(t.weights.size()));
            offset.push_back(weights.size());
            pairOffset.push_back(pairs.size());
            weights.insert(weights.end(), t.weights.begin(), t.weights.end());
            // Each pair of weights as the two 16-bit halves of one word, for the vector loop; the last weight of an
            // odd count pairs with 0.
            for (size_t k = 0; k < t.weights.size(); k += 2) {
                const int32_t next = k + 1 < t.weights.size() ? t.weights[k + 1] : 0;
                pairs.insert(pairs.end(), 4, int32_t(uint32_t(uint16_t(t.weights[k])) | uint32_t(next) << 16));
            }
            longest = std::max(longest, count.back());
        }
    }

    std::vector<int> first;
    std::vector<int> count;
    std::vector<size_t> offset;
    std::vector<int32_t> weights;
    /// By output pixel, from its pair offset on: its weights in pairs, each pair four times over for a vector.
    std::vector<int32_t> pairs;
    std::vector<size_t> pairOffset;
    int longest = 0;
};

#if defined(__x86_64__)
/// Whether the processor has AVX2 and fused multiply-add.
bool HasWideUnits()
{
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

/// Whether every weight fits a 16-bit half, as the vertical pass of ScaleWide multiplies them.
bool FitsHalves(const FlatTaps& taps)
{
    return std::ranges::all_of(taps.weights, [](int32_t v) { return v >= -32768 && v <= 32767; });
}

/// The cubic scaling with AVX2: each output row is first summed down the source rows that it takes, on the bytes
/// themselves, sixteen at a time; then across, one output pixel at a time with its three channels in one vector.
/// Every sum is a whole number that its type holds exactly (a vertical sum is below 2^23, one across below 2^47), so
/// the order of the two passes and of the additions gives the same value, and the same bytes, as the SSE2 loops.
[[gnu::target("avx2,fma")]] void ScaleWide(const uint8_t* in, int64_t sourceStride, int W, uint8_t* out,
                                           int64_t targetStride, int rows, int columns, const FlatTaps& across,
                                           const FlatTaps& down)
{
    const size_t bytes = static_cast<size_t>(W) * 3;
    // One value more, which the pass across reads as the fourth lane of the last pixel and throws away.
    std::vector<int32_t> vertical(bytes + 1);
    int32_t* v = vertical.data();
    const __m256d bias = _mm256_set1_pd(134217728.0);
    const __m256d unit = _mm256_set1_pd(1.0 / 268435456.0);
    const __m256d low = _mm256_setzero_pd();
    const __m256d high = _mm256_set1_pd(255.0);
    for (int j = 0; j < rows; ++j) {
        const int first = down.first[j];
        const int n = down.count[j];
        const int32_t* weight = down.weights.data() + down.offset[j];
        const int32_t* pair = down.pairs.data() + down.pairOffset[j];
        size_t x = 0;
        for (; x + 16 <= bytes; x += 16) {
            __m256i lower = _mm256_setzero_si256();
            __m256i upper = _mm256_setzero_si256();
            // Two source rows a step, each byte of the one beside the same byte of the other as a pair of 16-bit
            // values, times the pair of their weights; the last row of an odd count pairs with itself and 0.
            for (int k = 0; k < n; k += 2, pair += 4) {
                const uint8_t* a = in + (first + k) * sourceStride + x;
                const uint8_t* b = k + 1 < n ? a + sourceStride : a;
                const __m256i pa = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a)));
                const __m256i pb = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b)));
                const __m256i weights = _mm256_set1_epi32(*pair);
                lower = _mm256_add_epi32(lower, _mm256_madd_epi16(_mm256_unpacklo_epi16(pa, pb), weights));
                upper = _mm256_add_epi32(upper, _mm256_madd_epi16(_mm256_unpackhi_epi16(pa, pb), weights));
            }
            pair -= 4 * ((n + 1) / 2);
            // The unpacking works in halves: `lower` holds the sums of bytes 0-3 and 8-11, `upper` those of 4-7
            // and 12-15.
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + x), _mm256_permute2x128_si256(lower, upper, 0x20));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(v + x + 8), _mm256_permute2x128_si256(lower, upper, 0x31));
        }
        for (; x < bytes; ++x) {
            int32_t sum = 0;
            for (int k = 0; k < n; ++k)
                sum += in[(first + k) * sourceStride + static_cast<int64_t>(x)] * weight[k];
            v[x] = sum;
        }
        uint8_t* dst = out + j * targetStride;
        for (int i = 0; i < columns; ++i) {
            const int32_t* p = v + 3 * across.first[i];
            const int32_t* w = across.weights.data() + across.offset[i];
            const int count = across.count[i];
            __m256d sum = _mm256_setzero_pd();
            for (int k = 0; k < count; ++k, p += 3)
                sum = _mm256_fmadd_pd(_mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                                      _mm256_set1_pd(w[k]), sum);
            // (sum + 2^27) >> 28 within 0 to 255, as below.
            const __m256d value =
                _mm256_min_pd(_mm256_max_pd(_mm256_mul_pd(_mm256_add_pd(sum, bias), unit), low), high);
            const __m128i whole = _mm256_cvttpd_epi32(value);
            const __m128i words = _mm_packs_epi32(whole, whole);
            const int32_t packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
            // Blue, green and red; the fourth byte would fall on the next pixel, or past the picture.
            std::memcpy(dst + 3 * i, &packed, 3);
        }
    }
}
#endif

} // namespace

HRESULT ScaleCubic(const CCMDIB& source, CCMDIB& target, int mode, ScalerUnits units)
{
    const int W = source.GetWidth();
    const int H = source.GetHeight();
    const int w = target.GetWidth();
    const int h = target.GetHeight();
    if (source.GetBitCount() != 24 || target.GetBitCount() != 24 || W < 1 || H < 1 || w < 1 || h < 1 ||
        !source.GetBitsAddress() || !target.GetBitsAddress())
        return E_FAIL;
    const bool nearest = mode & kScaleNearest;
    const bool keep = (mode & ~kScaleNearest) != 0;

    double fx = static_cast<double>(w) / W + 0.5 * std::pow(0.1, DecimalDigits(W));
    double fy = static_cast<double>(h) / H + 0.5 * std::pow(0.1, DecimalDigits(H));
    int offsetRows = 0;
    int offsetColumns = 0;
    const int64_t tall = static_cast<int64_t>(h) * W;
    const int64_t wide = static_cast<int64_t>(w) * H;
    if (keep && tall != wide) {
        std::memset(target.GetBitsAddress(), 0, static_cast<size_t>(target.GetSizeImage()));
        if (tall > wide) {
            fy = fx;
            offsetRows = std::max(0, static_cast<int>(h - H * fx) / 2);
        } else {
            fx = fy;
            offsetColumns = std::max(0, static_cast<int>(w - W * fy) / 2);
        }
    }
    // The output pixels that fall on the picture.
    const int columns = std::clamp(static_cast<int>(std::ceil(W * fx)), 1, w - std::max(offsetColumns, 0));
    const int rows = std::clamp(static_cast<int>(std::ceil(H * fy)), 1, h - std::max(offsetRows, 0));
    const std::vector<Taps> across = MakeTaps(columns, W, fx, nearest);
    const std::vector<Taps> down = MakeTaps(rows, H, fy, nearest);

    // Rows in storage order, as the bars are counted.
    const int64_t sourceStride = source.GetLineBytes();
    const int64_t targetStride = target.GetLineBytes();
    const uint8_t* in = source.GetBitsAddress();
    uint8_t* out = target.GetBitsAddress();
    const FlatTaps flatAcross(across);
    const FlatTaps flatDown(down);
#if defined(__x86_64__)
    if (units == ScalerUnits::Widest && HasWideUnits() && FitsHalves(flatDown)) {
        ScaleWide(in, sourceStride, W, out + offsetRows * targetStride + 3 * offsetColumns, targetStride, rows, columns,
                  flatAcross, flatDown);
        return S_OK;
    }
#endif
    // Horizontal pass into rows of 3 x columns values in 1/16384ths. The source rows that one output row needs are
    // consecutive and move down with it, so a ring of as many rows as the longest vertical tap holds them all. Each
    // row has room for one value more, which the vector loop writes past its last pixel.
    const size_t values = static_cast<size_t>(columns) * 3;
    const size_t rowValues = values + 1;
    const int ring = std::max(1, flatDown.longest);
    std::vector<int32_t> horizontal(rowValues * static_cast<size_t>(ring));
#if defined(__SSE2__)
    // The vector loop multiplies 16-bit halves; the weights of any real scale fit them.
    const bool vector = std::ranges::all_of(flatAcross.weights, [](int32_t v) { return v >= -32768 && v <= 32767; });
    // A copy of the source row with bytes more, since the vector loop reads eight bytes for each pair of pixels.
    std::vector<uint8_t> padded(static_cast<size_t>(W) * 3 + 8);
#endif
    const auto makeRow = [&](int y) {
        const uint8_t* line = in + y * sourceStride;
        int32_t* dst = horizontal.data() + rowValues * static_cast<size_t>(y % ring);
#if defined(__SSE2__)
        if (vector) {
            std::memcpy(padded.data(), line, static_cast<size_t>(W) * 3);
            const __m128i zero = _mm_setzero_si128();
            for (int i = 0; i < columns; ++i) {
                const int32_t* weight = flatAcross.weights.data() + flatAcross.offset[i];
                const int n = flatAcross.count[i];
                const uint8_t* p = padded.data() + 3 * flatAcross.first[i];
                const int32_t* pair = flatAcross.pairs.data() + flatAcross.pairOffset[i];
                __m128i sum = zero;
                int k = 0;
                // Two pixels a step: their channels interleaved as 16-bit pairs, each pair times its two weights.
                for (; k + 2 <= n; k += 2, p += 6, pair += 4) {
                    // Blue, green, red of both and two bytes more, as 16-bit values; the second pixel begins three
                    // values on.
                    const __m128i both = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
                    const __m128i pixels = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 6));
                    const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair));
                    sum = _mm_add_epi32(sum, _mm_madd_epi16(pixels, weights));
                }
                for (; k < n; ++k, p += 3) {
                    int32_t bytes;
                    std::memcpy(&bytes, p, sizeof bytes);
                    // Blue, green, red and the next blue as 32-bit lanes whose upper halves are 0, so that each
                    // lane's product is the byte times the weight.
                    const __m128i pixel = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
                    sum = _mm_add_epi32(sum, _mm_madd_epi16(pixel, _mm_set1_epi32(weight[k])));
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 3 * i), sum);
            }
            return;
        }
#endif
        for (int i = 0; i < columns; ++i) {
            const int32_t* weight = flatAcross.weights.data() + flatAcross.offset[i];
            const int n = flatAcross.count[i];
            const uint8_t* p = line + 3 * flatAcross.first[i];
            int32_t b = 0, g = 0, r = 0;
            for (int k = 0; k < n; ++k, p += 3) {
                b += p[0] * weight[k];
                g += p[1] * weight[k];
                r += p[2] * weight[k];
            }
            dst[3 * i] = b;
            dst[3 * i + 1] = g;
            dst[3 * i + 2] = r;
        }
    };
    // The vertical sums are whole numbers below 2^47 (values below 2^23 times weights below 2^15, a few hundred
    // at most), which doubles hold exactly in any order: they give the same bytes as 64-bit integers, faster.
    std::vector<double> sums(values);
    int made = 0; // the source rows below this one have been made, each once
    for (int j = 0; j < rows; ++j) {
        const int first = flatDown.first[j];
        const int n = flatDown.count[j];
        made = std::max(made, first);
        for (; made < first + n; ++made)
            makeRow(made);
        const int32_t* weight = flatDown.weights.data() + flatDown.offset[j];
        double* sum = sums.data();
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int k = 0; k < n; ++k) {
            const int32_t* src = horizontal.data() + rowValues * static_cast<size_t>((first + k) % ring);
            const double w = weight[k];
            size_t i = 0;
#if defined(__SSE2__)
            const __m128d factor = _mm_set1_pd(w);
            for (; i + 4 <= values; i += 4) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
                const __m128d low = _mm_cvtepi32_pd(four);
                const __m128d high = _mm_cvtepi32_pd(_mm_shuffle_epi32(four, _MM_SHUFFLE(1, 0, 3, 2)));
                _mm_storeu_pd(sum + i, _mm_add_pd(_mm_loadu_pd(sum + i), _mm_mul_pd(low, factor)));
                _mm_storeu_pd(sum + i + 2, _mm_add_pd(_mm_loadu_pd(sum + i + 2), _mm_mul_pd(high, factor)));
            }
#endif
            for (; i < values; ++i)
                sum[i] += src[i] * w;
        }
        uint8_t* dst = out + (j + offsetRows) * targetStride + 3 * offsetColumns;
        // (sum + 2^27) >> 28 within 0 to 255: the product by 2^-28 is exact, and where it is not negative, cutting
        // off its fraction rounds it down as the shift does.
        const auto toByte = [](double value) {
            return std::clamp((value + 134217728.0) * (1.0 / 268435456.0), 0.0, 255.0);
        };
        size_t i = 0;
#if defined(__SSE2__)
        const __m128d bias = _mm_set1_pd(134217728.0);
        const __m128d unit = _mm_set1_pd(1.0 / 268435456.0);
        const __m128d low = _mm_setzero_pd();
        const __m128d high = _mm_set1_pd(255.0);
        for (; i + 4 <= values; i += 4) {
            const __m128d a =
                _mm_min_pd(_mm_max_pd(_mm_mul_pd(_mm_add_pd(_mm_loadu_pd(sum + i), bias), unit), low), high);
            const __m128d b =
                _mm_min_pd(_mm_max_pd(_mm_mul_pd(_mm_add_pd(_mm_loadu_pd(sum + i + 2), bias), unit), low), high);
            const __m128i whole = _mm_unpacklo_epi64(_mm_cvttpd_epi32(a), _mm_cvttpd_epi32(b));
            const __m128i words = _mm_packs_epi32(whole, whole);
            const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
            std::memcpy(dst + i, &bytes, sizeof bytes);
        }
#endif
        for (; i < values; ++i)
            dst[i] = static_cast<uint8_t>(static_cast<int32_t>(toByte(sum[i])));
    }
    return S_OK;
}

HRESULT ScalePortable(const CCMDIB& source, CCMDIB& target, int mode)
{
    const int bits = source.GetBitCount();
    if (bits <= 0 || bits % 8 != 0 || !source.GetBitsAddress() || target.GetBitCount() != 24 ||
        !target.GetBitsAddress())
        return E_FAIL;
    const int64_t W = source.GetWidth();
    const int64_t H = source.GetHeight();
    const int64_t w = target.GetWidth();
    const int64_t h = target.GetHeight();
    if (W < 1 || H < 1 || w < 1 || h < 1)
        return E_FAIL;
    const int b = bits / 8;
    const bool nearest = mode & kScaleNearest;
    const int shape = mode & ~kScaleNearest;

    int64_t x0 = 0, y0 = 0, pw = w, ph = h;
    if (shape != 0) {
        const double widened = shape == kScaleFitWidePixels     ? W * 1.125
                               : shape == kScaleFitNarrowPixels ? W * 0.9375
                                                                : static_cast<double>(W);
        if (h * widened < static_cast<double>(w * H)) {
            std::memset(target.GetBitsAddress(), 0, static_cast<size_t>(target.GetSizeImage()));
            const int64_t step = (W << 16) / H;
            pw = std::clamp<int64_t>((step * h) >> 16, 1, w);
            x0 = (w - pw) / 2;
        } else if (h * widened > static_cast<double>(w * H)) {
            std::memset(target.GetBitsAddress(), 0, static_cast<size_t>(target.GetSizeImage()));
            const int64_t step = (H << 16) / std::max<int64_t>(1, static_cast<int64_t>(widened));
            ph = std::clamp<int64_t>((step * w) >> 16, 1, h);
            y0 = (h - ph) / 2;
        }
    }
    const int64_t xs = (W << 16) / pw;
    const int64_t ys = (H << 16) / ph;
    const int64_t sourceStride = source.GetLineBytes();
    const int64_t targetStride = target.GetLineBytes();
    const uint8_t* in = source.GetBitsAddress();
    uint8_t* out = target.GetBitsAddress();

    if (nearest || bits != 24) {
        for (int64_t j = 0; j < ph; ++j) {
            const int64_t sy = std::min((j * ys) >> 16, H - 1);
            const uint8_t* srcRow = in + sy * sourceStride;
            uint8_t* dstRow = out + (y0 + j) * targetStride;
            for (int64_t i = 0; i < pw; ++i) {
                const int64_t sx = std::min((i * xs) >> 16, W - 1);
                // A deeper source gives its first three bytes: blue, green and red.
                std::memcpy(dstRow + 3 * (x0 + i), srcRow + b * sx, std::min(b, 3));
            }
        }
        return S_OK;
    }
    // Box averages, with lines counted from the top in both pictures.
    for (int64_t j = 0; j < ph; ++j) {
        const int64_t sy = std::min((j * ys) >> 16, H - 1);
        int64_t yEnd = std::min((j * ys + ys) >> 16, H - 1);
        if (yEnd <= sy)
            yEnd = sy + 1;
        for (int64_t i = 0; i < pw; ++i) {
            const int64_t sx = std::min((i * xs) >> 16, W - 1);
            int64_t xEnd = std::min(((i + 1) * xs) >> 16, W - 1);
            if (xEnd <= sx)
                xEnd = sx + 1;
            int64_t r = 0, g = 0, bl = 0;
            for (int64_t y = sy; y < yEnd; ++y) {
                const uint8_t* p = in + (H - 1 - y) * sourceStride + 3 * sx;
                for (int64_t x = sx; x < xEnd; ++x, p += 3) {
                    bl += p[0];
                    g += p[1];
                    r += p[2];
                }
            }
            const int64_t n = (yEnd - sy) * (xEnd - sx);
            uint8_t* q = out + (h - 1 - (y0 + j)) * targetStride + 3 * (x0 + i);
            q[0] = static_cast<uint8_t>(bl / n);
            q[1] = static_cast<uint8_t>(g / n);
            q[2] = static_cast<uint8_t>(r / n);
        }
    }
    return S_OK;
}

} // namespace cmlib
