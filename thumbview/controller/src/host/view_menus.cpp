// The view's context menu, and what the view's commands look like in the main window's menus. The rules are in
// input/command_table; here the view tells them how it stands.

#include "host/view.h"

#include "support/file_utilities.h"
#include "support/resources.h"
#include "widgets/rename_edit.h"

#include <cmlib/window_messages.h>

#include <QCursor>
#include <QMenu>

#include <functional>
#include <map>

namespace trevant {
namespace {

constexpr uint32_t kWmCommand = 0x0111;
/// The labels of the main window's view format items.
constexpr uint32_t kViewFormatMenu = 128;

} // namespace

CommandContext View::GatherCommandContext(bool forMainMenus) const
{
    CommandContext context;
    context.viewMode = m_settings.viewMode;
    context.modeBeforeFocus = m_settings.viewModeBeforeFocus;
    context.zoomOpen = IsZoomMode();
    if (m_binding.pane)
        if (const CRenameEdit* edit = m_binding.pane->findChild<CRenameEdit*>(); edit && edit->isVisible())
            context.renameOpen = true;
    context.slideShowOpen = ProcessWindow(kSlideShowWindow) != 0;
    context.clipboardHasFiles = CFileClipboard::HasClipboardFiles();
    context.centerSheetRate = m_settings.centerSheetRate;

    context.hasGroups = m_groups.Count() > 0;
    const PageInfo centre = m_book.Centre();
    const CThumbnailPage* centrePage = m_book.CentrePage();
    context.centreSheet = centrePage != nullptr;
    context.centrePageEmpty = centrePage && centrePage->Size(m_settings.filterMask) == 0;
    if (const CThumbnailPage* group = m_groups.Page(centre.group)) {
        context.centreIsFolder = context.centreSheet && !group->GetGroupInfo().IsEmpty();
        context.centreGroupKnown = true;
        context.onFirstPage = centre.group == 0 && centre.page < 1;
        context.onLastPage = centre.group >= m_groups.Count() - 1 &&
                             centre.page >= m_groups.PagesOf(centre.group, m_settings.Layout()) - 1;
    }

    const std::vector<SELECTINFO>& records = m_selection.Records();
    context.selected = static_cast<int>(records.size());
    bool picture = false;
    bool missing = false;
    for (const SELECTINFO& record : records) {
        CThumbnail& entry = *record.entry;
        if (entry.IsFocusPicture()) {
            context.focusPictureSelected = true;
            context.focusPictureInCentreGroup = context.focusPictureInCentreGroup || record.group == centre.group;
        }
        const uint32_t kind = entry.GetType();
        if (!context.rotatableSelected && IsRotatablePicture(kind, true)) {
            if (forMainMenus && entry.GetDecodeImageType() == DecodeKind::None)
                entry.DecodeThumbnail();
            context.rotatableSelected = entry.GetDecodeImageType() == DecodeKind::Picture;
        }
        // Export entries are for pictures, and are greyed once a selected file has gone. Only the context menu
        // has them, so only it looks at the disk.
        if (!forMainMenus && !missing) {
            if (!entry.IsValidPath())
                missing = true;
            else
                picture = picture || (kind & FileKind::kPicture);
        }
    }
    if (picture && !context.slideShowOpen)
        context.exports = missing ? CommandContext::Exports::Grayed : CommandContext::Exports::Enabled;

    if (records.size() == 1 && centrePage && records.front().group == centre.group) {
        const ThumbnailPtr& entry = records.front().entry;
        const auto& shown = centrePage->Entries();
        const bool onCentreSheet = std::any_of(
            shown.begin(), shown.end(), [&](const ThumbnailPtr& copy) { return RealOf(copy.get()) == entry.get(); });
        context.renameTarget = onCentreSheet && !(IsFolderEntry(*entry) && IsProtectedFolder(entry->GetFullPath()));
    }
    return context;
}

int View::ShowCGMenu(bool onItem)
{
    if (m_settings.Is(mode::kFocus) || IsZoomMode() || !m_binding.pane)
        return 1;
    if (!m_menu)
        m_menu = std::make_unique<COvCGMenu>();
    const std::vector<CGMenuItem> items = ContextMenuItems(GatherCommandContext(false), onItem);
    uint32_t chosen = 0;
    {
        const ModalScope modal(m_modal);
        chosen = m_menu->TrackPopup(m_binding.pane, QCursor::pos(), items);
    }
    m_device.Update();
    // The command runs from the message loop, as a command of the main window's menus would.
    if (chosen && m_binding.port)
        Post(kWmCommand, chosen);
    else if (chosen)
        OnCommand(chosen);
    return 1;
}

void View::ShowContextMenu(bool onItem)
{
    if (!ShowCGMenu(onItem))
        MessageBox(LoadResString(text::kMenuFailed), QMessageBox::Critical, QMessageBox::Ok);
}

void View::OnInitMenuPopup(QMenu& menu) const
{
    // The view format items get their labels afresh, which drops a hint that an earlier opening added.
    std::map<uint32_t, QString> labels;
    for (const auto& [command, label] : trevantres::Menu(kViewFormatMenu))
        labels.emplace(command, label);
    const CommandContext context = GatherCommandContext(true);
    const std::function<void(QMenu&)> apply = [&](QMenu& popup) {
        for (QAction* action : popup.actions()) {
            if (QMenu* sub = action->menu()) {
                apply(*sub);
                continue;
            }
            bool isCommand = false;
            const uint32_t id = action->data().toUInt(&isCommand);
            const std::optional<MenuItemState> state = isCommand ? HostMenuItemState(context, id) : std::nullopt;
            if (!state)
                continue;
            action->setEnabled(state->enabled);
            if (state->checked) {
                action->setCheckable(true);
                action->setChecked(*state->checked);
            }
            if (const auto label = labels.find(id); label != labels.end())
                action->setText(state->hint ? label->second + u'\t' + LoadResString(state->hint) : label->second);
        }
    };
    apply(menu);
}

bool View::IsCommandEnabled(uint32_t id) const
{
    const std::optional<MenuItemState> state = HostMenuItemState(GatherCommandContext(true), id);
    return state && state->enabled;
}

} // namespace trevant
