// The decoder of thumbnails at 1/8 against libjpeg-turbo itself: the same pixels wherever it decodes, and the library
// wherever it does not.

#include "jpeg_codec.h"
#include "jpeg_eighth.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <jpeglib.h>

#include <jerror.h>

namespace {

enum class Layout { Yuv420, Yuv422, Yuv440, Yuv444, Grey, Rgb, Yuv411, Cmyk };

struct Encoding
{
    int width = 64;
    int height = 48;
    int quality = 75;
    Layout layout = Layout::Yuv420;
    bool optimized = false;
    int restartRows = 0;
    int restartMcus = 0;
    bool progressive = false;
    bool arithmetic = false;
};

struct Errors
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    int warnings = 0;
};

void Quiet(Errors& errors)
{
    jpeg_std_error(&errors.base);
    errors.base.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); };
    errors.base.emit_message = [](j_common_ptr info, int level) {
        // The end of the data is only a fault where bits past it were needed, which the library reports apart.
        if (level < 0 && info->err->msg_code != JWRN_JPEG_EOF)
            ++reinterpret_cast<Errors*>(info->err)->warnings;
    };
}

/// A picture with smooth parts, noise and hard edges, so that every kind of coefficient occurs.
std::vector<uint8_t> Scene(int width, int height, int channels, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> pixels(size_t(width) * height * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                int value = (x * 255 / std::max(1, width - 1) + c * 80) % 256;
                if ((x / 7 + y / 5) % 3 == 0)
                    value = 255 - y * 255 / std::max(1, height - 1);
                if (x % 29 < 3)
                    value = c == 1 ? 0 : 255;
                value += int(random() % 41) - 20;
                pixels[(size_t(y) * width + x) * channels + c] = uint8_t(std::clamp(value, 0, 255));
            }
        }
    }
    return pixels;
}

/// A file written into memory: `write(info)` sets it up and writes it, between the library's creation of the
/// compressor and its finish. Empty where the library gives up.
template <typename Write>
QByteArray Compress(Write write)
{
    jpeg_compress_struct info{};
    Errors errors;
    Quiet(errors);
    info.err = &errors.base;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    write(info);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray Encode(const Encoding& e)
{
    const int channels = e.layout == Layout::Grey ? 1 : e.layout == Layout::Cmyk ? 4 : 3;
    const std::vector<uint8_t> pixels = Scene(e.width, e.height, channels, uint32_t(e.width * 31 + e.quality));
    return Compress([&](jpeg_compress_struct& info) {
        info.image_width = JDIMENSION(e.width);
        info.image_height = JDIMENSION(e.height);
        info.input_components = channels;
        info.in_color_space = channels == 1 ? JCS_GRAYSCALE : channels == 4 ? JCS_CMYK : JCS_RGB;
        jpeg_set_defaults(&info);
        if (e.layout == Layout::Rgb)
            jpeg_set_colorspace(&info, JCS_RGB);
        jpeg_set_quality(&info, e.quality, TRUE);
        const auto factors = [&](int h, int v) {
            info.comp_info[0].h_samp_factor = h;
            info.comp_info[0].v_samp_factor = v;
        };
        switch (e.layout) {
        case Layout::Yuv422:
            factors(2, 1);
            break;
        case Layout::Yuv440:
            factors(1, 2);
            break;
        case Layout::Yuv444:
        case Layout::Rgb:
            factors(1, 1);
            break;
        case Layout::Yuv411:
            factors(4, 1);
            break;
        default:
            break;
        }
        info.optimize_coding = e.optimized;
        info.restart_in_rows = e.restartRows;
        info.restart_interval = unsigned(e.restartMcus);
        info.arith_code = e.arithmetic;
        if (e.progressive)
            jpeg_simple_progression(&info);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = const_cast<uint8_t*>(&pixels[size_t(info.next_scanline) * e.width * channels]);
            jpeg_write_scanlines(&info, &row, 1);
        }
    });
}

