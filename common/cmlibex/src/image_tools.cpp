// Ready-made operations on picture files: sized JPEG files, thumbnails, new Exif headers, conversion, resizing and
// turning. Every write lands under its name only when it is complete; a failure leaves every file as it was.

#include "last_error.h"

#include <cmlib/dib.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <cmlibex/new_names.h>
#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include <sys/stat.h>

namespace {

const QString kFormatTool = QStringLiteral("Tool1\\Morphane");
const QString kResizeTool = QStringLiteral("Tool1\\Scalora");
const QString kRotateTool = QStringLiteral("Tool1\\Pivotrix");

HRESULT Remember(HRESULT hr)
{
    cmlibex::SetLastErrorCode(SUCCEEDED(hr)                    ? 0
                              : (uint32_t(hr) >> 16) == 0x8007 ? uint32_t(ErrorFromResult(hr))
                                                               : uint32_t(hr));
    return hr;
}

int Setting(const QString& section, const char* entry, int fallback)
{
    return int(CMGetProfileInt(section, QString::fromLatin1(entry), fallback));
}

QString TextSetting(const QString& section, const char* entry)
{
    return CMGetProfileString(section, QString::fromLatin1(entry));
}

bool HasExtension(const QString& path, std::initializer_list<const char*> extensions)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const char* extension : extensions) {
        if (suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool IsJpegPath(const QString& path)
{
    return HasExtension(path, {"jpg", "jpeg", "jpe"});
}

/// Makes the owner able to write a read-only file for the time of one operation, and read-only again after it.
class WriteAccess
{
public:
    void open(const QString& path)
    {
        struct stat facts
        {
        };
        const QByteArray native = QFile::encodeName(path);
        if (::stat(native.constData(), &facts) != 0 || (facts.st_mode & S_IWUSR))
            return;
        if (::chmod(native.constData(), facts.st_mode | S_IWUSR) == 0) {
            m_path = native;
            m_mode = facts.st_mode;
        }
    }
    ~WriteAccess()
    {
        if (!m_path.isEmpty())
            ::chmod(m_path.constData(), m_mode);
    }

private:
    QByteArray m_path;
    mode_t m_mode = 0;
};

std::tm LocalNow()
{
    const time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

QString DateText(const std::tm& time)
{
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y:%m:%d %H:%M:%S", &time);
    return QString::fromLatin1(text);
}

PictureInfoList NewExifRecords(const CCMDIB& image, const std::tm& shot)
{
    const QString now = DateText(LocalNow());
    const QString app = CMTLGetAppName();
    const uint32_t width = uint32_t(image.GetWidth());
    const uint32_t height = uint32_t(image.GetHeight());

    ImageFormatInfo picture{int32_t(width), int32_t(height), 24, 0, QStringLiteral("JPG")};
    ImageFormatInfo thumbnail{kExifThumbnailSize.width(), kExifThumbnailSize.height(), 24, 0, QStringLiteral("JPG")};

    TiffInfo main;
    main.orientation = 1;
    main.xResolution = main.yResolution = ExifRational{72, 1};
    main.resolutionUnit = 2;
    main.yCbCrPositioning = 2;
    main.dateTime = now;
    main.make = QStringLiteral("Tessavo");
    main.model = app;
    main.software = app;

    TiffInfo thumb;
    thumb.compression = 6;
    thumb.orientation = 1;
    thumb.xResolution = thumb.yResolution = ExifRational{72, 1};
    thumb.resolutionUnit = 2;
    thumb.yCbCrPositioning = 2;
    thumb.dateTime = now;
    thumb.make = QStringLiteral("Tessavo");
    thumb.model = app;
    thumb.jpegInterchangeFormat = 0;
    thumb.jpegInterchangeFormatLength = 0;

    ExifInfo exif;
    exif.exifVersion = QByteArray("0210");
    exif.flashPixVersion = QByteArray("0100");
    exif.colorSpace = 1;
    exif.componentsConfiguration = QByteArray("\x01\x02\x03\x00", 4);
    exif.pixelXDimension = width;
    exif.pixelYDimension = height;
    exif.dateTimeOriginal = exif.dateTimeDigitized = DateText(shot);
    InteroperabilityInfo interop;
    interop.index = QStringLiteral("R98");
    interop.version = QByteArray("0100");
    interop.relatedImageFileFormat = QString();
    interop.relatedImageWidth = 0;
    interop.relatedImageLength = 0;
    exif.interoperability = interop;

    return {{kInfoMainImage, picture},
            {kInfoThumbnail, thumbnail},
            {kInfoMainIfd, main},
            {kInfoThumbIfd, thumb},
            {kInfoExif, exif}};
}

/// The orientation of a file whose upright picture is turned clockwise by `angle` (0, 90, 180 or 270) more. An
/// orientation is a turn followed by a mirror, and a mirror turns the other way round.
int TurnedOrientation(int orientation, int angle)
{
    static const int plain[4] = {kOrientationUpright, kOrientationTurn90, kOrientationTurn180, kOrientationTurn270};
    static const int mirrored[4] = {kOrientationMirrored, kOrientationTransposed, kOrientationFlipped,
                                    kOrientationTransversed};
    int quarters = 0;
    bool mirror = false;
    for (int i = 0; i < 4; ++i) {
        if (orientation == plain[i])
            quarters = i;
        if (orientation == mirrored[i]) {
            quarters = i;
            mirror = true;
        }
    }
    const int turns = (angle / 90 % 4 + 4) % 4;
    quarters = (quarters + (mirror ? 4 - turns : turns)) % 4;
    return mirror ? mirrored[quarters] : plain[quarters];
}

/// Turns a decoded picture upright by its file's orientation.
void TurnUpright(CCMDIB& image, const QString& path)
{
    const int orientation = image.GetOrientationInfo(path);
    if (IsTurnedOrMirrored(orientation))
        image.RotationFilter2(orientation);
}

bool IsReadOnly(const QString& path)
{
    return platform::IsReadOnly(path);
}

} // namespace

namespace {

/// The sized save: the quality moves until `measure` of the work file lies within a tenth of `target`, at most eight
/// saves, never below `lowest`.
HRESULT SaveNearSize(const CCMDIB* image, const QString& source, const QString& destination, uint64_t target,
                     int keepExif, int lowest, int64_t (*measure)(const QString&))
{
    if (!image || image->IsEmpty() || destination.isEmpty())
        return Remember(E_INVALIDARG);
    // The work file lies beside the destination under a hidden, marked name, so that the last step is a rename and
    // a save that is killed leaves nothing that the next transfer into the folder does not remove.
    const bool inPlace = source == destination;
    platform::ReplacingOptions options;
    options.named = true;
    options.replace = inPlace;
    options.keepMode = inPlace;
    platform::ReplacingFile out(destination, options);
    if (FAILED(out.status()))
        return Remember(out.status());
    if (!inPlace && platform::IsNameTaken(platform::NativePath(destination)))
        return Remember(E_ALREADY_EXISTS);
    const QString work = out.temporaryPath();
    const auto encode = [&](int quality) {
        if (keepExif == kKeepExif || keepExif == kKeepExifUpright)
            return image->ReplaceExifImage(work, source, quality,
                                           keepExif == kKeepExifUpright ? kResetOrientation : kKeepOrientation);
        return image->Save(work, quality, nullptr);
    };
    int quality = std::max(87, lowest);
    HRESULT hr = encode(quality);
    for (int round = 0; SUCCEEDED(hr) && round < 8; ++round) {
        const double size = double(measure(work));
        if (size >= 0.9 * double(target) && size <= 1.1 * double(target))
            break;
        const int step = (quality > 50 ? 100 - quality : quality) / 2;
        const int next = std::max(lowest, quality + (size > double(target) ? -step : step));
        if (next == quality)
            break;
        quality = next;
        hr = encode(quality);
    }
    if (FAILED(hr))
        return Remember(hr);
    return Remember(out.commit());
}

int64_t WholeFileBytes(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.size() : -1;
}

} // namespace

HRESULT CMTLxSizeSave(const CCMDIB* image, const QString& source, const QString& destination, uint64_t targetBytes,
                      int keepExif)
{
    return SaveNearSize(image, source, destination, targetBytes, keepExif, 1, WholeFileBytes);
}

HRESULT CMTLxSizeSaveLike(const CCMDIB* image, const QString& source, const QString& destination, int keepExif)
{
    const int64_t target = CMTLxPictureBytes(source);
    if (target < 0)
        return Remember(E_FAIL);
    return SaveNearSize(image, source, destination, uint64_t(target), keepExif, kLowestKeepingQuality,
                        CMTLxPictureBytes);
}

int64_t CMTLxPictureBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const int64_t total = file.size();
    if (!IsJpegPath(path))
        return total;
    // Only the segments before the first scan are walked: what follows is picture data.
    const QByteArray head = file.read(std::min<int64_t>(total, 1 << 20));
    const auto* p = reinterpret_cast<const uint8_t*>(head.constData());
    const int64_t n = head.size();
    if (n < 2 || p[0] != 0xFF || p[1] != 0xD8)
        return total;
    int64_t metadata = 0;
    int64_t at = 2;
    while (at + 4 <= n && p[at] == 0xFF) {
        const uint8_t marker = p[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const int64_t length = int64_t(p[at + 2]) << 8 | p[at + 3];
        if (length < 2)
            break;
        if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE)
            metadata += 2 + length;
        at += 2 + length;
    }
    return std::max<int64_t>(total - metadata, 0);
}

HRESULT CMTLxChangeThumbSize(const QString& source, const QString& destination)
{
    CCMDIB image;
    tagPICTINFO thumbnail;
    if (SUCCEEDED(image.GetInfo(source, &thumbnail, kInfoThumbnail))) {
        const ImageFormatInfo* format = thumbnail.as<ImageFormatInfo>();
        if (format && QSize(format->width, format->height) == kExifThumbnailSize) {
            if (destination.isEmpty() || destination == source)
                return Remember(S_OK);
            return Remember(SUCCEEDED(platform::CopyWholeFile(source, destination)) ? S_OK : E_FAIL);
        }
    }
    if (const HRESULT hr = image.LoadReduced(source, kExifThumbnailSize); FAILED(hr))
        return Remember(hr);
    const bool elsewhere = !destination.isEmpty();
    return Remember(image.ReplaceThumbImage(elsewhere ? destination : source, source, 100, elsewhere ? 1 : 0));
}

HRESULT CMTLxCreateExif(const CCMDIB* image, const QString& destination, int quality, const std::tm* shot)
{
    if (!image || image->IsEmpty())
        return Remember(E_INVALIDARG);
    const std::tm when = shot ? *shot : LocalNow();
    const PictureInfoList records = NewExifRecords(*image, when);
    return Remember(image->Save(destination, std::clamp(quality, 1, 100), &records));
}

HRESULT CMTLxCreateExif(const QString& source, const QString& destination, int quality)
{
    CCMDIB image;
    if (const HRESULT hr = image.Load(source, kLoadMain); FAILED(hr))
        return Remember(hr);
    TurnUpright(image, source);
    time_t shooting = 0;
    int kind = 0;
    image.GetTime(source, &shooting, nullptr, nullptr, &kind);
    if (kind == kTimeFromPicture) {
        std::tm local{};
        localtime_r(&shooting, &local);
        return CMTLxCreateExif(&image, destination, quality, &local);
    }
    return CMTLxCreateExif(&image, destination, quality, nullptr);
}

HRESULT CMTLxFormat(const QString& source, const QString& destination, bool withExif)
{
    if (withExif)
        return CMTLxCreateExif(source, destination, 100);
    CCMDIB image;
    if (const HRESULT hr = image.Load(source, kLoadMain); FAILED(hr))
        return Remember(hr);
    TurnUpright(image, source);
    return Remember(image.Save(destination, 100, nullptr));
}

HRESULT CMTLxFormatEx(const QString& source, QString* newName)
{
    const int format = Setting(kFormatTool, "Format", -1);
    if (format < 1 || format > 6)
        return Remember(E_FAIL);
    static const char* const extensions[] = {"", ".bmp", ".jpg", ".jpg", ".tif", ".tif", ".png"};
    const bool exif = format == 3 || format == 5;
    bool already = false;
    switch (format) {
    case 1:
        already = HasExtension(source, {"bmp"});
        break;
    case 2:
    case 3:
        already = IsJpegPath(source);
        break;
    case 4:
    case 5:
        already = HasExtension(source, {"tif", "tiff"});
        break;
    default:
        already = HasExtension(source, {"png"});
        break;
    }
    const qsizetype dot = source.lastIndexOf(u'.');
    const qsizetype slash = source.lastIndexOf(u'/');
    const QString stem = dot > slash ? source.left(dot) : source;
    const QString name = FileNewName(stem + QLatin1String(extensions[format]), TextSetting(kFormatTool, "FolderPath"),
                                     NewNameMode(Setting(kFormatTool, "SaveMode", 1)));
    if (newName)
        *newName = name;
    if (already)
        return Remember(S_OK);
    if (name.isEmpty())
        return Remember(E_FAIL);
    const HRESULT hr = CMTLxFormat(source, name, exif);
    if (Setting(kFormatTool, "Delete", 0) == 1 && SUCCEEDED(hr)) {
        WriteAccess access;
        if (Setting(kFormatTool, "ReadOnly", 1) == 1)
            access.open(source);
        if (!IsReadOnly(source))
            QFile::remove(source);
    }
    return hr;
}

HRESULT CMTLxResize(const QString& source, const QString& destination, QSize size, int quality, uint32_t flags)
{
    CCMDIB image;
    if (const HRESULT hr = image.Load(source, kLoadMain); FAILED(hr))
        return Remember(hr);
    if (const HRESULT hr = image.ResizeFilter(size, nullptr, kScaleStretch); FAILED(hr))
        return Remember(hr);
    if (source == destination && IsReadOnly(source) && !(flags & kOverwriteReadOnly))
        return S_OK;
    bool isExif = false;
    image.IsExif(source, &isExif);
    if (isExif)
        return Remember(image.ReplaceExifImage(destination, source, quality, kKeepOrientation));
    return Remember(image.Save(destination, quality, nullptr));
}

HRESULT CMTLxResizeEx(const QString& source, QString* newName, QSize* newSize, uint64_t* newBytes)
{
    const QString name =
        FileNewName(source, TextSetting(kResizeTool, "FolderPath"), NewNameMode(Setting(kResizeTool, "SaveMode", 1)));
    CCMDIB image;
    BITMAPINFOHEADER header;
    QString description;
    if (const HRESULT hr = image.GetInfo(source, &header, description); FAILED(hr))
        return Remember(hr);
    const int w = header.biWidth;
    const int h = header.biHeight;
    int cx = 0;
    int cy = 0;
    bool swapped = false;
    const int mode = Setting(kResizeTool, "ResizeMode", -1);
    if (mode == 1) {
        cx = Setting(kResizeTool, "Width", -1);
        cy = Setting(kResizeTool, "Height", -1);
        bool isExif = false;
        if (SUCCEEDED(image.IsExif(source, &isExif)) && isExif && IsQuarterTurned(image.GetOrientationInfo(source))) {
            std::swap(cx, cy);
            swapped = true;
        }
        if (cx <= 0 || cy <= 0)
            return Remember(E_FAIL);
        if (Setting(kResizeTool, "Fix", 1) == 1 && double(w) / h != double(cx) / cy) {
            if (cx < cy)
                cx = int(w / (double(h) / cy));
            else
                cy = int(h / (double(w) / cx));
        }
    } else if (mode == 2) {
        const int percent = Setting(kResizeTool, "Percentage", -1);
        if (percent <= 0)
            return Remember(E_FAIL);
        cx = int(int64_t(w) * percent / 100);
        cy = int(int64_t(h) * percent / 100);
    } else {
        return Remember(E_FAIL);
    }
    cx = std::max(cx, 1);
    cy = std::max(cy, 1);
    const int quality = Setting(kResizeTool, "Ratio", 100);
    if (newName)
        *newName = name;
    if (newSize)
        *newSize = swapped ? QSize(cy, cx) : QSize(cx, cy);
    uint32_t flags = 0;
    if (Setting(kResizeTool, "ReadOnly", 1) == 1) {
        flags = kOverwriteReadOnly;
    } else if (name == source && IsReadOnly(source)) {
        if (newName)
            newName->clear();
        if (newSize)
            *newSize = QSize(0, 0);
        return S_OK;
    }
    HRESULT hr = S_OK;
    if (cx == Setting(kResizeTool, "SrcWidth", -1) && cy == Setting(kResizeTool, "SrcHeight", -1) &&
        HasExtension(source, {"bmp"})) {
        if (name.compare(source, Qt::CaseInsensitive) != 0)
            hr = Remember(platform::CopyWholeFile(source, name));
    } else {
        hr = CMTLxResize(source, name, QSize(cx, cy), quality, flags);
    }
    if (SUCCEEDED(hr) && newBytes) {
        const auto facts = platform::Examine(name);
        *newBytes = facts ? uint64_t(facts->size) : 0;
    }
    return hr;
}

HRESULT CMTLxRotation(const QString& source, const QString& destination, int angle, uint32_t flags)
{
    CCMDIB image;
    bool isExif = false;
    if ((flags & kRotateByTag) && SUCCEEDED(image.IsExif(source, &isExif)) && isExif) {
        if (const HRESULT hr = image.Load(source, kLoadMain); FAILED(hr))
            return Remember(hr);
        image.Empty();
        PictureInfoList records;
        if (const HRESULT hr = image.GetInfo(source, &records, kInfoMainIfd | kInfoThumbIfd); FAILED(hr))
            return Remember(hr);
        const TiffInfo* main = FindInfo<TiffInfo>(records, kInfoMainIfd);
        TiffInfo change;
        change.orientation = uint16_t(TurnedOrientation(main && main->orientation ? *main->orientation : 1, angle));
        PictureInfoList update{{kInfoMainIfd, change}};
        // A thumbnail directory is told only where the file has one.
        if (FindInfo<TiffInfo>(records, kInfoThumbIfd))
            update.push_back({kInfoThumbIfd, change});
        if (source == destination && IsReadOnly(source) && !(flags & kOverwriteReadOnly))
            return S_OK;
        return Remember(image.AppendExif(destination, source, &update, 0));
    }
    if (const HRESULT hr = image.Load(source, kLoadMain); FAILED(hr))
        return Remember(hr);
    if (const HRESULT hr = image.RotationFilter(angle); FAILED(hr))
        return Remember(hr);
    if (source == destination && IsReadOnly(source) && !(flags & kOverwriteReadOnly))
        return S_OK;
    if (IsJpegPath(destination)) {
        const auto facts = platform::Examine(source);
        image.IsExif(source, &isExif);
        return CMTLxSizeSave(&image, source, destination, facts ? uint64_t(facts->size) : 0,
                             isExif ? kKeepExif : kDropExif);
    }
    return Remember(image.Save(destination, 100, nullptr));
}

HRESULT CMTLxRotationEx(const QString& source, int direction, QString* newName, int* angle, uint32_t* outFlags)
{
    int turn = 0;
    if (direction == kRotateAsSet) {
        const int set = Setting(kRotateTool, "Rotation", 90);
        turn = set == 90 || set == 180 || set == 270 ? set : 0;
    } else if (direction == kRotateLeft) {
        turn = 270;
    } else if (direction == kRotateRight) {
        turn = 90;
    }
    const int saveMode = Setting(kRotateTool, "SaveMode", 1);
    uint32_t reported = outFlags ? *outFlags : 0;
    switch (saveMode) {
    case 0:
        reported = kSavedInPlace;
        break;
    case 1:
        reported = kSavedNumbered;
        break;
    case 2:
        reported = kSavedWithCameraName;
        break;
    case 4:
        reported = kSavedInFolder;
        break;
    default:
        break;
    }
    const QString name = FileNewName(source, TextSetting(kRotateTool, "FolderPath"), NewNameMode(saveMode));
    uint32_t flags = 0;
    if (Setting(kRotateTool, "Exif", 1) == 0)
        flags |= kRotateByTag;
    if (Setting(kRotateTool, "ReadOnly", 1) == 1)
        flags |= kOverwriteReadOnly;
    if (!(flags & kOverwriteReadOnly) && name == source && IsReadOnly(source)) {
        if (newName)
            newName->clear();
        if (angle)
            *angle = 0;
        return S_OK;
    }
    if (outFlags)
        *outFlags = reported | flags;
    if (newName)
        *newName = name;
    if (angle)
        *angle = turn;
    return CMTLxRotation(source, name, turn, flags);
}

QSize CMTLxGetImageSize(QSize picture, QSize box, uint32_t mode)
{
    const int w = picture.width(), h = picture.height();
    const int bw = box.width(), bh = box.height();
    const bool larger = w > bw || h > bh;
    if ((larger && mode == kFitEnlargeOnly) || (!larger && mode == kFitShrinkOnly))
        return picture;
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0)
        return picture;
    const double g = double(w) / h;
    const double l = double(bw) / bh;
    if (g == l)
        return box;
    if (g > l)
        return QSize(std::max(bw, 1), std::max(int(h / (double(w) / bw)), 1));
    return QSize(std::max(int(w / (double(h) / bh)), 1), std::max(bh, 1));
}

double CMTLxRound(double value)
{
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    if (fraction >= 0.5)
        return whole + 1;
    if (fraction <= -0.5)
        return whole - 1;
    return whole;
}
