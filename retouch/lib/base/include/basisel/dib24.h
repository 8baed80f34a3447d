#pragma once

#include <platform/bitmap.h>
#include <platform/color.h>
#include <platform/export.h>
#include <platform/rect.h>

#include <QByteArray>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>

class QPainter;

namespace basisel {

class CDib1;
class CDib8;

/// A 24-bit picture, as the retouch program holds, edits, blends and draws every photo. The rows lie bottom-up in
/// one buffer laid out as a packed DIB's bits (blue, green, red; rows padded to 4 bytes), so header and bits pass
/// unchanged to the common library. Coordinates are top-down: y = 0 is the top row. The object owns its buffer; a
/// picture is used by one thread at a time.
///
/// The pixel accessors check nothing. Every operation that takes a rectangle clips it to the pictures involved.
class PICTAVO_API CDib24
{
public:
    CDib24() = default;
    CDib24(const CDib24&) = delete;
    CDib24& operator=(const CDib24&) = delete;
    CDib24(CDib24&& other) noexcept { TakeOver(other); }
    CDib24& operator=(CDib24&& other) noexcept
    {
        if (this != &other)
            TakeOver(other);
        return *this;
    }
    virtual ~CDib24() = default;

    static int CalcWidthBytes(int width) { return ((width * 3 + 3) / 4) * 4; }

    bool IsEmpty() const { return !m_bits || GetBitsLen() == 0; }
    int GetWidthBytes() const { return m_stride; }
    const BITMAPINFOHEADER& GetDibInfo() const { return m_header; }
    uint8_t* GetDibBits() { return m_bits.get(); }
    const uint8_t* GetDibBits() const { return m_bits.get(); }
    int64_t GetBitsLen() const { return int64_t{m_stride} * m_header.biHeight; }
    QSize GetSize() const { return {m_header.biWidth, m_header.biHeight}; }
    int GetWidth() const { return m_header.biWidth; }
    int GetHeight() const { return m_header.biHeight; }
    Rect GetRect() const { return {0, 0, GetWidth(), GetHeight()}; }

    /// The blue byte of the pixel at (x, y).
    uint8_t* GetPixelPos(int x, int y) { return m_bits.get() + RowOffset(y) + 3 * int64_t{x}; }
    const uint8_t* GetPixelPos(int x, int y) const { return m_bits.get() + RowOffset(y) + 3 * int64_t{x}; }

    void SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b)
    {
        uint8_t* p = GetPixelPos(x, y);
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
    void SetPixel(QPoint p, uint8_t r, uint8_t g, uint8_t b) { SetPixel(p.x(), p.y(), r, g, b); }
    void SetPixel(int x, int y, COLORREF c) { SetPixel(x, y, RedOf(c), GreenOf(c), BlueOf(c)); }
    void SetPixel(QPoint p, COLORREF c) { SetPixel(p.x(), p.y(), c); }
    void GetPixel(int x, int y, uint8_t* r, uint8_t* g, uint8_t* b) const
    {
        const uint8_t* p = GetPixelPos(x, y);
        *b = p[0];
        *g = p[1];
        *r = p[2];
    }
    void GetPixel(QPoint p, uint8_t* r, uint8_t* g, uint8_t* b) const { GetPixel(p.x(), p.y(), r, g, b); }
    COLORREF GetPixel(int x, int y) const
    {
        const uint8_t* p = GetPixelPos(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    COLORREF GetPixel(QPoint p) const { return GetPixel(p.x(), p.y()); }

    /// A new buffer copied from `source` (height × stride bytes) or zeroed; a buffer held before is released. False
    /// for a negative or too large size or when memory runs out, which leaves the picture empty.
    bool Create(QSize size, const uint8_t* source = nullptr);
    /// A new buffer with every byte, row padding included, set to `fill`.
    bool Create(QSize size, uint8_t fill);
    /// Takes ownership of bits laid out as described above.
    void Attach(std::unique_ptr<uint8_t[]> bits, QSize size);
    /// Hands the buffer to the caller; the picture becomes empty.
    std::unique_ptr<uint8_t[]> Detach();
    void DeleteDib();

    /// Makes this a copy of `source`, or of the part of it that lies inside `part`.
    bool Clone(const CDib24* source, const Rect* part = nullptr);
    /// Draws the picture, or a part of it, stretched over `destination` without smoothing. Returns the number of
    /// rows drawn.
    int Draw(QPainter* painter, const Rect& destination, const Rect* part = nullptr) const;

    /// Copies `part` of `source` (all of it by default) with its top-left corner at `at` ((0, 0) by default).
    bool Blt(const QPoint* at, const CDib24* source, const Rect* part = nullptr);
    /// Paints `color` at an opacity in percent through a mask placed at `at`, within `clip`.
    bool Blt(QPoint at, const CDib1* mask, COLORREF color, int opacity, const Rect& clip);
    /// Blends `color` through an alpha plane placed at `at`, within `clip`.
    bool Blt(QPoint at, const CDib8* alpha, COLORREF color, const Rect& clip);
    /// Copies the pixels of `source` that `mask` covers at an opacity in percent; both share the mask's coordinates
    /// and are placed at `at`.
    bool Blt(QPoint at, const CDib24& source, const CDib1& mask, int opacity, const Rect& clip);

    /// The average colour of `part` (the whole picture by default); 0 for an empty part.
    COLORREF PixelsAverage(const Rect* part = nullptr) const;
    /// Resamples `part` of `source` into `destination` of this picture by averaging blocks of pixels.
    bool Stretch(const Rect& destination, const CDib24* source, const Rect& part);
    /// Resamples to `size`, into `out` (which should be empty) or, without it, in place.
    bool Resize(QSize size, CDib24* out = nullptr);
    /// The pixels inside `part` of what `Resize(size)` would give, into `out`.
    bool Resize(QSize size, const Rect& part, CDib24* out);
    /// Fits the picture into `size` without distortion, centred on `border`.
    bool ResizeProp(QSize size, COLORREF border, CDib24* out = nullptr);
    /// Turns by a multiple of 90 degrees, clockwise for positive angles; false for any other angle.
    bool Rotate(int degrees);
    bool MirrorHorz();
    /// The picture as a packed DIB: the 40-byte header followed by the bits. Empty when memory runs out.
    QByteArray CreateHDIB() const;

protected:
    void FillMem(uint8_t value);

private:
    int64_t RowOffset(int y) const { return int64_t{m_header.biHeight - 1 - y} * m_stride; }
    void StretchRows(const Rect& destination, const CDib24& source, const Rect& sourceBounds, double sx, double sy,
                     QPoint virtualOrigin);
    void TakeOver(CDib24& other) noexcept;

    BITMAPINFOHEADER m_header{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::unique_ptr<uint8_t[]> m_bits;
    int m_stride = 0;
};

} // namespace basisel
