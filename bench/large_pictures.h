#pragma once

// What the benchmarks of the export plug-ins feed them: one large JPEG and many links to it, which take no more room
// than the one.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>

namespace bench {

/// The highest resident memory of the process so far, in kilobytes.
inline long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Writes one JPEG of `size` (24 megapixels by default) into `folder` and `count` links to it, and gives the links.
inline QStringList MakeLargePictures(int count, const QString& folder, QSize size = {6000, 4000})
{
    QDir().mkpath(folder);
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2C, 0x57, 0x67));
    gradient.setColorAt(1, QColor(0xE8, 0x91, 0x3A));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const QString original = folder + QStringLiteral("/original.jpg");
    picture.save(original, "JPEG", 90);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString link = folder + QStringLiteral("/picture-%1.jpg").arg(i, 4, 10, QChar(u'0'));
        QFile::remove(link);
        if (::link(QFile::encodeName(original).constData(), QFile::encodeName(link).constData()) == 0)
            paths << link;
    }
    return paths;
}

} // namespace bench
