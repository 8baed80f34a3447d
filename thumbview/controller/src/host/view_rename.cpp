// Renaming in place: the edit opens over the name of the one selected file, and what it ends with goes to the rename
// command. The view is locked while the edit is open, so that "Cubeview"/"Busy" tells the other panes.

#include "commands/rename_command.h"
#include "host/view.h"
#include "support/file_utilities.h"
#include "support/resources.h"
#include "widgets/rename_edit.h"

#include <cmlib/paths.h>
#include <cmlib/window_messages.h>

#include <QApplication>
#include <QFontMetrics>

namespace trevant {
namespace {

constexpr uint32_t kStopIcon = 16;
/// The frame and inner margins of the edit, above and below its text together.
constexpr int kEditPadding = 8;

/// The rename's questions, answered by the view.
class ViewRenameQuestions : public RenameQuestions
{
public:
    std::function<bool(const QString&, const QString&)> readOnly;
    std::function<void(uint32_t)> error;

    bool confirmReadOnly(const QString& oldName, const QString& newName) override { return readOnly(oldName, newName); }
    void showError(uint32_t textId) override { error(textId); }
    void showFailure(HRESULT result) override { error(0x80000000U | (static_cast<uint32_t>(result) & 0xFFFF)); }
};

} // namespace

bool View::RenameSelectFile()
{
    if (m_rename.edit || !m_binding.pane)
        return false;
    m_lock.Take();
    const auto refuse = [this] {
        m_lock.Release();
        return false;
    };
    CGFXManager* engine = m_device.Engine();
    CThumbnailPage* centre = m_book.CentrePage();
    if (!engine || !centre || m_settings.Is(mode::kFocus) || m_selection.Records().size() != 1)
        return refuse();
    const SELECTINFO record = m_selection.Records().front();
    CThumbnail* copy = nullptr;
    for (const ThumbnailPtr& candidate : centre->Entries())
        if (RealOf(candidate.get()) == record.entry.get())
            copy = candidate.get();
    const QString path = record.entry->GetFullPath();
    const bool isFolder = IsFolderEntry(*record.entry);
    if (!copy || (isFolder && IsProtectedFolder(path)))
        return refuse();
    Rect rect;
    QFont font;
    if (FAILED(engine->FrameGetFilenameInfo(centre->GetUniqueID(), copy->GetUniqueID(), &rect, &font)))
        return refuse();
    const Rect area = m_device.ClientRect();
    QRect place = rect.toQRect().translated(area.left, area.top);
    // The edit stands over the name, tall enough for its text and frame.
    const int height = std::max(place.height(), QFontMetrics(font).height() + kEditPadding);
    place = QRect(place.left(), place.center().y() - height / 2, place.width(), height);
    auto* edit = new CRenameEdit(m_binding.pane, path, isFolder, place, font);
    m_rename = {edit, record.group, record.entry, isFolder};
    connect(edit, &CRenameEdit::finished, this,
            [this](const QString& text, bool cancelled) { OnRenameFinished(text, cancelled); });
    return true;
}

void View::EndRename()
{
    if (m_rename.edit && m_binding.pane)
        m_binding.pane->setFocus(Qt::OtherFocusReason);
}

void View::OnRenameFinished(const QString& text, bool cancelled)
{
    const OpenRename session = std::exchange(m_rename, {});
    if (cancelled || !session.entry) {
        m_lock.Release();
        return;
    }
    if (m_clipboard.IsOwner() && CFileClipboard::HasClipboardFiles())
        ClearClipBoard(true, true);
    ViewRenameQuestions questions;
    questions.readOnly = [this](const QString& oldName, const QString& newName) {
        QApplication::beep();
        return MessageBox(LoadResString(text::kRenameReadOnly).arg(oldName, newName), QMessageBox::Warning,
                          QMessageBox::Yes | QMessageBox::No) == 6;
    };
    questions.error = [this](uint32_t id) { PostErrorMessage(id, kStopIcon); };
    const QString path = session.entry->GetFullPath();
    const RenameResult result = CRenameCommand(questions).Rename(path, text, session.isFolder);
    if (result.outcome == RenameOutcome::Renamed) {
        const QString name = CMTLGetFileName(result.newPath);
        bool named = session.entry->SetFileName(name);
        CThumbnailPage* page = nullptr;
        CThumbnail* copy = nullptr;
        if (m_book.FindPageContent(session.group, session.entry.get(), page, copy) && copy != session.entry.get())
            named = copy->SetFileName(name) && named;
        if (m_binding.manager)
            platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
        if (!named) {
            PostErrorMessage(text::kCannotRename, kStopIcon);
        } else {
            // The new name may belong elsewhere in the group's order.
            ThreadSuspend();
            Sort(GetSortType());
            ThreadResume();
            ShowFileCount();
        }
    }
    m_lock.Release();
    m_device.Update();
}

} // namespace trevant
