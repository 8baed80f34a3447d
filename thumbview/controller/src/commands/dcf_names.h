#pragma once

// Camera-style file names: four letters, digits or "_", four digits, a dot and three characters. The view makes its
// own as "IMGA" with the next free number and ".jpg". Any thread may call.

#include <QString>

namespace trevant {

/// Whether `name` has the camera form, such as "IMGA0012.jpg".
bool IsDcfFileName(const QString& name);

/// The next free "IMGAnnnn.jpg" in the folder of `source`, after the highest number there, else from 0000 on;
/// empty when all 10000 are taken or `source` is empty.
QString CreateDCFFileName(const QString& source);

} // namespace trevant
