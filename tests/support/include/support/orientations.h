#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace support {

/// One picture as a camera stored it under one Exif orientation.
struct OrientedPicture
{
    int orientation = 1;
    QString path;
};

/// A landscape picture that looks different under each of the eight turns and mirrors: four flat quarters (red, green,
/// blue, yellow from the top left) with a white bar along the top and a black one along the left.
QImage UprightScene(QSize size = QSize(192, 128));

/// The eight orientations of `upright`, as JPEG files named `o1.jpg` ... `o8.jpg` in `folder` (below the test's
/// folder unless absolute). Each file holds the pixels laid so that obeying its Orientation tag gives `upright` back,
/// and unless `embedded` is false an embedded thumbnail laid the same way. They are written with the suite's own
/// encoder and Exif writer.
QList<OrientedPicture> SaveOrientations(const QString& folder, const QImage& upright = UprightScene(),
                                        bool embedded = true);

/// The pixels that a camera stores for `upright` under `orientation`.
QImage StoredPicture(const QImage& upright, int orientation);

/// The mean difference of the colour channels, 0 to 255, between `result` and `upright` scaled to its size. A
/// picture turned or mirrored the wrong way, or of the other aspect, differs by far more than 20.
double MeanDifference(const QImage& result, const QImage& upright);

} // namespace support
