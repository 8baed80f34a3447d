#pragma once

#include <cstdint>

/// A colour as settings and files hold it: 0x00BBGGRR. `<platform/qt_color.h>` converts it for painting.
using COLORREF = uint32_t;

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr uint8_t RedOf(COLORREF color)
{
    return static_cast<uint8_t>(color);
}
constexpr uint8_t GreenOf(COLORREF color)
{
    return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t BlueOf(COLORREF color)
{
    return static_cast<uint8_t>(color >> 16);
}
