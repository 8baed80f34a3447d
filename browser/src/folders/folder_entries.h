#pragma once

// The parts of the folder texts that the trees send to the other panes: fields joined by "|".

#include <platform/field_escape.h>

#include <QString>

namespace ovidra {

/// The path without the slashes at its end; "/" stays "/".
inline QString WithoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

/// A plain folder's part of a folder text: the path with exactly one slash at its end.
inline QString FolderEntry(QString path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    return platform::EscapeField(path + u'/') + QStringLiteral("||");
}

/// A file's part of a folder text, with the number of the group that it belongs to.
inline QString FileEntry(const QString& path, int group)
{
    return platform::EscapeField(path) + u'|' + QString::number(group) + QStringLiteral("||");
}

} // namespace ovidra
