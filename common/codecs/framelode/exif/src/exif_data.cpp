#include <framelodeexif/exif_data.h>
#include <framelodeexif/jpeg_head.h>

#include <platform/text_encoding.h>

#include <QFile>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace framelode::exif_data {

namespace {

void Prepare()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

/// Opens `io` as the kind of file its first bytes show, never as a kind that Exiv2 would guess for itself: only
/// pictures reach Exiv2. Throws when the bytes are none of them.
Exiv2::Image::AutoPtr OpenAs(Container kind, Exiv2::BasicIo::AutoPtr io)
{
    Prepare();
    Exiv2::Image::AutoPtr image;
    switch (kind) {
    case Container::Jpeg:
        image.reset(new Exiv2::JpegImage(io, false));
        break;
    case Container::Tiff:
        image.reset(new Exiv2::TiffImage(io, false));
        break;
    case Container::Png:
        image.reset(new Exiv2::PngImage(io, false));
        break;
    case Container::None:
        throw Exiv2::Error(Exiv2::kerFileContainsUnknownImageType);
    }
    image->readMetadata();
    return image;
}

/// The Exif data of the JPEG file that this thread read last, with the bytes that it came from. One look at a file
/// then answers whether it has Exif data, how it is turned and what its thumbnail is, for as long as those bytes
/// stay the same.
struct LastJpeg
{
    QByteArray head;
    std::unique_ptr<Exiv2::Image> image;
};

thread_local LastJpeg t_lastJpeg;

/// The metadata of a file, read once from the bytes of a JPEG file while they do not change. Throws when the file
/// cannot be read as a picture.
const Exiv2::Image& OpenPath(OpenedFile& opened, Exiv2::Image::AutoPtr& held)
{
    QFile& file = opened.file;
    const Container kind = opened.kind;
    if (kind == Container::Jpeg) {
        LastJpeg& last = t_lastJpeg;
        QByteArray head = std::move(opened.head);
        if (last.image && !head.isEmpty() && head == last.head)
            return *last.image;
        last.image.reset();
        last.head.clear();
        if (!head.isEmpty()) {
            try {
                auto* bytes = reinterpret_cast<const Exiv2::byte*>(head.constData());
                Exiv2::Image::AutoPtr image =
                    OpenAs(kind, Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(bytes, long(head.size()))));
                last.head = std::move(head);
                last.image.reset(image.release());
                return *last.image;
            } catch (...) {
                // Damage that the bytes before the scan do not show whole is read from the file, as before.
            }
        }
    }
    file.close();
    const std::string name = QFile::encodeName(file.fileName()).toStdString();
    held = OpenAs(kind, Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(name)));
    return *held;
}

const Exiv2::Image& OpenPath(const QString& path, Exiv2::Image::AutoPtr& held)
{
    OpenedFile opened(path);
    return OpenPath(opened, held);
}

Exiv2::Image::AutoPtr OpenBytes(const QByteArray& bytes)
{
    return OpenAs(ContainerOf(bytes.constData(), bytes.size()),
                  Exiv2::BasicIo::AutoPtr(
                      new Exiv2::MemIo(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()))));
}

// Reading one field of a directory. A value of the wrong shape leaves the field empty.

using Datum = Exiv2::ExifData::const_iterator;

Datum Find(const Exiv2::ExifData& data, const char* key)
{
    try {
        return data.findKey(Exiv2::ExifKey(key));
    } catch (...) {
        return data.end();
    }
}

template <class Number>
requires std::is_integral_v<Number>
void Get(const Exiv2::ExifData& data, const char* key, std::optional<Number>& field)
{
    const Datum it = Find(data, key);
    if (it != data.end() && it->count() > 0)
        field = static_cast<Number>(it->toLong(0));
}

void Get(const Exiv2::ExifData& data, const char* key, std::optional<QString>& field)
{
    const Datum it = Find(data, key);
    if (it == data.end() || it->size() == 0)
        return;
    std::vector<Exiv2::byte> bytes(it->size());
    it->copy(bytes.data(), Exiv2::littleEndian);
    const size_t length = std::find(bytes.begin(), bytes.end(), 0) - bytes.begin();
    field = platform::DecodeText(QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(length)));
}

void Get(const Exiv2::ExifData& data, const char* key, std::optional<QByteArray>& field)
{
    const Datum it = Find(data, key);
    if (it == data.end() || it->size() == 0)
        return;
    QByteArray bytes(qsizetype(it->size()), '\0');
    it->copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
    field = bytes;
}

