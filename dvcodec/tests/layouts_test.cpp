// Every layout at every size, with tight, padded and negative pitches, against the 4:2:2 picture of the same size.

#include "codec.h"
#include "streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using namespace dvtest;

constexpr uint8_t kGuard = 0xA5;

struct Geometry
{
    int width, height, bytesPerPixel, pitch;
    bool planar;
    size_t bytes() const
    {
        const size_t luma = static_cast<size_t>(std::abs(pitch)) * height;
        return planar ? luma + 2 * (std::abs(pitch) / 2) * (height / 2) : luma;
    }
};

// Line y of plane `plane` (0 luma, 1 and 2 the chroma planes) of a picture decoded with `g`.
const uint8_t* Line(const std::vector<uint8_t>& bitmap, const Geometry& g, int plane, int y)
{
    const size_t magnitude = std::abs(g.pitch);
    if (plane == 0) {
        const int row = g.pitch < 0 ? g.height - 1 - y : y;
        return bitmap.data() + row * magnitude;
    }
    const size_t chroma = magnitude / 2;
    const int lines = g.height / 2;
    const size_t start = magnitude * g.height + (plane == 2 ? chroma * lines : 0);
    const int row = g.pitch < 0 ? lines - 1 - y : y;
    return bitmap.data() + start + row * chroma;
}

class Layouts : public testing::TestWithParam<Format>
{
};

