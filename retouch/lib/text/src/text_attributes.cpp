#include "letterel/text_attributes.h"

#include <platform/archive.h>
#include <platform/text_encoding.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace letterel {

namespace {

constexpr qsizetype kFontNameBytes = 32;

/// The UTF-8 form of `name` that fits the field with its terminating zero, cut before a whole character.
QByteArray FittedName(const QString& name)
{
    QByteArray bytes;
    for (const char32_t character : name.toUcs4()) {
        const QByteArray next = QString::fromUcs4(&character, 1).toUtf8();
        if (bytes.size() + next.size() > kFontNameBytes - 1)
            break;
        bytes += next;
    }
    return bytes;
}

} // namespace

ATR_TXT_2D::ATR_TXT_2D()
{
    QFont font;
    if (GetDefFont(&font))
        SetFontName(QFontInfo(font).family());
    // The character set of a Unicode face, as the files record it.
    charSet = 1;
}

bool ATR_TXT_2D::GetDefFont(QFont* font)
{
    if (!font || !qGuiApp)
        return false;
    *font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return true;
}

QString ATR_TXT_2D::FontName() const
{
    return QString::fromUtf8(faceName, qsizetype(strnlen(faceName, sizeof faceName)));
}

void ATR_TXT_2D::SetFontName(const QString& name)
{
    const QByteArray bytes = FittedName(name);
    std::memset(faceName, 0, sizeof faceName);
    std::memcpy(faceName, bytes.constData(), size_t(bytes.size()));
}

bool ATR_TXT_2D::operator==(const ATR_TXT_2D& o) const
{
    if (std::strncmp(faceName, o.faceName, sizeof faceName) != 0 || charSet != o.charSet ||
        pitchAndFamily != o.pitchAndFamily || sizeX != o.sizeX || sizeY != o.sizeY || bold != o.bold ||
        italic != o.italic || fillType != o.fillType)
        return false;
    switch (fillType) {
    case kTextFillSolid:
        if (fillColour != o.fillColour)
            return false;
        break;
    case kTextFillGradient: {
        const basisel::CLR_GRAD& a = fillGradient;
        const basisel::CLR_GRAD& b = o.fillGradient;
        if (a.colourSpace != b.colourSpace || a.interpolation != b.interpolation ||
            a.shadeDirection != b.shadeDirection || a.colour1 != b.colour1 || a.colour2 != b.colour2)
            return false;
        break;
    }
    case kTextFillTexture:
        // Paths are case-sensitive here: two spellings are two pictures.
        if (fillTexture != o.fillTexture)
            return false;
        break;
    default:
        break;
    }
    return fillOpacity == o.fillOpacity && shadow == o.shadow && shadowColour == o.shadowColour &&
           shadowOpacity == o.shadowOpacity && shadowX == o.shadowX && shadowY == o.shadowY &&
           shadowSoftness == o.shadowSoftness && edge == o.edge && edgeColour == o.edgeColour &&
           edgeOpacity == o.edgeOpacity && edgeWidth == o.edgeWidth && edgeSoftness == o.edgeSoftness &&
           align == o.align && orient == o.orient;
}

void ATR_TXT_2D::Scale(int percent)
{
    const auto scaled = [percent](int16_t value) { return int16_t(value * percent / 100); };
    // A text that becomes too small to see still has a size that fonts accept.
    sizeX = std::max<int16_t>(1, scaled(sizeX));
    sizeY = std::max<int16_t>(1, scaled(sizeY));
    shadowX = scaled(shadowX);
    shadowY = scaled(shadowY);
    edgeWidth = edgeWidth > 0 ? std::max<int16_t>(1, int16_t(percent * edgeWidth / 100)) : int16_t(0);
}

void ATR_TXT_2D::Serialize(platform::Archive& archive)
{
    if (archive.isStoring()) {
        archive.write(QByteArrayView(faceName, kFontNameBytes));
    } else {
        const QByteArrayView stored = archive.read(kFontNameBytes);
        std::memset(faceName, 0, sizeof faceName);
        if (!stored.isEmpty()) {
            // Older files hold the name in Shift-JIS.
            const QByteArrayView name = stored.first(qsizetype(strnlen(stored.data(), size_t(kFontNameBytes))));
            SetFontName(platform::DecodeText(name));
        }
    }
    archive.exchange(charSet, pitchAndFamily, sizeX, sizeY, bold, italic, fillType, fillColour);
    basisel::CLR_GRAD& g = fillGradient;
    archive.exchange(g.colourSpace, g.interpolation, g.shadeDirection, g.reserved, g.colour1, g.colour2);
    archive.exchange(fillTexture, fillOpacity, shadow, shadowColour, shadowOpacity, shadowX, shadowY, shadowSoftness,
                     edge, edgeColour, edgeOpacity, edgeWidth, edgeSoftness, align, orient);
}

} // namespace letterel
