#pragma once

// The retouch program's picture effects. Each class holds no state: a caller makes one, applies it to a picture in
// place and drops it; one object may serve any number of pictures. An effect that reports false leaves the picture
// as it was. Effects run on the caller's thread; the blurs and sharpening spread their rows over a few threads.

#include <basisel/dib24.h>

#include <platform/color.h>
#include <platform/export.h>
#include <platform/rect.h>

#include <array>
#include <cstdint>

namespace effectel {

/// Which channels a brightness, contrast and gamma correction changes.
enum EffectChannel : int { kEffectAllChannels = 0, kEffectRed = 1, kEffectGreen = 2, kEffectBlue = 3 };

/// Brightness and contrast −100..100 and gamma 1..799 (100 is 1.00) on all channels or one.
class PICTAVO_API CEftBrightContr
{
public:
    virtual ~CEftBrightContr() = default;
    static bool IsValidParam(int brightness, int contrast, int gamma, int channel);
    bool Apply(basisel::CDib24* dib, int brightness, int contrast, int gamma, int channel) const;

protected:
    using Table = std::array<uint8_t, 256>;
    static void SetupContrTable(int contrast, Table& table);
    static void SetupGammaTable(int gamma, Table& table);
};

/// Turns the hue by −180..180 degrees and adds −100..100 to the saturation in percent.
class PICTAVO_API CEftHueSat
{
public:
    virtual ~CEftHueSat() = default;
    static bool IsValidParam(int hue, int saturation);
    bool Apply(basisel::CDib24* dib, int hue, int saturation) const;
};

/// Sharpens (levels 1 to 5) or blurs (−1 to −4, −10, −20, −30, −40); 0 leaves the picture alone.
class PICTAVO_API CEftSharpness
{
public:
    virtual ~CEftSharpness() = default;
    static bool IsValidParam(int level);
    bool Apply(basisel::CDib24* dib, int level) const;

private:
    static bool Convolution(basisel::CDib24* destination, const basisel::CDib24* source, const double* kernel,
                            int size);
};

class PICTAVO_API CEftGreyScale
{
public:
    virtual ~CEftGreyScale() = default;
    bool Apply(basisel::CDib24* dib) const;
};

/// Inverts every byte of the bits, row padding included.
class PICTAVO_API CEftNegative
{
public:
    virtual ~CEftNegative() = default;
    bool Apply(basisel::CDib24* dib) const;
};

class PICTAVO_API CEftSepia
{
public:
    virtual ~CEftSepia() = default;
    bool Apply(basisel::CDib24* dib) const;
};

/// Moves every colour by the difference that makes `source` become `target`.
class PICTAVO_API CEftClrRGB
{
public:
    /// Stands for the picture's average colour as the source.
    static constexpr COLORREF AverageColor = 0xFFFFFFFF;

    virtual ~CEftClrRGB() = default;
    bool Apply(basisel::CDib24* dib, COLORREF target, COLORREF source) const;
};

/// Keeps the part of the picture inside a rectangle, which must be non-empty and lie inside the picture.
class PICTAVO_API CEftCropImage
{
public:
    virtual ~CEftCropImage() = default;
    bool Apply(basisel::CDib24* dib, Rect rect) const;
};

/// Takes the red out of reddish pixels inside the ellipse inscribed in a rectangle.
class PICTAVO_API CEftRedeyeRem
{
public:
    virtual ~CEftRedeyeRem() = default;
    bool Apply(basisel::CDib24* dib, Rect rect) const;

protected:
    static bool IsInCircle(QPoint point, Rect rect);
};

} // namespace effectel
