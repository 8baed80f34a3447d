#include "file_list.h"

#include <retouchdoc/settings.h>

#include <platform/field_escape.h>

#include <QDir>

namespace retouch {

FileListBlock ParseFileListBlock(const QString& text)
{
    FileListBlock block;
    // Three header fields, each ended by "|".
    qsizetype at = 0;
    QStringList header;
    for (int i = 0; i < 3; ++i) {
        const qsizetype bar = text.indexOf(u'|', at);
        if (bar < 0)
            return block;
        header << text.mid(at, bar - at);
        at = bar + 1;
    }
    block.mode = header[2].toInt();
    // Each entry: the path up to the first "|"; scanning stops at an empty path or where no "|" is left.
    while (at < text.size()) {
        const qsizetype bar = text.indexOf(u'|', at);
        if (bar <= at)
            break;
        block.paths << platform::UnescapeField(QStringView(text).mid(at, bar - at));
        const qsizetype end = text.indexOf(QLatin1String("||"), bar);
        if (block.mode == 1) {
            if (bar + 1 >= text.size() || text[bar + 1] != u'|')
                break;
            at = bar + 2;
        } else {
            if (end < 0)
                break;
            at = end + 2;
        }
    }
    return block;
}

QStringList FilterSupportedImages(const QStringList& paths)
{
    QStringList images;
    for (const QString& path : paths) {
        if (IsSupportedImage(path))
            images << path;
    }
    return images;
}

QString EncodeArguments(const QStringList& arguments)
{
    QStringList fields;
    for (const QString& argument : arguments)
        fields << platform::EscapeField(argument);
    return fields.join(u'|');
}

QStringList DecodeArguments(const QString& text)
{
    QStringList arguments;
    if (text.isEmpty())
        return arguments;
    for (const QString& field : text.split(u'|'))
        arguments << platform::UnescapeField(field);
    return arguments;
}

QStringList AbsoluteArguments(const QStringList& arguments, const QString& folder)
{
    QStringList absolute;
    const QDir base(folder);
    for (const QString& argument : arguments) {
        const bool path = !argument.startsWith(u'-') && (IsSupportedImage(argument) || HasExtension(argument, "qrt"));
        absolute << (path && QDir::isRelativePath(argument) ? QDir::cleanPath(base.absoluteFilePath(argument))
                                                            : argument);
    }
    return absolute;
}

} // namespace retouch
