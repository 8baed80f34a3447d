#pragma once

#include <QByteArray>

namespace platform {

/// The identity of the machine's present boot.
QByteArray BootId();

/// The machine's name, with underscores for spaces.
QByteArray HostName();

/// When the process `pid` started, in clock ticks since the boot; empty if it does not run.
QByteArray ProcessStart(const QByteArray& pid);

/// This process as "HOST BOOT PID START": the machine, its boot, the process and when it started, so that a process
/// that ended is told from a later one that got the same number. Spaces in the host's name become underscores.
QByteArray ProcessIdentity();

/// Whether the process named by the four fields of an identity has ended. A process of another machine, or an identity
/// that cannot be read, never counts as ended.
bool HasEnded(const QByteArray& host, const QByteArray& boot, const QByteArray& pid, const QByteArray& start);

} // namespace platform
