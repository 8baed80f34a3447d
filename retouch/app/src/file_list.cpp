#include "file_list.h"

#include <retouchdoc/settings.h>

#include <cmlib/file_list.h>

#include <platform/field_escape.h>

#include <QDir>

namespace retouch {

FileListBlock ParseFileListBlock(const QString& text)
{
    FileListHeader header;
    CCmFileInfoList entries;
    ParseFileListText(text, &header, &entries);
    FileListBlock block;
    block.mode = header.mode;
    for (const CCmFileInfo& entry : entries)
        block.paths << entry.path;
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
