#pragma once

// Renames one file or folder of the view in place, as the rename edit hands it the typed name. A file keeps its
// extension, and the media database follows the file. A taken name is never replaced. For the user-interface
// thread.

#include <platform/result.h>

#include <QString>

#include <cstdint>

namespace trevant {

/// What a rename asks and tells the user.
class RenameQuestions
{
public:
    virtual ~RenameQuestions() = default;

    /// The file is read-only: may it be renamed all the same? Its mode stays as it is.
    virtual bool confirmReadOnly(const QString& oldName, const QString& newName) = 0;
    /// The name cannot be used, or the view's text of error `textId` otherwise.
    virtual void showError(uint32_t textId) = 0;
    /// The system refused the rename.
    virtual void showFailure(HRESULT result) = 0;
};

enum class RenameOutcome {
    Renamed,   ///< the file has its new name
    Declined,  ///< the user said No to renaming a read-only file
    Unchanged, ///< nothing to do: no name, or the same one
    Refused,   ///< an error was shown; nothing changed
};

struct RenameResult
{
    RenameOutcome outcome = RenameOutcome::Unchanged;
    QString newPath;
};

/// The text that the rename edit starts with: a file's name without its extension, a folder's whole name.
QString RenameEditText(const QString& path, bool isFolder);

/// The extension that a file's new name keeps, with its dot; empty for a folder or a name without one.
QString KeptExtension(const QString& path, bool isFolder);

/// The most bytes that a name may have on disk, its extension included.
inline constexpr int kNameByteLimit = 255;

class CRenameCommand
{
public:
    explicit CRenameCommand(RenameQuestions& questions) : m_questions(questions) {}

    /// Gives `path` the name `typed` (leading blanks dropped) plus the kept extension.
    RenameResult Rename(const QString& path, const QString& typed, bool isFolder);

private:
    RenameQuestions& m_questions;
};

} // namespace trevant
