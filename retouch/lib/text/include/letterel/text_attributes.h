#pragma once

// How a 2D text of the retouch program looks: face, size, fill, shadow, edge, alignment and direction. Projects and
// text-style files store the record, so its stream form is fixed.

#include <basisel/gradient.h>

#include <platform/color.h>
#include <platform/export.h>

#include <QFont>
#include <QString>

#include <cstdint>

namespace platform {
class Archive;
}

namespace letterel {

/// What fills the glyphs.
enum TextFillType : int16_t { kTextFillSolid = 0, kTextFillGradient = 1, kTextFillTexture = 2 };
enum TextAlign : int16_t { kTextAlignLeft = 0, kTextAlignCenter = 1, kTextAlignRight = 2 };
/// Vertical text runs in columns from right to left.
enum TextOrient : int16_t { kTextHorizontal = 0, kTextVertical = 90 };

/// The attributes of a 2D text. A plain value; any thread may use its own copy.
struct PICTAVO_API ATR_TXT_2D
{
    ATR_TXT_2D();

    /// The face name as UTF-8, zero-terminated. A name cut to fit names the installed face that it begins.
    char faceName[32] = {};
    uint8_t charSet = 0;        ///< carried along for the files
    uint8_t pitchAndFamily = 0; ///< carried along for the files
    int16_t sizeX = 20;         ///< character width in pixels; sizeY for the face's natural width
    int16_t sizeY = 20;         ///< character height in pixels
    uint8_t bold = 0;
    uint8_t italic = 0;
    int16_t fillType = kTextFillSolid;
    COLORREF fillColour = 0;
    basisel::CLR_GRAD fillGradient;
    QString fillTexture;       ///< the texture picture's path
    int16_t fillOpacity = 100; ///< percent
    uint8_t shadow = 0;
    COLORREF shadowColour = 0;
    int16_t shadowOpacity = 100;
    int16_t shadowX = 5;
    int16_t shadowY = 5;
    int16_t shadowSoftness = 0; ///< tenths of a tenth of the mean character size
    uint8_t edge = 0;
    COLORREF edgeColour = 0;
    int16_t edgeOpacity = 100;
    int16_t edgeWidth = 1;
    int16_t edgeSoftness = 0; ///< tenths of the edge width
    int16_t align = kTextAlignLeft;
    int16_t orient = kTextHorizontal;

    /// Compares the fill of the chosen type only.
    bool operator==(const ATR_TXT_2D& other) const;
    bool operator!=(const ATR_TXT_2D& other) const { return !(*this == other); }

    /// Scales sizes, shadow offset and edge width by `percent`; a size never falls below 1, nor a positive edge width.
    void Scale(int percent);
    /// Stores or loads the stream form: 92 bytes and the texture path.
    void Serialize(platform::Archive& archive);

    /// The face name as text.
    QString FontName() const;
    /// Stores `name`, cut at a character boundary to fit.
    void SetFontName(const QString& name);

    /// The default font of the user interface. False when there is none.
    static bool GetDefFont(QFont* font);

    bool IsAlignLeft() const { return align == kTextAlignLeft; }
    bool IsAlignCenter() const { return align == kTextAlignCenter; }
    bool IsAlignRight() const { return align == kTextAlignRight; }
    bool IsHorzText() const { return orient == kTextHorizontal; }
    bool IsVertText() const { return orient == kTextVertical; }
};

} // namespace letterel
