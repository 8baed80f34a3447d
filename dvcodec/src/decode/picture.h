#pragma once

#include <cstddef>
#include <cstdint>

// Where decoded macroblocks go: the caller's bitmap in one of the output layouts, at one of the sizes.
namespace vexcodec {

enum class Layout : uint16_t {
    Yuy2 = 0x40,
    Uyvy = 0x80,
    Bgr24 = 0x100,
    Rgb565 = 0x200,
    Rgb555 = 0x400,
    Bgra32 = 0x1100,
    PlanarYuv = 0x1200,
    PlanarYvu = 0x1400,
};

constexpr int BytesPerPixel(Layout layout)
{
    switch (layout) {
    case Layout::Bgr24:
        return 3;
    case Layout::Bgra32:
        return 4;
    case Layout::PlanarYuv:
    case Layout::PlanarYvu:
        return 1;
    default:
        return 2;
    }
}

/// What the seam pass of a 4:1:1 picture needs of one macroblock line: the luma of its last four pixels and its
/// first and last chroma samples.
struct SeamRecord
{
    int32_t y[4];
    int32_t crFirst, cbFirst, crLast, cbLast;
};
inline constexpr int kSeamColumns = 23;

struct Picture
{
    uint8_t* top = nullptr; ///< the top picture line (of the Y plane for the planar layouts)
    ptrdiff_t pitch = 0;    ///< bytes from one picture line to the next, negative for a bitmap stored bottom-up
    uint8_t* cbTop = nullptr;
    uint8_t* crTop = nullptr;
    ptrdiff_t chromaPitch = 0;
    int width = 0, height = 0; ///< in pixels, at the decoded size
    int scale = 8;             ///< macroblock scale: 8 full, 4 half, 2 quarter, 1 eighth
    int rows = 0;              ///< lines of a macroblock when they differ from the scale (field pictures)
    bool exact = false;
    bool edgeDrawn = true; ///< false at eighth size, where the 4:1:1 edge macroblocks are left out
    Layout layout = Layout::Yuy2;
    SeamRecord* seams = nullptr; ///< [height][kSeamColumns]

    uint8_t* line(int y) const { return top + y * pitch; }
};

/// The plain writers. `samples` holds scale rows of 6 * scale values (luma of the four blocks, Cr, Cb).
using MacroblockWriter = void (*)(const Picture&, const int32_t* samples, int x, int y);

struct PlainWriters
{
    MacroblockWriter macroblock = nullptr;
    MacroblockWriter edge = nullptr; ///< 4:1:1: the 16 x 16 macroblocks that end each line
    void (*seam)(const Picture&) = nullptr;
};

/// The writers for a layout; null members where the branch has none.
PlainWriters ChoosePlainWriters(Layout layout, bool is411, bool exact, int scale);

} // namespace vexcodec
