#include "commorawrapper/commorawrapper.h"

#include <cmlib/dib.h>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstring>
#include <new>
#include <vector>

struct CMDBImage
{
    CCMDIB picture;
    std::vector<uint8_t> topDown; ///< made on demand, dropped when the picture changes
    std::vector<uint8_t> packed;

    void changed()
    {
        topDown.clear();
        packed.clear();
    }
};

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeaderBytes = 12;

int32_t ReadInt32(const uint8_t* at)
{
    int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

uint16_t ReadUint16(const uint8_t* at)
{
    uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

/// Whether `size` bytes hold the whole BMP file that their headers describe.
bool IsWholeBmpFile(const uint8_t* file, int64_t size)
{
    if (size < kFileHeaderBytes + kCoreHeaderBytes || file[0] != 'B' || file[1] != 'M')
        return false;
    const int64_t pixelOffset = static_cast<uint32_t>(ReadInt32(file + 10));
    const int64_t headerBytes = static_cast<uint32_t>(ReadInt32(file + 14));
    if (headerBytes < kCoreHeaderBytes || kFileHeaderBytes + headerBytes > size || pixelOffset > size)
        return false;
    const uint8_t* info = file + kFileHeaderBytes;
    int64_t width, height;
    int bits;
    uint32_t compression = BI_RGB;
    int64_t imageBytes = 0;
    if (headerBytes == kCoreHeaderBytes) {
        width = ReadUint16(info + 4);
        height = ReadUint16(info + 6);
        bits = ReadUint16(info + 10);
    } else {
        if (headerBytes < 40)
            return false;
        width = ReadInt32(info + 4);
        height = ReadInt32(info + 8);
        bits = ReadUint16(info + 14);
        compression = static_cast<uint32_t>(ReadInt32(info + 16));
        imageBytes = static_cast<uint32_t>(ReadInt32(info + 20));
    }
    if (width <= 0 || height == 0 || bits <= 0 || pixelOffset < kFileHeaderBytes + headerBytes)
        return false;
    const bool runLengths = compression == BI_RLE8 || compression == BI_RLE4;
    const int64_t pixelBytes = runLengths ? imageBytes : DibStride(width, bits) * (height < 0 ? -height : height);
    return pixelBytes > 0 && pixelOffset + pixelBytes <= size;
}

} // namespace

CMDBImage* CMDBInit()
{
    return new (std::nothrow) CMDBImage;
}

void CMDBExit(CMDBImage* image)
{
    delete image;
}

HRESULT CMDBLoad(CMDBImage* image, const char* path, int32_t)
{
    if (!image || !path)
        return E_INVALIDARG;
    CCMDIB decoded;
    if (const HRESULT hr = decoded.Load(QString::fromUtf8(path), kLoadMain); FAILED(hr))
        return hr;
    image->picture = std::move(decoded);
    image->changed();
    return S_OK;
}

HRESULT CMDBSave(CMDBImage* image, const char* path, int32_t quality)
{
    if (!image || !path)
        return E_INVALIDARG;
    return image->picture.Save(QString::fromUtf8(path), quality, nullptr);
}

HRESULT CMDBAttachMemory(CMDBImage* image, const uint8_t* file, int32_t size, int32_t)
{
    if (!image || !file || size <= 0 || !IsWholeBmpFile(file, size))
        return E_INVALIDARG;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(file), size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CCMDIB attached;
    if (!attached.Read(&device))
        return E_INVALIDARG;
    if (attached.GetBitCount() != 24) {
        if (const HRESULT hr = attached.RecolorFilter(24); FAILED(hr))
            return hr;
    }
    image->picture = std::move(attached);
    image->changed();
    return S_OK;
}

HRESULT CMDBResizeFilter(CMDBImage* source, int32_t width, int32_t height, CMDBImage* target)
{
    if (!source || !target || width <= 0 || height <= 0)
        return E_INVALIDARG;
    if (source->picture.IsEmpty())
        return E_FAIL;
    CCMDIB resized;
    if (const HRESULT hr = source->picture.ResizeFilter(QSize(width, height), &resized, kScaleStretch); FAILED(hr))
        return hr;
    source->changed();
    target->picture = std::move(resized);
    target->changed();
    return S_OK;
}

HRESULT CMDBGrayFilter(CMDBImage* image)
{
    if (!image)
        return E_INVALIDARG;
    image->changed();
    return image->picture.GrayFilter();
}

HRESULT CMDBRotationFilter2(CMDBImage* image, int32_t orientation)
{
    if (!image)
        return E_INVALIDARG;
    image->changed();
    return image->picture.RotationFilter2(orientation);
}

int32_t CMDBGetOrientationInfo(CMDBImage* image, const char* path)
{
    if (!image || !path)
        return 0;
    return image->picture.GetOrientationInfo(QString::fromUtf8(path));
}

const uint8_t* CMDBGetImage(CMDBImage* image)
{
    if (!image || image->picture.IsEmpty() || image->picture.GetBitCount() != 24)
        return nullptr;
    if (image->topDown.empty()) {
        const CCMDIB& picture = image->picture;
        const int height = picture.GetHeight();
        const int64_t stride = picture.GetLineBytes();
        try {
            image->topDown.resize(static_cast<size_t>(stride * height));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        for (int y = 0; y < height; ++y)
            std::memcpy(image->topDown.data() + y * stride, picture.GetLine(y), static_cast<size_t>(stride));
    }
    return image->topDown.data();
}

COLORREF CMDBGetPixel(CMDBImage* image, int32_t x, int32_t y)
{
    return image ? image->picture.GetPixel(x, y) : 0;
}

HRESULT CMDBRemapToGlobalMemoryAddress(CMDBImage* image)
{
    if (!image)
        return E_INVALIDARG;
    try {
        image->packed = image->picture.RemapToGlobalMemoryAddress();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return image->packed.empty() ? E_FAIL : S_OK;
}

const BITMAPINFOHEADER* CMDBGetBitmapInfoHeader(CMDBImage* image)
{
    if (!image || image->packed.empty())
        return nullptr;
    return reinterpret_cast<const BITMAPINFOHEADER*>(image->packed.data());
}

int32_t CMDBGetWidth(CMDBImage* image)
{
    return image && !image->picture.IsEmpty() ? image->picture.GetWidth() : 0;
}

int32_t CMDBGetHeight(CMDBImage* image)
{
    return image && !image->picture.IsEmpty() ? image->picture.GetHeight() : 0;
}
