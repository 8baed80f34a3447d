#pragma once

#include <platform/export.h>

#include <QByteArray>
#include <QString>

namespace platform {

/// Text from a file: UTF-8, or Shift-JIS where the bytes are not valid UTF-8.
PICTAVO_API QString DecodeText(QByteArrayView bytes);

/// Code page 932. Bytes that are no character become U+FFFD, characters that it lacks "?".
PICTAVO_API QString FromShiftJis(QByteArrayView bytes);
PICTAVO_API QByteArray ToShiftJis(QStringView text);

/// Whether a character is an East Asian wide or full-width one.
PICTAVO_API bool IsFullWidth(char32_t character);

/// The length of `text` where a full-width character counts 2 and any other 1, as limits on names count it.
PICTAVO_API int TextWidth(QStringView text);

/// The longest start of `text` whose `TextWidth` is at most `width`.
PICTAVO_API QString LeftByWidth(QStringView text, int width);

/// The UTF-8 of `text`, cut to at most `limit` bytes where a character begins, for fields of a fixed size.
PICTAVO_API QByteArray Utf8Prefix(QStringView text, qsizetype limit);

/// The text of the field of `size` bytes at `offset` in `record`: up to its zero byte, or to the field's end when it
/// has none. What lies beyond the record is not part of it.
PICTAVO_API QByteArray ZeroEndedField(QByteArrayView record, qsizetype offset, qsizetype size);

} // namespace platform
