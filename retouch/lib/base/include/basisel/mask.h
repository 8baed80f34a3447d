#pragma once

#include <platform/export.h>

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace basisel {

/// A 1-bit mask: the shape that the drawing and text code paints through. Rows lie top row first, each padded to a
/// multiple of the alignment chosen at creation; pixel x is bit 7 − x mod 8 of byte x / 8, and a set bit belongs to
/// the shape. The mask owns its buffer. Not thread-safe; one thread uses a mask at a time.
class PICTAVO_API CDib1
{
public:
    CDib1() = default;
    CDib1(const CDib1&) = delete;
    CDib1& operator=(const CDib1&) = delete;
    virtual ~CDib1() = default;

    static int CalcWidthBytes(int width, int alignment)
    {
        return alignment * (((width + 7) / 8 + alignment - 1) / alignment);
    }

    int GetWidthBytes() const { return m_rowBytes; }
    uint8_t* GetDibBits() { return m_bits.get(); }
    const uint8_t* GetDibBits() const { return m_bits.get(); }
    int64_t GetBitsLen() const { return int64_t{m_rowBytes} * m_height; }
    QSize GetSize() const { return {m_width, m_height}; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsEmpty() const { return !m_bits || m_width <= 0 || m_height <= 0; }

    bool IsBitSet(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return false;
        return (Row(y)[x >> 3] & (0x80 >> (x & 7))) != 0;
    }
    /// Sets the bit for a non-zero value and clears it for 0. The point must lie inside the mask.
    void SetBit(int x, int y, uint8_t value)
    {
        uint8_t& byte = Row(y)[x >> 3];
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
        byte = value ? byte | bit : byte & ~bit;
    }
    void FillMem(uint8_t value);

    /// A buffer of height × row bytes, copied from `source` or zeroed; a buffer held before is released. False for a
    /// negative or too large size, or when memory runs out, which leaves the mask empty.
    bool Create(QSize size, int alignment, const uint8_t* source = nullptr);
    /// The same with a buffer of `length` bytes, as a bitmap of the system delivers it; false when `length` is less
    /// than the rows need.
    bool Create(QSize size, int64_t length, int alignment, const uint8_t* source);
    /// Takes ownership of rows laid out as described above.
    void Attach(std::unique_ptr<uint8_t[]> bits, QSize size, int alignment);
    /// Hands the buffer to the caller; the mask becomes empty.
    std::unique_ptr<uint8_t[]> Detach();

    // Scans from a position by `step` (+1 or −1) until a condition holds or the edge (−1 or the size) is reached, and
    // return the position reached. The fill scans set the clear bits they pass; their fixed row or column must lie
    // inside the mask.
    int XScan_0(int y, int x, int step) const;
    int XScan_1(int y, int x, int step) const;
    int XScanFill_1(int y, int x, int step);
    int YScan_1(int x, int y, int step) const;
    int YScanFill_1(int x, int y, int step);

    void BitNot();
    /// ORs the other mask into this one byte by byte, as far as both buffers reach.
    void BitOR(const CDib1& other);
    /// Turns by a multiple of 90 degrees, clockwise for positive angles; the rows come back aligned to 4 bytes.
    /// False for other angles or when memory runs out, which leaves the mask as it was.
    bool Rotate(int degrees);

protected:
    void DeleteDib();

private:
    uint8_t* Row(int y) const { return m_bits.get() + int64_t{y} * m_rowBytes; }

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<uint8_t[]> m_bits;
    int m_rowBytes = 0;
};

/// An 8-bit plane of alpha values, 0 transparent to 255 opaque, without row padding, in which soft edges, outlines
/// and shadows are built with round brushes.
class PICTAVO_API CDib8
{
public:
    CDib8() = default;
    virtual ~CDib8() = default;

    QSize GetSize() const { return {m_width, m_height}; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    /// The point must lie inside the plane.
    uint8_t GetPixel(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    void SetPixel(int x, int y, uint8_t value) { m_pixels[static_cast<size_t>(y) * m_width + x] = value; }

    /// Replaces the contents with width × height bytes of `fill`; false only for a negative size.
    bool Create(QSize size, uint8_t fill);
    /// A round brush of (2r + 1)² values: opaque up to r − softness + 0.5, falling linearly to 0 at r + 0.5.
    bool CreateSoft(int radius, int softness);
    /// A cone of (2r + 1)² values: 0 at the centre, rising toward the rim, 255 outside it.
    bool CreateSoft_1(int radius);

    /// Stamps a square brush centred at (x, y), keeping the smaller value; what falls outside is left out.
    void SetSoftnessMin(int x, int y, const CDib8* brush);
    /// Stamps `source` with its top-left corner at (x, y), keeping the larger value; what falls outside is left out.
    void SetMax(int x, int y, const CDib8* source);
    /// Clears the values under the mask placed at (x, y) whose bits are clear.
    void BitAnd(int x, int y, const class CDib1* mask);

private:
    std::vector<uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

} // namespace basisel
