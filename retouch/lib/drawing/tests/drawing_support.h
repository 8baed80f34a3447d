#pragma once

#include <basisel/dib24.h>

#include <QImage>

#include <cstring>

namespace drawing_test {

inline basisel::CDib24 White(int w, int h)
{
    basisel::CDib24 dib;
    dib.Create(QSize(w, h), uint8_t(255));
    return dib;
}

inline bool SameBits(const basisel::CDib24& a, const basisel::CDib24& b)
{
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetDibBits(), b.GetDibBits(), size_t(a.GetBitsLen())) == 0;
}

inline QImage ToImage(const basisel::CDib24& dib)
{
    QImage image(dib.GetWidth(), dib.GetHeight(), QImage::Format_BGR888);
    for (int y = 0; y < dib.GetHeight(); ++y)
        std::memcpy(image.scanLine(y), dib.GetPixelPos(0, y), size_t(dib.GetWidth()) * 3);
    return image;
}

/// The red channel, which every test paints in grey or pure colours.
inline int Red(const basisel::CDib24& dib, int x, int y)
{
    return RedOf(dib.GetPixel(x, y));
}

} // namespace drawing_test
