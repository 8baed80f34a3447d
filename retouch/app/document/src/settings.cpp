#include "retouchdoc/settings.h"

#include <platform/dialog_folder.h>
#include <platform/folders.h>
#include <platform/ini_file.h>
#include <platform/settings.h>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <unistd.h>

namespace retouch {

namespace {

const QString kDataDir = QStringLiteral("DataDir");
const QString kIpc = QStringLiteral("IPC");
const QString kLastDir = QStringLiteral("LastDir");
const QString kTextDefaults = QStringLiteral("DfaTxt");
const QString kDrawDefaults = QStringLiteral("DfaDraw");
constexpr qsizetype kRegistryBaseLength = 255;
constexpr qsizetype kFaceNameLength = 31;

QString& Base()
{
    static QString base = QString::fromLatin1(kDefaultRegistryBase);
    return base;
}

int g_marginX = 3;
int g_marginY = 3;

QString KeyOf(const QString& subkey)
{
    return Base() + subkey;
}

/// Binds each field of a record to its value name, so that loading and saving walk one list.
template <class Record>
struct Field
{
    const char* name;
    enum Width { kByte, kShort, kLong } width;
    size_t offset;
    uint32_t defaultValue;
};

// The text fields of "DfaTxt" other than the two strings, with their defaults.
const Field<letterel::ATR_TXT_2D> kTextFields[] = {
    {"nSizeX", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, sizeX), 20},
    {"nSizeY", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, sizeY), 20},
    {"bBold", Field<letterel::ATR_TXT_2D>::kByte, offsetof(letterel::ATR_TXT_2D, bold), 0},
    {"bItalic", Field<letterel::ATR_TXT_2D>::kByte, offsetof(letterel::ATR_TXT_2D, italic), 0},
    {"clrFil_nType", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, fillType), 0},
    {"clrFil_clrSld", Field<letterel::ATR_TXT_2D>::kLong, offsetof(letterel::ATR_TXT_2D, fillColour), 0},
    {"nFilOpc", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, fillOpacity), 100},
    {"bShadow", Field<letterel::ATR_TXT_2D>::kByte, offsetof(letterel::ATR_TXT_2D, shadow), 0},
    {"clrSdw", Field<letterel::ATR_TXT_2D>::kLong, offsetof(letterel::ATR_TXT_2D, shadowColour), 0},
    {"nSdwOpc", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, shadowOpacity), 100},
    {"nSdwX", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, shadowX), 5},
    {"nSdwY", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, shadowY), 5},
    {"nSdwSft", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, shadowSoftness), 0},
    {"bEdge", Field<letterel::ATR_TXT_2D>::kByte, offsetof(letterel::ATR_TXT_2D, edge), 0},
    {"clrEdg", Field<letterel::ATR_TXT_2D>::kLong, offsetof(letterel::ATR_TXT_2D, edgeColour), 0},
    {"nEdgOpc", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, edgeOpacity), 100},
    {"nEdgWid", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, edgeWidth), 1},
    {"nEdgSft", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, edgeSoftness), 0},
    {"nAlign", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, align), 0},
    {"nOrient", Field<letterel::ATR_TXT_2D>::kShort, offsetof(letterel::ATR_TXT_2D, orient), 0},
};

struct GradientField
{
    const char* name;
    size_t offset;
    bool colour;
    uint32_t defaultValue;
};
const GradientField kGradientFields[] = {
    {"clrFil_clrGrad_nClrSpc", offsetof(basisel::CLR_GRAD, colourSpace), false, 0},
    {"clrFil_clrGrad_nInterp", offsetof(basisel::CLR_GRAD, interpolation), false, 0},
    {"clrFil_clrGrad_nShdDir", offsetof(basisel::CLR_GRAD, shadeDirection), false, 0},
    {"clrFil_clrGrad_clr1", offsetof(basisel::CLR_GRAD, colour1), true, 0},
    {"clrFil_clrGrad_clr2", offsetof(basisel::CLR_GRAD, colour2), true, 0xFFFFFF},
};

