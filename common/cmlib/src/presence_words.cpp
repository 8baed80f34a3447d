// The presence bits of the directory records, as the file tag lists read them.

#include <cmlib/picture_info.h>

namespace {

/// Sets `bit` in `word` when the field holds a value.
class Words
{
public:
    template <class Field>
    Words& operator()(const Field& field, uint64_t bit)
    {
        if (field.has_value())
            m_word |= bit;
        return *this;
    }
    uint64_t value() const { return m_word; }

private:
    uint64_t m_word = 0;
};

uint64_t Tiff(const TiffInfo& r)
{
    return Words()(r.imageWidth, 0x1)(r.imageHeight, 0x2)(r.bitsPerSample, 0x4)(r.compression, 0x8)(
               r.photometricInterpretation, 0x10)(r.orientation, 0x20)(r.samplesPerPixel, 0x40)(
               r.yCbCrSubSampling, 0x80)(r.yCbCrPositioning, 0x100)(r.xResolution, 0x200)(r.yResolution, 0x400)(
               r.resolutionUnit, 0x800)(r.stripOffsets, 0x1000)(r.rowsPerStrip, 0x2000)(r.stripByteCounts, 0x4000)(
               r.planarConfiguration, 0x8000)(r.whitePoint, 0x20000)(r.primaryChromaticities,
                                                                     0x40000)(r.jpegInterchangeFormat, 0x80000)(
               r.jpegInterchangeFormatLength, 0x100000)(r.yCbCrCoefficients, 0x200000)(r.referenceBlackWhite, 0x400000)(
               r.dateTime, 0x800000)(r.imageDescription, 0x1000000)(r.make, 0x2000000)(r.model, 0x4000000)(
               r.software, 0x8000000)(r.artist, 0x10000000)(r.copyright, 0x20000000)
        .value();
}

uint64_t Exif(const ExifInfo& r)
{
    constexpr uint64_t second = uint64_t(1) << 32;
    return Words()(r.exifVersion, 0x1)(r.flashPixVersion, 0x2)(r.colorSpace, 0x4)(r.componentsConfiguration, 0x8)(
               r.compressedBitsPerPixel, 0x10)(r.pixelXDimension, 0x20)(r.pixelYDimension, 0x40)(r.makerNote, 0x80)(
               r.relatedSoundFile, 0x100)(r.dateTimeOriginal, 0x200)(r.dateTimeDigitized, 0x400)(r.subSecTime, 0x800)(
               r.subSecTimeOriginal, 0x1000)(r.subSecTimeDigitized, 0x2000)(r.exposureTime, 0x4000)(r.fNumber, 0x8000)(
               r.exposureProgram, 0x10000)(r.spectralSensitivity, 0x20000)(r.isoSpeedRatings, 0x40000)(r.oecf, 0x80000)(
               r.shutterSpeedValue, 0x100000)(r.apertureValue, 0x200000)(r.brightnessValue, 0x400000)(
               r.exposureBiasValue, 0x800000)(r.maxApertureValue, 0x1000000)(r.subjectDistance, 0x2000000)(
               r.meteringMode, 0x4000000)(r.lightSource, 0x8000000)(r.flash, 0x10000000)(r.focalLength, 0x20000000)(
               r.flashEnergy, 0x40000000)(r.spatialFrequencyResponse, 0x80000000)(
               r.focalPlaneXResolution, second * 0x1)(r.focalPlaneYResolution, second * 0x2)(r.focalPlaneResolutionUnit,
                                                                                             second * 0x4)(
               r.subjectLocation, second * 0x8)(r.exposureIndex, second * 0x10)(r.sensingMethod, second * 0x20)(
               r.fileSource, second * 0x40)(r.sceneType, second * 0x80)(r.cfaPattern, second * 0x100)(
               r.interoperability, second * 0x200)(r.userComment, second * 0x400)(r.customRendered, second * 0x800)(
               r.exposureMode, second * 0x1000)(r.whiteBalance, second * 0x2000)(r.digitalZoomRatio, second * 0x4000)(
               r.focalLengthIn35mmFilm, second * 0x8000)(r.sceneCaptureType, second * 0x10000)(
               r.gainControl, second * 0x20000)(r.contrast, second * 0x40000)(r.saturation, second * 0x80000)(
               r.sharpness, second * 0x100000)(r.deviceSettingDescription, second * 0x200000)(r.subjectDistanceRange,
                                                                                              second * 0x400000)
        .value();
}

uint64_t Gps(const GpsInfo& r)
{
    return Words()(r.versionId, 0x1)(r.latitudeRef, 0x2)(r.latitude, 0x4)(r.longitudeRef, 0x8)(r.longitude, 0x10)(
               r.altitudeRef, 0x20)(r.altitude, 0x40)(r.timeStamp, 0x80)(r.satellites, 0x100)(r.status, 0x200)(
               r.measureMode, 0x400)(r.dop, 0x800)(r.speedRef, 0x1000)(r.speed, 0x2000)(r.trackRef, 0x4000)(
               r.track, 0x8000)(r.imgDirectionRef, 0x10000)(r.imgDirection, 0x20000)(r.mapDatum, 0x40000)(
               r.destLatitudeRef, 0x80000)(r.destLatitude, 0x100000)(r.destLongitudeRef, 0x200000)(
               r.destLongitude, 0x400000)(r.destBearingRef, 0x800000)(r.destBearing, 0x1000000)(
               r.destDistanceRef, 0x2000000)(r.destDistance, 0x4000000)(r.processingMethod, 0x8000000)(
               r.areaInformation, 0x10000000)(r.dateStamp, 0x20000000)(r.differential, 0x40000000)
        .value();
}

} // namespace

uint64_t PresenceWords(const tagPICTINFO& info)
{
    if (const TiffInfo* tiff = info.as<TiffInfo>())
        return Tiff(*tiff);
    if (const ExifInfo* exif = info.as<ExifInfo>())
        return Exif(*exif);
    if (const GpsInfo* gps = info.as<GpsInfo>())
        return Gps(*gps);
    return 0;
}
