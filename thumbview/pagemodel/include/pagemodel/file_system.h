#pragma once

// What the page model asks of the file system. Any thread may call.

#include <platform/export.h>

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

/// One directory entry. A symbolic link is described itself, not its target.
struct FindRecord
{
    enum class Type {
        File,
        Folder,
        Link,
        System, ///< a FIFO, socket or device: never listed, never opened
    };

    QString name;
    Type type = Type::File;
    uint64_t size = 0;
    std::chrono::system_clock::time_point lastWrite;
};

/// Whether anything has this path, and what. A trailing "/" and everything from "/*.*" on are ignored.
PICTAVO_API bool IsValidPath(const QString& path, FindRecord* find = nullptr);

/// The final target of a symbolic link; false for anything else and for a link that dangles or loops.
PICTAVO_API bool GetTargetFileName(const QString& shortcut, QString& target, FindRecord& find);

/// Everything in a folder but "." and ".." and names that are not UTF-8, in name order; nothing when it cannot be
/// listed.
PICTAVO_API std::optional<std::vector<FindRecord>> ListFolderEntries(const QString& folder);

/// Whether a whole name matches a mask with "*" and "?", in any case. "*.*" matches names without a dot too.
PICTAVO_API bool MatchesWildcard(const QString& name, const QString& mask);