template <class Number>
ExifFraction<Number> FractionAt(const Exiv2::Exifdatum& datum, long index)
{
    const Exiv2::Rational value = datum.toRational(index);
    return {static_cast<Number>(value.first), static_cast<Number>(value.second)};
}

template <class Number>
void Get(const Exiv2::ExifData& data, const char* key, std::optional<ExifFraction<Number>>& field)
{
    const Datum it = Find(data, key);
    if (it != data.end() && it->count() > 0)
        field = FractionAt<Number>(*it, 0);
}

template <class Element, size_t N>
void Get(const Exiv2::ExifData& data, const char* key, std::optional<std::array<Element, N>>& field)
{
    const Datum it = Find(data, key);
    if (it == data.end() || it->count() < long(N))
        return;
    std::array<Element, N> values{};
    for (size_t i = 0; i < N; ++i) {
        if constexpr (std::is_integral_v<Element>)
            values[i] = static_cast<Element>(it->toLong(long(i)));
        else
            values[i] = FractionAt<uint32_t>(*it, long(i));
    }
    field = values;
}

void Get(const Exiv2::ExifData& data, const char* key, std::optional<std::vector<uint16_t>>& field)
{
    const Datum it = Find(data, key);
    if (it == data.end() || it->count() < 1)
        return;
    std::vector<uint16_t> values;
    for (long i = 0; i < it->count(); ++i)
        values.push_back(static_cast<uint16_t>(it->toLong(i)));
    field = values;
}

// Writing one field. Each value takes the type that the Exif standard gives its tag.

enum class Kind { Long, Short, Byte, Undefined, Ascii };

void Put(Exiv2::ExifData& data, const char* key, const Exiv2::Value& value)
{
    data[key].setValue(&value);
}

template <class Number>
requires std::is_integral_v<Number>
void Set(Exiv2::ExifData& data, const char* key, const std::optional<Number>& field, Kind kind)
{
    if (!field)
        return;
    if (kind == Kind::Short) {
        Exiv2::UShortValue value;
        value.value_.push_back(static_cast<uint16_t>(*field));
        Put(data, key, value);
    } else if (kind == Kind::Byte || kind == Kind::Undefined) {
        const Exiv2::byte b = static_cast<Exiv2::byte>(*field);
        Exiv2::DataValue value(&b, 1, Exiv2::invalidByteOrder,
                               kind == Kind::Byte ? Exiv2::unsignedByte : Exiv2::undefined);
        Put(data, key, value);
    } else {
        Exiv2::ULongValue value;
        value.value_.push_back(static_cast<uint32_t>(*field));
        Put(data, key, value);
    }
}

void Set(Exiv2::ExifData& data, const char* key, const std::optional<QString>& field, Kind)
{
    if (field)
        data[key] = field->toUtf8().toStdString();
}

void Set(Exiv2::ExifData& data, const char* key, const std::optional<QByteArray>& field, Kind kind)
{
    if (!field)
        return;
    if (kind == Kind::Ascii) {
        data[key] = field->toStdString();
        return;
    }
    Exiv2::DataValue value(reinterpret_cast<const Exiv2::byte*>(field->constData()), long(field->size()),
                           Exiv2::invalidByteOrder, kind == Kind::Byte ? Exiv2::unsignedByte : Exiv2::undefined);
    Put(data, key, value);
}

void Set(Exiv2::ExifData& data, const char* key, const std::optional<ExifRational>& field, Kind)
{
    if (!field)
        return;
    Exiv2::URationalValue value;
    value.value_.push_back({field->numerator, field->denominator});
    Put(data, key, value);
}

void Set(Exiv2::ExifData& data, const char* key, const std::optional<ExifSignedRational>& field, Kind)
{
    if (!field)
        return;
    Exiv2::RationalValue value;
    value.value_.push_back({field->numerator, field->denominator});
    Put(data, key, value);
}

