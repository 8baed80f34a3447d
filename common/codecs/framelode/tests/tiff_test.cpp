// A TIFF file whose data could not hold the picture that its directory claims is refused before the picture is made,
// however its strips are laid out, while fax pages of real sizes, nearly blank ones included, still open.

#include "tiff_codec.h"

#include <platform/color.h>

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <tiffio.h>

namespace {

/// A little-endian TIFF file of one directory of long values, with `data` after it and the strip tables last.
QByteArray HandMadeTiff(std::vector<std::pair<uint16_t, uint32_t>> tags, const std::vector<uint32_t>& offsets,
                        const std::vector<uint32_t>& lengths, const QByteArray& data)
{
    const uint32_t directory = 8;
    const uint32_t entries = uint32_t(tags.size()) + 2;
    const uint32_t dataAt = directory + 2 + 12 * entries + 4;
    const uint32_t offsetsAt = dataAt + uint32_t(data.size());
    const uint32_t lengthsAt = offsetsAt + 4 * uint32_t(offsets.size());
    tags.emplace_back(uint16_t(TIFFTAG_STRIPOFFSETS), offsetsAt);
    tags.emplace_back(uint16_t(TIFFTAG_STRIPBYTECOUNTS), lengthsAt);
    std::sort(tags.begin(), tags.end());
    QByteArray out("II*\0", 4);
    const auto put = [&out](auto value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        out.append(bytes, sizeof value);
    };
    put(directory);
    put(uint16_t(entries));
    for (const auto& [tag, value] : tags) {
        const bool table = tag == TIFFTAG_STRIPOFFSETS || tag == TIFFTAG_STRIPBYTECOUNTS;
        put(tag);
        put(uint16_t(TIFF_LONG));
        put(uint32_t(table ? offsets.size() : 1));
        put(value);
    }
    put(uint32_t(0));
    out += data;
    for (const uint32_t offset : offsets)
        put(offset);
    for (const uint32_t length : lengths)
        put(length);
    return out;
}

TEST(TiffReading, RefusesStripsThatPointIntoTheSameBytesOverAndOver)
{
    // An LZW picture of 10,000 x 10,000 grey pixels in 50 strips. Fifty strips of 600 bytes each could hold it, but
    // these all lie over the same bytes: the file holds a file's worth of data, not fifty.
    constexpr uint32_t kSide = 10000, kStrips = 50;
    const std::vector<std::pair<uint16_t, uint32_t>> tags = {{TIFFTAG_IMAGEWIDTH, kSide},
                                                             {TIFFTAG_IMAGELENGTH, kSide},
                                                             {TIFFTAG_BITSPERSAMPLE, 8},
                                                             {TIFFTAG_COMPRESSION, COMPRESSION_LZW},
                                                             {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK},
                                                             {TIFFTAG_SAMPLESPERPIXEL, 1},
                                                             {TIFFTAG_ROWSPERSTRIP, kSide / kStrips}};
    const QByteArray data(600, '\x80');
    const uint32_t dataAt = 8 + 2 + 12 * uint32_t(tags.size() + 2) + 4;
    const struct
    {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"one block of data for every strip",
         HandMadeTiff(tags, std::vector<uint32_t>(kStrips, dataAt), std::vector<uint32_t>(kStrips, 600), data)},
        // As a fuzzer found it: strips over the header and directory, claiming far more than the file has.
        {"every strip from the start of the file",
         HandMadeTiff(tags, std::vector<uint32_t>(kStrips, 0), std::vector<uint32_t>(kStrips, 0x7FFFFFFF), data)},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        ASSERT_LT(file.size(), 2000);
        const std::optional<framelode::TiffFrame> frame = framelode::ReadTiffFrame(file);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->size, QSize(kSide, kSide)) << "the directory itself reads";
        CCMDIB picture;
        EXPECT_EQ(framelode::DecodeTiff(file, picture), E_FAIL);
        EXPECT_TRUE(picture.IsEmpty());
    }
}

/// A file in memory for libtiff to write into.
struct Written
{
    QByteArray bytes;
    toff_t at = 0;
};

