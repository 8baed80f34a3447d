#pragma once

#include <QString>

namespace platform {

/// The file in `subfolder` of the runtime folder that stands for the object `name`. Any name gives one plain file
/// name there, so a name cannot reach outside the folder.
QString RuntimeFile(const QString& subfolder, const QString& name);

} // namespace platform