TEST_P(Layouts, AgreeAtEverySizeWithAnyPitch)
{
    const Format format = GetParam();
    const System s = SystemOf(format);
    const bool is411 = s.pixelFormat == "yuv411p";
    const QByteArray dv = EncodeWithFfmpeg("M", format, 1);
    const uint8_t* frame = FrameAt(dv, 0, s.frameBytes);
    Codec codec = MakeCodec();
    for (const uint32_t family : {0u, 0x1000000u}) {
        for (const int size : {1, 2, 3, 4, 8}) {
            const int width = size == 1 ? 720 : size <= 3 ? 360 : size == 4 ? 180 : 88;
            const int height = s.height / (size == 1 ? 1 : size <= 3 ? 2 : size);
            const uint32_t request = size | s.requestBits | family;
            const auto yuy2 = Decode(*codec, frame, request | 0x40, width * 2, width * 2 * height);
            const auto luma = [&](int x, int y) { return yuy2[y * width * 2 + 2 * x]; };
            struct Output
            {
                uint32_t layout;
                int bytesPerPixel;
                bool planar;
            };
            std::vector<Output> outputs = {
                {0x80, 2, false}, {0x100, 3, false}, {0x200, 2, false}, {0x400, 2, false}, {0x1100, 4, false}};
            if (is411)
                outputs.insert(outputs.end(), {{0x1200, 1, true}, {0x1400, 1, true}});
            std::vector<uint8_t> rgb24, yuvPlanar;
            for (const Output& o : outputs) {
                SCOPED_TRACE(testing::Message()
                             << "size " << size << " layout " << std::hex << o.layout << " family " << family);
                const Geometry tight{width, height, o.bytesPerPixel, width * o.bytesPerPixel, o.planar};
                const Geometry padded{width, height, o.bytesPerPixel, width * o.bytesPerPixel + 16, o.planar};
                const Geometry flipped{width, height, o.bytesPerPixel, -padded.pitch, o.planar};
                auto a = Decode(*codec, frame, request | o.layout, tight.pitch, tight.bytes() + 64);
                const auto b = Decode(*codec, frame, request | o.layout, padded.pitch, padded.bytes());
                const auto c = Decode(*codec, frame, request | o.layout, flipped.pitch, flipped.bytes());
                EXPECT_TRUE(std::all_of(a.end() - 64, a.end(), [](uint8_t v) { return v == kGuard; }));
                const int planes = o.planar ? 3 : 1;
                for (int plane = 0; plane < planes; ++plane) {
                    const int lines = plane ? height / 2 : height;
                    const int bytes = plane ? width / 2 : width * o.bytesPerPixel;
                    for (int y = 0; y < lines; ++y) {
                        const uint8_t* ta = Line(a, tight, plane, y);
                        ASSERT_TRUE(std::equal(ta, ta + bytes, Line(b, padded, plane, y))) << "line " << y;
                        ASSERT_TRUE(std::equal(ta, ta + bytes, Line(c, flipped, plane, y))) << "line " << y;
                        if (!o.planar) {
                            const uint8_t* pad = Line(b, padded, 0, y) + bytes;
                            ASSERT_TRUE(std::all_of(pad, pad + 16, [](uint8_t v) { return v == kGuard; }));
                        }
                    }
                }
                int far = 0;
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const uint8_t* p = a.data() + y * tight.pitch + x * o.bytesPerPixel;
                        switch (o.layout) {
                        case 0x80:
                            far += p[1] != luma(x, y);
                            break;
                        case 0x100:
                            break;
                        case 0x1100: {
                            const uint8_t* q = rgb24.data() + (y * width + x) * 3;
                            far += p[3] != 0xFF || (!(request & 0x100000) && !std::equal(q, q + 3, p));
                            break;
                        }
                        case 0x200:
                        case 0x400: {
                            const int word = p[0] | p[1] << 8;
                            const uint8_t* q = rgb24.data() + (y * width + x) * 3;
                            const bool six = o.layout == 0x200;
                            const int r = (word >> (six ? 11 : 10)) & 31, g = (word >> 5) & (six ? 63 : 31),
                                      bl = word & 31;
                            far += std::abs(r - (q[2] >> 3)) > 1 || std::abs(g - (q[1] >> (six ? 2 : 3))) > 1 ||
                                   std::abs(bl - (q[0] >> 3)) > 1 || (!six && (word & 0x8000));
                            break;
                        }
                        default:
                            far += Line(a, tight, 0, y)[x] != luma(x, y);
                            break;
                        }
                    }
                }
                EXPECT_EQ(far, 0);
                if (o.layout == 0x100)
                    rgb24.assign(a.begin(), a.begin() + tight.bytes());
                if (o.layout == 0x1200)
                    yuvPlanar = a;
                if (o.layout == 0x1400) {
                    // The same planes, the chroma planes swapped.
                    const size_t lumaBytes = width * height, chromaBytes = (width / 2) * (height / 2);
                    EXPECT_TRUE(std::equal(a.begin(), a.begin() + lumaBytes, yuvPlanar.begin()));
                    EXPECT_TRUE(std::equal(a.begin() + lumaBytes, a.begin() + lumaBytes + chromaBytes,
                                           yuvPlanar.begin() + lumaBytes + chromaBytes));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Layouts, testing::Values(Format::Ntsc411, Format::Pal420, Format::Pal411));

// The SIMD family stays within two levels of the plain one; its field picture is every second line of its frame.
TEST(Families, SimdTolerancesAndFieldPictures)
{
    for (const Format format : {Format::Ntsc411, Format::Pal420}) {
        const System s = SystemOf(format);
        const QByteArray dv = EncodeWithFfmpeg("I", format, 1);
        const uint8_t* frame = FrameAt(dv, 0, s.frameBytes);
        Codec codec = MakeCodec();
        const uint32_t request = 0x41 | s.requestBits;
        const auto plain = Decode(*codec, frame, request, 1440, 1440 * s.height);
        const auto simd = Decode(*codec, frame, request | 0x1000000, 1440, 1440 * s.height);
        int equal = 0, worst = 0;
        for (int i = 0; i < 720 * s.height; ++i) {
            const int d = std::abs(plain[2 * i] - simd[2 * i]);
            equal += d == 0;
            worst = std::max(worst, d);
        }
        EXPECT_LE(worst, 2);
        EXPECT_GE(equal, 720 * s.height * 6 / 10);

        const auto field = Decode(*codec, frame, request | 0x1000000 | 0x20000000, 1440, 1440 * s.height / 2);
        for (int y = 0; y < s.height / 2; ++y)
            for (int x = 0; x < 720; ++x)
                ASSERT_EQ(field[y * 1440 + 2 * x], simd[2 * y * 1440 + 2 * x]) << x << "," << y;
        // Without the SIMD bit the field options and size code 3 give the SIMD family's picture.
        for (const uint32_t option : {0x20000000u, 0x40000000u}) {
            EXPECT_EQ(Decode(*codec, frame, request | option, 1440, 1440 * s.height),
                      Decode(*codec, frame, request | option | 0x1000000, 1440, 1440 * s.height));
        }
        const uint32_t third = (request & ~0xFu) | 3;
        EXPECT_EQ(Decode(*codec, frame, third, 720, 720 * s.height / 2),
                  Decode(*codec, frame, third | 0x1000000, 720, 720 * s.height / 2));
    }
}

} // namespace

namespace {

// Encodes one flat 4:2:2 picture with our own encoder.
std::vector<uint8_t> FlatFrame(IDvCodec& codec, uint32_t system, int height, uint8_t y, uint8_t cb, uint8_t cr)
{
    std::vector<uint8_t> picture(1440 * height);
    for (size_t i = 0; i < picture.size(); i += 4)
        picture[i] = y, picture[i + 1] = cb, picture[i + 2] = y, picture[i + 3] = cr;
    std::vector<uint8_t> frame(height == 480 ? 120000 : 144000);
    DvVideoInfo info;
    info.pitch = 1440;
    EXPECT_EQ(codec.DvVideoEncodeAFrame(picture.data(), frame.data(), 0x40 | system, &info), S_OK);
    return frame;
}

TEST(Families, ExactBgraClampsDifferently)
{
    Codec codec = MakeCodec();
    const auto frame = FlatFrame(*codec, 0x10, 480, 250, 128, 128);
    const uint32_t request = 0x1100 | 0x100000 | 0x1 | 0x10 | 0x20000;
    const auto plain = Decode(*codec, frame.data(), request, 2880, 2880 * 480);
    const auto simd = Decode(*codec, frame.data(), request | 0x1000000, 2880, 2880 * 480);
    for (int i = 0; i < 2880 * 480; i += 4) {
        // The seam pixels before each macroblock boundary clamp at 233.
        const int x = (i % 2880) / 4;
        ASSERT_EQ(plain[i], x % 32 >= 28 && x < 704 ? 233 : 235) << x;
        ASSERT_NEAR(simd[i], 250, 2);
        ASSERT_EQ(simd[i + 3], 0xFF);
    }
}

// The plain 4:2:2 writer keeps the last chroma sample of a macroblock line for its last pair; the SIMD family
// averages it with the next macroblock's first sample.
TEST(Families, LastPairOfFourToTwoOutput)
{
    const QByteArray dv = EncodeWithFfmpeg("T", Format::Ntsc411, 1);
    const uint8_t* frame = FrameAt(dv, 0, 120000);
    Codec codec = MakeCodec();
    const uint32_t request = 0x41 | 0x10 | 0x20000;
    for (const uint32_t family : {0u, 0x1000000u}) {
        const auto bitmap = Decode(*codec, frame, request | family, 1440, 1440 * 480);
        int differing = 0;
        for (int y = 0; y < 480; ++y) {
            for (int mb = 0; mb < 21; ++mb) {
                const uint8_t* pair14 = bitmap.data() + y * 1440 + (mb * 32 + 28) * 2;
                const uint8_t* pair15 = pair14 + 4;
                const uint8_t* next = pair14 + 8;
                for (const int c : {1, 3}) {
                    const int expected = family ? (pair14[c] + next[c]) >> 1 : pair14[c];
                    ASSERT_EQ(pair15[c], expected) << y << " " << mb;
                    differing += pair15[c] != pair14[c];
                }
            }
        }
        if (family) {
            EXPECT_GT(differing, 0);
        }
    }
}

} // namespace

namespace {

// The SIMD family's RGB writers against the plain ones on the same frame, at full and half scale. Only pixels whose
// luma and chroma both families decode alike, and whose chroma does not ramp towards the next 4:1:1 sample, are
// compared: there the writers alone make the difference.
TEST(Families, SimdRgbWritersKeepTheirTolerances)
{
    struct Case
    {
        uint32_t layout;
        int low, high;    ///< SIMD minus plain, per channel (per field for the 16-bit words)
        bool sixteenBits; ///< fields may rarely be two steps apart
    };
    const Case cases[] = {
        {0x100, -4, 1, false},            // fast 24-bit
        {0x1100, -4, 1, false},           // fast 32-bit
        {0x100 | 0x100000, -1, 2, false}, // exact 24-bit
        {0x200, -1, 1, true},
        {0x400, -1, 1, true},
    };
    Codec codec = MakeCodec();
    for (const Format format : {Format::Ntsc411, Format::Pal420}) {
        const System s = SystemOf(format);
        const bool is411 = s.pixelFormat == "yuv411p";
        const QByteArray dv = EncodeWithFfmpeg("T", format, 1);
        const uint8_t* frame = FrameAt(dv, 0, s.frameBytes);
        for (const int size : {1, 2}) {
            const int width = size == 1 ? 720 : 360, height = s.height / size;
            const uint32_t request = size | s.requestBits;
            const auto plainYuv = Decode(*codec, frame, request | 0x40, width * 2, width * 2 * height);
            const auto simdYuv = Decode(*codec, frame, request | 0x40 | 0x1000000, width * 2, width * 2 * height);
            std::vector<char> compared(width * height);
            int count = 0;
            for (int y = 0; y < height; ++y) {
                const uint8_t* p = plainYuv.data() + y * width * 2;
                const uint8_t* q = simdYuv.data() + y * width * 2;
                for (int x = 0; x < width; ++x) {
                    // The pair that carries this pixel's own chroma sample, and the next sample's pair.
                    const int own = is411 ? x / 4 * 4 : x / 2 * 2, next = own + 4;
                    bool same = p[2 * x] == q[2 * x];
                    for (const int c : {1, 3}) {
                        same = same && p[2 * own + c] == q[2 * own + c];
                        if (is411 && next < width)
                            same = same && p[2 * own + c] == p[2 * next + c] && q[2 * own + c] == q[2 * next + c];
                    }
                    compared[y * width + x] = same;
                    count += same;
                }
            }
            ASSERT_GT(count, width * height / 4) << "size " << size;
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format) << " size " << size
                                                << " layout " << std::hex << c.layout);
                const int bytesPerPixel = c.layout == 0x1100 ? 4 : c.sixteenBits ? 2 : 3;
                const int pitch = width * bytesPerPixel;
                const auto plain = Decode(*codec, frame, request | c.layout, pitch, pitch * height);
                const auto simd = Decode(*codec, frame, request | c.layout | 0x1000000, pitch, pitch * height);
                const auto channels = [&](const std::vector<uint8_t>& bitmap, int i) -> std::array<int, 3> {
                    const uint8_t* v = bitmap.data() + static_cast<size_t>(i) * bytesPerPixel;
                    if (!c.sixteenBits)
                        return {v[0], v[1], v[2]};
                    const int word = v[0] | v[1] << 8;
                    return c.layout == 0x200 ? std::array<int, 3>{word & 31, word >> 5 & 63, word >> 11 & 31}
                                             : std::array<int, 3>{word & 31, word >> 5 & 31, word >> 10 & 31};
                };
                // The plain exact 24-bit writers give the 4:1:1 seam pixels the fast coefficients; those are left out.
                const int macroblockWidth = 32 / size;
                const auto seam = [&](int i) {
                    const int x = i % width;
                    return is411 && (c.layout & 0x100000) && x % macroblockWidth >= macroblockWidth - 4 &&
                           x < width - 16 / size;
                };
                int low = 0, high = 0, twoSteps = 0;
                for (int i = 0; i < width * height; ++i) {
                    if (!compared[i] || seam(i))
                        continue;
                    const auto a = channels(plain, i), b = channels(simd, i);
                    for (int k = 0; k < 3; ++k) {
                        const int d = b[k] - a[k];
                        low = std::min(low, d), high = std::max(high, d);
                        twoSteps += c.sixteenBits && std::abs(d) == 2;
                    }
                }
                if (c.sixteenBits) {
                    EXPECT_GE(low, -2);
                    EXPECT_LE(high, 2);
                    EXPECT_LE(twoSteps, count * 3 / 1000);
                } else {
                    EXPECT_GE(low, c.low);
                    EXPECT_LE(high, c.high);
                }
            }
        }
    }
}

} // namespace
