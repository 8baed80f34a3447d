#pragma once

#include <QString>

#include <cstdint>

namespace fileops {

/// A size for the user, such as "1.50 KB" or "999 Bytes": divided by 1024 at most three times, at most four digits,
/// and always with a decimal point whatever the language.
QString SizeText(int64_t bytes);

/// The size and modification time of a file, as the replace question shows them. A missing file counts 0 bytes
/// and has no date.
QString SizeAndDateText(const QString& path);

} // namespace fileops
