#pragma once

// What CCMDIB::GetInfo tells about a file, and what CCMDIB::Save and CCMDIB::AppendExif write as Exif data.
// The records are plain values that own their data. A field that the file does not hold is empty.

#include <platform/export.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

/// The kinds of information record. They are bits, so that one request can name several.
enum PictureInfoKind : uint32_t {
    kInfoMainImage = 0x1,      ///< ImageFormatInfo of the main picture
    kInfoThumbnail = 0x2,      ///< ImageFormatInfo of the embedded thumbnail
    kInfoMainIfd = 0x10000,    ///< TiffInfo of the 0th directory
    kInfoThumbIfd = 0x20000,   ///< TiffInfo of the 1st directory
    kInfoExif = 0x40000,       ///< ExifInfo
    kInfoGps = 0x80000,        ///< GpsInfo
    kInfoAllStill = 0xF0003,   ///< all of the above
    kInfoDvCamera = 0x2000000, ///< DvCameraInfo
};

/// The Exif orientations: how the stored picture lies against the upright one. Codes 2, 4, 5 and 7 are mirrored.
enum ExifOrientation : int {
    kOrientationUnknown = 0,
    kOrientationUpright = 1,
    kOrientationMirrored = 2, ///< left and right swapped
    kOrientationTurn180 = 3,
    kOrientationFlipped = 4,    ///< top and bottom swapped
    kOrientationTransposed = 5, ///< mirrored across the diagonal from the top left
    kOrientationTurn90 = 6,
    kOrientationTransversed = 7, ///< mirrored across the diagonal from the top right
    kOrientationTurn270 = 8,
};

/// Whether the code is one of the eight orientations and the picture must be turned or mirrored to stand upright.
constexpr bool IsTurnedOrMirrored(int orientation)
{
    return orientation > kOrientationUpright && orientation <= kOrientationTurn270;
}

/// Whether the stored picture is a mirror image of the upright one.
constexpr bool IsMirrored(int orientation)
{
    return orientation == kOrientationMirrored || orientation == kOrientationFlipped ||
           orientation == kOrientationTransposed || orientation == kOrientationTransversed;
}

/// Whether turning a picture of this orientation upright swaps its width and height.
constexpr bool IsQuarterTurned(int orientation)
{
    return orientation == kOrientationTurn90 || orientation == kOrientationTurn270 ||
           orientation == kOrientationTransposed || orientation == kOrientationTransversed;
}

/// The orientation whose uprighting undoes that of `orientation`: it lays an upright picture back as it was stored.
constexpr int UndoingOrientation(int orientation)
{
    if (orientation == kOrientationTurn90)
        return kOrientationTurn270;
    if (orientation == kOrientationTurn270)
        return kOrientationTurn90;
    return orientation;
}

/// A fraction as Exif stores it. The denominator may be 0.
template <typename Number>
struct ExifFraction
{
    Number numerator = 0;
    Number denominator = 0;

    bool operator==(const ExifFraction&) const = default;
};
using ExifRational = ExifFraction<uint32_t>;
using ExifSignedRational = ExifFraction<int32_t>;

/// Size and format of a picture, as stored (not turned upright).
struct ImageFormatInfo
{
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    int32_t ratio = 0; ///< how many times smaller than its raw pixels a compressed picture is; 0 when it is not
    QString description;
};

