#pragma once

// The question before a tool or program writes or prints from a picture whose file ended before its picture did:
// what is missing would come out grey. Such a picture is skipped unless the user says otherwise, and never written
// over its own file. The "for all" answers hold for the rest of a run through the caller's settings: "Damaged" (0 not
// asked yet, 3 process all, 4 skip all). Any thread may ask: a worker waits while the user-interface thread shows the
// box.

#include <platform/export.h>

#include <QString>

class QWidget;

enum class DamagedAnswer { Process, Skip, Cancel };

/// Forgets the answers of an earlier run.
PICTAVO_API void ResetDamagedQuestion(const QString& section);

/// Tells the user that the picture of `path` is damaged and asks, unless a "for all" answer of this run holds
/// already, whether it is processed all the same. With `overSource`, where the result would replace the picture's
/// own file, it is not asked but told that the picture is skipped. Enter skips it; Escape cancels.
PICTAVO_API DamagedAnswer AskAboutDamagedPicture(QWidget* owner, const QString& section, const QString& path,
                                                 bool overSource, const QString& caption);

/// The same question about the one picture of a command that uses no other, without answers "for all": true when the
/// user chose to use it all the same. With `overSource` the user is only told, and it is not used. Enter and Escape
/// keep from using it.
PICTAVO_API bool AskToUseDamagedPicture(QWidget* owner, const QString& path, bool overSource, const QString& caption);
