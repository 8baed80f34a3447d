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

void View::MovePage(int delta, bool fromEnd)
{
    m_book.MovePage(delta, fromEnd);
}

} // namespace trevant
