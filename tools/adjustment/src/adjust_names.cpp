#include "adjust_names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool IsFree(const QString& candidate, const QStringList& chosen)
{
    return !chosen.contains(candidate) && !QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink();
}

} // namespace

QString MakeAdjustDestination(const QString& file, int mode, const QString& folder, const QStringList& chosen)
{
    if (mode == kAdjustOverwrite)
        return file;
    const QFileInfo info(file);
    QString directory = (mode & kAdjustOtherFolder) ? folder : info.path();
    if (!directory.endsWith(u'/'))
        directory += u'/';
    const int name = mode & kAdjustNameMask;
    if (name == kAdjustCameraName) {
        for (int i = 1; i < 260000; ++i) {
            if (i % 10000 == 0)
                continue;
            const QString candidate =
                directory +
                QStringLiteral("IMG%1%2.jpg").arg(QChar(u'A' + i / 10000)).arg(i % 10000, 4, 10, QChar(u'0'));
            if (IsFree(candidate, chosen))
                return candidate;
        }
        return {};
    }
    const QString base = info.completeBaseName();
    const QString extension = name == kAdjustBmpName    ? QStringLiteral(".bmp")
                              : info.suffix().isEmpty() ? QString()
                                                        : u'.' + info.suffix();
    QString candidate = directory + base + extension;
    for (int n = 1; !IsFree(candidate, chosen); ++n)
        candidate = directory + QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(extension);
    return candidate;
}

bool IsCameraName(const QString& path)
{
    static const QRegularExpression camera(QStringLiteral("^img[a-z][0-9]{4}\\.jpg$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return camera.match(QFileInfo(path).fileName()).hasMatch();
}

bool IsJpegLike(const QString& path)
{
    static const QStringList kinds = {"jpg", "jpeg", "jpe", "tif", "tiff"};
    return kinds.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}
