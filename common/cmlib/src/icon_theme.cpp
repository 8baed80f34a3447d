#include <cmlib/icon_theme.h>

#include <QFileInfo>
#include <QStringList>

namespace {

/// The icon themes that are looked at, best first.
const QStringList& ThemeFolders()
{
    static const QStringList folders = [] {
        QStringList dataFolders = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
        if (dataFolders.isEmpty())
            dataFolders = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
        QStringList themes;
        for (const QString& data : dataFolders) {
            for (const char* theme : {"Adwaita", "hicolor"}) {
                const QString folder = data + QStringLiteral("/icons/") + QLatin1String(theme);
                if (QFileInfo(folder).isDir())
                    themes.append(folder);
            }
        }
        return themes;
    }();
    return folders;
}

} // namespace

QString CMTLIconThemeFile(const QString& name, int side)
{
    // Thumbnails are no larger than 256 pixels; a larger bitmap would only cost time.
    static const int sizes[] = {8, 16, 22, 24, 32, 48, 64, 96, 128, 256};
    static const char* contexts[] = {"mimetypes", "places", "apps", "emblems", "devices"};
    for (const QString& theme : ThemeFolders()) {
        QString largest;
        for (const int size : sizes) {
            for (const char* context : contexts) {
                const QString file =
                    QStringLiteral("%1/%2x%2/%3/%4.png").arg(theme).arg(size).arg(QLatin1String(context), name);
                if (!QFileInfo::exists(file))
                    continue;
                if (size >= side)
                    return file;
                largest = file;
            }
        }
        for (const char* context : contexts) {
            const QString file = QStringLiteral("%1/scalable/%2/%3.svg").arg(theme, QLatin1String(context), name);
            if (QFileInfo::exists(file))
                return file;
        }
        if (!largest.isEmpty())
            return largest;
    }
    return {};
}
