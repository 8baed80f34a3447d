// The filters: depth, size, interlace, grey, density, cropping, quarter turns and mirroring.

#include "dib_layout.h"
#include "scaler.h"

#include <cmlib/dib.h>

#include <algorithm>
#include <cstring>

using namespace cmlib;

namespace {

/// A black 24-bit picture; false when its memory cannot be had.
bool MakeTarget(CCMDIB& target, QSize size)
{
    return SUCCEEDED(target.Create(size, 24));
}

} // namespace

HRESULT CCMDIB::RecolorFilter(int bits, CCMDIB* dest)
{
    if (bits != 24)
        return E_INVALIDARG;
    if (m_header.biBitCount == 24 && m_header.biCompression == BI_RGB) {
        if (dest)
            return dest->Copy(*this);
        return S_OK;
    }
    if (m_header.biCompression != BI_RGB && m_header.biCompression != BI_BITFIELDS)
        return E_FAIL;
    if (!m_pixels)
        return E_FAIL;
    CCMDIB converted;
    if (!MakeTarget(converted, GetDimensions()))
        return E_OUTOFMEMORY;
    const int width = m_header.biWidth;
    for (int y = 0; y < m_header.biHeight; ++y) {
        uint8_t* out = converted.GetLine(y);
        for (int x = 0; x < width; ++x, out += 3) {
            const COLORREF c = GetPixel(x, y);
            out[0] = BlueOf(c);
            out[1] = GreenOf(c);
            out[2] = RedOf(c);
        }
    }
    CCMDIB& target = dest ? *dest : *this;
    target.m_header = converted.m_header;
    target.m_colors = std::move(converted.m_colors);
    target.m_pixels = std::move(converted.m_pixels);
    return S_OK;
}

HRESULT CCMDIB::ResizeFilter(QSize size, CCMDIB* dest, int mode)
{
    if (size.width() < 1 || size.height() < 1)
        return E_INVALIDARG;
    if (m_header.biSize == 0 || !m_pixels)
        return E_FAIL;
    if (m_header.biBitCount != 24 || m_header.biCompression != BI_RGB) {
        if (const HRESULT hr = RecolorFilter(24, nullptr); FAILED(hr))
            return hr;
    }
    if (size == GetDimensions())
        return dest ? dest->Copy(*this) : S_OK;
    CCMDIB scratch;
    CCMDIB& target = dest ? *dest : scratch;
    if (dest == this)
        return E_INVALIDARG;
    if (!MakeTarget(target, size)) {
        target.Empty();
        return E_OUTOFMEMORY;
    }
    if (const HRESULT hr = ResizeFilter2(&target, mode); FAILED(hr)) {
        target.Empty();
        return hr;
    }
    if (!dest)
        *this = std::move(scratch);
    return S_OK;
}

HRESULT CCMDIB::ResizeFilter2(CCMDIB* target, int mode) const
{
    if (!target)
        return E_INVALIDARG;
    if (mode & kScalePortable)
        return ScalePortable(*this, *target, mode & ~kScalePortable);
    if (m_header.biBitCount != 24 || m_header.biCompression != BI_RGB) {
        CCMDIB converted;
        if (FAILED(const_cast<CCMDIB*>(this)->RecolorFilter(24, &converted)))
            return E_FAIL;
        return ScaleCubic(converted, *target, mode);
    }
    return ScaleCubic(*this, *target, mode);
}

HRESULT CCMDIB::StillFilter(uint32_t mode, CCMDIB* dest)
{
    CCMDIB* picture = this;
    if (dest) {
        if (const HRESULT hr = dest->Copy(*this); FAILED(hr))
            return hr;
        picture = dest;
    }
    if (mode == 0)
        return S_OK;
    if (mode != 1 && mode != 2 && mode != 17 && mode != 18)
        return E_INVALIDARG;
    const int height = picture->GetHeight();
    if (picture->GetBitCount() != 24 || height < 3 || !picture->m_pixels)
        return S_OK;
    const int64_t rowBytes = 3 * static_cast<int64_t>(picture->GetWidth());
    for (int y = 1; y < height - 1; y += 2) {
        const uint8_t* above = picture->GetLine(y - 1);
        const uint8_t* below = picture->GetLine(y + 1);
        uint8_t* row = picture->GetLine(y);
        for (int64_t i = 0; i < rowBytes; ++i)
            row[i] = static_cast<uint8_t>((above[i] + below[i]) / 2);
    }
    return S_OK;
}

HRESULT CCMDIB::GrayFilter()
{
    if (m_header.biBitCount != 24 || !m_pixels)
        return S_OK;
    for (int y = 0; y < m_header.biHeight; ++y) {
        uint8_t* p = GetLine(y);
        for (int x = 0; x < m_header.biWidth; ++x, p += 3)
            p[0] = p[1] = p[2] = static_cast<uint8_t>((p[0] + p[1] + p[2]) / 3);
    }
    return S_OK;
}

