// The JPEG decoder goes through the suite's codec plug-ins, so that every program reads a JPEG file alike.

#include <jfixel/jfixel.h>

#include <cmlib/dib.h>

#include <QFile>

namespace {

/// Whether the file begins as every JPEG file does: a start-of-image marker and the next marker.
bool StartsAsJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(3);
    return head.size() == 3 && uint8_t(head[0]) == 0xFF && uint8_t(head[1]) == 0xD8 && uint8_t(head[2]) == 0xFF;
}

} // namespace

PICTAVO_ENTRY HRESULT JpegDecoder(const QString& path, int32_t* width, int32_t* height, CCMDIB* picture)
{
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    if (!picture)
        return E_POINTER;
    picture->Empty();
    if (!StartsAsJpeg(path))
        return E_INVALIDARG;
    CCMDIB decoded;
    if (const HRESULT hr = decoded.Load(path, kLoadMain); FAILED(hr))
        return hr;
    if (decoded.GetBitCount() != 24)
        if (const HRESULT hr = decoded.RecolorFilter(24); FAILED(hr))
            return hr;
    if (width)
        *width = decoded.GetWidth();
    if (height)
        *height = decoded.GetHeight();
    *picture = std::move(decoded);
    return S_OK;
}

PICTAVO_ENTRY HRESULT JpegCoder(const QString& path, std::span<const uint8_t> packedDib, int32_t quality, int32_t flags)
{
    CCMDIB picture;
    if (!picture.AttachMemory(packedDib) || picture.IsEmpty() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        return E_INVALIDARG;
    if (picture.GetBitCount() != 24)
        if (const HRESULT hr = picture.RecolorFilter(24); FAILED(hr))
            return hr;
    const int format = flags & kJpegCoderForDvCamera ? kSaveForDvCamera : kSavePlain;
    return picture.Save(path, format, std::clamp(quality, 1, 100), nullptr);
}
