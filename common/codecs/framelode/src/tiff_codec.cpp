#include "tiff_codec.h"

#include <cmlib/decode_budget.h>

#include <platform/module.h>

#include <cstring>
#include <optional>
#include <vector>

#include <tiffio.h>

namespace framelode {

namespace {

/// The libtiff entries that the plug-in uses, one member a function, named as libtiff names it.
#define FRAMELODE_TIFF_ENTRIES(X)                                                                                      \
    X(TIFFClientOpen)                                                                                                  \
    X(TIFFClose)                                                                                                       \
    X(TIFFDefaultStripSize)                                                                                            \
    X(TIFFGetField)                                                                                                    \
    X(TIFFGetFieldDefaulted)                                                                                           \
    X(TIFFIsCODECConfigured)                                                                                           \
    X(TIFFIsTiled)                                                                                                     \
    X(TIFFNumberOfStrips)                                                                                              \
    X(TIFFNumberOfTiles)                                                                                               \
    X(TIFFRGBAImageOK)                                                                                                 \
    X(TIFFReadRGBAImageOriented)                                                                                       \
    X(TIFFSetErrorHandler)                                                                                             \
    X(TIFFSetField)                                                                                                    \
    X(TIFFSetWarningHandler)                                                                                           \
    X(TIFFWriteScanline)

/// libtiff, opened on the first TIFF picture rather than with the plug-in: every program that shows a photo loads the
/// plug-in, and libtiff with the libraries that it needs in turn would hold up the first picture of each of them.
struct Tiff
{
    FRAMELODE_TIFF_ENTRIES(PICTAVO_SYSTEM_ENTRY)
};

/// libtiff with its messages silenced, or null where it cannot be loaded: then no TIFF picture is read or written.
const Tiff* LoadTiff()
{
    return platform::LoadSystemEntries<Tiff>(
        {FRAMELODE_TIFF_LIBRARY},
        [](platform::SystemLibraries& libraries, Tiff& entries) { FRAMELODE_TIFF_ENTRIES(PICTAVO_BIND_SYSTEM_ENTRY) },
        [](const Tiff& entries) {
            entries.TIFFSetErrorHandler(nullptr);
            entries.TIFFSetWarningHandler(nullptr);
        });
}

/// A file in memory for libtiff: read from a view, or written into a growing array.
struct MemoryFile
{
    QByteArrayView input;
    QByteArray* output = nullptr;
    toff_t position = 0;

