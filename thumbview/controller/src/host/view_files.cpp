// The file commands of the view: cut, copy, paste, delete and rotate. Each command's work lies in its class in
// commands/; here the view hands it the selection and shows what is on disk afterwards.

#include "commands/delete_command.h"
#include "commands/delete_warning.h"
#include "commands/paste_command.h"
#include "commands/rotation_dialog.h"
#include "host/view.h"
#include "support/resources.h"

#include <alertora/alertora.h>
#include <cmlib/window_messages.h>

namespace trevant {
namespace {

/// The group of an arrangement, whose deletions are warned about.
constexpr uint32_t kArrangementGroup = 3;

namespace file_text {
inline constexpr uint32_t kFilesMissing = 2106;
inline constexpr uint32_t kFileNotRotated = 2108;
inline constexpr uint32_t kFilesNotRotated = 2109;
} // namespace file_text

} // namespace

bool View::CutOrCopySelectFiles(bool cut)
{
    const QStringList paths = CreateSelectFileList(cut, 0);
    if (paths.isEmpty())
        return true;
    if (m_clipboard.SetFiles(cut ? kDropEffectMove : kDropEffectCopy, {}, paths) != 0)
        return false;
    connect(&m_clipboard, &CFileClipboard::replaced, this, &View::OnClipboardReplaced, Qt::UniqueConnection);
    return true;
}

void View::OnClipboardReplaced()
{
    QStringList cut;
    for (const Group& group : m_groups.Groups())
        for (const ThumbnailPtr& entry : group.page->Entries())
            if (entry->IsCut())
                cut << entry->GetFullPath();
    ClearClipBoard(false, true);
    // Another program's paste moves the files after it has returned; the view shows what is left once they go.
    m_vanish.Watch(cut, [this] { ReloadAllGroups(); });
}

bool View::PasteFileFromClipBoard()
{
    CThumbnailPage* page = m_groups.Page(m_book.Centre().group);
    if (!page || !CFileClipboard::HasClipboardFiles())
        return false;
    CPasteBoxes boxes(m_binding.pane);
    PasteResult result;
    {
        const ModalScope modal(m_modal);
        result =
            CPasteCommand(m_binding.pane, boxes).PasteFromClipboard(m_clipboard, page->GetGroupInfo().GetGroupData());
    }
    if (result.done) {
        ReloadAllGroups();
        platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
    }
    return result.done;
}

int View::DeleteSelectFiles()
{
    if (const CThumbnailPage* centre = m_groups.Page(m_book.Centre().group);
        centre && centre->GetGroupInfo().GetGroupID() == kArrangementGroup &&
        COvDeleteWarningDlg(m_binding.pane).DoModal() == kAlertAnswerAbort)
        return 0;
    const QStringList paths = CreateSelectFileList(false, 0);
    if (paths.isEmpty())
        return 1;
    CDeleteBoxes boxes(m_binding.pane);
    DeleteResult result;
    {
        const ModalScope modal(m_modal);
        result = CDeleteCommand(boxes).Delete(paths);
    }
    if (result.cancelled)
        return 1;
    // Also after a failure part-way: what is gone leaves the view.
    if (!result.gone.isEmpty()) {
        ReloadAllGroups();
        platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, result.foldersGone ? 1 : 0});
    }
    return SUCCEEDED(result.failure) ? 1 : 0;
}

int View::SelItemRotation(int angle)
{
    std::vector<ThumbnailPtr> items;
    for (const SELECTINFO& record : m_selection.Records())
        items.push_back(record.entry);
    CRotationBoxes boxes;
    const ModalScope modal(m_modal);
    if (items.empty() || !MayRotate(int(items.size()), m_binding.pane, boxes))
        return 1;
    COvRotationDlg dialog(angle, m_binding.pane, boxes);
    for (const ThumbnailPtr& item : items)
        dialog.AddItem(item);
    dialog.DoModal();
    if (dialog.Missing())
        Alertora(m_binding.pane, LoadResString(file_text::kFilesMissing), kAlertOk, kAlertIconError);
    else if (dialog.Skipped() > 0)
        boxes.tell(m_binding.pane, items.size() == 1 ? file_text::kFileNotRotated : file_text::kFilesNotRotated);
    // Turned files have new pictures, and numbered copies are new files: the view shows the folder as it is now.
    ReloadAllGroups();
    platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 1});
    return 1;
}

} // namespace trevant
