#include "resize_settings.h"

#include <cmlib/profile.h>
#include <cmlib/system_info.h>

#include <algorithm>
#include <cmath>

ResizeSettings ResizeSettings::read()
{
    ResizeSettings settings;
    settings.saveMode = int(CMGetProfileInt(kResizeSection, QStringLiteral("SaveMode"), 1));
    settings.folder = CMGetProfileString(kResizeSection, QStringLiteral("FolderPath"));
    settings.resizeMode = int(CMGetProfileInt(kResizeSection, QStringLiteral("ResizeMode"), kResizeToSize));
    settings.width = int(CMGetProfileInt(kResizeSection, QStringLiteral("Width"), 0));
    settings.height = int(CMGetProfileInt(kResizeSection, QStringLiteral("Height"), 0));
    settings.fixed = CMGetProfileInt(kResizeSection, QStringLiteral("Fix"), 1) == 1;
    settings.percentage = int(CMGetProfileInt(kResizeSection, QStringLiteral("Percentage"), 100));
    settings.quality = std::clamp(int(CMGetProfileInt(kResizeSection, QStringLiteral("Ratio"), 100)), 1, 100);
    settings.qualityAdjustable = CMGetProfileInt(kResizeSection, QStringLiteral("Slider"), 0) != 0;
    return settings;
}

void ResizeSettings::write() const
{
    CMWriteProfileInt(kResizeSection, QStringLiteral("SaveMode"), saveMode);
    CMWriteProfileString(kResizeSection, QStringLiteral("FolderPath"), folder);
    CMWriteProfileInt(kResizeSection, QStringLiteral("ResizeMode"), resizeMode);
    CMWriteProfileInt(kResizeSection, QStringLiteral("Width"), width);
    CMWriteProfileInt(kResizeSection, QStringLiteral("Height"), height);
    CMWriteProfileInt(kResizeSection, QStringLiteral("Percentage"), percentage);
    CMWriteProfileInt(kResizeSection, QStringLiteral("Ratio"), quality);
}

int LongestDecodableSide()
{
    return int(std::sqrt(double(CMTLGetMaxDecodeSize())));
}

namespace {

/// The other side in the proportions of `source`, where `side` is given for `given` of the source.
int Proportional(int other, int given, int side)
{
    return int(double(other) / (double(given) / side));
}

QSize Follow(QSize source, int typed, bool fixed, int limit, bool width)
{
    const int w = std::max(source.width(), 1);
    const int h = std::max(source.height(), 1);
    typed = std::clamp(typed, 1, limit);
    if (!fixed)
        return {};
    int first = typed;
    int second = width ? Proportional(h, w, first) : Proportional(w, h, first);
    if (second > limit) {
        second = limit;
        first = width ? Proportional(w, h, second) : Proportional(h, w, second);
    }
    if (second < 1) {
        second = 1;
        first = width ? w / h : h / w;
    }
    first = std::max(first, 1);
    return width ? QSize(first, second) : QSize(second, first);
}

} // namespace

QSize FollowWidth(QSize source, int width, bool fixed, int limit)
{
    const QSize size = Follow(source, width, fixed, limit, true);
    return size.isValid() ? size : QSize(std::clamp(width, 1, limit), -1);
}

QSize FollowHeight(QSize source, int height, bool fixed, int limit)
{
    const QSize size = Follow(source, height, fixed, limit, false);
    return size.isValid() ? size : QSize(-1, std::clamp(height, 1, limit));
}

int FitPercentage(QSize source, int percentage, int limit)
{
    percentage = std::clamp(percentage, 1, 200);
    const int longer = std::max(source.width(), source.height());
    const double side = double(percentage) * longer / 100;
    if (side > limit)
        percentage = std::max(1, int(percentage / (side / limit)));
    return percentage;
}

QSize ScaledSize(QSize source, int percentage)
{
    return {std::max(1, int(int64_t(source.width()) * percentage / 100)),
            std::max(1, int(int64_t(source.height()) * percentage / 100))};
}

qint64 BmpFileSize(QSize size, int bitsPerPixel)
{
    const int palette = bitsPerPixel == 1 ? 2 : bitsPerPixel == 4 ? 16 : bitsPerPixel == 8 ? 256 : 0;
    return 4LL * palette + (qint64(bitsPerPixel) * size.width() + 31) / 32 * 4 * size.height() + 54;
}

qint64 Kilobytes(qint64 bytes)
{
    return std::max<qint64>(1, bytes / 1000);
}