    toff_t size() const { return output ? toff_t(output->size()) : toff_t(input.size()); }
};

tsize_t ReadProc(thandle_t handle, tdata_t data, tsize_t count)
{
    auto* file = static_cast<MemoryFile*>(handle);
    const toff_t size = file->size();
    if (file->position >= size || count <= 0)
        return 0;
    const tsize_t n = static_cast<tsize_t>(std::min<toff_t>(toff_t(count), size - file->position));
    const char* from = file->output ? file->output->constData() : file->input.data();
    std::memcpy(data, from + file->position, size_t(n));
    file->position += toff_t(n);
    return n;
}

tsize_t WriteProc(thandle_t handle, tdata_t data, tsize_t count)
{
    auto* file = static_cast<MemoryFile*>(handle);
    if (!file->output || count < 0)
        return -1;
    const toff_t end = file->position + toff_t(count);
    if (end > toff_t(file->output->size()))
        file->output->resize(qsizetype(end), '\0');
    std::memcpy(file->output->data() + file->position, data, size_t(count));
    file->position = end;
    return count;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* file = static_cast<MemoryFile*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR)
        base = file->position;
    else if (whence == SEEK_END)
        base = file->size();
    file->position = base + offset;
    return file->position;
}

int CloseProc(thandle_t)
{
    return 0;
}

toff_t SizeProc(thandle_t handle)
{
    return static_cast<MemoryFile*>(handle)->size();
}

int MapProc(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void UnmapProc(thandle_t, tdata_t, toff_t) {}

TIFF* Open(const Tiff& tiff, MemoryFile& file, const char* mode)
{
    return tiff.TIFFClientOpen("memory", mode, &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc,
                               UnmapProc);
}

bool LooksLikeTiff(QByteArrayView bytes)
{
    return bytes.size() >= 8 &&
           (std::memcmp(bytes.data(), "II*\0", 4) == 0 || std::memcmp(bytes.data(), "MM\0*", 4) == 0);
}

/// Whether the strips or tiles that lie within the file could hold the picture that the file claims: uncompressed
/// data must hold a share of it (a file cut short shows what it has), compressed data what its coding could at best
/// expand to. Strips that lie over one another, or over the header and directories, cannot hold more between them
/// than the file does. A file with no strip or tile within it shows nothing and is refused. `cutShort` is set where
/// a strip or tile reaches beyond the end of the file.
bool DataCoverPicture(const Tiff& tiff, TIFF* tif, toff_t fileSize, uint32_t width, uint32_t height, bool* cutShort)
{
    const bool tiled = tiff.TIFFIsTiled(tif);
    const uint32_t count = tiled ? tiff.TIFFNumberOfTiles(tif) : tiff.TIFFNumberOfStrips(tif);
    uint64_t* offsets = nullptr;
    uint64_t* lengths = nullptr;
    if (count == 0 || !tiff.TIFFGetField(tif, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &offsets) ||
        !tiff.TIFFGetField(tif, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &lengths) || !offsets ||
        !lengths)
        return false;
    int64_t available = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (lengths[i] > 0 && offsets[i] < fileSize)
            available += int64_t(std::min<uint64_t>(lengths[i], fileSize - offsets[i]));
        // A strip or tile that the file ends before cannot be read whole.
        if (offsets[i] > fileSize || lengths[i] > fileSize - offsets[i])
            *cutShort = true;
    }
    if (available == 0)
        return false;
    // Counted strip by strip, a damaged file whose strips all point into the same few hundred bytes would count them
    // over and over, and pass for a picture of hundreds of megapixels.
    available = std::min(available, int64_t(fileSize));
    uint16_t bits = 1, samples = 1, compression = COMPRESSION_NONE;
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    const int64_t pixelBits = std::clamp<int64_t>(int64_t(bits) * samples, 1, 1 << 16);
    const int64_t raw = int64_t(height) * ((int64_t(width) * pixelBits + 7) / 8);
    int64_t ratio = 0; // bytes of picture that one byte of data can give at most
    switch (compression) {
    case COMPRESSION_NONE:
        ratio = 64; // the share that a file cut short must still hold
        break;
    case COMPRESSION_PACKBITS:
        ratio = 64;
        break;
    case COMPRESSION_LZW:
        ratio = 4096;
        break;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
        ratio = 1032;
        break;
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG:
        // One bit for each 8 x 8 block of each sample.
        ratio = 8 * 64 * std::max<int64_t>(1, pixelBits / 8);
        break;
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
        // At least a bit for each row.
        return int64_t(height) <= available * 8;
    default:
        // A coding that libtiff cannot decode shows nothing; the rarer ones it can are allowed a wide margin.
        if (!tiff.TIFFIsCODECConfigured(compression))
            return false;
        ratio = 1 << 16;
        break;
    }
    return raw <= available * ratio;
}

} // namespace

std::optional<TiffFrame> ReadTiffFrame(QByteArrayView bytes)
{
    const Tiff* loaded = LooksLikeTiff(bytes) ? LoadTiff() : nullptr;
    if (!loaded)
        return std::nullopt;
    const Tiff& tiff = *loaded;
    MemoryFile file{bytes};
    TIFF* tif = Open(tiff, file, "rm");
    if (!tif)
        return std::nullopt;
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1, compression = 1;
    tiff.TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    tiff.TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    tiff.TIFFClose(tif);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return std::nullopt;
    return TiffFrame{QSize(int(width), int(height)), bits * samples, compression};
}

