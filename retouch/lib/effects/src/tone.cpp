#include "effectel/effects.h"

#include <basisel/common_functions.h>

#include <algorithm>
#include <cmath>

namespace effectel {

namespace {

/// A real number as a channel: clamped to 0..255, then truncated.
uint8_t ToByte(double v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

bool HasNoWidth(const basisel::CDib24* dib)
{
    return dib->GetWidth() * 3 == 0;
}

template <typename PixelChange>
void ForEachPixel(basisel::CDib24* dib, PixelChange change)
{
    for (int y = 0; y < dib->GetHeight(); ++y) {
        uint8_t* p = dib->GetPixelPos(0, y);
        for (int x = 0; x < dib->GetWidth(); ++x, p += 3)
            change(p);
    }
}

} // namespace

bool CEftBrightContr::IsValidParam(int brightness, int contrast, int gamma, int channel)
{
    return brightness >= -100 && brightness <= 100 && contrast >= -100 && contrast <= 100 && gamma >= 1 &&
           gamma <= 799 && channel >= kEffectAllChannels && channel <= kEffectBlue;
}

void CEftBrightContr::SetupContrTable(int contrast, Table& table)
{
    if (contrast == 0)
        return;
    const double k = std::abs(contrast) * 1.27;
    const double hi = std::max(255 - k, k + 1);
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = ToByte(contrast > 0 ? (i - k) * 255 / (hi - k) : i * (hi - k) * (1.0 / 255) + k);
}

void CEftBrightContr::SetupGammaTable(int gamma, Table& table)
{
    if (gamma == 100)
        return;
    for (int i = 0; i < 256; ++i)
        table[size_t(i)] = ToByte(255 * std::pow(i * (1.0 / 255), 100.0 / gamma));
}

bool CEftBrightContr::Apply(basisel::CDib24* dib, int brightness, int contrast, int gamma, int channel) const
{
    if (!IsValidParam(brightness, contrast, gamma, channel))
        return false;
    if (brightness == 0 && contrast == 0 && gamma == 100)
        return true;
    if (HasNoWidth(dib))
        return false;
    const int offset = brightness * 127 / 100;
    Table contrastTable{};
    Table gammaTable{};
    SetupContrTable(contrast, contrastTable);
    SetupGammaTable(gamma, gammaTable);
    // Bytes blue, green, red.
    const bool selected[3] = {channel == kEffectAllChannels || channel == kEffectBlue,
                              channel == kEffectAllChannels || channel == kEffectGreen,
                              channel == kEffectAllChannels || channel == kEffectRed};
    ForEachPixel(dib, [&](uint8_t* p) {
        for (int c = 0; c < 3; ++c) {
            if (!selected[c])
                continue;
            int v = p[c];
            if (brightness != 0)
                v = std::clamp(v + offset, 0, 255);
            if (contrast != 0)
                v = contrastTable[size_t(v)];
            if (gamma != 100)
                v = gammaTable[size_t(v)];
            p[c] = static_cast<uint8_t>(v);
        }
    });
    return true;
}

bool CEftHueSat::IsValidParam(int hue, int saturation)
{
    return hue >= -180 && hue <= 180 && saturation >= -100 && saturation <= 100;
}

bool CEftHueSat::Apply(basisel::CDib24* dib, int hue, int saturation) const
{
    if (!IsValidParam(hue, saturation))
        return false;
    if (hue == 0 && saturation == 0)
        return true;
    if (HasNoWidth(dib))
        return false;
    ForEachPixel(dib, [&](uint8_t* p) {
        double h, s, v;
        basisel::CCF::RGB2HSV(p[2] / 255.0, p[1] / 255.0, p[0] / 255.0, h, s, v);
        h += hue;
        if (h < 0)
            h += 360;
        if (h > 360)
            h -= 360;
        s = std::clamp(s + saturation * 0.01, 0.0, 1.0);
        double r, g, b;
        basisel::CCF::HSV2RGB(h, s, v, r, g, b);
        p[0] = ToByte(b * 255);
        p[1] = ToByte(g * 255);
        p[2] = ToByte(r * 255);
    });
    return true;
}

bool CEftGreyScale::Apply(basisel::CDib24* dib) const
{
    if (HasNoWidth(dib))
        return false;
    ForEachPixel(dib, [](uint8_t* p) {
        if (p[0] == p[1] && p[1] == p[2])
            return;
        const uint8_t y = static_cast<uint8_t>(p[1] * 0.587 + p[0] * 0.114 + p[2] * 0.299);
        p[0] = p[1] = p[2] = y;
    });
    return true;
}

bool CEftNegative::Apply(basisel::CDib24* dib) const
{
    if (dib->IsEmpty())
        return false;
    uint8_t* bits = dib->GetDibBits();
    for (int64_t i = 0; i < dib->GetBitsLen(); ++i)
        bits[i] = static_cast<uint8_t>(~bits[i]);
    return true;
}

bool CEftSepia::Apply(basisel::CDib24* dib) const
{
    if (HasNoWidth(dib))
        return false;
    ForEachPixel(dib, [](uint8_t* p) {
        const int t = (p[0] + 2 * p[1] + p[2]) / 4;
        p[0] = static_cast<uint8_t>(std::max(t - 25, 0));
        p[1] = static_cast<uint8_t>(t);
        p[2] = static_cast<uint8_t>(std::min(t + 20, 255));
    });
    return true;
}

bool CEftClrRGB::Apply(basisel::CDib24* dib, COLORREF target, COLORREF source) const
{
    if (HasNoWidth(dib))
        return false;
    if (source == AverageColor)
        source = dib->PixelsAverage();
    // Bytes blue, green, red.
    const int difference[3] = {BlueOf(target) - BlueOf(source), GreenOf(target) - GreenOf(source),
                               RedOf(target) - RedOf(source)};
    if (difference[0] == 0 && difference[1] == 0 && difference[2] == 0)
        return true;
    ForEachPixel(dib, [&](uint8_t* p) {
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(std::clamp(p[c] + difference[c], 0, 255));
    });
    return true;
}

} // namespace effectel
