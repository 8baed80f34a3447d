#pragma once

#include <pagemodel/thumbnail_path.h>

namespace cubevault {

/// The path of the entry `name` of `folder`; "." names the folder itself.
QString FullPath(const ThumbnailPathPtr& folder, const QString& name);

} // namespace cubevault
