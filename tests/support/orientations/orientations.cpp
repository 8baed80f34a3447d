#include <support/orientations.h>

#include <support/home.h>

#include <cmlib/dib.h>

#include <QDir>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace support {
// The reverse of what the tag asks a viewer to do.
QImage StoredPicture(const QImage& upright, int orientation)
{
    const auto turned = [&](int degrees) { return upright.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2:
        return upright.mirrored(true, false);
    case 3:
        return turned(180);
    case 4:
        return upright.mirrored(false, true);
    case 5: // the stored rows are the upright columns
        return turned(90).mirrored(true, false);
    case 6:
        return turned(-90);
    case 7:
        return turned(-90).mirrored(true, false);
    case 8:
        return turned(90);
    default:
        return upright;
    }
}

QImage UprightScene(QSize size)
{
    QImage scene(size, QImage::Format_RGB32);
    QPainter painter(&scene);
    const int w = size.width(), h = size.height();
    painter.fillRect(0, 0, w / 2, h / 2, Qt::red);
    painter.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    painter.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    painter.fillRect(0, 0, w, h / 8, Qt::white);
    painter.fillRect(0, 0, w / 10, h, Qt::black);
    return scene;
}

QList<OrientedPicture> SaveOrientations(const QString& folder, const QImage& upright, bool embedded)
{
    const QString base = QDir::isAbsolutePath(folder) ? folder : TestPath(folder);
    QDir().mkpath(base);
    QList<OrientedPicture> pictures;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path = base + QStringLiteral("/o%1.jpg").arg(orientation);
        const QString plain = path + QStringLiteral(".plain.jpg");
        const CCMDIB stored = CCMDIB::FromImage(StoredPicture(upright, orientation));
        TiffInfo main;
        main.orientation = uint16_t(orientation);
        const PictureInfoList tags{{kInfoMainIfd, main}};
        // The tag first, then the embedded thumbnail, which takes the tags of the file that it is written into.
        const bool written = embedded ? SUCCEEDED(stored.Save(plain, 92, &tags)) &&
                                            SUCCEEDED(stored.ReplaceExifImage(path, plain, 92, kKeepOrientation))
                                      : SUCCEEDED(stored.Save(path, 92, &tags));
        if (!written)
            qWarning("could not write %s", qPrintable(path));
        QFile::remove(plain);
        pictures.push_back({orientation, path});
    }
    return pictures;
}

double MeanDifference(const QImage& result, const QImage& upright)
{
    if (result.isNull() || upright.isNull())
        return 255;
    const bool resultWide = result.width() > result.height();
    const bool uprightWide = upright.width() > upright.height();
    if (resultWide != uprightWide && result.width() != result.height() && upright.width() != upright.height())
        return 255;
    const QImage a = result.convertToFormat(QImage::Format_RGB32);
    const QImage b =
        upright.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* first = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* second = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(first[x]) - qRed(second[x])) + std::abs(qGreen(first[x]) - qGreen(second[x])) +
                   std::abs(qBlue(first[x]) - qBlue(second[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace support