template <class Element, size_t N>
void Set(Exiv2::ExifData& data, const char* key, const std::optional<std::array<Element, N>>& field, Kind kind)
{
    if (!field)
        return;
    if constexpr (std::is_same_v<Element, ExifRational>) {
        Exiv2::URationalValue value;
        for (const ExifRational& r : *field)
            value.value_.push_back({r.numerator, r.denominator});
        Put(data, key, value);
    } else if constexpr (std::is_same_v<Element, uint8_t>) {
        Exiv2::DataValue value(field->data(), long(N), Exiv2::invalidByteOrder, Exiv2::unsignedByte);
        Put(data, key, value);
    } else {
        (void)kind;
        Exiv2::UShortValue value;
        for (const Element v : *field)
            value.value_.push_back(static_cast<uint16_t>(v));
        Put(data, key, value);
    }
}

void Set(Exiv2::ExifData& data, const char* key, const std::optional<std::vector<uint16_t>>& field, Kind)
{
    if (!field || field->empty())
        return;
    Exiv2::UShortValue value;
    value.value_ = *field;
    Put(data, key, value);
}

// The fields of each directory with their tags. One table serves reading and writing.

template <class Record, class Visit>
void VisitTiff(Record& r, const char* group, Visit&& visit)
{
    const auto key = [group](const char* tag) { return std::string("Exif.") + group + "." + tag; };
    visit(key("ImageWidth"), r.imageWidth, Kind::Long);
    visit(key("ImageLength"), r.imageHeight, Kind::Long);
    visit(key("BitsPerSample"), r.bitsPerSample, Kind::Short);
    visit(key("Compression"), r.compression, Kind::Short);
    visit(key("PhotometricInterpretation"), r.photometricInterpretation, Kind::Short);
    visit(key("Orientation"), r.orientation, Kind::Short);
    visit(key("SamplesPerPixel"), r.samplesPerPixel, Kind::Short);
    visit(key("PlanarConfiguration"), r.planarConfiguration, Kind::Short);
    visit(key("YCbCrSubSampling"), r.yCbCrSubSampling, Kind::Short);
    visit(key("YCbCrPositioning"), r.yCbCrPositioning, Kind::Short);
    visit(key("XResolution"), r.xResolution, Kind::Long);
    visit(key("YResolution"), r.yResolution, Kind::Long);
    visit(key("ResolutionUnit"), r.resolutionUnit, Kind::Short);
    visit(key("StripOffsets"), r.stripOffsets, Kind::Long);
    visit(key("RowsPerStrip"), r.rowsPerStrip, Kind::Long);
    visit(key("StripByteCounts"), r.stripByteCounts, Kind::Long);
    visit(key("JPEGInterchangeFormat"), r.jpegInterchangeFormat, Kind::Long);
    visit(key("JPEGInterchangeFormatLength"), r.jpegInterchangeFormatLength, Kind::Long);
    visit(key("WhitePoint"), r.whitePoint, Kind::Long);
    visit(key("PrimaryChromaticities"), r.primaryChromaticities, Kind::Long);
    visit(key("YCbCrCoefficients"), r.yCbCrCoefficients, Kind::Long);
    visit(key("ReferenceBlackWhite"), r.referenceBlackWhite, Kind::Long);
    visit(key("DateTime"), r.dateTime, Kind::Ascii);
    visit(key("ImageDescription"), r.imageDescription, Kind::Ascii);
    visit(key("Make"), r.make, Kind::Ascii);
    visit(key("Model"), r.model, Kind::Ascii);
    visit(key("Software"), r.software, Kind::Ascii);
    visit(key("Artist"), r.artist, Kind::Ascii);
    visit(key("Copyright"), r.copyright, Kind::Ascii);
}

