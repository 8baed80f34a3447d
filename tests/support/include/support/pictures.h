#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace support {

/// Four flat quarters: red at the top left, green at the top right, blue at the bottom left, yellow at the bottom
/// right. It shows whether a picture was turned or mirrored.
QImage QuarterPicture(QSize size);

/// Smooth shapes with some grain, which compress about as a photo does. Each seed gives another picture.
QImage PhotoLikePicture(QSize size, int seed = 0);

QImage FlatPicture(QSize size, const QColor& color);

/// Saves `picture` in the format of the extension, below the test's folder unless `path` is absolute, and gives the
/// full path. `tags` are assignments for exiftool, such as "Orientation#=6".
QString SavePicture(const QString& path, const QImage& picture, const QStringList& tags = {});

/// Saves `picture` as a JPEG of `quality` with a camera's Exif data (maker, model, shooting date) and `thumbnail`,
/// saved at `thumbnailQuality`, as its Exif thumbnail; gives the full path as SavePicture does.
QString SaveCameraJpeg(const QString& path, const QImage& picture, int quality, const QImage& thumbnail,
                       int thumbnailQuality);

/// Cuts the file to `share` of its bytes, as a copy that broke off leaves it, and gives its path.
QString CutShort(const QString& path, double share = 0.6);

/// The quality that ImageMagick reads from a JPEG file's tables; 0 when it cannot tell.
int JpegQuality(const QString& path);

/// What exiftool prints for one tag, such as "Orientation#"; empty if the file does not have it.
QString ExifTag(const QString& path, const QString& tag);

/// Whether no channel differs by more than `tolerance`.
bool IsNear(const QColor& first, const QColor& second, int tolerance = 16);

/// The number of pixels that are near `color`.
int CountPixelsNear(const QImage& picture, const QColor& color, int tolerance = 16);

/// Keeps a picture as `screenshots/<name>.png` in the build folder, for a person to look at, and gives it back.
QImage KeepScreenshot(const QImage& picture, const QString& name);
QImage KeepScreenshot(QWidget& widget, const QString& name);

/// The texts of the visible labels and buttons in `window` that do not fit their widgets.
QStringList ClippedTexts(const QWidget& window);

} // namespace support
