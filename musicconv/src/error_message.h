#pragma once

#include <platform/result.h>

#include <QString>

/// The failures that a conversion reports. Each names what failed and the result code, goes to standard error and,
/// where there is a screen, into a message box that waits for the user. Any thread may call.
namespace tunebaker {

namespace messages {
inline constexpr char kInvalidCommandLine[] = "Invalid Commandline Argument.\r\nSpecify input/output filename.";
inline constexpr char kCantOpenZwc[] = "ZWC2WMA:Can't open file %s\r\n(%08X)";
inline constexpr char kCantOpenWav[] = "WAV_ZWC2ZWV:Can't open file %s\r\n(%08X)";
inline constexpr char kNoSource[] = "Start:Failed to add source filter %s\r\n(%08X)";
inline constexpr char kNoDecoder[] = "Start:Failed to connect source and decoder filter %s\r\n(%08X)";
inline constexpr char kNoResampler[] = "Start:Failed to connect decoder and wavconv filter %s\r\n(%08X)";
inline constexpr char kNoDestination[] = "Start:Failed to set destination filename %s\r\n(%08X)";
inline constexpr char kConvertFailed[] = "Convert:Failed to convert %s\r\n(%08X)";
} // namespace messages

/// The message with `text` for "%s" and `code` for "%08X".
QString FormatMessage(const char* format, const QString& text, HRESULT code);

void ShowError(const char* format, const QString& text, HRESULT code);

/// Shows a message that has no code.
void ShowText(const QString& message);

} // namespace tunebaker