// The background shape's fields in "DfaTxt" and the drawing attributes in "DfaDraw".
const Field<sketchel::VECSHAPE> kShapeFields[] = {
    {"nShape", Field<sketchel::VECSHAPE>::kShort, offsetof(sketchel::VECSHAPE, shape), 0},
    {"dwOptn", Field<sketchel::VECSHAPE>::kLong, offsetof(sketchel::VECSHAPE, options), 0},
};
const Field<sketchel::SHPATR> kTextShapeAttrFields[] = {
    {"shpAtr_nLinWid", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, lineWidth), 1},
    {"shpAtr_nBrShp", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, brushShape), 1},
    {"shpAtr_nEdgSft", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, edgeSoftness), 0},
    {"shpAtr_clrLine", Field<sketchel::SHPATR>::kLong, offsetof(sketchel::SHPATR, lineColour), 0},
    {"shpAtr_nLinOpc", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, lineOpacity), 100},
    {"shpAtr_clrFill", Field<sketchel::SHPATR>::kLong, offsetof(sketchel::SHPATR, fillColour), 0xFFFFFF},
    {"shpAtr_nFilOpc", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, fillOpacity), 100},
};
const Field<sketchel::SHPATR> kDrawFields[] = {
    {"LinWid", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, lineWidth), 1},
    {"BrShp", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, brushShape), 1},
    {"EdgSft", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, edgeSoftness), 0},
    {"clrLine", Field<sketchel::SHPATR>::kLong, offsetof(sketchel::SHPATR, lineColour), 0},
    {"LinOpc", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, lineOpacity), 100},
    {"clrFill", Field<sketchel::SHPATR>::kLong, offsetof(sketchel::SHPATR, fillColour), 0xFFFFFF},
    {"FilOpc", Field<sketchel::SHPATR>::kShort, offsetof(sketchel::SHPATR, fillOpacity), 100},
};

// A stored value goes into a narrower field by its low bits; a 16-bit field is stored sign-extended.
template <class Record>
void LoadFields(const QString& subkey, Record& record, const Field<Record>* fields, size_t count)
{
    auto* base = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < count; ++i) {
        const Field<Record>& f = fields[i];
        const uint32_t value = ReadRegDword(subkey, QString::fromLatin1(f.name), f.defaultValue);
        if (f.width == Field<Record>::kByte)
            base[f.offset] = static_cast<uint8_t>(value);
        else if (f.width == Field<Record>::kShort)
            *reinterpret_cast<int16_t*>(base + f.offset) = static_cast<int16_t>(value);
        else
            *reinterpret_cast<uint32_t*>(base + f.offset) = value;
    }
}

template <class Record>
bool SaveFields(const QString& subkey, const Record& record, const Field<Record>* fields, size_t count)
{
    const auto* base = reinterpret_cast<const uint8_t*>(&record);
    bool ok = true;
    for (size_t i = 0; i < count; ++i) {
        const Field<Record>& f = fields[i];
        uint32_t value = 0;
        if (f.width == Field<Record>::kByte)
            value = base[f.offset];
        else if (f.width == Field<Record>::kShort)
            value = static_cast<uint32_t>(int32_t{*reinterpret_cast<const int16_t*>(base + f.offset)});
        else
            value = *reinterpret_cast<const uint32_t*>(base + f.offset);
        ok = WriteRegDword(subkey, QString::fromLatin1(f.name), value) && ok;
    }
    return ok;
}

/// The record's character set and pitch for an installed face: a Unicode face, fixed or variable pitch.
struct FaceInfo
{
    bool found = false;
    bool scalable = false;
    uint8_t charSet = 0;
    uint8_t pitchAndFamily = 0;
};

FaceInfo LookUpFace(const QString& face)
{
    FaceInfo info;
    if (!qGuiApp || face.isEmpty() || !QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return info;
    info.found = true;
    info.scalable = QFontDatabase::isScalable(face);
    constexpr uint8_t kUnicodeCharSet = 1;
    constexpr uint8_t kFixedPitch = 1;
    constexpr uint8_t kVariablePitch = 2;
    info.charSet = kUnicodeCharSet;
    info.pitchAndFamily = QFontDatabase::isFixedPitch(face) ? kFixedPitch : kVariablePitch;
    return info;
}

void ApplyFace(letterel::ATR_TXT_2D& attributes, const QString& face)
{
    attributes.SetFontName(face);
    const FaceInfo info = LookUpFace(face);
    attributes.charSet = info.charSet;
    attributes.pitchAndFamily = info.pitchAndFamily;
}

uint64_t PhysicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : 0;
}

} // namespace

QString ReadRegistryBase()
{
    const platform::IniFile ini(platform::ProgramFolder() + QStringLiteral("/retouchio.ini"));
    const std::optional<QString> position = ini.value(QStringLiteral("Registry"), QStringLiteral("Position"));
    if (!position || position->isEmpty())
        return QString::fromLatin1(kDefaultRegistryBase);
    return position->left(kRegistryBaseLength);
}