/// A page of black and white at fax resolutions, coded by `compression` in strips of `rowsPerStrip` rows. Rows within
/// `inked` carry a bar of black from a tenth to a third of the width; the rest are white.
QByteArray FaxPage(QSize size, uint16_t compression, uint32_t group3Options, uint32_t rowsPerStrip,
                   std::pair<int, int> inked)
{
    Written file;
    const auto read = [](thandle_t, tdata_t, tsize_t) -> tsize_t { return 0; };
    const auto write = [](thandle_t h, tdata_t data, tsize_t n) -> tsize_t {
        auto* f = static_cast<Written*>(h);
        if (f->at + toff_t(n) > toff_t(f->bytes.size()))
            f->bytes.resize(qsizetype(f->at + toff_t(n)));
        std::memcpy(f->bytes.data() + f->at, data, size_t(n));
        f->at += toff_t(n);
        return n;
    };
    const auto seek = [](thandle_t h, toff_t offset, int whence) -> toff_t {
        auto* f = static_cast<Written*>(h);
        f->at = (whence == SEEK_CUR ? f->at : whence == SEEK_END ? toff_t(f->bytes.size()) : 0) + offset;
        return f->at;
    };
    const auto close = [](thandle_t) { return 0; };
    const auto length = [](thandle_t h) { return toff_t(static_cast<Written*>(h)->bytes.size()); };
    const auto map = [](thandle_t, tdata_t*, toff_t*) { return 0; };
    const auto unmap = [](thandle_t, tdata_t, toff_t) {};
    TIFF* tif = TIFFClientOpen("page", "w", &file, read, write, seek, close, length, map, unmap);
    if (!tif)
        return {};
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression);
    if (compression == COMPRESSION_CCITTFAX3)
        TIFFSetField(tif, TIFFTAG_GROUP3OPTIONS, group3Options);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 400.0f);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, 400.0f);
    std::vector<uint8_t> row(size_t(size.width() + 7) / 8);
    bool ok = true;
    for (int y = 0; y < size.height() && ok; ++y) {
        std::fill(row.begin(), row.end(), 0);
        if (y >= inked.first && y < inked.second) {
            for (int x = size.width() / 10; x < size.width() / 3; ++x)
                row[size_t(x) / 8] |= uint8_t(0x80 >> (x % 8));
        }
        ok = TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) == 1;
    }
    TIFFClose(tif);
    return ok ? file.bytes : QByteArray();
}

TEST(TiffReading, OpensFaxPagesOfRealSizes)
{
    // An A4 page at 400 dpi. Nearly blank in group 4, it holds little more than a bit a row, as much as a file may.
    const QSize a4(3307, 4677);
    const struct
    {
        const char* name;
        uint16_t compression;
        uint32_t group3Options;
        uint32_t rowsPerStrip;
        std::pair<int, int> inked;
    } cases[] = {
        {"group 4, one strip, nearly blank", COMPRESSION_CCITTFAX4, 0, uint32_t(a4.height()), {40, 44}},
        {"group 4, strips of 128 rows, a block of text", COMPRESSION_CCITTFAX4, 0, 128, {400, 1400}},
        {"group 3, two-dimensional, nearly blank", COMPRESSION_CCITTFAX3, GROUP3OPT_2DENCODING, 64, {40, 44}},
        {"group 3, one-dimensional", COMPRESSION_CCITTFAX3, 0, 64, {400, 1400}},
        {"modified Huffman", COMPRESSION_CCITTRLE, 0, 64, {400, 1400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = FaxPage(a4, c.compression, c.group3Options, c.rowsPerStrip, c.inked);
        ASSERT_FALSE(file.isEmpty());
        CCMDIB picture;
        ASSERT_EQ(framelode::DecodeTiff(file, picture), S_OK) << file.size() << " bytes";
        EXPECT_EQ(picture.GetDimensions(), a4);
        EXPECT_FALSE(picture.IsCutShort());
        const int inkedRow = (c.inked.first + c.inked.second) / 2;
        EXPECT_EQ(picture.GetPixel(a4.width() / 5, inkedRow), RGB(0, 0, 0));
        EXPECT_EQ(picture.GetPixel(a4.width() / 2, inkedRow), RGB(255, 255, 255));
        EXPECT_EQ(picture.GetPixel(a4.width() / 5, a4.height() - 1), RGB(255, 255, 255));
    }
}

} // namespace
