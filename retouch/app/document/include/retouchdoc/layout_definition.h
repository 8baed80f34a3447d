#pragma once

// The page layouts that the retouch program offers: small INI files ("*.def") in the layout folder, each naming a
// page size, a background and the frames with their outline styles. The program only reads them.

#include "retouchdoc/photo_document.h"

#include <QString>

#include <vector>

namespace retouch {

/// Reads a layout file into `layout`, which should start as the default record. 0 when the file is refused (its
/// header, a value or the frames' geometry cannot be right); `layout` then holds what was read so far.
int ReadLayoutDefinition(const QString& path, LAYOUTDEF* layout);

/// The layout folder: the one that the browser names, else the program's own `LayDef`.
QString LayoutFolder();

/// The accepted layouts of `folder`, by file name in any case; refused files are left out.
std::vector<LAYOUTDEF> ReadLayouts(const QString& folder);

/// The first layout with at least `photos` frames, else the one with the most (the later one on a tie). False
/// when there are no layouts.
bool ChooseLayoutForPhotos(const std::vector<LAYOUTDEF>& layouts, int photos, LAYOUTDEF* chosen);

} // namespace retouch
