#include <support/pictures.h>

#include <support/home.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace support {
namespace {

QString ScreenshotFolder()
{
    // Test programs lie in build/bin, so the screenshots go beside it.
    const QString bin = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return QDir::cleanPath(bin + QStringLiteral("/../screenshots"));
}

QString WithoutMnemonic(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

QImage QuarterPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Qt::green);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Qt::blue);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, Qt::yellow);
    return picture;
}

QImage PhotoLikePicture(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(seed) * 7919u + 17u);
    const double phaseRed = random.bounded(6.28);
    const double phaseGreen = random.bounded(6.28);
    const double phaseBlue = random.bounded(6.28);
    const double scale = 6.28 / std::max(1, std::max(size.width(), size.height()));
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const auto channel = [&](double phase, double fx, double fy) {
                const double smooth = 0.5 + 0.5 * std::sin(phase + fx * x * scale) * std::cos(phase + fy * y * scale);
                const int grain = static_cast<int>(random.bounded(17)) - 8;
                return std::clamp(static_cast<int>(smooth * 220) + 18 + grain, 0, 255);
            };
            row[x] = qRgb(channel(phaseRed, 1.0, 1.5), channel(phaseGreen, 2.0, 0.7), channel(phaseBlue, 0.6, 2.2));
        }
    }
    return picture;
}

QImage FlatPicture(QSize size, const QColor& color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

QString SavePicture(const QString& path, const QImage& picture, const QStringList& tags)
{
    const QString full = QDir::isAbsolutePath(path) ? path : TestPath(path);
    QDir().mkpath(QFileInfo(full).path());
    if (!picture.save(full, nullptr, 90)) {
        // ImageMagick writes what Qt cannot, TIFF among them.
        const QString png = full + QStringLiteral(".png");
        QProcess convert;
        if (picture.save(png))
            convert.start(QStringLiteral("convert"), {png, QStringLiteral("-quality"), QStringLiteral("90"), full});
        const bool converted = convert.waitForFinished(60000) && convert.exitCode() == 0;
        QFile::remove(png);
        if (!converted) {
            qWarning("could not save %s", qPrintable(full));
            return full;
        }
    }
    if (!tags.isEmpty()) {
        QStringList arguments{QStringLiteral("-q"), QStringLiteral("-overwrite_original")};
        for (const QString& tag : tags)
            arguments += u'-' + tag;
        arguments += full;
        QProcess exiftool;
        exiftool.start(QStringLiteral("exiftool"), arguments);
        if (!exiftool.waitForFinished(60000) || exiftool.exitCode() != 0)
            qWarning("exiftool could not tag %s: %s", qPrintable(full), exiftool.readAllStandardError().constData());
    }
    return full;
}

QString SaveCameraJpeg(const QString& path, const QImage& picture, int quality, const QImage& thumbnail,
                       int thumbnailQuality)
{
    const QString full = QDir::isAbsolutePath(path) ? path : TestPath(path);
    QDir().mkpath(QFileInfo(full).path());
    const QString small = full + QStringLiteral(".thumbnail.jpg");
    if (!picture.save(full, "JPEG", quality) || !thumbnail.save(small, "JPEG", thumbnailQuality)) {
        qWarning("could not save %s", qPrintable(full));
        return full;
    }
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"),
                   {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Tessera"),
                    QStringLiteral("-Model=T1"), QStringLiteral("-DateTimeOriginal=2003:05:06 07:08:09"),
                    QStringLiteral("-ThumbnailImage<=") + small, full});
    if (!exiftool.waitForFinished(60000) || exiftool.exitCode() != 0)
        qWarning("exiftool could not tag %s: %s", qPrintable(full), exiftool.readAllStandardError().constData());
    QFile::remove(small);
    return full;
}

QString CutShort(const QString& path, double share)
{
    QFile file(path);
    if (!file.resize(qint64(double(file.size()) * share)))
        qWarning("could not cut %s short", qPrintable(path));
    return path;
}

int JpegQuality(const QString& path)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%Q"), path});
    if (!identify.waitForFinished(60000) || identify.exitCode() != 0)
        return 0;
    return QString::fromLatin1(identify.readAllStandardOutput()).trimmed().toInt();
}

QString ExifTag(const QString& path, const QString& tag)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-s3"), u'-' + tag, path});
    if (!exiftool.waitForFinished(60000))
        return {};
    return QString::fromUtf8(exiftool.readAllStandardOutput()).trimmed();
}

bool IsNear(const QColor& first, const QColor& second, int tolerance)
{
    return std::abs(first.red() - second.red()) <= tolerance && std::abs(first.green() - second.green()) <= tolerance &&
           std::abs(first.blue() - second.blue()) <= tolerance;
}

int CountPixelsNear(const QImage& picture, const QColor& color, int tolerance)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (IsNear(QColor(row[x]), color, tolerance))
                ++count;
        }
    }
    return count;
}

QImage KeepScreenshot(const QImage& picture, const QString& name)
{
    const QString folder = ScreenshotFolder();
    QDir().mkpath(folder);
    picture.save(folder + u'/' + name + QStringLiteral(".png"));
    return picture;
}

QImage KeepScreenshot(QWidget& widget, const QString& name)
{
    return KeepScreenshot(widget.grab().toImage(), name);
}

QStringList ClippedTexts(const QWidget& window)
{
    QStringList clipped;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        // The size hint measures the text in the fonts that draw it, fall-backs included: pure Japanese text may
        // need less height than the label's own font.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width() &&
                                                  label->sizeHint().height() <= label->height();
        if (!fits)
            clipped += WithoutMnemonic(label->text());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width() || button->fontMetrics().height() > button->height())
            clipped += WithoutMnemonic(button->text());
    }
    return clipped;
}

} // namespace support