template <class Record, class Visit>
void VisitExif(Record& r, Visit&& visit)
{
    const auto key = [](const char* tag) { return std::string("Exif.Photo.") + tag; };
    visit(key("ExifVersion"), r.exifVersion, Kind::Undefined);
    visit(key("FlashpixVersion"), r.flashPixVersion, Kind::Undefined);
    visit(key("ColorSpace"), r.colorSpace, Kind::Short);
    visit(key("ComponentsConfiguration"), r.componentsConfiguration, Kind::Undefined);
    visit(key("CompressedBitsPerPixel"), r.compressedBitsPerPixel, Kind::Long);
    visit(key("PixelXDimension"), r.pixelXDimension, Kind::Long);
    visit(key("PixelYDimension"), r.pixelYDimension, Kind::Long);
    visit(key("MakerNote"), r.makerNote, Kind::Undefined);
    visit(key("RelatedSoundFile"), r.relatedSoundFile, Kind::Ascii);
    visit(key("DateTimeOriginal"), r.dateTimeOriginal, Kind::Ascii);
    visit(key("DateTimeDigitized"), r.dateTimeDigitized, Kind::Ascii);
    visit(key("SubSecTime"), r.subSecTime, Kind::Ascii);
    visit(key("SubSecTimeOriginal"), r.subSecTimeOriginal, Kind::Ascii);
    visit(key("SubSecTimeDigitized"), r.subSecTimeDigitized, Kind::Ascii);
    visit(key("ExposureTime"), r.exposureTime, Kind::Long);
    visit(key("FNumber"), r.fNumber, Kind::Long);
    visit(key("ExposureProgram"), r.exposureProgram, Kind::Short);
    visit(key("SpectralSensitivity"), r.spectralSensitivity, Kind::Ascii);
    visit(key("ISOSpeedRatings"), r.isoSpeedRatings, Kind::Short);
    visit(key("OECF"), r.oecf, Kind::Undefined);
    visit(key("ShutterSpeedValue"), r.shutterSpeedValue, Kind::Long);
    visit(key("ApertureValue"), r.apertureValue, Kind::Long);
    visit(key("BrightnessValue"), r.brightnessValue, Kind::Long);
    visit(key("ExposureBiasValue"), r.exposureBiasValue, Kind::Long);
    visit(key("MaxApertureValue"), r.maxApertureValue, Kind::Long);
    visit(key("SubjectDistance"), r.subjectDistance, Kind::Long);
    visit(key("MeteringMode"), r.meteringMode, Kind::Short);
    visit(key("LightSource"), r.lightSource, Kind::Short);
    visit(key("Flash"), r.flash, Kind::Short);
    visit(key("FocalLength"), r.focalLength, Kind::Long);
    visit(key("FlashEnergy"), r.flashEnergy, Kind::Long);
    visit(key("SpatialFrequencyResponse"), r.spatialFrequencyResponse, Kind::Undefined);
    visit(key("FocalPlaneXResolution"), r.focalPlaneXResolution, Kind::Long);
    visit(key("FocalPlaneYResolution"), r.focalPlaneYResolution, Kind::Long);
    visit(key("FocalPlaneResolutionUnit"), r.focalPlaneResolutionUnit, Kind::Short);
    visit(key("SubjectLocation"), r.subjectLocation, Kind::Short);
    visit(key("ExposureIndex"), r.exposureIndex, Kind::Long);
    visit(key("SensingMethod"), r.sensingMethod, Kind::Short);
    visit(key("FileSource"), r.fileSource, Kind::Undefined);
    visit(key("SceneType"), r.sceneType, Kind::Undefined);
    visit(key("CFAPattern"), r.cfaPattern, Kind::Undefined);
    visit(key("UserComment"), r.userComment, Kind::Undefined);
    visit(key("CustomRendered"), r.customRendered, Kind::Short);
    visit(key("ExposureMode"), r.exposureMode, Kind::Short);
    visit(key("WhiteBalance"), r.whiteBalance, Kind::Short);
    visit(key("DigitalZoomRatio"), r.digitalZoomRatio, Kind::Long);
    visit(key("FocalLengthIn35mmFilm"), r.focalLengthIn35mmFilm, Kind::Short);
    visit(key("SceneCaptureType"), r.sceneCaptureType, Kind::Short);
    visit(key("GainControl"), r.gainControl, Kind::Short);
    visit(key("Contrast"), r.contrast, Kind::Short);
    visit(key("Saturation"), r.saturation, Kind::Short);
    visit(key("Sharpness"), r.sharpness, Kind::Short);
    visit(key("DeviceSettingDescription"), r.deviceSettingDescription, Kind::Undefined);
    visit(key("SubjectDistanceRange"), r.subjectDistanceRange, Kind::Short);
}

template <class Record, class Visit>
void VisitInteroperability(Record& r, Visit&& visit)
{
    visit(std::string("Exif.Iop.InteroperabilityIndex"), r.index, Kind::Ascii);
    visit(std::string("Exif.Iop.InteroperabilityVersion"), r.version, Kind::Undefined);
    visit(std::string("Exif.Iop.RelatedImageFileFormat"), r.relatedImageFileFormat, Kind::Ascii);
    visit(std::string("Exif.Iop.RelatedImageWidth"), r.relatedImageWidth, Kind::Long);
    visit(std::string("Exif.Iop.RelatedImageLength"), r.relatedImageLength, Kind::Long);
}

