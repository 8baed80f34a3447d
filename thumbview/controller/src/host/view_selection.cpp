#include "host/view.h"

#include <cmlib/window_messages.h>
#include <cubelume/hit_ids.h>
#include <pagemodel/file_system.h>

namespace trevant {

namespace {

/// The copy on a page whose frame a hit names.
CThumbnail* EntryOfHit(const CThumbnailPage* page, uint32_t hitId)
{
    if (!page)
        return nullptr;
    for (const ThumbnailPtr& copy : page->Entries()) {
        const uint32_t id = copy->GetUniqueID() & 0xFFFF;
        if ((id | kHitFrame) == hitId || (id | kHitNaviPicture) == hitId)
            return copy.get();
    }
    return nullptr;
}

} // namespace

uint32_t View::HitTest(QPoint cg) const
{
    const CSheetController* sheets = m_book.Sheets();
    return sheets ? sheets->HitTest(cg) : kHitNothing;
}

bool View::IsLastSelectedFrame(uint32_t hitId) const
{
    const CThumbnail* copy = EntryOfHit(m_book.CentrePage(), hitId);
    return copy && RealOf(const_cast<CThumbnail*>(copy)) == m_selection.LastEntry();
}

bool View::IsSelectedHit(uint32_t hitId) const
{
    const CThumbnail* copy = EntryOfHit(m_book.CentrePage(), hitId);
    return copy && copy->IsSelect();
}

bool View::SelectThumbnail(uint32_t hitId, bool select)
{
    CThumbnailPage* centre = m_book.CentrePage();
    CThumbnail* copy = EntryOfHit(centre, hitId);
    if (!copy)
        return false;
    const ThumbnailPtr real = copy->GetAlias();
    if (!real)
        return false;
    const int group = m_book.Centre().group;
    const int index = m_selection.Find(group, real.get());
    if (index < 0 && !select)
        return true;
    if (index < 0) {
        const QString path = copy->GetFullPath();
        if (!IsValidPath(path)) {
            if (ShowFileNotFound(path, IsFolderEntry(*copy)) == 1 && m_binding.manager)
                platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
            return false;
        }
        CThumbnailPage* groupPage = m_groups.Page(group);
        CSheetController* sheets = m_book.Sheets();
        if (!groupPage || !sheets || !sheets->SelectItem(hitId, true))
            return false;
        m_selection.Append({group, groupPage, real});
        ReportSelectCount();
        m_device.Update();
        return true;
    }
    if (select) {
        m_selection.MakeLast(index);
        ReportSelectCount();
        return true;
    }
    CSheetController* sheets = m_book.Sheets();
    if (!sheets || !sheets->SelectItem(hitId, false))
        return false;
    m_selection.Remove(index);
    ReportSelectCount();
    m_device.Update();
    return true;
}

int View::ShiftSelectThumbnail(uint32_t hitId)
{
    const CThumbnail* anchor = m_selection.LastEntry();
    m_selection.ClearLast();
    if (HitTag(hitId) != kHitFrame && HitTag(hitId) != kHitNaviPicture) {
        if (!m_selection.IsEmpty()) {
            UnSelectAllThumbnail();
            m_device.Update();
        }
        return 0;
    }
    const CThumbnailPage* centre = m_book.CentrePage();
    if (m_selection.IsEmpty()) {
        if (!centre || centre->Size(m_settings.filterMask) < 1)
            return 0;
        anchor = RealOf(centre->Entries().front().get());
    }
    const int count = static_cast<int>(m_selection.Records().size());
    CThumbnail* clicked = EntryOfHit(centre, hitId);
    if (!clicked)
        return count;
    const CThumbnail* real = RealOf(clicked);
    UnSelectAllThumbnail();
    m_selection.SelectRange(m_groups, m_settings.filterMask, anchor, real);
    SyncSelect();
    m_device.Update();
    ReportSelectCount();
    return static_cast<int>(m_selection.Records().size());
}

void View::UnSelectAllThumbnail()
{
    if (CSheetController* sheets = m_book.Sheets())
        sheets->SelectItem(kHitNothing, false);
    m_selection.Clear();
    ReportSelectCount();
}

void View::SelectAllThumbnail()
{
    UnSelectAllThumbnail();
    m_selection.SelectAll(m_groups, m_settings.filterMask);
    SyncSelect();
    ReportSelectCount();
    m_device.Update();
}

void View::ReverseSelectThumbnail()
{
    m_selection.Invert(m_groups, m_settings.filterMask);
    SyncSelect();
    m_device.Update();
    ReportSelectCount();
}

bool View::SyncSelect()
{
    bool changed = false;
    for (int i = 0; i < m_settings.Slots() && i < m_slots.Size(); ++i)
        if (const CThumbnailPage* page = m_slots.PageAt(i))
            for (const ThumbnailPtr& copy : page->Entries())
                if (const ThumbnailPtr real = copy->GetAlias())
                    changed = m_book.SelectCGItem(*page, *copy, real->IsSelect()) || changed;
    return changed;
}

void View::MoveToSheet(uint32_t sheetId)
{
    for (int i = 0; i < m_slots.Size(); ++i)
        if (const CThumbnailPage* page = m_slots.PageAt(i); page && page->GetUniqueID() == sheetId) {
            MovePage(i - m_settings.Centre(), false);
            return;
        }
}

void View::MoveToBundle(uint32_t bundleId)
{
    const CSheetController* sheets = m_book.Sheets();
    if (!sheets)
        return;
    if (const std::optional<PageInfo> page = sheets->BundlePage(bundleId))
        m_book.SetPage(page->group, page->page, 0, false, false);
}

HRESULT View::GetEnlargeTargetSelectThumbnail(CThumbnail** target) const
{
    const CThumbnailPage* centre = m_book.CentrePage();
    if (!target || !centre)
        return E_INVALIDARG;
    if (m_selection.IsEmpty())
        return E_PENDING;
    *target = nullptr;
    for (const ThumbnailPtr& copy : centre->Entries())
        if (copy->IsSelect()) {
            *target = copy.get();
            return S_OK;
        }
    const PageLayout layout = m_settings.Layout();
    const PageInfo page = m_book.Centre();
    const auto visible = [&](int group, bool forward) {
        std::vector<ThumbnailPtr> entries;
        for (const ThumbnailPtr& entry : m_groups.Page(group)->Entries())
            if ((entry->GetType() & layout.mask) == layout.mask)
                entries.push_back(entry);
        if (group == page.group) {
            // The centre group is searched from the first entry of the centre page on, each way.
            const auto first = std::min(entries.size(), static_cast<size_t>(page.page) * layout.perPage);
            if (forward)
                entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(first));
            else
                entries.resize(first);
        }
        return entries;
    };
    for (int g = page.group; g < m_groups.Count(); ++g)
        for (const ThumbnailPtr& entry : visible(g, true))
            if (entry->IsSelect()) {
                *target = entry.get();
                return S_OK;
            }
    for (int g = page.group; g >= 0; --g)
        for (const ThumbnailPtr& entry : visible(g, false))
            if (entry->IsSelect()) {
                *target = entry.get();
                return S_OK;
            }
    return E_FAIL;
}