HRESULT CCMDIB::DensityFilter(int percent)
{
    if (m_header.biBitCount != 24 || !m_pixels)
        return S_OK;
    for (int y = 0; y < m_header.biHeight; ++y) {
        uint8_t* p = GetLine(y);
        for (int64_t i = 0; i < 3 * static_cast<int64_t>(m_header.biWidth); ++i)
            p[i] = static_cast<uint8_t>(std::clamp((p[i] * (100 - percent) + 255 * percent) / 100, 0, 255));
    }
    return S_OK;
}

HRESULT CCMDIB::TrimmingFilter(const Rect& bounds, CCMDIB* dest)
{
    if (m_header.biSize == 0 || !m_pixels)
        return kErrorNoPicture;
    if (bounds.left < 0 || bounds.top < 0 || bounds.right >= m_header.biWidth || bounds.bottom >= m_header.biHeight ||
        bounds.left > bounds.right || bounds.top > bounds.bottom)
        return E_INVALIDARG;
    const QSize size(bounds.right - bounds.left + 1, bounds.bottom - bounds.top + 1);
    CCMDIB scratch;
    CCMDIB& target = dest && dest != this ? *dest : scratch;
    if (!(target.GetDimensions() == size && target.GetBitCount() == 24 && target.m_pixels &&
          target.m_header.biCompression == BI_RGB) &&
        !MakeTarget(target, size))
        return E_OUTOFMEMORY;
    const bool plain = m_header.biBitCount == 24 && m_header.biCompression == BI_RGB;
    for (int y = 0; y < size.height(); ++y) {
        uint8_t* out = target.GetLine(y);
        if (plain) {
            std::memcpy(out, GetLine(bounds.top + y) + 3 * static_cast<int64_t>(bounds.left), 3 * size.width());
            continue;
        }
        for (int x = 0; x < size.width(); ++x, out += 3) {
            const COLORREF c = GetPixel(bounds.left + x, bounds.top + y);
            out[0] = BlueOf(c);
            out[1] = GreenOf(c);
            out[2] = RedOf(c);
        }
    }
    if (&target == &scratch)
        *this = std::move(scratch);
    return S_OK;
}

HRESULT CCMDIB::RotationFilter(int degrees, uint32_t, CCMDIB* dest)
{
    if (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270 && degrees != -90)
        return E_INVALIDARG;
    if (!m_pixels)
        return E_FAIL;
    CCMDIB upright;
    const CCMDIB* source = this;
    if (m_header.biBitCount != 24 || m_header.biCompression != BI_RGB) {
        if (const HRESULT hr = RecolorFilter(24, &upright); FAILED(hr))
            return hr;
        source = &upright;
    }
    const int W = source->GetWidth();
    const int H = source->GetHeight();
    const bool quarter = degrees == 90 || degrees == 270 || degrees == -90;
    CCMDIB turned;
    if (!MakeTarget(turned, quarter ? QSize(H, W) : QSize(W, H)))
        return E_OUTOFMEMORY;
    for (int y = 0; y < H; ++y) {
        const uint8_t* in = source->GetLine(y);
        for (int x = 0; x < W; ++x, in += 3) {
            int tx = x, ty = y;
            if (degrees == 90) {
                tx = H - 1 - y;
                ty = x;
            } else if (degrees == 180) {
                tx = W - 1 - x;
                ty = H - 1 - y;
            } else if (degrees == 270 || degrees == -90) {
                tx = y;
                ty = W - 1 - x;
            }
            std::memcpy(turned.GetLine(ty) + 3 * static_cast<int64_t>(tx), in, 3);
        }
    }
    CCMDIB& target = dest ? *dest : *this;
    target.m_header = turned.m_header;
    target.m_colors = std::move(turned.m_colors);
    target.m_pixels = std::move(turned.m_pixels);
    return S_OK;
}

HRESULT CCMDIB::RotationFilter2(int exifOrientation, CCMDIB* dest)
{
    // A mirrored orientation is the quarter turn of its plain neighbour followed by swapping left and right.
    int degrees = 0;
    bool mirror = false;
    switch (exifOrientation) {
    case kOrientationUpright:
        return S_FALSE;
    case kOrientationMirrored:
        mirror = true;
        break;
    case kOrientationTurn180:
        degrees = 180;
        break;
    case kOrientationFlipped:
        degrees = 180;
        mirror = true;
        break;
    case kOrientationTransposed:
        degrees = 90;
        mirror = true;
        break;
    case kOrientationTurn90:
        degrees = 90;
        break;
    case kOrientationTransversed:
        degrees = 270;
        mirror = true;
        break;
    case kOrientationTurn270:
        degrees = 270;
        break;
    default:
        return E_INVALIDARG;
    }
    if (const HRESULT hr = RotationFilter(degrees, 0, dest); FAILED(hr) || !mirror)
        return hr;
    CCMDIB& target = dest ? *dest : *this;
    const int W = target.GetWidth();
    for (int y = 0; y < target.GetHeight(); ++y) {
        uint8_t* line = target.GetLine(y);
        for (int left = 0, right = W - 1; left < right; ++left, --right)
            std::swap_ranges(line + 3 * static_cast<int64_t>(left), line + 3 * static_cast<int64_t>(left) + 3,
                             line + 3 * static_cast<int64_t>(right));
    }
    return S_OK;
}
