#include "retouchdoc/text_styles.h"

#include "ini_values.h"
#include "retouchdoc/settings.h"

#include <platform/folders.h>
#include <platform/ini_file.h>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <array>
#include <cstdio>

namespace retouch {

namespace {

using namespace retouch::ini;

constexpr qsizetype kValueLength = 259;
constexpr uint32_t kUnicodeCharSet = 1;
constexpr uint32_t kFixedPitch = 1;
constexpr uint32_t kVariablePitch = 2;
/// The band thickness that the list's band entries start with.
constexpr uint32_t kListBandThickness = 5;

struct ListShape
{
    int16_t code;
    uint32_t options;
};

constexpr std::array<ListShape, kTextShapeCount> kListShapes = {{
    {sketchel::kShapeNone, 0},
    {sketchel::kShapeRectangle, 0},
    {sketchel::kShapeRoundRectangle, 0},
    {sketchel::kShapeEllipse, 0},
    {sketchel::kShapeExplosion, 0},
    {sketchel::kShapeRectCallout, 0},
    {sketchel::kShapeRoundRectCallout, 0},
    {sketchel::kShapeEllipseCallout, 0},
    {sketchel::kShapeCloudCallout, 0},
    {sketchel::kShapeBox3D, 0},
    {sketchel::kShapeRectangle, kListBandThickness << 16 | 1},
    {sketchel::kShapeRoundRectangle, kListBandThickness << 16 | 1},
    {sketchel::kShapeRectangle, kListBandThickness << 16 | 2},
    {sketchel::kShapeRoundRectangle, kListBandThickness << 16 | 2},
    {sketchel::kShapeRectangle, kListBandThickness << 16 | 3},
    {sketchel::kShapeRoundRectangle, kListBandThickness << 16 | 3},
}};

QString Value(const platform::IniFile& ini, const QString& section, const QString& key)
{
    return ReadString(ini, section, key).left(kValueLength);
}

/// A number of the file, or `fallback` when the key is missing or its value is no number.
int Number(const platform::IniFile& ini, const QString& section, const QString& key, int fallback)
{
    const std::optional<std::vector<int>> number = ScanNumbers(Value(ini, section, key), 1);
    return number ? number->front() : fallback;
}

template <class Field>
void Take(const platform::IniFile& ini, const QString& section, const QString& key, Field* field, int fallback)
{
    *field = static_cast<Field>(Number(ini, section, key, fallback));
}

COLORREF Colour(const platform::IniFile& ini, const QString& section, const QString& key, COLORREF fallback)
{
    return ReadColour(ini, section, key).value_or(fallback);
}

/// "space, interpolation, (r, g, b), (r, g, b), direction"; what cannot be read keeps its default.
basisel::CLR_GRAD Gradient(const QString& text)
{
    std::array<int, 9> v = {0, 0, 0, 0, 255, 255, 255, 255, 0};
    const QByteArray bytes = text.toLatin1();
    std::sscanf(bytes.constData(), "%d, %d, (%d, %d, %d), (%d, %d, %d), %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                &v[6], &v[7], &v[8]);
    basisel::CLR_GRAD gradient;
    gradient.colourSpace = static_cast<int16_t>(v[0]);
    gradient.interpolation = static_cast<int16_t>(v[1]);
    gradient.colour1 = RGB(v[2], v[3], v[4]);
    gradient.colour2 = RGB(v[5], v[6], v[7]);
    gradient.shadeDirection = static_cast<int16_t>(v[8]);
    return gradient;
}

/// The background shape of the "Style" section: code and options.
ListShape StyleShape(const platform::IniFile& ini)
{
    const QString style = QStringLiteral("Style");
    switch (Number(ini, style, QStringLiteral("Type"), 0)) {
    case 1:
        return {sketchel::kShapeRectangle, 0};
    case 2:
        return {sketchel::kShapeRoundRectangle, 0};
    case 4:
        return {sketchel::kShapeBox3D, 0};
    case 3: {
        const auto thickness = static_cast<uint32_t>(Number(ini, style, QStringLiteral("LineThickness"), 1)) << 16;
        switch (Number(ini, style, QStringLiteral("LinePattern"), 0)) {
        case 0:
            return {sketchel::kShapeRectangle, thickness | 1};
        case 1:
            return {sketchel::kShapeRoundRectangle, thickness | 1};
        case 2:
            return {sketchel::kShapeRectangle, thickness | 2};
        case 3:
            return {sketchel::kShapeRectangle, thickness | 3};
        case 4:
            return {sketchel::kShapeRoundRectangle, thickness | 2};
        case 5:
            return {sketchel::kShapeRoundRectangle, thickness | 3};
        default:
            return {sketchel::kShapeNone, 0};
        }
    }
    default:
        return {sketchel::kShapeNone, 0};
    }
}

} // namespace

bool ReadTextStyle(const QString& path, QString* icon, letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape)
{
    const platform::IniFile ini(path);
    if (Value(ini, QStringLiteral("Header"), QStringLiteral("Version"))
            .compare(QLatin1String("TEXTATTR_DEF_V1.0"), Qt::CaseInsensitive) != 0)
        return false;

    *icon = QFileInfo(path).absolutePath() + u'/' + Value(ini, QStringLiteral("Item"), QStringLiteral("LICON"));

    const QString font = QStringLiteral("Font");
    const QString face = Value(ini, font, QStringLiteral("FaceName")).left(31);
    attributes->SetFontName(face);
    const uint32_t faceData = retouch::FaceItemData(face);
    attributes->charSet = static_cast<uint8_t>(faceData & 0xFF);
    attributes->pitchAndFamily = static_cast<uint8_t>(faceData >> 8);
    Take(ini, font, QStringLiteral("Width"), &attributes->sizeX, 24);
    Take(ini, font, QStringLiteral("Height"), &attributes->sizeY, 24);
    Take(ini, font, QStringLiteral("Bold"), &attributes->bold, 0);
    Take(ini, font, QStringLiteral("Slant"), &attributes->italic, 0);

    const QString text = QStringLiteral("Text");
    Take(ini, text, QStringLiteral("FillMode"), &attributes->fillType, letterel::kTextFillSolid);
    attributes->fillColour = Colour(ini, text, QStringLiteral("SolidColor"), 0);
    attributes->fillGradient = Gradient(Value(ini, text, QStringLiteral("GradColor")));
    attributes->fillTexture.clear();
    const QString texture = Value(ini, text, QStringLiteral("Texture"));
    if (attributes->fillType == letterel::kTextFillTexture && !texture.isEmpty()) {
        attributes->fillTexture =
            QDir::isAbsolutePath(texture) ? texture : retouch::JoinFolder(retouch::TextureFolder(), texture);
    }
    Take(ini, text, QStringLiteral("Opacity"), &attributes->fillOpacity, 100);

    const QString shadow = QStringLiteral("Shadow");
    Take(ini, shadow, QStringLiteral("ShadowOn"), &attributes->shadow, 0);
    attributes->shadowColour = Colour(ini, shadow, QStringLiteral("Color"), 0);
    Take(ini, shadow, QStringLiteral("Opacity"), &attributes->shadowOpacity, 100);
    Take(ini, shadow, QStringLiteral("HorzOffset"), &attributes->shadowX, 5);
    Take(ini, shadow, QStringLiteral("VertOffset"), &attributes->shadowY, 5);
    Take(ini, shadow, QStringLiteral("Softness"), &attributes->shadowSoftness, 0);

    const QString edge = QStringLiteral("Edge");
    Take(ini, edge, QStringLiteral("EdgeOn"), &attributes->edge, 0);
    attributes->edgeColour = Colour(ini, edge, QStringLiteral("Color"), 0);
    Take(ini, edge, QStringLiteral("Opacity"), &attributes->edgeOpacity, 100);
    Take(ini, edge, QStringLiteral("Width"), &attributes->edgeWidth, 1);
    Take(ini, edge, QStringLiteral("Softness"), &attributes->edgeSoftness, 0);

    const ListShape background = StyleShape(ini);
    shape->shape = background.code;
    shape->options = background.options;
    const QString style = QStringLiteral("Style");
    const COLORREF colour = Colour(ini, style, QStringLiteral("Color"), 0);
    shape->attributes.lineColour = colour;
    shape->attributes.fillColour = colour;
    const auto opacity = static_cast<int16_t>(Number(ini, style, QStringLiteral("Opacity"), 100));
    shape->attributes.lineOpacity = opacity;
    shape->attributes.fillOpacity = opacity;
    shape->attributes.lineWidth = 1;

    Take(ini, QStringLiteral("Align"), QStringLiteral("Alignment"), &attributes->align, letterel::kTextAlignLeft);
    attributes->orient = Number(ini, QStringLiteral("Orientation"), QStringLiteral("VertText"), 0) != 0
                             ? letterel::kTextVertical
                             : letterel::kTextHorizontal;
    return true;
}

int ShapeToIndex(const sketchel::VECSHAPE& shape)
{
    const uint32_t band = shape.options & 0xFFFF;
    for (int i = 0; i < kTextShapeCount; ++i) {
        if (kListShapes[size_t(i)].code == shape.shape && (kListShapes[size_t(i)].options & 0xFFFF) == band)
            return i;
    }
    // A rectangle with a band code that the list does not have shows as the whole shape.
    if (shape.shape == sketchel::kShapeRectangle)
        return 1;
    if (shape.shape == sketchel::kShapeRoundRectangle)
        return 2;
    return -1;
}

void IndexToShape(int index, sketchel::VECSHAPE* shape)
{
    if (index < 0 || index >= kTextShapeCount) {
        shape->options = 0;
        return;
    }
    shape->shape = kListShapes[size_t(index)].code;
    shape->options = kListShapes[size_t(index)].options;
}

void InitClrGrad(basisel::CLR_GRAD* gradient)
{
    *gradient = basisel::CLR_GRAD{};
    gradient->colour1 = 0;
    gradient->colour2 = 0xFFFFFF;
}

QString TextStyleFolder()
{
    const QString folder = GetTextStyleDir();
    return folder.isEmpty() ? platform::ProgramFolder() + QStringLiteral("/TextAttr") : folder;
}

QString TextureFolder()
{
    const QString folder = GetTextureDir();
    return folder.isEmpty() ? platform::ProgramFolder() + QStringLiteral("/texture") : folder;
}

QString JoinFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool IsTextureFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
}

uint32_t FaceItemData(const QString& family)
{
    if (family.isEmpty() || !QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return 0;
    const uint32_t pitch = QFontDatabase::isFixedPitch(family) ? kFixedPitch : kVariablePitch;
    return pitch << 8 | kUnicodeCharSet;
}

} // namespace retouch
