#include "basisel/mask.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace basisel {

namespace {

// Far beyond any mask the program makes; a size above it comes from a broken file or an overflow.
constexpr int64_t kMaxBitsLength = int64_t{1} << 40;

bool ValidMaskSize(QSize size, int alignment)
{
    return size.width() >= 0 && size.height() >= 0 && alignment > 0 && size.width() <= INT_MAX - 8 * alignment;
}

/// Where a scan along an axis of `length` positions stops when nothing else stops it.
int ScanEnd(int step, int length)
{
    return step < 1 ? -1 : length;
}

} // namespace

void CDib1::FillMem(uint8_t value)
{
    if (m_bits)
        std::memset(m_bits.get(), value, static_cast<size_t>(GetBitsLen()));
}

bool CDib1::Create(QSize size, int alignment, const uint8_t* source)
{
    if (!ValidMaskSize(size, alignment)) {
        DeleteDib();
        return false;
    }
    const int64_t length = int64_t{CalcWidthBytes(size.width(), alignment)} * size.height();
    return Create(size, length, alignment, source);
}

bool CDib1::Create(QSize size, int64_t length, int alignment, const uint8_t* source)
{
    DeleteDib();
    if (!ValidMaskSize(size, alignment) || length < int64_t{CalcWidthBytes(size.width(), alignment)} * size.height() ||
        length > kMaxBitsLength)
        return false;
    std::unique_ptr<uint8_t[]> bits(new (std::nothrow) uint8_t[std::max<int64_t>(length, 1)]());
    if (!bits)
        return false;
    if (source)
        std::memcpy(bits.get(), source, static_cast<size_t>(length));
    Attach(std::move(bits), size, alignment);
    return true;
}

void CDib1::Attach(std::unique_ptr<uint8_t[]> bits, QSize size, int alignment)
{
    m_width = size.width();
    m_height = size.height();
    m_rowBytes = CalcWidthBytes(m_width, alignment);
    m_bits = std::move(bits);
}

std::unique_ptr<uint8_t[]> CDib1::Detach()
{
    auto bits = std::move(m_bits);
    DeleteDib();
    return bits;
}

void CDib1::DeleteDib()
{
    m_bits.reset();
    m_width = m_height = m_rowBytes = 0;
}

int CDib1::XScan_0(int y, int x, int step) const
{
    const int end = ScanEnd(step, m_width);
    for (; step != 0 && (step < 1 ? x > end : x < end); x += step)
        if (x < 0 || x >= m_width || y < 0 || y >= m_height || !IsBitSet(x, y))
            return x;
    return x;
}

int CDib1::XScan_1(int y, int x, int step) const
{
    const int end = ScanEnd(step, m_width);
    for (; step != 0 && (step < 1 ? x > end : x < end); x += step)
        if (IsBitSet(x, y))
            return x;
    return x;
}

int CDib1::XScanFill_1(int y, int x, int step)
{
    const int end = ScanEnd(step, m_width);
    for (; step != 0 && (step < 1 ? x > end : x < end); x += step) {
        if (IsBitSet(x, y))
            return x;
        if (x >= 0 && x < m_width)
            SetBit(x, y, 1);
    }
    return x;
}

int CDib1::YScan_1(int x, int y, int step) const
{
    const int end = ScanEnd(step, m_height);
    for (; step != 0 && (step < 1 ? y > end : y < end); y += step)
        if (IsBitSet(x, y))
            return y;
    return y;
}

int CDib1::YScanFill_1(int x, int y, int step)
{
    const int end = ScanEnd(step, m_height);
    for (; step != 0 && (step < 1 ? y > end : y < end); y += step) {
        if (IsBitSet(x, y))
            return y;
        if (y >= 0 && y < m_height)
            SetBit(x, y, 1);
    }
    return y;
}

