#pragma once

// The texts that reach the retouch program from outside: the browser's file list blocks, and the command line that
// a second start hands to the first.

#include <QString>
#include <QStringList>

namespace retouch {

/// A file list block of the browser: "header|header|mode|" and then entries. In mode 1 each entry is a folder and
/// "||"; otherwise a path, "|", two fields and "||". Paths are unescaped.
struct FileListBlock
{
    int mode = 0;
    QStringList paths;
};
FileListBlock ParseFileListBlock(const QString& text);

/// The picture files of `paths` that the program places, in their order.
QStringList FilterSupportedImages(const QStringList& paths);

/// The arguments of a second start, in a form that keeps every character of each (line feeds and "|" included),
/// and back.
QString EncodeArguments(const QStringList& arguments);
QStringList DecodeArguments(const QString& text);
/// The arguments with every file or project path made absolute against `folder`; switches stay as they are.
QStringList AbsoluteArguments(const QStringList& arguments, const QString& folder);

} // namespace retouch
