#pragma once

// Pastes files into the folder of the view's centre group through the file tool, and, after a move, puts the files
// at their new place on the clipboard as a copy. A paste that fails keeps the clipboard as it was, so that a cut can
// be pasted again. For the user-interface thread.

#include "commands/file_clipboard.h"

#include <platform/result.h>

#include <QStringList>

class QWidget;

namespace trevant {

/// What a paste tells the user.
class PasteMessages
{
public:
    virtual ~PasteMessages() = default;
    /// The view's text `textId`.
    virtual void tell(uint32_t textId) = 0;
    /// The system's text for `result`.
    virtual void showFailure(HRESULT result) = 0;
};

/// The messages as boxes over `owner`.
class CPasteBoxes : public PasteMessages
{
public:
    explicit CPasteBoxes(QWidget* owner) : m_owner(owner) {}
    void tell(uint32_t textId) override;
    void showFailure(HRESULT result) override;

private:
    QWidget* m_owner;
};

struct PasteResult
{
    bool done = false;
    /// Where the files stand now, as the file tool reports them.
    QStringList newPaths;
};

/// The free space that a fixed volume must keep for a paste onto it.
inline constexpr int64_t kPasteReserveBytes = 100 * 1024 * 1024;

class CPasteCommand
{
public:
    CPasteCommand(QWidget* owner, PasteMessages& messages) : m_owner(owner), m_messages(messages) {}

    /// Copies, or with kDropEffectMove moves, `sources` into `targetFolder`; an empty folder is a group that has
    /// none, such as a category.
    PasteResult PasteFiles(uint32_t effect, const QStringList& sources, const QString& targetFolder);

    /// Pastes what the clipboard holds into `targetFolder`.
    PasteResult PasteFromClipboard(CFileClipboard& clipboard, const QString& targetFolder);

private:
    QWidget* m_owner;
    PasteMessages& m_messages;
};

} // namespace trevant