QString RegistryBase()
{
    return Base();
}

void SetRegistryBase(const QString& base)
{
    Base() = base;
}

uint32_t ReadRegDword(const QString& subkey, const QString& name, uint32_t defaultValue)
{
    return platform::settings::ReadNumber(KeyOf(subkey), name).value_or(defaultValue);
}

bool WriteRegDword(const QString& subkey, const QString& name, uint32_t value)
{
    return platform::settings::WriteNumber(KeyOf(subkey), name, value);
}

QString ReadRegString(const QString& subkey, const QString& name)
{
    return platform::settings::ReadText(KeyOf(subkey), name).value_or(QString());
}

bool WriteRegString(const QString& subkey, const QString& name, const QString& text)
{
    return platform::settings::WriteText(KeyOf(subkey), name, text);
}

QString GetLayoutDir()
{
    return ReadRegString(kDataDir, QStringLiteral("LayDir"));
}

QString GetPhotoDir()
{
    return ReadRegString(kDataDir, QStringLiteral("PhotoDir"));
}

QString GetTextureDir()
{
    return ReadRegString(kDataDir, QStringLiteral("TexDir"));
}

QString GetTextStyleDir()
{
    return ReadRegString(kDataDir, QStringLiteral("TxtstyDir"));
}

QString GetCmdLineArgs()
{
    return ReadRegString(kIpc, QStringLiteral("CmdLineArgs"));
}

bool SetCmdLineArgs(const QString& arguments)
{
    return WriteRegString(kIpc, QStringLiteral("CmdLineArgs"), arguments);
}

QString GetQrtFileName()
{
    return ReadRegString(kIpc, QStringLiteral("QrtFileName"));
}

QStringList GetBackgroundPhotos()
{
    const int32_t count = static_cast<int32_t>(ReadRegDword(kIpc, QStringLiteral("BgFileNum"), 0));
    QStringList photos;
    if (count < 1)
        return photos;
    // Another program may state any count; only the names that exist bound how far it is worth reading.
    static const QRegularExpression numbered(QStringLiteral("^BgFileName_(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    for (const QString& name : platform::settings::ValueNames(KeyOf(kIpc))) {
        if (const QRegularExpressionMatch match = numbered.match(name); match.hasMatch()) {
            bool ok = false;
            const int n = match.captured(1).toInt(&ok);
            if (ok && n <= count && QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) == match.captured(1))
                highest = std::max(highest, n);
        }
    }
    for (int n = 1; n <= highest; ++n)
        photos << ReadRegString(kIpc, QStringLiteral("BgFileName_%1").arg(n, 2, 10, QLatin1Char('0')));
    return photos;
}

bool SetFileSaved(const QString& path)
{
    return WriteRegString(kIpc, QStringLiteral("FileSaved"), path);
}

QString GetLastDir(FileDialog dialog, const QString& workedOn)
{
    const QString name = dialog == FileDialog::Open ? QStringLiteral("FileOpen") : QStringLiteral("FileSave");
    const QString folder = ReadRegString(kLastDir, name);
    if (!folder.isEmpty())
        return folder;
    // The program may have been started in its own folder, which takes no files.
    return platform::DialogStartFolder(workedOn);
}

bool SetLastDir(FileDialog dialog, const QString& folder)
{
    const QString name = dialog == FileDialog::Open ? QStringLiteral("FileOpen") : QStringLiteral("FileSave");
    return WriteRegString(kLastDir, name, folder);
}

AttributeSets& Attributes()
{
    static AttributeSets sets = [] {
        AttributeSets s;
        s.defaultTextShape = DefaultTextShapeRecord();
        s.currentTextShape = s.defaultTextShape;
        return s;
    }();
    return sets;
}

sketchel::VECSHAPE DefaultTextShapeRecord()
{
    sketchel::VECSHAPE shape;
    shape.shape = sketchel::kShapeNone;
    shape.options = 0;
    shape.attributes = sketchel::SHPATR{};
    return shape;
}

