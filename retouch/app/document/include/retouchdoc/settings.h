#pragma once

// The retouch program's settings: the values under its own base key in the settings store (whose path the file
// "retouchio.ini" beside the program may move), the default text and drawing attributes that its panes edit, and
// two limits computed at start-up. For the user-interface thread; two instances may meet on the hand-over values.

#include <letterel/text_attributes.h>
#include <sketchel/shape_attributes.h>

#include <QString>
#include <QStringList>

#include <cstdint>

namespace retouch {

/// The base key used when "retouchio.ini" names none. It ends in a backslash, so that a subkey follows directly.
inline constexpr char kDefaultRegistryBase[] = "SOFTWARE\\Tessavo\\Ovidra2\\Retouchio\\";

/// The base key: "Position" of section "Registry" in "retouchio.ini" of the program folder, at most 255
/// characters, or the default.
QString ReadRegistryBase();
/// The base key in use; `LoadSettings` reads it, until then the default.
QString RegistryBase();
/// For tests and for `LoadSettings`.
void SetRegistryBase(const QString& base);

// The store's primitives, each on a subkey of the base key. Reads give the default (or an empty text) on any
// failure; writes give false when the value could not be stored.
uint32_t ReadRegDword(const QString& subkey, const QString& name, uint32_t defaultValue);
bool WriteRegDword(const QString& subkey, const QString& name, uint32_t value);
QString ReadRegString(const QString& subkey, const QString& name);
bool WriteRegString(const QString& subkey, const QString& name, const QString& text);

// The data folders that the browser writes.
QString GetLayoutDir();
QString GetPhotoDir();
QString GetTextureDir();
QString GetTextStyleDir();

// The hand-over values between instances and from other programs.
QString GetCmdLineArgs();
bool SetCmdLineArgs(const QString& arguments);
QString GetQrtFileName();
/// The photos named by "BgFileName_01" onwards, up to "BgFileNum", empty ones included. A count far beyond the
/// highest name that exists reads no further than that name.
QStringList GetBackgroundPhotos();
bool SetFileSaved(const QString& path);

enum class FileDialog { Open, Save };
/// The folder where the open or save dialog last was; when none is kept, the folder of `workedOn`, the file or
/// folder of the pictures on the page, else the user's Pictures folder.
QString GetLastDir(FileDialog dialog, const QString& workedOn = {});
bool SetLastDir(FileDialog dialog, const QString& folder);

/// The stored default attributes, and the working copies that the panes and tools use for new objects.
struct AttributeSets
{
    letterel::ATR_TXT_2D defaultTextAttr;
    sketchel::VECSHAPE defaultTextShape;
    sketchel::SHPATR defaultDrawAttr;
    letterel::ATR_TXT_2D currentTextAttr;
    sketchel::VECSHAPE currentTextShape;
    sketchel::SHPATR currentDrawAttr;
};
/// The program's one set, filled by `LoadSettings`.
AttributeSets& Attributes();

/// The background shape of a text before anything is stored: none, with a white fill.
sketchel::VECSHAPE DefaultTextShapeRecord();

/// Reads "DfaTxt" into the default text attributes and shape, applying the face rule.
void LoadDefaultTextAttr();
bool SaveDefaultTextAttr();
void LoadDefaultDrawAttr();
bool SaveDefaultDrawAttr();

/// The start-up step before any window: margins, base key, attribute sets, pixel limit.
void LoadSettings();

/// Logical pixels per inch times 0.8 mm, rounded: how far repaint rectangles grow.
int ScreenMarginX();
int ScreenMarginY();
/// The margin for `dotsPerInch`.
int ScreenMarginFor(double dotsPerInch);
/// The largest pixel count of a page or photo: a sixth of the physical memory in bytes.
int64_t GetPixelLimit();
/// For `GetPixelLimit`: the limit for `physicalBytes` of memory.
int64_t PixelLimitFor(uint64_t physicalBytes);

/// The extension of the file name without the dot, lower-cased; empty when there is none.
QString FileExtensionOf(const QString& path);
/// Whether the file name's extension equals `extension` in any case; false for an empty path or no extension.
bool HasExtension(const QString& path, const QString& extension);
/// Whether the extension is one of the picture kinds that the program places: bmp, jpg, jpeg, jpe, png, tif, tiff.
bool IsSupportedImage(const QString& path);

} // namespace retouch