template <class Record, class Visit>
void VisitGps(Record& r, Visit&& visit)
{
    const auto key = [](const char* tag) { return std::string("Exif.GPSInfo.") + tag; };
    visit(key("GPSVersionID"), r.versionId, Kind::Byte);
    visit(key("GPSLatitudeRef"), r.latitudeRef, Kind::Ascii);
    visit(key("GPSLatitude"), r.latitude, Kind::Long);
    visit(key("GPSLongitudeRef"), r.longitudeRef, Kind::Ascii);
    visit(key("GPSLongitude"), r.longitude, Kind::Long);
    visit(key("GPSAltitudeRef"), r.altitudeRef, Kind::Byte);
    visit(key("GPSAltitude"), r.altitude, Kind::Long);
    visit(key("GPSTimeStamp"), r.timeStamp, Kind::Long);
    visit(key("GPSSatellites"), r.satellites, Kind::Ascii);
    visit(key("GPSStatus"), r.status, Kind::Ascii);
    visit(key("GPSMeasureMode"), r.measureMode, Kind::Ascii);
    visit(key("GPSDOP"), r.dop, Kind::Long);
    visit(key("GPSSpeedRef"), r.speedRef, Kind::Ascii);
    visit(key("GPSSpeed"), r.speed, Kind::Long);
    visit(key("GPSTrackRef"), r.trackRef, Kind::Ascii);
    visit(key("GPSTrack"), r.track, Kind::Long);
    visit(key("GPSImgDirectionRef"), r.imgDirectionRef, Kind::Ascii);
    visit(key("GPSImgDirection"), r.imgDirection, Kind::Long);
    visit(key("GPSMapDatum"), r.mapDatum, Kind::Ascii);
    visit(key("GPSDestLatitudeRef"), r.destLatitudeRef, Kind::Ascii);
    visit(key("GPSDestLatitude"), r.destLatitude, Kind::Long);
    visit(key("GPSDestLongitudeRef"), r.destLongitudeRef, Kind::Ascii);
    visit(key("GPSDestLongitude"), r.destLongitude, Kind::Long);
    visit(key("GPSDestBearingRef"), r.destBearingRef, Kind::Ascii);
    visit(key("GPSDestBearing"), r.destBearing, Kind::Long);
    visit(key("GPSDestDistanceRef"), r.destDistanceRef, Kind::Ascii);
    visit(key("GPSDestDistance"), r.destDistance, Kind::Long);
    visit(key("GPSProcessingMethod"), r.processingMethod, Kind::Undefined);
    visit(key("GPSAreaInformation"), r.areaInformation, Kind::Undefined);
    visit(key("GPSDateStamp"), r.dateStamp, Kind::Ascii);
    visit(key("GPSDifferential"), r.differential, Kind::Short);
}

bool HasGroup(const Exiv2::ExifData& data, const char* group)
{
    for (const Exiv2::Exifdatum& datum : data) {
        if (datum.groupName() == group)
            return true;
    }
    return false;
}

struct Reader
{
    const Exiv2::ExifData& data;
    template <class Field>
    void operator()(const std::string& key, Field& field, Kind) const
    {
        Get(data, key.c_str(), field);
    }
};

struct Writer
{
    Exiv2::ExifData& data;
    template <class Field>
    void operator()(const std::string& key, const Field& field, Kind kind) const
    {
        // The encoder places the thumbnail and fills in where it lies.
        if (key.find("JPEGInterchangeFormat") != std::string::npos || key.find("Strip") != std::string::npos)
            return;
        Set(data, key.c_str(), field, kind);
    }
};

std::optional<QSize> ThumbnailSize(const Exiv2::ExifData& data);

} // namespace

