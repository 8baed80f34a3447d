#pragma once

#include <platform/export.h>

#include <QString>

namespace platform {

/// The folder in which a file dialog opens when it remembers none: the folder of `workedOn` (a file or a folder of
/// the pictures being worked on) where it exists, else the user's Pictures folder, else the home folder. Never the
/// working folder, which a program started by another may share with its program folder. Any thread may call.
PICTAVO_API QString DialogStartFolder(const QString& workedOn = {});

} // namespace platform
