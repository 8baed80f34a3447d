#pragma once

// The pictures that the mail and wallpaper plug-ins hand on: what each one is, how it is to be converted, and its
// upright preview. Only the reduced preview stays in memory; the whole picture is decoded again, one at a time, when
// it is converted. Loading may run on any thread; a record belongs to one thread at a time.

#include <platform/result.h>

#include <QImage>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <optional>

/// The type codes of the pictures, by extension; 0 marks a file that cannot be used.
enum ImageTypeCode : int {
    kTypeNone = 0,
    kTypeJpeg = 17,
    kTypeBmp = 18,
    kTypeTiff = 19,
    kTypePng = 20,
    kTypeDvStill = 21,
    kTypeTitle = 22,
    kTypeRetouch = 256,
};

/// The code of a path's extension, in any case.
int GetImageTypeCode(const QString& path);

/// One row of the output formats; the row is a picture's `formatIndex`.
struct OutputFormat
{
    const char* extension;
    int typeCode;
};
inline constexpr OutputFormat kOutputFormats[] = {{"jpg", kTypeJpeg},   {"bmp", kTypeBmp},     {"png", kTypePng},
                                                  {"tif", kTypeTiff},   {"dvf", kTypeDvStill}, {"ttl", kTypeTitle},
                                                  {"qrt", kTypeRetouch}};
inline constexpr int kOutputFormatCount = int(std::size(kOutputFormats));
/// The formats that the dialogs offer: JPEG, BMP, PNG and TIFF.
inline constexpr int kOfferedFormatCount = 4;
/// The row of `typeCode`, 0 when it has none.
int FormatIndexOfType(int typeCode);

/// The target file sizes in KB that each export type offers, in the order of its list; -1 sets none.
inline constexpr int kTargetChoices[2][5] = {{-1, 10, 50, 100, 300}, {-1, 5, 10, 50, 100}};

/// How one picture is converted before it is sent.
struct CONVERTSETTINGS
{
    int trimming = 0;    ///< 1: cut to the trimming frame of the preview
    int keepAspect = 1;  ///< 1: width and height keep the picture's proportions
    int width = 0;       ///< output width, when `sizeMode` is 0
    int height = 0;      ///< output height, when `sizeMode` is 0
    int ratio = 100;     ///< in percent, when `sizeMode` is 1
    int sizeMode = 0;    ///< 0 by pixel size, 1 by ratio
    int targetKB = -1;   ///< wanted file size, -1 none
    int formatIndex = 0; ///< row of `kOutputFormats`
};

/// Fills `settings` with the defaults.
void InitConvertSettings(CONVERTSETTINGS* settings);

/// A picture read upright.
struct UprightPicture
{
    QImage picture;    ///< upright, 24 bits; null when only the preview was asked for
    QImage preview;    ///< the reduced copy, or the whole picture when no reduction applies
    QSize pictureSize; ///< of the upright picture
    QSize storedSize;  ///< as the file stores it
    int rotation = 0;  ///< in hundredths of a degree, 0 to 35999
    bool mirrored = false;
    bool cutShort = false; ///< the file ends before its picture does: the rest is grey
};

/// The size of the reduced preview of a `size` picture: the first divisor from 12 down to 2 that leaves it wider than
/// 288 pixels; `size` itself when none does.
QSize ReducedPreviewSize(QSize size);

/// Reads the picture of `path`, turned and mirrored by its Exif orientation, and a quarter turn more to the left with
/// `quarterTurn`. With `whole` the upright picture is decoded in full; the preview is always made. E_FAIL when the file
/// cannot be read, E_OUTOFMEMORY when the picture is too large for memory.
HRESULT LoadUprightPicture(const QString& path, bool quarterTurn, bool whole, UprightPicture* out);

/// One picture of the list.
class CExportImageInfo
{
public:
    virtual ~CExportImageInfo() = default;

    QString path;
    QString name;     ///< file name with extension
    QString dateText; ///< the shooting date as the property reader gives it
    std::optional<QString> property9;
    QString comment;                   ///< from the media database
    std::map<int, QString> properties; ///< the property reader's strings 48, 0, 1, 3 to 8
    QString extension;                 ///< with its dot, as the path has it

    QImage preview; ///< after `LoadPictures`: the upright reduced copy
    QSize pictureSize{160, 120};
    QSize previewSize{160, 120};
    QSize storedSize{160, 120};
    int rotation = 0;
    bool mirrored = false;
    bool cutShort = false; ///< after `LoadPictures`: the file ends before its picture does

    int state = 0;
    std::unique_ptr<CONVERTSETTINGS> settings;
    int typeCode = kTypeNone;
    int64_t fileSize = 0;
    int group = 3;

    /// Reads the preview when there is none yet; the result of the loader.
    HRESULT LoadPictures();
    void FreePictures();
    bool hasPicture() const { return !preview.isNull(); }
};
