#pragma once

// Hands files to the desktop's mail client through xdg-email, which opens a new message with them attached.

#include <platform/result.h>

#include <QStringList>

namespace mailsender {

/// What kept the files from the mail client.
enum class Failure { None, NoClient, NoTool, ClientFailed };

/// Starts xdg-email with `paths` attached, as an argument list. Exit 0 is success, and so is a tool still running
/// after about three seconds: it lives as long as the client that it started, and it is never waited on further nor
/// ended. Events are handled meanwhile, so the windows keep painting.
Failure Send(const QStringList& paths);

} // namespace mailsender