void ReadExifRecords(const QString& path, uint32_t kinds, PictureInfoList& records)
{
    try {
        Exiv2::Image::AutoPtr held;
        const Exiv2::ExifData& data = OpenPath(path, held).exifData();
        if (kinds & kInfoThumbnail) {
            Exiv2::ExifThumbC thumb(data);
            const Exiv2::DataBuf bytes = thumb.copy();
            if (bytes.size_ > 0) {
                ImageFormatInfo format;
                const std::string mime = thumb.mimeType();
                format.bitCount = 24;
                format.description = mime == "image/jpeg" ? QStringLiteral("JPEG") : QStringLiteral("TIFF");
                if (const auto size = ThumbnailSize(data)) {
                    format.width = size->width();
                    format.height = size->height();
                }
                // The claimed size may be anything: the ratio is worked out in 64 bits and kept within its field.
                const int64_t raw = int64_t(std::max(0, format.width)) * std::max(0, format.height) * 3;
                format.ratio = int32_t(std::min<int64_t>(raw / std::max<long>(1, bytes.size_), INT32_MAX));
                records.push_back({kInfoThumbnail, format});
            }
        }
        const std::pair<uint32_t, const char*> directories[] = {{kInfoMainIfd, "Image"}, {kInfoThumbIfd, "Thumbnail"}};
        for (const auto& [kind, group] : directories) {
            if (!(kinds & kind) || !HasGroup(data, group))
                continue;
            TiffInfo info;
            VisitTiff(info, group, Reader{data});
            records.push_back({kind, info});
        }
        if ((kinds & kInfoExif) && HasGroup(data, "Photo")) {
            ExifInfo info;
            VisitExif(info, Reader{data});
            if (HasGroup(data, "Iop")) {
                InteroperabilityInfo interop;
                VisitInteroperability(interop, Reader{data});
                info.interoperability = interop;
            }
            records.push_back({kInfoExif, info});
        }
        if ((kinds & kInfoGps) && HasGroup(data, "GPSInfo")) {
            GpsInfo info;
            VisitGps(info, Reader{data});
            records.push_back({kInfoGps, info});
        }
    } catch (...) {
        // What was read before the damage stays.
    }
}