/// A TIFF directory: the 0th describes the main picture, the 1st the thumbnail.
struct TiffInfo
{
    std::optional<uint32_t> imageWidth;
    std::optional<uint32_t> imageHeight;
    std::optional<std::array<uint16_t, 3>> bitsPerSample;
    std::optional<uint16_t> compression;
    std::optional<uint16_t> photometricInterpretation;
    std::optional<uint16_t> orientation;
    std::optional<uint16_t> samplesPerPixel;
    std::optional<uint16_t> planarConfiguration;
    std::optional<std::array<uint16_t, 2>> yCbCrSubSampling;
    std::optional<uint16_t> yCbCrPositioning;
    std::optional<ExifRational> xResolution;
    std::optional<ExifRational> yResolution;
    std::optional<uint16_t> resolutionUnit;
    std::optional<uint32_t> stripOffsets; ///< of the first strip
    std::optional<uint32_t> rowsPerStrip;
    std::optional<uint32_t> stripByteCounts; ///< of the first strip
    std::optional<uint32_t> jpegInterchangeFormat;
    std::optional<uint32_t> jpegInterchangeFormatLength;
    std::optional<std::array<ExifRational, 2>> whitePoint;
    std::optional<std::array<ExifRational, 6>> primaryChromaticities;
    std::optional<std::array<ExifRational, 3>> yCbCrCoefficients;
    std::optional<std::array<ExifRational, 6>> referenceBlackWhite;
    std::optional<QString> dateTime;
    std::optional<QString> imageDescription;
    std::optional<QString> make;
    std::optional<QString> model;
    std::optional<QString> software;
    std::optional<QString> artist;
    std::optional<QString> copyright;
};

/// The interoperability directory, which hangs below the Exif directory.
struct InteroperabilityInfo
{
    std::optional<QString> index;
    std::optional<QByteArray> version; ///< four characters
    std::optional<QString> relatedImageFileFormat;
    std::optional<uint32_t> relatedImageWidth;
    std::optional<uint32_t> relatedImageLength;
};

/// The Exif directory.
struct ExifInfo
{
    std::optional<QByteArray> exifVersion;     ///< four characters
    std::optional<QByteArray> flashPixVersion; ///< four characters
    std::optional<uint16_t> colorSpace;
    std::optional<QByteArray> componentsConfiguration; ///< four bytes
    std::optional<ExifRational> compressedBitsPerPixel;
    std::optional<uint32_t> pixelXDimension;
    std::optional<uint32_t> pixelYDimension;
    std::optional<QByteArray> makerNote;
    std::optional<QString> relatedSoundFile;
    std::optional<QString> dateTimeOriginal;
    std::optional<QString> dateTimeDigitized;
    std::optional<QString> subSecTime;
    std::optional<QString> subSecTimeOriginal;
    std::optional<QString> subSecTimeDigitized;
    std::optional<ExifRational> exposureTime;
    std::optional<ExifRational> fNumber;
    std::optional<uint16_t> exposureProgram;
    std::optional<QString> spectralSensitivity;
    std::optional<std::vector<uint16_t>> isoSpeedRatings; ///< read from a file, it has at least one value
    std::optional<QByteArray> oecf;
    std::optional<ExifSignedRational> shutterSpeedValue;
    std::optional<ExifRational> apertureValue;
    std::optional<ExifSignedRational> brightnessValue;
    std::optional<ExifSignedRational> exposureBiasValue;
    std::optional<ExifRational> maxApertureValue;
    std::optional<ExifRational> subjectDistance;
    std::optional<uint16_t> meteringMode;
    std::optional<uint16_t> lightSource;
    std::optional<uint16_t> flash;
    std::optional<ExifRational> focalLength;
    std::optional<ExifRational> flashEnergy;
    std::optional<QByteArray> spatialFrequencyResponse;
    std::optional<ExifRational> focalPlaneXResolution;
    std::optional<ExifRational> focalPlaneYResolution;
    std::optional<uint16_t> focalPlaneResolutionUnit;
    std::optional<std::array<uint16_t, 2>> subjectLocation;
    std::optional<ExifRational> exposureIndex;
    std::optional<uint16_t> sensingMethod;
    std::optional<uint8_t> fileSource;
    std::optional<uint8_t> sceneType;
    std::optional<QByteArray> cfaPattern;
    std::optional<InteroperabilityInfo> interoperability;
    std::optional<QByteArray> userComment; ///< starts with eight bytes that name the character set
    std::optional<uint16_t> customRendered;
    std::optional<uint16_t> exposureMode;
    std::optional<uint16_t> whiteBalance;
    std::optional<ExifRational> digitalZoomRatio;
    std::optional<uint16_t> focalLengthIn35mmFilm;
    std::optional<uint16_t> sceneCaptureType;
    std::optional<uint16_t> gainControl;
    std::optional<uint16_t> contrast;
    std::optional<uint16_t> saturation;
    std::optional<uint16_t> sharpness;
    std::optional<QByteArray> deviceSettingDescription;
    std::optional<uint16_t> subjectDistanceRange;
};

