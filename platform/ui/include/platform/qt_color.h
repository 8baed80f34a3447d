#pragma once

#include <platform/color.h>

#include <QColor>

namespace platform {

/// The two colours of the suite's art.
inline constexpr QColor kSlate(0x2C, 0x57, 0x67);
inline constexpr QColor kAccent(0xE8, 0x91, 0x3A);

constexpr QColor ToQColor(COLORREF color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}
inline COLORREF ToColorRef(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

} // namespace platform
