#pragma once

// The question before a tool overwrites or deletes a read-only file. Its state lies in the tool's settings, so that
// "for all" answers hold for the rest of a run: "Message" (0 not asked yet, 1 Yes, 2 No, 3 Yes for all, 4 No for all)
// and "ReadOnly" (3 when the run holds a single read-only file, which gets the simple question; after an answer 1 when
// the file may be changed, 0 when it is left alone). For the user-interface thread.

#include <QString>

class QWidget;

enum class ReadOnlyAction { Overwrite, Delete };
enum class ReadOnlyAnswer { Change, Leave, Cancel };

/// Forgets the answers of an earlier run.
void ResetReadOnlyQuestion(const QString& section);

/// Asks, unless a "for all" answer of this run holds already, whether the read-only `path` may be overwritten or
/// deleted, and keeps the answer in `section`. A file that may be written gives `Change` without a question.
ReadOnlyAnswer AskAboutReadOnly(QWidget* owner, const QString& section, const QString& path, ReadOnlyAction action,
                                const QString& caption);
