#include "slide_maker.h"

#include "files/image_files.h"

#include <cmlib/dib.h>
#include <tablinkex/thumbnails.h>

#include <QPainter>

#include <thread>

namespace slidora {
namespace {

constexpr QColor kThumbnailGround(47, 47, 47);
constexpr QSize kFirstStep(640, 640);
constexpr int kTwoStepSide = 1000;
constexpr int kTries = 5;
constexpr auto kRetryWait = std::chrono::milliseconds(500);

/// `picture` fitted into a box of `box` on the thumbnail's ground.
QImage Fitted(const QImage& picture, QSize box, Rect* where)
{
    QImage canvas(box, QImage::Format_RGB32);
    canvas.fill(kThumbnailGround);
    Rect fit;
    if (FitRectangle(&fit, box.width(), box.height(), picture.width(), picture.height(), false) == 0) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fit.toQRect(), picture);
    }
    if (where)
        *where = fit;
    return canvas;
}

/// The part of a thumbnail that the database fitted between bars, by the shape of the upright picture.
QImage WithoutBars(const QImage& barred, const QString& path)
{
    const CCMDIB reader;
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(reader.GetInfo(path, &header, description)) || header.biWidth <= 0 || header.biHeight <= 0)
        return barred;
    QSize upright(header.biWidth, std::abs(header.biHeight));
    if (IsQuarterTurned(reader.GetOrientationInfo(path)))
        upright.transpose();
    Rect inside;
    if (FitRectangle(&inside, barred.width(), barred.height(), upright.width(), upright.height(), true) != 0)
        return barred;
    return barred.copy(inside.toQRect());
}

} // namespace

void SetThumbnail(const QImage& picture, CSlideItem* slide)
{
    QImage thumbnail;
    if (picture.width() > kTwoStepSide && picture.height() > kTwoStepSide)
        thumbnail = Fitted(Fitted(picture, kFirstStep, nullptr), kThumbnailSize, nullptr);
    else
        thumbnail = Fitted(picture, kThumbnailSize, nullptr);
    slide->thumbnail = CCMDIB::FromImage(thumbnail);
    slide->size = picture.size();
    FitRectangle(&slide->pictureRect, kThumbnailSize.width(), kThumbnailSize.height(), picture.width(),
                 picture.height(), false);
}

HRESULT MakeSlide(const QString& path, int time, CSlideItem* slide)
{
    const HRESULT busy = ResultFromError(ERROR_SHARING_VIOLATION);
    CCMDIB image;
    HRESULT result = E_FAIL;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        QSize size = kThumbnailSize;
        result = OvDBWxGetThumbnailEx(path, kThumbFit, &size, &image, nullptr, nullptr, nullptr, nullptr);
        if (SUCCEEDED(result) || result != busy)
            break;
        std::this_thread::sleep_for(kRetryWait);
    }
    if (FAILED(result) || image.IsEmpty())
        return FAILED(result) ? result : E_FAIL;
    slide->path = path;
    slide->time = SlideTime(time);
    SetThumbnail(WithoutBars(image.ToImage(), path), slide);
    return S_OK;
}

} // namespace slidora
