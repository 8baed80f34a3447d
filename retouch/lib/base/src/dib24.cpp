#include "basisel/dib24.h"

#include "basisel/mask.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <cstring>
#include <new>
#include <vector>

namespace basisel {

namespace {

// The widest row whose stride still fits an int.
constexpr int kMaxWidth = (INT_MAX - 3) / 3;
// Far beyond any page the program makes; a size above it comes from a broken file or an overflow.
constexpr int64_t kMaxBitsLength = int64_t{1} << 40;

/// The part of `mask` placed at `at` that lands inside both `clip` and `bounds`, in the mask's coordinates.
Rect MaskArea(QPoint at, QSize maskSize, const Rect& clip, const Rect& bounds)
{
    const Rect placed = Rect::FromSize(at, maskSize).intersected(clip).intersected(bounds);
    return placed.translated(-at.x(), -at.y()).intersected(Rect::FromSize({0, 0}, maskSize));
}

uint8_t OpacityToAlpha(int opacity)
{
    return static_cast<uint8_t>((opacity * 255) / 100);
}

} // namespace

bool CDib24::Create(QSize size, const uint8_t* source)
{
    DeleteDib();
    if (size.width() < 0 || size.height() < 0 || size.width() > kMaxWidth)
        return false;
    const int64_t length = int64_t{CalcWidthBytes(size.width())} * size.height();
    if (length > kMaxBitsLength)
        return false;
    std::unique_ptr<uint8_t[]> bits(new (std::nothrow) uint8_t[std::max<int64_t>(length, 1)]());
    if (!bits)
        return false;
    if (source)
        std::memcpy(bits.get(), source, static_cast<size_t>(length));
    Attach(std::move(bits), size);
    return true;
}

bool CDib24::Create(QSize size, uint8_t fill)
{
    if (!Create(size))
        return false;
    FillMem(fill);
    return true;
}

void CDib24::Attach(std::unique_ptr<uint8_t[]> bits, QSize size)
{
    m_header = BITMAPINFOHEADER{};
    m_header.biWidth = size.width();
    m_header.biHeight = size.height();
    m_header.biBitCount = 24;
    m_stride = CalcWidthBytes(size.width());
    m_bits = std::move(bits);
}

std::unique_ptr<uint8_t[]> CDib24::Detach()
{
    auto bits = std::move(m_bits);
    DeleteDib();
    return bits;
}

void CDib24::DeleteDib()
{
    m_bits.reset();
    m_header = BITMAPINFOHEADER{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    m_stride = 0;
}

void CDib24::FillMem(uint8_t value)
{
    if (m_bits)
        std::memset(m_bits.get(), value, static_cast<size_t>(GetBitsLen()));
}

void CDib24::TakeOver(CDib24& other) noexcept
{
    m_header = other.m_header;
    m_stride = other.m_stride;
    m_bits = std::move(other.m_bits);
    other.DeleteDib();
}

bool CDib24::Clone(const CDib24* source, const Rect* part)
{
    if (!part)
        return Create(source->GetSize(), source->GetDibBits());
    const Rect area = part->intersected(source->GetRect());
    if (!Create(area.size()))
        return false;
    Blt(nullptr, source, &area);
    return true;
}

int CDib24::Draw(QPainter* painter, const Rect& destination, const Rect* part) const
{
    const Rect area = (part ? *part : GetRect()).intersected(GetRect());
    if (IsEmpty() || area.isEmpty())
        return 0;
    QImage image(area.width(), area.height(), QImage::Format_BGR888);
    if (image.isNull())
        return 0;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(image.scanLine(y), GetPixelPos(area.left, area.top + y), size_t(area.width()) * 3);
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(destination.toQRect(), image);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return area.height();
}

bool CDib24::Blt(const QPoint* at, const CDib24* source, const Rect* part)
{
    const Rect requested = part ? *part : source->GetRect();
    const QPoint shift = (at ? *at : QPoint()) - requested.topLeft();
    // What lies outside either picture is left out; every other pixel lands where it would have gone.
    const Rect landed =
        requested.intersected(source->GetRect()).translated(shift.x(), shift.y()).intersected(GetRect());
    if (landed.isEmpty())
        return true;
    const Rect area = landed.translated(-shift.x(), -shift.y());
    for (int y = 0; y < area.height(); ++y)
        std::memmove(GetPixelPos(landed.left, landed.top + y), source->GetPixelPos(area.left, area.top + y),
                     size_t(area.width()) * 3);
    return true;
}

bool CDib24::Blt(QPoint at, const CDib1* mask, COLORREF color, int opacity, const Rect& clip)
{
    const Rect area = MaskArea(at, mask->GetSize(), clip, GetRect());
    if (area.isEmpty())
        return true;
    const uint8_t a = OpacityToAlpha(opacity);
    if (a == 0)
        return true;
    const unsigned inv = 255 - a;
    const uint8_t channel[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
    for (int my = area.top; my < area.bottom; ++my)
        for (int mx = area.left; mx < area.right; ++mx) {
            if (!mask->IsBitSet(mx, my))
                continue;
            uint8_t* p = GetPixelPos(at.x() + mx, at.y() + my);
            for (int c = 0; c < 3; ++c)
                p[c] = a == 255 ? channel[c] : static_cast<uint8_t>((p[c] * inv + channel[c] * a) / 255);
        }
    return true;
}

bool CDib24::Blt(QPoint at, const CDib8* alpha, COLORREF color, const Rect& clip)
{
    const Rect area = MaskArea(at, alpha->GetSize(), clip, GetRect());
    const uint8_t channel[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
    for (int my = area.top; my < area.bottom; ++my)
        for (int mx = area.left; mx < area.right; ++mx) {
            const unsigned e = alpha->GetPixel(mx, my);
            if (e == 0)
                continue;
            uint8_t* p = GetPixelPos(at.x() + mx, at.y() + my);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>((p[c] * (255 - e) + channel[c] * e) / 255);
        }
    return true;
}

bool CDib24::Blt(QPoint at, const CDib24& source, const CDib1& mask, int opacity, const Rect& clip)
{
    if (opacity == 0)
        return true;
    const Rect area = MaskArea(at, mask.GetSize(), clip, GetRect()).intersected(source.GetRect());
    if (area.isEmpty())
        return true;
    const uint8_t a = OpacityToAlpha(opacity);
    if (a == 0)
        return true;
    const unsigned inv = 255 - a;
    for (int my = area.top; my < area.bottom; ++my)
        for (int mx = area.left; mx < area.right; ++mx) {
            if (!mask.IsBitSet(mx, my))
                continue;
            const uint8_t* s = source.GetPixelPos(mx, my);
            uint8_t* p = GetPixelPos(at.x() + mx, at.y() + my);
            for (int c = 0; c < 3; ++c)
                p[c] = a == 255 ? s[c] : static_cast<uint8_t>((s[c] * a + p[c] * inv) / 255);
        }
    return true;
}

COLORREF CDib24::PixelsAverage(const Rect* part) const
{
    const Rect whole = GetRect();
    const Rect requested = part ? *part : whole;
    if (requested.width() <= 0 || requested.height() <= 0)
        return 0;
    const Rect area = requested.intersected(whole);
    if (area.isEmpty())
        return 0;
    uint64_t sum[3] = {0, 0, 0};
    for (int y = area.top; y < area.bottom; ++y) {
        const uint8_t* p = GetPixelPos(area.left, y);
        for (int x = area.left; x < area.right; ++x, p += 3) {
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    }
    const uint64_t count = uint64_t(area.width()) * uint64_t(area.height());
    return RGB(int(sum[2] / count), int(sum[1] / count), int(sum[0] / count));
}

void CDib24::StretchRows(const Rect& destination, const CDib24& source, const Rect& sourceBounds, double sx, double sy,
                         QPoint virtualOrigin)
{
    // The source block of each virtual column along one axis: from (int)(k × s) to (int)(k × s + s), at least one
    // pixel wide, moved by the bounds' corner and cut to them.
    const auto blocks = [](int first, int count, double s, int offset, int low, int high) {
        std::vector<std::pair<int, int>> result(size_t(std::max(count, 0)));
        for (int k = 0; k < count; ++k) {
            const double position = double(first + k);
            int from = static_cast<int>(position * s);
            int to = static_cast<int>(position * s + s);
            if (to <= from)
                to = from + 1;
            result[size_t(k)] = {std::max(from + offset, low), std::min(to + offset, high)};
        }
        return result;
    };
    const Rect readable = sourceBounds.intersected(source.GetRect());
    const Rect target = destination.intersected(GetRect());
    if (target.isEmpty())
        return;
    const int firstColumn = target.left - destination.left;
    const int firstRow = target.top - destination.top;
    const auto columns =
        blocks(virtualOrigin.x() + firstColumn, target.width(), sx, sourceBounds.left, readable.left, readable.right);
    const auto rows =
        blocks(virtualOrigin.y() + firstRow, target.height(), sy, sourceBounds.top, readable.top, readable.bottom);
    for (int i = 0; i < target.height(); ++i) {
        const auto [top, bottom] = rows[size_t(i)];
        uint8_t* out = GetPixelPos(target.left, target.top + i);
        for (int j = 0; j < target.width(); ++j, out += 3) {
            const auto [left, right] = columns[size_t(j)];
            COLORREF c = 0;
            if (left < right && top < bottom) {
                const Rect block{left, top, right, bottom};
                c = source.PixelsAverage(&block);
            }
            out[0] = BlueOf(c);
            out[1] = GreenOf(c);
            out[2] = RedOf(c);
        }
    }
}

bool CDib24::Stretch(const Rect& destination, const CDib24* source, const Rect& part)
{
    const int dw = destination.width();
    const int dh = destination.height();
    const int sw = part.width();
    const int sh = part.height();
    if (dw == sw && dh == sh) {
        const QPoint at = destination.topLeft();
        return Blt(&at, source, &part);
    }
    if (dw <= 0 || dh <= 0)
        return true;
    StretchRows(destination, *source, part, double(sw) / dw, double(sh) / dh, {0, 0});
    return true;
}

bool CDib24::Resize(QSize size, CDib24* out)
{
    if (IsEmpty() || GetWidth() == 0 || GetHeight() == 0 || size.width() <= 0 || size.height() <= 0)
        return false;
    if (size == GetSize())
        return out ? out->Clone(this) : true;
    CDib24 result;
    if (!result.Create(size))
        return false;
    result.Stretch(result.GetRect(), this, GetRect());
    (out ? out : this)->TakeOver(result);
    return true;
}

bool CDib24::Resize(QSize size, const Rect& part, CDib24* out)
{
    if (!out || IsEmpty() || GetWidth() == 0 || GetHeight() == 0 || size.width() <= 0 || size.height() <= 0)
        return false;
    const Rect area = part.intersected(Rect::FromSize({0, 0}, size));
    if (size == GetSize())
        return out->Clone(this, &area);
    CDib24 result;
    if (!result.Create(area.size()))
        return false;
    // Each pixel is the one that resizing the whole picture gives there, so that parts fit together seamlessly.
    result.StretchRows(result.GetRect(), *this, GetRect(), double(GetWidth()) / size.width(),
                       double(GetHeight()) / size.height(), area.topLeft());
    out->TakeOver(result);
    return true;
}

bool CDib24::ResizeProp(QSize size, COLORREF border, CDib24* out)
{
    const int w = GetWidth();
    const int h = GetHeight();
    if (IsEmpty() || w == 0 || h == 0 || size.width() <= 0 || size.height() <= 0)
        return false;
    const double s = std::min(double(size.width()) / w, double(size.height()) / h);
    const int newHeight = std::max(static_cast<int>(s * h), 1);
    const int newWidth = std::max(static_cast<int>(w * s), 1);
    const int offsetX = (size.width() - newWidth + 1) / 2;
    const int offsetY = (size.height() - newHeight + 1) / 2;
    if (newWidth == w && newHeight == h && offsetX == 0 && offsetY == 0 && !out)
        return true;
    CDib24 result;
    if (!result.Create(size))
        return false;
    const Rect placed{offsetX, offsetY, offsetX + newWidth, offsetY + newHeight};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (!placed.contains({x, y}))
                result.SetPixel(x, y, border);
    result.Stretch(placed, this, GetRect());
    (out ? out : this)->TakeOver(result);
    return true;
}

bool CDib24::Rotate(int degrees)
{
    const int d = ((degrees % 360) + 360) % 360;
    if (d == 0)
        return true;
    if (d % 90 != 0)
        return false;
    const int w = GetWidth();
    const int h = GetHeight();
    CDib24 result;
    if (!result.Create(d == 180 ? QSize(w, h) : QSize(h, w)))
        return false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = GetPixelPos(0, y);
        for (int x = 0; x < w; ++x, p += 3) {
            const QPoint to = d == 90    ? QPoint(h - 1 - y, x)
                              : d == 180 ? QPoint(w - 1 - x, h - 1 - y)
                                         : QPoint(y, w - 1 - x);
            std::memcpy(result.GetPixelPos(to.x(), to.y()), p, 3);
        }
    }
    TakeOver(result);
    return true;
}

bool CDib24::MirrorHorz()
{
    const int w = GetWidth();
    for (int y = 0; y < GetHeight(); ++y)
        for (int x = 0; x < w / 2; ++x)
            std::swap_ranges(GetPixelPos(x, y), GetPixelPos(x, y) + 3, GetPixelPos(w - 1 - x, y));
    return true;
}

QByteArray CDib24::CreateHDIB() const
{
    const int64_t length = int64_t(sizeof(BITMAPINFOHEADER)) + GetBitsLen();
    QByteArray packed;
    try {
        packed.resize(static_cast<qsizetype>(length));
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memcpy(packed.data(), &m_header, sizeof(BITMAPINFOHEADER));
    if (m_bits)
        std::memcpy(packed.data() + sizeof(BITMAPINFOHEADER), m_bits.get(), static_cast<size_t>(GetBitsLen()));
    return packed;
}

} // namespace basisel
