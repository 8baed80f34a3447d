#pragma once

// The new names of a batch rename before anything happens: each file gets the next number whose name no other file
// of its folder bears, in any letter case. Each folder is read once, so that a preview of many files stays quick.
// No widgets: any thread may call.

#include "rename_names.h"

#include <platform/files.h>

#include <QSet>

#include <functional>
#include <vector>

/// One file of the rename, as the dialog found it when it opened.
struct RenameFile
{
    QString path;
    NameParts parts;
    std::optional<platform::FileIdentity> identity; ///< none when the file could not be examined
};

std::vector<RenameFile> DescribeRenameFiles(const QStringList& paths);

/// The outcome of a preview.
struct RenamePlan
{
    QStringList names;    ///< one new name, without extension, for each file that was reached
    bool skipped = false; ///< a number was left out because another file bears its name
    int refused = -1;     ///< the file whose new name is too long for its volume, or -1
    bool ok() const { return refused < 0; }
};

/// Gives every file its new name; `step` is called once per file.
RenamePlan PlanRename(const std::vector<RenameFile>& files, const RenameSettings& settings, const NumberFrame& frame,
                      const std::function<void()>& step = {});