void CDib1::BitNot()
{
    uint8_t* p = m_bits.get();
    for (int64_t i = 0; i < GetBitsLen(); ++i)
        p[i] = static_cast<uint8_t>(~p[i]);
}

void CDib1::BitOR(const CDib1& other)
{
    const int64_t length = std::min(GetBitsLen(), other.GetBitsLen());
    for (int64_t i = 0; i < length; ++i)
        m_bits[size_t(i)] |= other.m_bits[size_t(i)];
}

bool CDib1::Rotate(int degrees)
{
    const int d = ((degrees % 360) + 360) % 360;
    if (d == 0)
        return true;
    if (d % 90 != 0)
        return false;
    const int w = m_width;
    const int h = m_height;
    CDib1 result;
    if (!result.Create(d == 180 ? QSize(w, h) : QSize(h, w), 4))
        return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!IsBitSet(x, y))
                continue;
            if (d == 90)
                result.SetBit(h - 1 - y, x, 1);
            else if (d == 180)
                result.SetBit(w - 1 - x, h - 1 - y, 1);
            else
                result.SetBit(y, w - 1 - x, 1);
        }
    const QSize size = result.GetSize();
    Attach(result.Detach(), size, 4);
    return true;
}

bool CDib8::Create(QSize size, uint8_t fill)
{
    if (size.width() < 0 || size.height() < 0)
        return false;
    m_pixels.assign(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()), fill);
    m_width = size.width();
    m_height = size.height();
    return true;
}

bool CDib8::CreateSoft(int radius, int softness)
{
    if (radius < 0 || !Create({2 * radius + 1, 2 * radius + 1}, 0))
        return false;
    const double k = 255.0 / (softness + 1);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const double d = std::sqrt(double(dx * dx + dy * dy));
            double value = 255;
            if (d > radius + 0.5)
                value = 0;
            else if (d > radius - softness + 0.5)
                value = 255 - k * (d - (radius - softness + 0.5));
            SetPixel(dx + radius, dy + radius, static_cast<uint8_t>(value));
        }
    return true;
}

bool CDib8::CreateSoft_1(int radius)
{
    if (radius < 0 || !Create({2 * radius + 1, 2 * radius + 1}, 0))
        return false;
    const double k = 255.0 / (radius + 1);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const double d = std::sqrt(double(dx * dx + dy * dy));
            SetPixel(dx + radius, dy + radius, d > radius + 0.5 ? 255 : static_cast<uint8_t>(k * d));
        }
    return true;
}

void CDib8::SetSoftnessMin(int x, int y, const CDib8* brush)
{
    const int half = brush->GetWidth() / 2;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const int tx = x + dx;
            const int ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height || dx + half >= brush->GetWidth() ||
                dy + half >= brush->GetHeight())
                continue;
            SetPixel(tx, ty, std::min(GetPixel(tx, ty), brush->GetPixel(dx + half, dy + half)));
        }
}

void CDib8::SetMax(int x, int y, const CDib8* source)
{
    const int fromX = std::max(0, -x);
    const int fromY = std::max(0, -y);
    const int toX = std::min(source->GetWidth(), m_width - x);
    const int toY = std::min(source->GetHeight(), m_height - y);
    for (int sy = fromY; sy < toY; ++sy)
        for (int sx = fromX; sx < toX; ++sx)
            SetPixel(x + sx, y + sy, std::max(GetPixel(x + sx, y + sy), source->GetPixel(sx, sy)));
}

void CDib8::BitAnd(int x, int y, const CDib1* mask)
{
    const int fromX = std::max(0, -x);
    const int fromY = std::max(0, -y);
    const int toX = std::min(mask->GetWidth(), m_width - x);
    const int toY = std::min(mask->GetHeight(), m_height - y);
    for (int my = fromY; my < toY; ++my)
        for (int mx = fromX; mx < toX; ++mx)
            if (!mask->IsBitSet(mx, my))
                SetPixel(x + mx, y + my, 0);
}

} // namespace basisel