/// The GPS directory.
struct GpsInfo
{
    /// Degrees, minutes and seconds, or hours, minutes and seconds.
    using Triple = std::array<ExifRational, 3>;

    std::optional<std::array<uint8_t, 4>> versionId;
    std::optional<QString> latitudeRef;
    std::optional<Triple> latitude;
    std::optional<QString> longitudeRef;
    std::optional<Triple> longitude;
    std::optional<uint8_t> altitudeRef;
    std::optional<ExifRational> altitude;
    std::optional<Triple> timeStamp;
    std::optional<QString> satellites;
    std::optional<QString> status;
    std::optional<QString> measureMode;
    std::optional<ExifRational> dop;
    std::optional<QString> speedRef;
    std::optional<ExifRational> speed;
    std::optional<QString> trackRef;
    std::optional<ExifRational> track;
    std::optional<QString> imgDirectionRef;
    std::optional<ExifRational> imgDirection;
    std::optional<QString> mapDatum;
    std::optional<QString> destLatitudeRef;
    std::optional<Triple> destLatitude;
    std::optional<QString> destLongitudeRef;
    std::optional<Triple> destLongitude;
    std::optional<QString> destBearingRef;
    std::optional<ExifRational> destBearing;
    std::optional<QString> destDistanceRef;
    std::optional<ExifRational> destDistance;
    std::optional<QByteArray> processingMethod;
    std::optional<QByteArray> areaInformation;
    std::optional<QString> dateStamp;
    std::optional<uint16_t> differential;
};

/// The camera settings that a DV frame records. Each field has its own value for "not recorded".
struct DvCameraInfo
{
    static constexpr int32_t kNoExposureMode = 15;
    static constexpr int32_t kNoGain = -1;
    static constexpr int32_t kNoWhiteBalanceMode = 7;
    static constexpr int32_t kNoWhiteBalancePreset = 31;

    float iris = 0;                                     ///< the F number, or 0
    int32_t exposureMode = kNoExposureMode;             ///< 0 to 4
    int32_t gain = kNoGain;                             ///< in dB
    int32_t whiteBalanceMode = kNoWhiteBalanceMode;     ///< 0 to 3
    int32_t whiteBalancePreset = kNoWhiteBalancePreset; ///< 0 to 6
    int32_t shutterDenominator = 0;                     ///< the exposure lasted 1/n seconds, or 0

    bool operator==(const DvCameraInfo&) const = default;
};

/// One information record with its kind.
struct tagPICTINFO
{
    uint32_t kind = 0; ///< one PictureInfoKind bit
    std::variant<std::monostate, ImageFormatInfo, TiffInfo, ExifInfo, GpsInfo, DvCameraInfo> data;

    /// The record, or null when it is of another type: `info.as<ExifInfo>()`.
    template <typename Record>
    const Record* as() const
    {
        return std::get_if<Record>(&data);
    }
};

/// Records in rising order of kind.
using PictureInfoList = std::vector<tagPICTINFO>;

/// The record of `kind` in `list`, or null: `FindInfo<TiffInfo>(list, kInfoMainIfd)`.
template <typename Record>
const Record* FindInfo(const PictureInfoList& list, uint32_t kind)
{
    for (const tagPICTINFO& info : list) {
        if (info.kind == kind)
            return info.as<Record>();
    }
    return nullptr;
}

/// One bit for each field that a directory record holds, as the file tag lists number them: the first presence word in
/// the low half, the second in the high half. 0 for other records.
PICTAVO_API uint64_t PresenceWords(const tagPICTINFO& info);
