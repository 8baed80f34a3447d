#include "file_icons.h"

#include <cmlib/icon_theme.h>
#include <cubevaultsvg/svg_drawing.h>
#include <platform/module.h>

#include <QDebug>
#include <QDir>
#include <QHash>
#include <QMimeDatabase>
#include <QPainter>

#include <mutex>

namespace cubevault {

namespace {

QString OwnDrawing(IconRole role)
{
    switch (role) {
    case IconRole::Folder:
        return QStringLiteral(":/Cubevault/icons/folder.svg");
    case IconRole::Movie:
        return QStringLiteral(":/Cubevault/icons/movie.svg");
    case IconRole::Program:
        return QStringLiteral(":/Cubevault/icons/program.svg");
    case IconRole::File:
        break;
    }
    return QStringLiteral(":/Cubevault/icons/file.svg");
}

/// A bitmap scaled by the mean of the source pixels under each target pixel, or by the nearest one where it grows.
/// Qt's own smooth scaling may hand the work to the threads of its pool, which a decoder thread has no need of.
QImage Scaled(const QImage& source, QSize size)
{
    const QImage in = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (size.isEmpty() || in.isNull() || in.size() == size)
        return in;
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    const double sx = double(in.width()) / size.width();
    const double sy = double(in.height()) / size.height();
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int y0 = std::min(in.height() - 1, int(y * sy));
        const int y1 = std::max(y0 + 1, std::min(in.height(), int((y + 1) * sy)));
        for (int x = 0; x < size.width(); ++x) {
            const int x0 = std::min(in.width() - 1, int(x * sx));
            const int x1 = std::max(x0 + 1, std::min(in.width(), int((x + 1) * sx)));
            int sums[4] = {};
            for (int v = y0; v < y1; ++v) {
                const auto* line = reinterpret_cast<const QRgb*>(in.constScanLine(v));
                for (int u = x0; u < x1; ++u) {
                    sums[0] += qAlpha(line[u]);
                    sums[1] += qRed(line[u]);
                    sums[2] += qGreen(line[u]);
                    sums[3] += qBlue(line[u]);
                }
            }
            const int n = (x1 - x0) * (y1 - y0);
            row[x] = qRgba(sums[1] / n, sums[2] / n, sums[3] / n, sums[0] / n);
        }
    }
    return out;
}

/// The drawing of SVG files, from the library beside this one; null where it cannot be loaded, which the log tells.
decltype(CVDrawSvg)* SvgDrawing()
{
    static decltype(CVDrawSvg)* const entry = [] {
        const platform::Module module =
            platform::Module::Beside(reinterpret_cast<const void*>(&FileIcon), QStringLiteral("libCubevaultSvg.so"));
        auto* const bound = PICTAVO_BIND(module, CVDrawSvg);
        if (!bound)
            qWarning().noquote() << "no SVG icons:" << (module ? QStringLiteral("no entry") : module.errorText());
        return bound;
    }();
    return entry;
}

/// Draws a file into the square `area`.
bool Draw(QPainter& painter, const QString& file, const QRectF& area)
{
    if (file.endsWith(QStringLiteral(".svg"))) {
        auto* const draw = SvgDrawing();
        return draw && draw(painter, file, area);
    }
    const QImage bitmap(file);
    if (bitmap.isNull())
        return false;
    const QImage fitted = Scaled(bitmap, bitmap.size().scaled(area.size().toSize(), Qt::KeepAspectRatio));
    painter.drawImage(area.center() - QPointF(fitted.width(), fitted.height()) / 2.0, fitted);
    return true;
}

QImage Render(const QStringList& names, IconRole role, int side, bool link)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0, 0, side, side);
    bool drawn = false;
    for (const QString& name : names) {
        if (const QString file = CMTLIconThemeFile(name, side); !file.isEmpty() && Draw(painter, file, whole)) {
            drawn = true;
            break;
        }
    }
    if (!drawn)
        Draw(painter, OwnDrawing(role), whole);
    if (link) {
        const qreal emblem = std::max(8.0, side * 0.4);
        const QRectF corner(0, side - emblem, emblem, emblem);
        const QString file = CMTLIconThemeFile(QStringLiteral("emblem-symbolic-link"), int(emblem));
        if (file.isEmpty() || !Draw(painter, file, corner))
            Draw(painter, QStringLiteral(":/Cubevault/icons/link.svg"), corner);
    }
    return icon;
}

} // namespace

QImage FileIcon(const QString& path, IconRole role, int side, bool link)
{
    QStringList names;
    switch (role) {
    case IconRole::Folder:
        names = {QStringLiteral("folder")};
        break;
    case IconRole::Program:
        names = {QStringLiteral("application-x-executable")};
        break;
    case IconRole::File:
    case IconRole::Movie: {
        static const QMimeDatabase mimeTypes;
        const QMimeType type = mimeTypes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
        names = {type.iconName(), type.genericIconName()};
        if (role == IconRole::Movie)
            names.append(QStringLiteral("video-x-generic"));
        names.append(QStringLiteral("text-x-generic"));
        break;
    }
    }
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(names.join(u',')).arg(int(role)).arg(side).arg(link);
    static std::mutex lock;
    static QHash<QString, QImage> cache;
    {
        const std::lock_guard guard(lock);
        if (const auto found = cache.constFind(key); found != cache.constEnd())
            return *found;
    }
    const QImage icon = Render(names, role, side, link);
    const std::lock_guard guard(lock);
    cache.insert(key, icon);
    return icon;
}

} // namespace cubevault