QStringList View::CreateSelectFileList(bool cut, uint32_t mask)
{
    CGFXManager* engine = m_device.Engine();
    if (!cut && engine) {
        engine->FrameSetCut(0, 0, CUBELUME_FRAMECUT_CLEAR_ALL);
        m_device.Invalidate();
    }
    QStringList paths;
    for (const SELECTINFO& record : m_selection.Records()) {
        if ((record.entry->GetType() & mask) != mask)
            continue;
        paths << record.entry->GetFullPath();
        record.entry->Cut(false);
        if (!cut)
            continue;
        for (int i = 0; i < m_settings.Slots() && i < m_slots.Size(); ++i) {
            const Slot& slot = m_slots.items[i];
            if (!slot.page || slot.info.group != record.group)
                continue;
            for (const ThumbnailPtr& copy : slot.page->Entries())
                if (copy->GetAlias() == record.entry && engine)
                    engine->FrameSetCut(slot.page->GetUniqueID(), copy->GetUniqueID(), CUBELUME_FRAMECUT_ON);
        }
        record.entry->Cut(true);
    }
    if (cut)
        m_device.Update();
    return paths;
}

void View::MovePage(int delta, bool fromEnd)
{
    // A page that the user turns to in the focus view is shown from its first picture, or from its end.
    const bool focus = m_focus && m_settings.Is(mode::kFocus);
    if (focus) {
        m_focus->SetCurrent(nullptr);
        m_focus->SetPageMoving(true);
    }
    m_book.MovePage(delta, fromEnd);
    if (focus)
        m_focus->SetPageMoving(false);
}

} // namespace trevant