/// What the library gives at 1/8 with the settings of DecodeJpeg: rows of BGR, and whether it had no complaint
/// while it decoded them.
struct Reference
{
    bool clean = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

Reference Library(const QByteArray& bytes)
{
    Reference result;
    jpeg_decompress_struct info{};
    Errors errors;
    Quiet(errors);
    info.err = &errors.base;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        result.clean = false;
        return result;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Complaints about the headers, such as an unknown JFIF version, do not touch the pixels.
    errors.warnings = 0;
    info.out_color_space = JCS_EXT_BGR;
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&info);
    result.width = int(info.output_width);
    result.height = int(info.output_height);
    result.pixels.resize(size_t(result.width) * result.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &result.pixels[size_t(info.output_scanline) * result.width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    // What follows the picture, such as stray bytes before the last marker, does not change it.
    result.clean = errors.warnings == 0;
    jpeg_destroy_decompress(&info);
    return result;
}

/// The number of samples in which `picture` differs from `reference`; -1 for another size.
int Differences(const CCMDIB& picture, const Reference& reference)
{
    if (picture.GetWidth() != reference.width || picture.GetHeight() != reference.height)
        return -1;
    int count = 0;
    for (int y = 0; y < reference.height; ++y) {
        const uint8_t* row = picture.GetLine(y);
        const uint8_t* expected = &reference.pixels[size_t(y) * reference.width * 3];
        for (int x = 0; x < reference.width * 3; ++x)
            count += row[x] != expected[x];
    }
    return count;
}

bool Fast(const QByteArray& bytes, CCMDIB& picture)
{
    return framelode::DecodeJpegEighth(reinterpret_cast<const uint8_t*>(bytes.data()), size_t(bytes.size()), picture);
}

std::string Describe(const Encoding& e)
{
    return std::to_string(e.width) + "x" + std::to_string(e.height) + " q" + std::to_string(e.quality) + " layout " +
           std::to_string(int(e.layout)) + (e.optimized ? " optimised" : "") +
           (e.restartRows ? " restart rows " + std::to_string(e.restartRows) : "") +
           (e.restartMcus ? " restart MCUs " + std::to_string(e.restartMcus) : "");
}

TEST(JpegEighth, GivesTheLibrarysPixels)
{
    std::vector<Encoding> cases;
    for (const Layout layout : {Layout::Yuv420, Layout::Yuv422, Layout::Yuv440, Layout::Yuv444, Layout::Grey}) {
        for (const int quality : {10, 50, 90, 100}) {
            for (const bool optimized : {false, true}) {
                Encoding e;
                e.width = 203;
                e.height = 157;
                e.layout = layout;
                e.quality = quality;
                e.optimized = optimized;
                cases.push_back(e);
            }
        }
        // Sizes of one pixel, of one block, of one MCU and of odd shapes; restart intervals by rows and by MCUs.
        for (const auto& [width, height] : {std::pair{1, 1}, {8, 8}, {16, 16}, {17, 9}, {9, 33}, {500, 7}}) {
            Encoding e;
            e.width = width;
            e.height = height;
            e.layout = layout;
            cases.push_back(e);
        }
        for (const int mcus : {1, 3, 7, 8, 9}) {
            Encoding e;
            e.width = 131;
            e.height = 75;
            e.layout = layout;
            e.restartMcus = mcus;
            e.optimized = mcus == 3;
            cases.push_back(e);
        }
        Encoding rows;
        rows.width = 320;
        rows.height = 200;
        rows.layout = layout;
        rows.restartRows = 1;
        cases.push_back(rows);
    }
    for (const Encoding& e : cases) {
        SCOPED_TRACE(Describe(e));
        const QByteArray bytes = Encode(e);
        ASSERT_FALSE(bytes.isEmpty());
        const Reference reference = Library(bytes);
        ASSERT_TRUE(reference.clean);
        CCMDIB picture;
        ASSERT_TRUE(Fast(bytes, picture));
        EXPECT_EQ(Differences(picture, reference), 0);
        // The decoder of the plug-in takes this road for thumbnails.
        CCMDIB decoded;
        ASSERT_EQ(framelode::DecodeJpeg(bytes, 8, decoded), S_OK);
        EXPECT_EQ(Differences(decoded, reference), 0);
    }
}

TEST(JpegEighth, LeavesOtherKindsToTheLibrary)
{
    std::vector<std::pair<const char*, Encoding>> cases;
    Encoding progressive;
    progressive.progressive = true;
    cases.emplace_back("progressive", progressive);
    Encoding arithmetic;
    arithmetic.arithmetic = true;
    cases.emplace_back("arithmetic", arithmetic);
    Encoding rgb;
    rgb.layout = Layout::Rgb;
    cases.emplace_back("RGB", rgb);
    Encoding quarter;
    quarter.layout = Layout::Yuv411;
    cases.emplace_back("4:1:1", quarter);
    Encoding cmyk;
    cmyk.layout = Layout::Cmyk;
    cases.emplace_back("CMYK", cmyk);
    for (const auto& [name, e] : cases) {
        SCOPED_TRACE(name);
        const QByteArray bytes = Encode(e);
        if (bytes.isEmpty())
            continue; // A library built without arithmetic coding.
        CCMDIB picture;
        EXPECT_FALSE(Fast(bytes, picture));
        CCMDIB decoded;
        EXPECT_EQ(framelode::DecodeJpeg(bytes, 8, decoded), S_OK);
        EXPECT_EQ(decoded.GetWidth(), 8);
    }
}

/// Writes a 4:2:0 or 4:4:4 file of `width` x `height` with one quantiser for every coefficient, through the library's
/// coefficient interface: `fill(component, column, row, block)` gives each block its quantised coefficients.
template <typename Fill>
QByteArray WriteCoefficients(int width, int height, bool halved, int quantiser, Fill fill)
{
    // The library writes the blocks from these arrays when it finishes the file.
    jvirt_barray_ptr arrays[3];
    return Compress([&](jpeg_compress_struct& info) {
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = 3;
        info.in_color_space = JCS_YCbCr;
        jpeg_set_defaults(&info);
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = halved ? 2 : 1;
        unsigned table[64];
        std::fill(std::begin(table), std::end(table), unsigned(quantiser));
        jpeg_add_quant_table(&info, 0, table, 100, TRUE);
        jpeg_add_quant_table(&info, 1, table, 100, TRUE);
        info.optimize_coding = TRUE;
        const int shrink = halved ? 2 : 1;
        for (int c = 0; c < 3; ++c) {
            const int factor = c == 0 ? shrink : 1;
            const JDIMENSION columns = JDIMENSION((width * factor / shrink + 7) / 8);
            const JDIMENSION rows = JDIMENSION((height * factor / shrink + 7) / 8);
            arrays[c] = info.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, TRUE, columns,
                                                      rows, JDIMENSION(factor));
        }
        jpeg_write_coefficients(&info, arrays);
        for (int c = 0; c < 3; ++c) {
            jpeg_component_info& component = info.comp_info[c];
            for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
                JBLOCKARRAY blocks =
                    info.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&info), arrays[c], row, 1, TRUE);
                for (JDIMENSION column = 0; column < component.width_in_blocks; ++column)
                    fill(c, int(column), int(row), blocks[0][column]);
            }
        }
    });
}

