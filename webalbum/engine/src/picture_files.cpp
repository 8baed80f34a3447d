#include "engine_run.h"

#include <cmlib/dib.h>
#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QFileInfo>

namespace pagorna {

namespace {

/// Size choice 6 saves a picture once more, a little smaller, when it grows beyond this.
constexpr int64_t kLargePictureBytes = 3'000'000;
/// The picture information that a save carries over when the Exif data cannot be copied whole.
constexpr uint32_t kCarriedInfo = 0xF0003;

bool IsAlwaysEncoded(const QString& path)
{
    static const QStringList extensions{"bmp", "tif", "tiff", "png", "dvf", "ttl"};
    return extensions.contains(QFileInfo(path).suffix().toLower());
}

int TurnOf(int orientation)
{
    return IsTurnedOrMirrored(orientation) ? orientation : kOrientationUpright;
}

HRESULT ScaleInto(CCMDIB& picture, QSize box)
{
    const QSize size = picture.GetDimensions();
    const QSize fitted = FitSizeToBox(size, box, kFitShrinkOnly).expandedTo({1, 1});
    if (fitted == size)
        return S_OK;
    return picture.ResizeFilter(fitted, nullptr, kScaleStretch);
}

} // namespace

/// Saves `picture` as a JPEG file with the Exif data of `source`, if it has any, and orientation 1, since the picture
/// is upright.
HRESULT SaveKeepingExif(const CCMDIB& picture, const QString& destination, const QString& source, int quality)
{
    quality = std::clamp(quality, 1, 100);
    bool isExif = false;
    picture.IsExif(source, &isExif);
    if (!isExif)
        return picture.Save(destination, quality, nullptr);
    if (SUCCEEDED(picture.ReplaceExifImage(destination, source, quality, kResetOrientation)))
        return S_OK;
    PictureInfoList info;
    picture.GetInfo(source, &info, kCarriedInfo);
    HRESULT hr = picture.Save(destination, quality, &info);
    if (FAILED(hr))
        hr = picture.Save(destination, quality, nullptr);
    CCMDIB::DeleteInfo(&info);
    return hr;
}

std::optional<RunError> CPageGenerator::Run::writePictureFiles(int index) const
{
    const AlbumSettings& s = album.settings;
    const QString source = album.pictures[size_t(index)].path;
    const QString pictureFile = pictureFolder + NumberedName("IMGA", index + 1);
    const QString thumbnailFile = pictureFolder + NumberedName("thumb", index + 1);
    for (const QString& file : {pictureFile, thumbnailFile})
        if (platform::IsSameFile(file, source))
            return RunError{kErrorOwnSource, file};

    CCMDIB picture;
    if (FAILED(picture.Load(source, kLoadMain)))
        return RunError{kErrorUnreadablePicture, source};
    const int orientation = TurnOf(picture.GetOrientationInfo(source));

    HRESULT hr = S_OK;
    if (s.imageSize == kImageAsFile) {
        bool isExif = false;
        picture.IsExif(source, &isExif);
        // Encoded anew, a picture is saved upright, since its Orientation tag becomes 1.
        if (IsAlwaysEncoded(source) || (isExif && orientation != kOrientationUpright)) {
            picture.RotationFilter2(orientation);
            hr = SaveKeepingExif(picture, pictureFile, source, 100);
        } else if (hr = platform::CopyWholeFile(source, pictureFile); FAILED(hr)) {
            return RunError{hr, pictureFile, true};
        }
    } else {
        picture.RotationFilter2(orientation);
        const QSize box =
            s.imageSize == kImageOwnSize ? picture.GetDimensions() : QSize(s.imageBoxWidth, s.imageBoxHeight);
        if (FAILED(ScaleInto(picture, box)))
            return RunError{E_FAIL, source};
        hr = SaveKeepingExif(picture, pictureFile, source, s.quality);
    }
    if (FAILED(hr))
        return RunError{hr, pictureFile};

    if (s.imageSize == kImageHighMat && QFileInfo(pictureFile).size() > kLargePictureBytes) {
        CCMDIB reloaded;
        if (SUCCEEDED(reloaded.Load(pictureFile, kLoadMain))) {
            picture = std::move(reloaded);
            if (hr = SaveKeepingExif(picture, pictureFile, source, s.quality - 5); FAILED(hr))
                return RunError{hr, pictureFile};
        }
    }

    // A thumbnail that cannot be scaled is left out; the page still links the picture.
    if (FAILED(ScaleInto(picture, {s.thumbBoxWidth, s.thumbBoxHeight})))
        return std::nullopt;
    if (hr = picture.Save(thumbnailFile, 100, nullptr); FAILED(hr))
        return RunError{hr, thumbnailFile};
    return std::nullopt;
}

} // namespace pagorna
