#pragma once

// The question before a tool writes or prints from a picture whose file ended before its picture did: what is
// missing would come out grey. Such a picture is skipped unless the user says otherwise, and never written over its
// own file. The "for all" answers hold for the rest of a run through the tool's settings: "Damaged" (0 not asked yet,
// 3 process all, 4 skip all). Any thread may ask: a worker waits while the user-interface thread shows the box.

#include <QString>

class QWidget;

enum class DamagedAnswer { Process, Skip, Cancel };

/// Forgets the answers of an earlier run.
void ResetDamagedQuestion(const QString& section);

/// Tells the user that the picture of `path` is damaged and asks, unless a "for all" answer of this run holds
/// already, whether it is processed all the same. With `overSource`, where the result would replace the picture's
/// own file, it is not asked but told that the picture is skipped. Enter skips it; Escape cancels.
DamagedAnswer AskAboutDamagedPicture(QWidget* owner, const QString& section, const QString& path, bool overSource,
                                     const QString& caption);