void LoadDefaultTextAttr()
{
    letterel::ATR_TXT_2D& attributes = Attributes().defaultTextAttr;
    attributes = letterel::ATR_TXT_2D();
    LoadFields(kTextDefaults, attributes, kTextFields, std::size(kTextFields));
    auto* gradient = reinterpret_cast<uint8_t*>(&attributes.fillGradient);
    for (const GradientField& f : kGradientFields) {
        const uint32_t value = ReadRegDword(kTextDefaults, QString::fromLatin1(f.name), f.defaultValue);
        if (f.colour)
            *reinterpret_cast<uint32_t*>(gradient + f.offset) = value;
        else
            *reinterpret_cast<int16_t*>(gradient + f.offset) = static_cast<int16_t>(value);
    }
    attributes.fillTexture = ReadRegString(kTextDefaults, QStringLiteral("clrFil_strTex"));

    // Text is drawn from glyph outlines, so the face must be scalable: an unscalable default gives way to Arial.
    const QString face = ReadRegString(kTextDefaults, QStringLiteral("szFont"));
    if (!face.isEmpty()) {
        ApplyFace(attributes, face.left(kFaceNameLength));
    } else if (const FaceInfo info = LookUpFace(attributes.FontName()); info.found && !info.scalable) {
        ApplyFace(attributes, QStringLiteral("Arial"));
    }

    sketchel::VECSHAPE& shape = Attributes().defaultTextShape;
    shape = DefaultTextShapeRecord();
    LoadFields(kTextDefaults, shape, kShapeFields, std::size(kShapeFields));
    LoadFields(kTextDefaults, shape.attributes, kTextShapeAttrFields, std::size(kTextShapeAttrFields));
}

bool SaveDefaultTextAttr()
{
    const letterel::ATR_TXT_2D& attributes = Attributes().defaultTextAttr;
    bool ok = WriteRegString(kTextDefaults, QStringLiteral("szFont"), attributes.FontName());
    ok = SaveFields(kTextDefaults, attributes, kTextFields, std::size(kTextFields)) && ok;
    const auto* gradient = reinterpret_cast<const uint8_t*>(&attributes.fillGradient);
    for (const GradientField& f : kGradientFields) {
        const uint32_t value = f.colour ? *reinterpret_cast<const uint32_t*>(gradient + f.offset)
                                        : uint32_t(int32_t{*reinterpret_cast<const int16_t*>(gradient + f.offset)});
        ok = WriteRegDword(kTextDefaults, QString::fromLatin1(f.name), value) && ok;
    }
    ok = WriteRegString(kTextDefaults, QStringLiteral("clrFil_strTex"), attributes.fillTexture) && ok;
    const sketchel::VECSHAPE& shape = Attributes().defaultTextShape;
    ok = SaveFields(kTextDefaults, shape, kShapeFields, std::size(kShapeFields)) && ok;
    ok = SaveFields(kTextDefaults, shape.attributes, kTextShapeAttrFields, std::size(kTextShapeAttrFields)) && ok;
    return ok;
}

void LoadDefaultDrawAttr()
{
    sketchel::SHPATR& attributes = Attributes().defaultDrawAttr;
    attributes = sketchel::SHPATR{};
    LoadFields(kDrawDefaults, attributes, kDrawFields, std::size(kDrawFields));
}

bool SaveDefaultDrawAttr()
{
    return SaveFields(kDrawDefaults, Attributes().defaultDrawAttr, kDrawFields, std::size(kDrawFields));
}

int ScreenMarginFor(double dotsPerInch)
{
    return static_cast<int>(dotsPerInch * 0.0315 + 0.5);
}

void LoadSettings()
{
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    g_marginX = ScreenMarginFor(screen ? screen->logicalDotsPerInchX() : 96.0);
    g_marginY = ScreenMarginFor(screen ? screen->logicalDotsPerInchY() : 96.0);
    SetRegistryBase(ReadRegistryBase());
    AttributeSets& sets = Attributes();
    LoadDefaultDrawAttr();
    sets.currentDrawAttr = sets.defaultDrawAttr;
    LoadDefaultTextAttr();
    sets.currentTextAttr = sets.defaultTextAttr;
    sets.currentTextShape = sets.defaultTextShape;
    GetPixelLimit();
}

int ScreenMarginX()
{
    return g_marginX;
}

int ScreenMarginY()
{
    return g_marginY;
}

int64_t PixelLimitFor(uint64_t physicalBytes)
{
    return static_cast<int64_t>(physicalBytes / 6);
}

int64_t GetPixelLimit()
{
    static const int64_t limit = PixelLimitFor(PhysicalMemory());
    return limit;
}

QString FileExtensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool HasExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    return name.mid(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}

bool IsSupportedImage(const QString& path)
{
    static const QStringList kinds{"bmp", "jpg", "jpeg", "jpe", "png", "tif", "tiff"};
    return kinds.contains(FileExtensionOf(path));
}

} // namespace retouch