/// Coefficients drawn at random up to `limit` after dequantisation.
QByteArray RandomCoefficients(bool halved, int quantiser, int limit, uint32_t seed)
{
    std::mt19937 random(seed);
    // Baseline coding holds coefficients of up to 10 bits, and DC differences of up to 11.
    const int most = std::min(limit / quantiser, 1023);
    std::uniform_int_distribution<int> any(-most, most);
    return WriteCoefficients(96, 80, halved, quantiser, [&](int, int, int, JCOEF* block) {
        for (int k = 0; k < 64; ++k)
            block[k] = JCOEF(random() % 3 == 0 ? any(random) : 0);
    });
}

TEST(JpegEighth, ColourConversionMatchesForEveryChroma)
{
    // At 1/8 a block of DC 8 * (v - 128) is the sample v: one picture holds every pair of Cb and Cr.
    for (const int luma : {0, 1, 77, 128, 200, 254, 255}) {
        SCOPED_TRACE(luma);
        const QByteArray bytes = WriteCoefficients(2048, 2048, false, 1, [&](int c, int column, int row, JCOEF* block) {
            std::fill(block, block + 64, JCOEF(0));
            block[0] = JCOEF(8 * ((c == 0 ? luma : c == 1 ? column : row) - 128));
        });
        ASSERT_FALSE(bytes.isEmpty());
        const Reference reference = Library(bytes);
        ASSERT_TRUE(reference.clean);
        CCMDIB picture;
        ASSERT_TRUE(Fast(bytes, picture));
        EXPECT_EQ(Differences(picture, reference), 0);
    }
}

