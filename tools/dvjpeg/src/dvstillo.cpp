// The converter's entries. Pictures that are written go beside their destination first and then take its name, so
// that a failed conversion leaves nothing half written.

#include "picture_converter.h"
#include "settings_dialog.h"

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <cmlibex/support.h>
#include <fileops/dv_camera_jpeg.h>
#include <jfixel/jfixel.h>
#include <pixtell/pixtell.h>
#include <platform/color.h>
#include <platform/result.h>

namespace {

using namespace dvstillo;

const QString kSection = QStringLiteral("OvFolder\\CopyMemoryCard");
constexpr int kQuality = 100;

/// The converter of the library, whose DV filter SetDvFilter sets.
CPictureConverter& Converter()
{
    static CPictureConverter converter;
    return converter;
}

uint16_t StoredMode()
{
    return uint16_t(CMGetProfileInt(kSection, QStringLiteral("Mode"), kModeExif));
}

QColor StoredColor()
{
    const COLORREF color = CMGetProfileInt(kSection, QStringLiteral("Color"), 0);
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

/// The last error for a failed save.
int32_t SaveError(HRESULT hr)
{
    switch (uint32_t(hr)) {
    case 0x82000001:
    case 0x80070008:
    case 0x82000003:
    case 0x8007000E:
        return ERROR_NOT_ENOUGH_MEMORY;
    case 0x80070013:
    case 0x8200000E:
        return ERROR_WRITE_PROTECT;
    case 0x80070070:
    case 0x82000005:
        return ERROR_DISK_FULL;
    default:
        if ((uint32_t(hr) & 0xFFFF0000) == 0x80070000)
            return ErrorFromResult(hr);
        return platform::LastError() ? platform::LastError() : ERROR_WRITE_FAULT;
    }
}

int32_t Fail(int32_t error)
{
    platform::SetLastError(error);
    return kDvFailed;
}

} // namespace

PICTAVO_ENTRY void SetDvFilter(int32_t mode, int32_t option, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Converter().SetDvFilter({mode, option, left, top, right, bottom});
}

PICTAVO_ENTRY int32_t ConvertToDVCJpeg(const QString& source, const QString& destination, int32_t)
{
    if (source.isEmpty() || destination.isEmpty())
        return Fail(ERROR_INVALID_PARAMETER);
    if (!IsSupport(source))
        return Fail(ERROR_NOT_SUPPORTED);
    CCMDIB picture;
    if (const HRESULT hr = picture.Load(source, kLoadMain); FAILED(hr))
        return Fail(hr == E_OUTOFMEMORY ? ERROR_NOT_ENOUGH_MEMORY : SaveError(hr));
    // A picture whose data end early would reach the card with grey where they are missing.
    if (picture.IsCutShort()) {
        switch (AskAboutDamagedPicture(nullptr, kSection, source, false, {})) {
        case DamagedAnswer::Process:
            break;
        case DamagedAnswer::Skip:
            platform::SetLastError(ERROR_SUCCESS);
            return kDvSkipped;
        case DamagedAnswer::Cancel:
            platform::SetLastError(ERROR_SUCCESS);
            return kDvCancelled;
        }
    }
    bool isExif = false;
    if (SUCCEEDED(picture.IsExif(source, &isExif)) && isExif)
        picture.RotationFilter2(picture.GetOrientationInfo(source));
    PackedDib input = picture.RemapToGlobalMemoryAddress();
    picture.Empty();
    if (input.empty())
        return Fail(ERROR_NOT_ENOUGH_MEMORY);

    CConvertSettingsDlg dialog(nullptr, std::move(input));
    dialog.mode = StoredMode();
    dialog.marginColor = StoredColor();
    const bool silent = CMGetProfileInt(kSection, QStringLiteral("All Aplly"), 0) == 1;
    const int result =
        silent ? dialog.RunSilently() : (dialog.exec() == QDialog::Accepted ? kDvConverted : kDvCancelled);
    if (result == kDvCancelled) {
        platform::SetLastError(ERROR_SUCCESS);
        return kDvCancelled;
    }
    if (result != kDvConverted)
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    if (!dialog.convertFlag()) {
        platform::SetLastError(ERROR_SUCCESS);
        return kDvNotConverted;
    }
    // The preview's own failures leave the picture as good as it was; a failed picture operation does not.
    const PackedDib output = dialog.takeOutputPicture();
    if (dialog.errorCode() == kDialogNoPicture || output.empty())
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    CCMDIB written;
    if (!written.AttachMemory(output))
        return Fail(ERROR_NOT_ENOUGH_MEMORY);
    if (const HRESULT hr = written.Save(destination, kSaveForDvCamera, kQuality, nullptr); FAILED(hr))
        return Fail(SaveError(hr));
    platform::SetLastError(ERROR_SUCCESS);
    return kDvConverted;
}

PICTAVO_ENTRY uint16_t _ImageConvert(QString source, QString* outPath, uint16_t kind)
{
    FileFormat format;
    if (CPictureConverter::CheckFormat(source, &format) != 0 || format.kind > kPixtellTiff ||
        format.kind == kPixtellNoKind)
        return kImageUnknownFormat;
    PackedDib picture;
    switch (format.kind) {
    case kPixtellBmp:
        if (kind == kImageToBmp)
            return kImageSameKind;
        picture = CPictureConverter::ReadBmpFile(source);
        if (picture.empty())
            return kImageNoPicture;
        break;
    case kPixtellJpeg:
        if (kind == kImageToExifJpeg)
            return kImageSameKind;
        picture = CPictureConverter::ReadExifPrimary(source);
        if (picture.empty())
            picture = CPictureConverter::DecodeJpeg(source);
        break;
    case kPixtellDvFrame:
        picture = Converter().ReadDvFrameFile(source);
        break;
    case kPixtellTitle:
        picture = CPictureConverter::ReadTitleFile(source);
        break;
    case kPixtellTiff:
        if (format.subKind != kPixtellTiffIntel && format.subKind != kPixtellTiffMotorola)
            return kImageNotReadable;
        picture = CPictureConverter::ReadExifPrimary(source);
        break;
    default:
        return kImageUnknownFormat;
    }
    if (picture.empty())
        return kImageNotReadable;

    const auto named = [&](OutputKind outputKind) {
        const QString name = CPictureConverter::MakeOutputName(source, outputKind);
        if (!name.isEmpty() && outPath)
            *outPath = name;
        return name;
    };
    switch (kind) {
    case kImageToBmp: {
        const QString name = named(OutputKind::Bmp);
        if (name.isEmpty())
            return kImageNotWritten;
        return CPictureConverter::WriteBmpFile(picture, name) ? kImageWritten : kImageNotWritten;
    }
    case kImageToExifJpeg: {
        const QString name = named(OutputKind::Jpeg);
        if (name.isEmpty())
            return kImageNotWritten;
        return CPictureConverter::WriteExifJpeg(name, picture);
    }
    case kImageToDvCameraJpeg: {
        PackedDib output;
        if (SizeOf(picture) == kCameraFrame) {
            output = std::move(picture);
        } else {
            CConvertSettingsDlg dialog(nullptr, std::move(picture));
            dialog.mode = StoredMode();
            dialog.marginColor = StoredColor();
            if (dialog.exec() != QDialog::Accepted) {
                if (outPath)
                    outPath->clear();
                return kImageCancelled;
            }
            if (dialog.errorCode() == kDialogNoPicture)
                return kDialogNoPicture;
            output = dialog.takeOutputPicture();
            if (output.empty())
                return kImageNoPicture;
        }
        const QString name = named(OutputKind::DvCameraJpeg);
        if (name.isEmpty())
            return kImageNotWritten;
        return CPictureConverter::EncodeJpeg(name, output, kQuality, kJpegCoderForDvCamera);
    }
    default:
        return kImageBadKind;
    }
}
