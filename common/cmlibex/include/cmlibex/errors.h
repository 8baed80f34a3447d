#pragma once

#include <platform/export.h>

#include <QString>

#include <cstdint>

class QWidget;

/// The system code with which this thread's last call of a picture file tool failed; 0 after a success.
PICTAVO_API uint32_t GetLastErrorCode();

/// Shows the text for `*code`, or for `GetLastErrorCode` when `code` is null. Any thread may call.
PICTAVO_API void CMTLxErrorMessage(QWidget* owner, const uint32_t* code, const QString& caption);
