#pragma once

// The suite's folders, and taking paths apart. Any thread may call.

#include <platform/export.h>

#include <QString>

/// The program folder, without a trailing slash.
PICTAVO_API QString CMTLGetExeDir();

/// The folder "image" in the program folder.
PICTAVO_API QString CMTLGetImageDir();

/// The folder for temporary pictures, with a trailing slash: "Common"/"ImageTemp", else the user's private one.
PICTAVO_API QString CMTLGetTempDir();

/// The name under which the suite presents itself: "Settings"/"AppName", else "Pictavo". Read once per process.
PICTAVO_API QString CMTLGetAppName();

/// The folder of `path` without a trailing slash: "/a" for "/a/b.txt", "/" for "/b.txt", empty for "b.txt".
PICTAVO_API QString CMTLGetDirectory(const QString& path);

/// The name with its extension: "b.txt" for "/a/b.txt".
PICTAVO_API QString CMTLGetFileName(const QString& path);

/// The name without its extension: "b" for "/a/b.txt".
PICTAVO_API QString CMTLGetFileNameEx(const QString& path);

/// Like `CMTLGetFileNameEx`, but empty unless the extension has at least two characters.
PICTAVO_API QString CMTLGetFileTitle(const QString& path);

/// The extension without its dot; empty when there is none.
PICTAVO_API QString CMTLGetExtention(const QString& path);

/// "folder/name.extension".
PICTAVO_API QString CMTLFullPath(const QString& folder, const QString& name, const QString& extension);

/// `folder` and `name` with one slash between them.
PICTAVO_API QString JoinPath(const QString& folder, const QString& name);

/// `text` as a file name can hold it, which is all of it.
PICTAVO_API QString CMTLMbcsToMbcs(const QString& text);

/// `path` for display: the material folder or a standard folder at its start gives way to that folder's name.
PICTAVO_API QString CMTLReplaceToSpecialFolderName(const QString& path);