HRESULT DecodeTiff(QByteArrayView bytes, CCMDIB& picture)
{
    const Tiff* loaded = LooksLikeTiff(bytes) ? LoadTiff() : nullptr;
    if (!loaded)
        return E_FAIL;
    const Tiff& tiff = *loaded;
    MemoryFile file{bytes};
    TIFF* tif = Open(tiff, file, "rm");
    if (!tif)
        return E_FAIL;
    uint32_t width = 0, height = 0;
    tiff.TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    tiff.TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    HRESULT hr = S_OK;
    std::vector<uint32_t> raster;
    char message[1024] = {};
    bool cutShort = false;
    if (width == 0 || height == 0 || width > 65535 * 4 || height > 65535 * 4) {
        hr = E_FAIL;
    } else if (!CMTLFitsDecodeBudget(width, height)) {
        hr = E_OUTOFMEMORY;
    } else if (!DataCoverPicture(tiff, tif, toff_t(bytes.size()), width, height, &cutShort) ||
               !tiff.TIFFRGBAImageOK(tif, message)) {
        hr = E_FAIL;
    } else {
        // The pixels as stored: the orientation tag is the picture class's to apply.
        tiff.TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        try {
            raster.assign(size_t(width) * height, 0xFFFFFFFFu);
        } catch (const std::bad_alloc&) {
            hr = E_OUTOFMEMORY;
        }
        if (SUCCEEDED(hr)) {
            // A damaged strip leaves white where it was; what was read stays.
            tiff.TIFFReadRGBAImageOriented(tif, width, height, raster.data(), ORIENTATION_BOTLEFT, 0);
        }
    }
    tiff.TIFFClose(tif);
    if (FAILED(hr))
        return hr;
    CCMDIB decoded;
    if (FAILED(decoded.Create(QSize(int(width), int(height)), 24)))
        return E_OUTOFMEMORY;
    const int64_t stride = decoded.GetLineBytes();
    uint8_t* bits = decoded.GetBitsAddress();
    for (uint32_t row = 0; row < height; ++row) {
        const uint32_t* in = raster.data() + size_t(row) * width;
        uint8_t* out = bits + int64_t(row) * stride;
        for (uint32_t x = 0; x < width; ++x, out += 3) {
            const uint32_t p = in[x];
            const int a = int(TIFFGetA(p));
            // Premultiplied colour over white.
            out[0] = uint8_t(std::min(255, int(TIFFGetB(p)) + 255 - a));
            out[1] = uint8_t(std::min(255, int(TIFFGetG(p)) + 255 - a));
            out[2] = uint8_t(std::min(255, int(TIFFGetR(p)) + 255 - a));
        }
    }
    decoded.SetCutShort(cutShort);
    picture = std::move(decoded);
    return S_OK;
}

HRESULT EncodeTiff(const CCMDIB& source, QByteArray& out)
{
    CCMDIB converted;
    const CCMDIB* picture = &source;
    if (source.GetBitCount() != 24 || source.GetBitmapInfoAddress()->biCompression != BI_RGB) {
        if (FAILED(const_cast<CCMDIB&>(source).RecolorFilter(24, &converted)))
            return E_FAIL;
        picture = &converted;
    }
    if (picture->IsEmpty() || picture->GetWidth() < 1 || picture->GetHeight() < 1)
        return E_INVALIDARG;
    const Tiff* loaded = LoadTiff();
    if (!loaded)
        return E_FAIL;
    const Tiff& tiff = *loaded;
    QByteArray bytes;
    MemoryFile file{{}, &bytes};
    TIFF* tif = Open(tiff, file, "w");
    if (!tif)
        return E_FAIL;
    const uint32_t width = uint32_t(picture->GetWidth());
    const uint32_t height = uint32_t(picture->GetHeight());
    tiff.TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    tiff.TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    tiff.TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    tiff.TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    tiff.TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    tiff.TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    tiff.TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    tiff.TIFFSetField(tif, TIFFTAG_PREDICTOR, 2);
    tiff.TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    tiff.TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, tiff.TIFFDefaultStripSize(tif, 0));
    std::vector<uint8_t> row(size_t(width) * 3);
    bool ok = true;
    for (uint32_t y = 0; y < height && ok; ++y) {
        const uint8_t* in = picture->GetLine(int(y));
        for (uint32_t x = 0; x < width; ++x) {
            row[3 * x] = in[3 * x + 2];
            row[3 * x + 1] = in[3 * x + 1];
            row[3 * x + 2] = in[3 * x];
        }
        ok = tiff.TIFFWriteScanline(tif, row.data(), y, 0) == 1;
    }
    tiff.TIFFClose(tif);
    if (!ok)
        return E_FAIL;
    out = std::move(bytes);
    return S_OK;
}

} // namespace framelode