namespace {

std::optional<QSize> ThumbnailSize(const Exiv2::ExifData& data)
{
    Exiv2::ExifThumbC thumb(data);
    const Exiv2::DataBuf bytes = thumb.copy();
    if (bytes.size_ < 4)
        return std::nullopt;
    // The frame header of the JPEG stream, or the directory of the TIFF one.
    const auto* p = bytes.pData_;
    for (long at = 2; at + 9 < bytes.size_;) {
        if (p[at] != 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = p[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QSize(p[at + 7] << 8 | p[at + 8], p[at + 5] << 8 | p[at + 6]);
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        at += 2 + (p[at + 2] << 8 | p[at + 3]);
    }
    const Datum width = Find(data, "Exif.Thumbnail.ImageWidth");
    const Datum height = Find(data, "Exif.Thumbnail.ImageLength");
    if (width != data.end() && height != data.end())
        return QSize(int(width->toLong(0)), int(height->toLong(0)));
    return std::nullopt;
}

} // namespace

bool HasExif(const QString& path)
{
    try {
        Exiv2::Image::AutoPtr held;
        return !OpenPath(path, held).exifData().empty();
    } catch (...) {
        return false;
    }
}

std::optional<int> ReadOrientation(const QString& path)
{
    try {
        Exiv2::Image::AutoPtr held;
        const Exiv2::ExifData& data = OpenPath(path, held).exifData();
        const Datum it = Find(data, "Exif.Image.Orientation");
        if (it != data.end() && it->count() > 0)
            return int(it->toLong(0));
    } catch (...) {
    }
    return std::nullopt;
}

std::optional<SYSTEMTIME> ReadShootingTime(const QString& path)
{
    try {
        Exiv2::Image::AutoPtr held;
        std::optional<QString> text;
        Get(OpenPath(path, held).exifData(), "Exif.Photo.DateTimeOriginal", text);
        if (!text)
            return std::nullopt;
        const QDateTime moment = QDateTime::fromString(text->left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (!moment.isValid())
            return std::nullopt;
        return SYSTEMTIME::FromDateTime(moment);
    } catch (...) {
        return std::nullopt;
    }
}

QByteArray ReadThumbnail(const QString& path, const QByteArray& jpegHead)
{
    try {
        OpenedFile opened(path, jpegHead);
        Exiv2::Image::AutoPtr held;
        Exiv2::ExifThumbC thumb(OpenPath(opened, held).exifData());
        const Exiv2::DataBuf bytes = thumb.copy();
        return QByteArray(reinterpret_cast<const char*>(bytes.pData_), qsizetype(bytes.size_));
    } catch (...) {
        return {};
    }
}

HRESULT ApplyMetadata(const QByteArray& target, const MetadataChange& change, QByteArray& out)
{
    try {
        Exiv2::Image::AutoPtr image = OpenBytes(target);
        if (change.copyFrom) {
            Exiv2::Image::AutoPtr source = OpenBytes(*change.copyFrom);
            Exiv2::ExifData exif = source->exifData();
            // The new picture brings its own structure; the thumbnail is renewed below.
            for (const char* key : {"Exif.Image.ImageWidth", "Exif.Image.ImageLength", "Exif.Image.BitsPerSample",
                                    "Exif.Image.Compression", "Exif.Image.PhotometricInterpretation",
                                    "Exif.Image.StripOffsets", "Exif.Image.StripByteCounts", "Exif.Image.RowsPerStrip",
                                    "Exif.Image.SamplesPerPixel", "Exif.Image.PlanarConfiguration"}) {
                const auto it = exif.findKey(Exiv2::ExifKey(key));
                if (it != exif.end())
                    exif.erase(it);
            }
            image->setExifData(exif);
            image->setIptcData(source->iptcData());
            image->setXmpData(source->xmpData());
            if (source->iccProfileDefined())
                image->setIccProfile(*source->iccProfile(), false);
        }
        Exiv2::ExifData& exif = image->exifData();
        if (change.records) {
            for (const tagPICTINFO& record : *change.records) {
                if (const TiffInfo* info = record.as<TiffInfo>()) {
                    if (record.kind == kInfoMainIfd)
                        VisitTiff(*info, "Image", Writer{exif});
                    else if (record.kind == kInfoThumbIfd)
                        VisitTiff(*info, "Thumbnail", Writer{exif});
                } else if (const ExifInfo* info = record.as<ExifInfo>()) {
                    VisitExif(*info, Writer{exif});
                    if (info->interoperability)
                        VisitInteroperability(*info->interoperability, Writer{exif});
                } else if (const GpsInfo* info = record.as<GpsInfo>()) {
                    VisitGps(*info, Writer{exif});
                }
            }
        }
        if (change.pixelSize) {
            exif["Exif.Photo.PixelXDimension"] = uint32_t(change.pixelSize->width());
            exif["Exif.Photo.PixelYDimension"] = uint32_t(change.pixelSize->height());
        }
        if (change.resetOrientation && Find(exif, "Exif.Image.Orientation") != exif.end())
            exif["Exif.Image.Orientation"] = uint16_t(1);
        if (change.thumbnail) {
            Exiv2::ExifThumb thumb(exif);
            thumb.erase();
            thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(change.thumbnail->constData()),
                                   long(change.thumbnail->size()));
        }
        if (image->imageType() == Exiv2::ImageType::tiff) {
            // A TIFF file keeps no Exif thumbnail: the directory after the picture's own would be read as a second
            // page, one without a size, and readers refuse the whole file.
            for (auto it = exif.begin(); it != exif.end();)
                it = it->groupName() == "Thumbnail" ? exif.erase(it) : std::next(it);
        }
        image->writeMetadata();
        Exiv2::BasicIo& io = image->io();
        io.open();
        io.seek(0, Exiv2::BasicIo::beg);
        QByteArray bytes(qsizetype(io.size()), '\0');
        const long read = io.read(reinterpret_cast<Exiv2::byte*>(bytes.data()), long(bytes.size()));
        io.close();
        if (read != long(bytes.size()) || bytes.isEmpty())
            return E_FAIL;
        out = std::move(bytes);
        return S_OK;
    } catch (...) {
        return E_FAIL;
    }
}

} // namespace framelode::exif_data

#pragma GCC diagnostic pop

using namespace framelode::exif_data;

void FLXReadExifRecords(const QString& path, uint32_t kinds, PictureInfoList& records)
{
    ReadExifRecords(path, kinds, records);
}

bool FLXHasExif(const QString& path)
{
    return HasExif(path);
}

bool FLXReadOrientation(const QString& path, int& orientation)
{
    const std::optional<int> found = ReadOrientation(path);
    if (found)
        orientation = *found;
    return found.has_value();
}

bool FLXReadShootingTime(const QString& path, SYSTEMTIME& moment)
{
    const std::optional<SYSTEMTIME> found = ReadShootingTime(path);
    if (found)
        moment = *found;
    return found.has_value();
}

void FLXReadThumbnail(const QString& path, const QByteArray& jpegHead, QByteArray& thumbnail)
{
    thumbnail = ReadThumbnail(path, jpegHead);
}

HRESULT FLXApplyMetadata(const QByteArray& target, const framelode::MetadataChange& change, QByteArray& out)
{
    return ApplyMetadata(target, change, out);
}
