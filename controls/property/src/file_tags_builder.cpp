#include "file_tags_builder.h"

#include <QtEndian>

#include <cstring>

namespace property {
namespace {

/// Appends the tags of one record in the order of its table.
class TagWriter
{
public:
    explicit TagWriter(MetaTagList& tags) : m_tags(tags) {}

    void integer(const QString& name, uint32_t value) { m_tags.push_back({name, static_cast<int32_t>(value)}); }
    void text(const QString& name, const QString& value) { m_tags.push_back({name, value}); }
    void block(const QString& name, const QByteArray& value) { m_tags.push_back({name, value}); }

    /// A block of exactly `size` bytes: what is missing is zero.
    void fixedBlock(const QString& name, const QByteArray& value, qsizetype size)
    {
        QByteArray bytes = value.left(size);
        bytes.append(size - bytes.size(), '\0');
        block(name, bytes);
    }

    void rational(const QString& name, const ExifRational& value)
    {
        integer(name + QLatin1String(".Child"), value.numerator);
        integer(name + QLatin1String(".Denominator"), value.denominator);
    }

    /// Signed fractions that the list keeps in 16 bits each, so that -1 reads 65535.
    void shortRational(const QString& name, const ExifSignedRational& value)
    {
        integer(name + QLatin1String(".Child"), static_cast<uint16_t>(value.numerator));
        integer(name + QLatin1String(".Denominator"), static_cast<uint16_t>(value.denominator));
    }

    /// A long block of data with its length in the tag "dw" + name.
    void sizedBlock(const QString& name, const QByteArray& value)
    {
        block(name, value);
        integer(QLatin1String("dw") + name, static_cast<uint32_t>(value.size()));
    }

