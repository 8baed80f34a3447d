#pragma once

#include <platform/export.h>

#include <QString>

/// The one escape for fields of message texts and of settings that are joined with "|". A separator inside a field,
/// and the escape character 0x1B itself, is written as 0x1B and two hexadecimal digits.
namespace platform {

/// Escapes "|".
PICTAVO_API QString EscapeField(QStringView field);

/// Escapes "|" and ",": for one item of a field that is a comma-separated list. Split such a field at its commas
/// first, and unescape each item once.
PICTAVO_API QString EscapeListItem(QStringView item);

/// Undoes either escape. An escape character without two digits behind it stays as it is.
PICTAVO_API QString UnescapeField(QStringView field);

} // namespace platform