TEST(JpegEighth, ExtremeCoefficientsGiveTheSamePixelsOrGoToTheLibrary)
{
    struct Case
    {
        bool halved;
        int quantiser;
        int limit;
        bool decoded;
    };
    // Within the range of real photos the transform and the colour conversion must match to the last bit, clamping
    // included; beyond it the library decodes.
    const Case cases[] = {{true, 3, 2304, true},  {true, 9, 2304, true},  {false, 3, 2304, true},
                          {true, 16, 2000, true}, {true, 9, 9207, false}, {false, 255, 65000, false}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(c.quantiser) + " " + std::to_string(c.limit) + " " + std::to_string(seed));
            const QByteArray bytes = RandomCoefficients(c.halved, c.quantiser, c.limit, seed);
            ASSERT_FALSE(bytes.isEmpty());
            const Reference reference = Library(bytes);
            CCMDIB picture;
            EXPECT_EQ(Fast(bytes, picture), c.decoded);
            if (c.decoded) {
                EXPECT_EQ(Differences(picture, reference), 0);
            }
        }
    }
}

TEST(JpegEighth, DamagedFilesGoToTheLibraryOrGiveItsPixels)
{
    Encoding e;
    e.width = 160;
    e.height = 120;
    e.restartMcus = 4;
    const QByteArray good = Encode(e);
    const qsizetype scan = good.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    std::vector<std::pair<std::string, QByteArray>> damaged;
    for (const qsizetype cut : {qsizetype(3), scan, scan + 20, good.size() / 2, good.size() - 3})
        damaged.emplace_back("cut at " + std::to_string(cut), good.left(cut));
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i) {
        QByteArray bytes = good;
        const qsizetype at = qsizetype(random() % uint32_t(bytes.size() - 2)) + 2;
        bytes[at] = char(bytes[at] ^ char(1 << (random() % 8)));
        damaged.emplace_back("bit flipped at " + std::to_string(at), bytes);
    }
    QByteArray renumbered = good;
    const qsizetype restart = renumbered.indexOf("\xFF\xD1", scan);
    ASSERT_GT(restart, 0);
    renumbered[restart + 1] = char(0xD3);
    damaged.emplace_back("restart out of order", renumbered);
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        const Reference reference = Library(bytes);
        CCMDIB picture;
        if (Fast(bytes, picture)) {
            // Only a change that the library reads without complaint may be decoded here.
            EXPECT_TRUE(reference.clean);
            EXPECT_EQ(Differences(picture, reference), 0);
        }
        CCMDIB decoded;
        (void)framelode::DecodeJpeg(bytes, 8, decoded);
    }
}

} // namespace