    template <typename Value, typename Add>
    void ifPresent(const std::optional<Value>& value, Add add)
    {
        if (value)
            add(*value);
    }

private:
    MetaTagList& m_tags;
};

/// The first 32-bit word of a block, little-endian; missing bytes are zero.
uint32_t FirstWord(const QByteArray& bytes, qsizetype offset = 0)
{
    uint8_t word[4] = {};
    const QByteArray part = bytes.mid(offset, 4);
    std::memcpy(word, part.constData(), static_cast<size_t>(part.size()));
    return qFromLittleEndian<uint32_t>(word);
}

QString Numbered(const char* stem, int index, const char* suffix = "")
{
    return QString::fromLatin1(stem) + QString::number(index) + QString::fromLatin1(suffix);
}

void AddFormat(const ImageFormatInfo& info, TagWriter& out)
{
    out.integer(QStringLiteral("Width"), static_cast<uint32_t>(info.width));
    out.integer(QStringLiteral("Height"), static_cast<uint32_t>(info.height));
    out.text(QStringLiteral("Codec"), info.description);
    out.integer(QStringLiteral("Ratio"), static_cast<uint32_t>(info.ratio));
    out.integer(QStringLiteral("BitCount"), info.bitCount);
}

template <size_t Count>
void AddRationals(TagWriter& out, const char* stem, const std::optional<std::array<ExifRational, Count>>& values)
{
    out.ifPresent(values, [&](const auto& array) {
        for (size_t i = 0; i < Count; ++i) {
            out.integer(Numbered(stem, static_cast<int>(i), ".Child"), array[i].numerator);
            out.integer(Numbered(stem, static_cast<int>(i), ".Denominator"), array[i].denominator);
        }
    });
}

void AddTiff(const TiffInfo& info, TagWriter& out)
{
    const auto word = [&](const char* name) { return [&out, name](uint32_t value) { out.integer(name, value); }; };
    const auto text = [&](const char* name) { return [&out, name](const QString& value) { out.text(name, value); }; };
    out.ifPresent(info.imageWidth, word("ImageWidth"));
    out.ifPresent(info.imageHeight, word("ImageHeight"));
    out.ifPresent(info.bitsPerSample, [&](const auto& bits) {
        for (int i = 0; i < 3; ++i)
            out.integer(Numbered("BitsPerSample", i), bits[static_cast<size_t>(i)]);
    });
    out.ifPresent(info.compression, word("Compression"));
    out.ifPresent(info.photometricInterpretation, word("Photometricinterpretation"));
    out.ifPresent(info.orientation, word("Orientation"));
    out.ifPresent(info.samplesPerPixel, word("SamplePerPixel"));
    out.ifPresent(info.planarConfiguration, word("PlanarConfiguration"));
    out.ifPresent(info.yCbCrSubSampling, [&](const auto& sampling) {
        out.integer(QStringLiteral("YCbCrSubSampling0"), sampling[0]);
        out.integer(QStringLiteral("YCbCrSubSampling1"), sampling[1]);
    });
    out.ifPresent(info.yCbCrPositioning, word("YCbCrPositioning"));
    out.ifPresent(info.xResolution, [&](const ExifRational& value) { out.rational("XResolution", value); });
    out.ifPresent(info.yResolution, [&](const ExifRational& value) { out.rational("YResolution", value); });
    out.ifPresent(info.resolutionUnit, word("ResolutionUnit"));
    out.ifPresent(info.stripOffsets, word("StripOffsets"));
    out.ifPresent(info.rowsPerStrip, word("RowsPerStrip"));
    out.ifPresent(info.stripByteCounts, word("StripByteCounts"));
    out.ifPresent(info.jpegInterchangeFormat, word("JPEGInterchangeFormat"));
    out.ifPresent(info.jpegInterchangeFormatLength, word("JPEGInterchangeFormatLength"));
    // Readers of these lists find the strip offsets a second time here.
    out.ifPresent(info.stripOffsets, word("StripOffsets"));
    AddRationals(out, "WhitePoint", info.whitePoint);
    AddRationals(out, "PrimaryChromaticities", info.primaryChromaticities);
    AddRationals(out, "YCbCrCoefficients", info.yCbCrCoefficients);
    AddRationals(out, "ReferenceBlackWhite", info.referenceBlackWhite);
    out.ifPresent(info.dateTime, text("DateTime"));
    out.ifPresent(info.imageDescription, text("ImageDescription"));
    out.ifPresent(info.make, text("Make"));
    out.ifPresent(info.model, text("Model"));
    out.ifPresent(info.software, text("Software"));
    out.ifPresent(info.artist, text("Artist"));
    out.ifPresent(info.copyright, text("Copyright"));
}

void AddExif(const ExifInfo& info, TagWriter& out)
{
    const auto word = [&](const char* name) { return [&out, name](uint32_t value) { out.integer(name, value); }; };
    const auto text = [&](const char* name) { return [&out, name](const QString& value) { out.text(name, value); }; };
    const auto fraction = [&](const char* name) {
        return [&out, name](const ExifRational& value) { out.rational(name, value); };
    };
    const auto shortFraction = [&](const char* name) {
        return [&out, name](const ExifSignedRational& value) { out.shortRational(name, value); };
    };
    const auto sized = [&](const char* name) {
        return [&out, name](const QByteArray& value) { out.sizedBlock(name, value); };
    };
    out.ifPresent(info.exifVersion, [&](const QByteArray& value) { out.fixedBlock("ExifVersion", value, 4); });
    out.ifPresent(info.flashPixVersion, [&](const QByteArray& value) { out.fixedBlock("FlashPixVersion", value, 4); });
    out.ifPresent(info.colorSpace, word("ColorSpace"));
    out.ifPresent(info.componentsConfiguration,
                  [&](const QByteArray& value) { out.fixedBlock("ComponentsConfiguration", value, 4); });
    out.ifPresent(info.compressedBitsPerPixel, fraction("CompressedBitsPerPixel"));
    out.ifPresent(info.pixelXDimension, word("PixelXDimension"));
    out.ifPresent(info.pixelYDimension, word("PixelYDimension"));
    out.ifPresent(info.makerNote, sized("MakerNote"));
    out.ifPresent(info.relatedSoundFile, text("RelatedSoundFile"));
    out.ifPresent(info.dateTimeOriginal, text("DateTimeOriginal"));
    out.ifPresent(info.dateTimeDigitized, text("DateTimeDigitized"));
    out.ifPresent(info.subSecTime, text("SubSecTime"));
    out.ifPresent(info.subSecTimeOriginal, text("SubSecTimeOriginal"));
    out.ifPresent(info.subSecTimeDigitized, text("SubSecTimeDigitized"));
    out.ifPresent(info.exposureTime, fraction("ExposureTime"));
    out.ifPresent(info.fNumber, fraction("FNumber"));
    out.ifPresent(info.exposureProgram, word("ExposureProgram"));
    out.ifPresent(info.spectralSensitivity, text("SpectralSensitivity"));
    out.ifPresent(info.isoSpeedRatings, [&](const std::vector<uint16_t>& values) {
        if (!values.empty())
            out.integer(QStringLiteral("ISOSpeedRatings"), values.front());
    });
    out.ifPresent(info.oecf, sized("OECF"));
    out.ifPresent(info.shutterSpeedValue, shortFraction("ShutterSpeedValue"));
    out.ifPresent(info.apertureValue, fraction("ApertrueValue"));
    out.ifPresent(info.brightnessValue, shortFraction("BrightnessValue"));
    out.ifPresent(info.exposureBiasValue, shortFraction("ExposureBiasValue"));
    out.ifPresent(info.maxApertureValue, fraction("MaxApertrueValue"));
    out.ifPresent(info.subjectDistance, fraction("SubjectDistance"));
    out.ifPresent(info.meteringMode, word("MeteringMode"));
    out.ifPresent(info.lightSource, word("LightSource"));
    out.ifPresent(info.flash, word("Flash"));
    out.ifPresent(info.focalLength, fraction("FocalLength"));
    out.ifPresent(info.flashEnergy, fraction("FlashEnergy"));
    out.ifPresent(info.spatialFrequencyResponse, sized("SpatialFrequencyResponse"));
    out.ifPresent(info.focalPlaneXResolution, fraction("FocalPlaneXResolution"));
    out.ifPresent(info.focalPlaneYResolution, fraction("FocalPlaneYResolution"));
    out.ifPresent(info.focalPlaneResolutionUnit, word("FocalPlaneResolutionUnit"));
    out.ifPresent(info.subjectLocation,
                  [&](const auto& location) { out.integer(QStringLiteral("SubjectLocation"), location[0]); });
    out.ifPresent(info.exposureIndex, fraction("ExposureIndex"));
    out.ifPresent(info.sensingMethod, word("SensingMethod"));
    out.ifPresent(info.fileSource, word("FileSource"));
    out.ifPresent(info.sceneType, word("SceneType"));
    out.ifPresent(info.cfaPattern, sized("CFAPattern"));
    out.ifPresent(info.interoperability, [&](const InteroperabilityInfo& interop) {
        out.text(QStringLiteral("idInteropeData.InteroperabilityIndex"), interop.index.value_or(QString()));
        out.integer(QStringLiteral("idInteropeData.InteroperabilityVersion"),
                    FirstWord(interop.version.value_or(QByteArray())));
        out.text(QStringLiteral("idInteropeData.ascRelatedImageFileFormat"),
                 interop.relatedImageFileFormat.value_or(QString()));
        out.integer(QStringLiteral("idInteropeData.RelatedImageWidth"), interop.relatedImageWidth.value_or(0));
        out.integer(QStringLiteral("idInteropeData.RelatedImageLength"), interop.relatedImageLength.value_or(0));
    });
    out.ifPresent(info.userComment, sized("UserComment"));
    out.ifPresent(info.customRendered, word("CustomRendered"));
    out.ifPresent(info.exposureMode, word("ExposureMode"));
    out.ifPresent(info.whiteBalance, word("WhiteBalance"));
    out.ifPresent(info.digitalZoomRatio, fraction("DigitalZoomRatio"));
    out.ifPresent(info.focalLengthIn35mmFilm, word("FocalLengthIn35mmFilm"));
    out.ifPresent(info.sceneCaptureType, word("SceneCaptureType"));
    out.ifPresent(info.gainControl, word("GainControl"));
    out.ifPresent(info.contrast, word("Contrast"));
    out.ifPresent(info.saturation, word("Saturation"));
    out.ifPresent(info.sharpness, word("Sharpness"));
    out.ifPresent(info.deviceSettingDescription, [&](const QByteArray& value) {
        out.integer(QStringLiteral("DeviceSettingDescription"), FirstWord(value));
    });
    out.ifPresent(info.subjectDistanceRange, word("SubjectDistanceRange"));
}

void AddTriple(TagWriter& out, const char* stem, const std::optional<GpsInfo::Triple>& triple)
{
    out.ifPresent(triple, [&](const GpsInfo::Triple& parts) {
        for (int i = 0; i < 3; ++i)
            out.rational(Numbered(stem, i), parts[static_cast<size_t>(i)]);
    });
}

void AddGps(const GpsInfo& info, TagWriter& out)
{
    const auto word = [&](const char* name) { return [&out, name](uint32_t value) { out.integer(name, value); }; };
    const auto text = [&](const char* name) { return [&out, name](const QString& value) { out.text(name, value); }; };
    const auto fraction = [&](const char* name) {
        return [&out, name](const ExifRational& value) { out.rational(name, value); };
    };
    out.ifPresent(info.versionId, [&](const std::array<uint8_t, 4>& bytes) {
        out.integer(QStringLiteral("GPSVersionID"), qFromLittleEndian<uint32_t>(bytes.data()));
    });
    out.ifPresent(info.latitudeRef, text("GPSLatitudeRef"));
    AddTriple(out, "GPSLatitude", info.latitude);
    out.ifPresent(info.longitudeRef, text("GPSLongitudeRef"));
    AddTriple(out, "GPSLongitude", info.longitude);
    out.ifPresent(info.altitudeRef, word("GPSAltitudeRef"));
    out.ifPresent(info.altitude, fraction("GPSAltitude"));
    AddTriple(out, "GPSTimeStamp", info.timeStamp);
    out.ifPresent(info.satellites, text("GPSSatellites"));
    out.ifPresent(info.status, text("GPSStatus"));
    out.ifPresent(info.measureMode, text("GPSMessureMode"));
    out.ifPresent(info.dop, fraction("GPSDOP"));
    out.ifPresent(info.speedRef, text("GPSSpeedRef"));
    out.ifPresent(info.speed, fraction("GPSSpeed"));
    out.ifPresent(info.trackRef, text("GPSTrackRef"));
    out.ifPresent(info.track, fraction("GPSTrack"));
    out.ifPresent(info.imgDirectionRef, text("GPSimgDirectionRef"));
    out.ifPresent(info.imgDirection, fraction("GPSimgDirection"));
    out.ifPresent(info.mapDatum, text("GPSMapDatum"));
    out.ifPresent(info.destLatitudeRef, text("GPSDestLatitudeRef"));
    AddTriple(out, "GPSDestLatitude", info.destLatitude);
    out.ifPresent(info.destLongitudeRef, text("GPSDestLongitudeRef"));
    AddTriple(out, "GPSDestLongitude", info.destLongitude);
    out.ifPresent(info.destBearing, fraction("GPSDestBearing"));
    out.ifPresent(info.destDistanceRef, text("GPSDestDistanceRef"));
    out.ifPresent(info.destDistance, fraction("GPSDestDistance"));
    out.ifPresent(info.processingMethod, [&](const QByteArray& value) {
        out.rational(QStringLiteral("GPSProcessingMethod"), {FirstWord(value), FirstWord(value, 4)});
    });
    out.ifPresent(info.areaInformation,
                  [&](const QByteArray& value) { out.integer(QStringLiteral("GPSAreaInfomation"), FirstWord(value)); });
    out.ifPresent(info.dateStamp, text("GPSDateStamp"));
    out.ifPresent(info.differential, word("GPSDifferential"));
}

} // namespace

void AppendTagGroup(const tagPICTINFO& info, MetaDataList& list)
{
    _tagMETADATA record;
    TagWriter out(record.TagList);
    switch (info.kind) {
    case kInfoMainImage:
    case kInfoThumbnail:
        if (const auto* format = info.as<ImageFormatInfo>()) {
            record.szTableName = info.kind == kInfoMainImage ? kGroupMainImage : kGroupThumbnailImage;
            AddFormat(*format, out);
        }
        break;
    case kInfoMainIfd:
    case kInfoThumbIfd:
        if (const auto* tiff = info.as<TiffInfo>()) {
            record.szTableName = info.kind == kInfoMainIfd ? kGroupMainIfd : kGroupThumbIfd;
            AddTiff(*tiff, out);
        }
        break;
    case kInfoExif:
        if (const auto* exif = info.as<ExifInfo>()) {
            record.szTableName = kGroupExif;
            AddExif(*exif, out);
        }
        break;
    case kInfoGps:
        if (const auto* gps = info.as<GpsInfo>()) {
            record.szTableName = kGroupGps;
            AddGps(*gps, out);
        }
        break;
    default:
        break;
    }
    if (!record.szTableName.isEmpty())
        list.push_back(std::move(record));
}

} // namespace property
