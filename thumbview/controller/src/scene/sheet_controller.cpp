#include "scene/sheet_controller.h"

#include <cubelume/hit_ids.h>

namespace trevant {

namespace {

uint32_t SheetOf(const Slot& slot)
{
    return slot.page ? slot.page->GetUniqueID() : kGfxNoId;
}

} // namespace

CSheetController::CSheetController(CGFXManager& engine, const OvCGPageList& pages, const GroupList& groups,
                                   const ViewSettings& settings, const std::vector<uint32_t>& shownIds)
    : m_engine(engine), m_slots(pages), m_groups(groups), m_settings(settings), m_shownIds(shownIds)
{}

bool CSheetController::HasCentre() const
{
    const int centre = CentreSlot();
    return centre < m_slots.Size() && m_slots.items[centre].page;
}

HRESULT CSheetController::PlaceAll()
{
    m_engine.SheetSetAnimType(MOTIONMAKER_ANIMTYPE_FLY_IN);
    const int centre = CentreSlot();
    uint32_t left = 0;
    uint32_t right = 0;
    for (int i = 0; i < m_slots.Size(); ++i)
        if (SheetOf(m_slots.items[i]) != kGfxNoId && i != centre)
            ++(i < centre ? left : right);
    m_engine.Sheet_SetCount(right, left);
    HRESULT result = S_OK;
    for (int i = 0; i < m_slots.Size(); ++i) {
        const uint32_t sheet = SheetOf(m_slots.items[i]);
        if (sheet == kGfxNoId)
            continue;
        const uint32_t target = i == centre  ? kPlaceCenter
                                : i < centre ? kPlaceLeft | static_cast<uint32_t>(centre - i)
                                             : kPlaceRight | static_cast<uint32_t>(i - centre);
        result = m_engine.Sheet_Anim_SetPos(sheet, kPlaceNone, target);
    }
    return result;
}

HRESULT CSheetController::Slide(bool forward, int steps)
{
    const int centre = CentreSlot();
    const int count = static_cast<int>(m_shownIds.size());
    for (int k = 1; k <= steps; ++k) {
        const int slot = forward ? centre - steps + k - 1 : centre + steps - k + 1;
        if (slot < 0 || slot >= m_slots.Size())
            continue;
        const uint32_t moving = SheetOf(m_slots.items[slot]);
        int c = -1;
        for (int i = 0; i < count; ++i)
            if (m_shownIds[i] == moving && moving != kGfxNoId)
                c = i;
        if (c < 0)
            continue;
        uint32_t left = 0;
        uint32_t right = 0;
        for (int i = 0; i < count; ++i) {
            if (m_shownIds[i] == kGfxNoId)
                continue;
            if (i == c)
                ++(forward ? left : right);
            else if (i < c && !(i == c - 1 && !forward))
                ++left;
            else if (i > c && !(i == c + 1 && forward))
                ++right;
        }
        m_engine.Sheet_SetCount(right, left);
        for (int i = 0; i < count; ++i) {
            const uint32_t sheet = m_shownIds[i];
            if (sheet == kGfxNoId)
                continue;
            uint32_t from = 0;
            uint32_t to = 0;
            if (i == c) {
                from = kPlaceCenter;
                to = forward ? (kPlaceLeft | 1) : (kPlaceRight | 1);
            } else if (i > c) {
                const auto n = static_cast<uint32_t>(i - c);
                if (forward) {
                    from = kPlaceRight | n;
                    to = n == 1 ? kPlaceCenter : (kPlaceRight | (n - 1));
                } else {
                    from = kPlaceRight | n;
                    to = kPlaceRight | (n + 1);
                }
            } else {
                const auto n = static_cast<uint32_t>(c - i);
                if (!forward) {
                    from = kPlaceLeft | n;
                    to = n == 1 ? kPlaceCenter : (kPlaceLeft | (n - 1));
                } else {
                    from = kPlaceLeft | n;
                    to = kPlaceLeft | (n + 1);
                }
            }
            m_engine.Sheet_Anim_SetPos(sheet, from, to);
        }
    }
    return S_OK;
}

HRESULT CSheetController::AnimateMove(bool jump, bool forward, int moved)
{
    QBSHEETTAG hide;
    hide.dwMask = kSheetTagShow;
    hide.bShow = false;
    for (const uint32_t sheet : m_shownIds)
        if (sheet != kGfxNoId)
            m_engine.SheetTagState(sheet, hide);
    if (!jump && moved <= CentreSlot())
        Slide(forward, moved);
    else
        PlaceAll();
    BuildBundles();
    return TagSheets();
}

HRESULT CSheetController::TagSheets()
{
    if (!HasCentre())
        return E_FAIL;
    QBSHEETTAG hide;
    hide.dwMask = kSheetTagShow;
    for (const uint32_t sheet : m_shownIds)
        if (sheet != kGfxNoId)
            m_engine.SheetTagState(sheet, hide);
    const PageLayout layout = m_settings.Layout();
    HRESULT result = S_OK;
    for (int i = 0; i < m_slots.Size(); ++i) {
        const Slot& slot = m_slots.items[i];
        if (!slot.page)
            continue;
        const uint32_t sheet = slot.page->GetUniqueID();
        QBSHEETTAG tag;
        tag.dwMask = kSheetTagShow | kSheetTagColor | 0x04 | kSheetTagText;
        tag.bShow = slot.info.page == 0;
        m_groups.GetClassifiedInfo(false, m_groups.PageIndex(slot.info, layout), layout, tag.szText, tag.crColor);
        m_engine.SheetTagState(sheet, tag);
        QBSHEETTAG side;
        side.dwMask = kSheetTagWhich;
        side.dwWhich = i > CentreSlot() ? kSheetTagRight : kSheetTagLeft;
        result = m_engine.SheetTagState(sheet, side);
    }
    return result;
}

HRESULT CSheetController::BuildBundles()
{
    if (!HasCentre())
        return E_POINTER;
    m_engine.BundleSheet_DeleteAll();
    const int centre = CentreSlot();
    const PageLayout layout = m_settings.Layout();
    int leftCount = 0;
    for (int i = centre - 1; i >= 0 && m_slots.items[i].page; --i)
        ++leftCount;
    int rightCount = 0;
    for (int i = centre + 1; i < m_slots.Size() && m_slots.items[i].page; ++i)
        ++rightCount;
    HRESULT result = S_OK;
    const auto create = [&](uint32_t place, PageInfo page) {
        QString name;
        BUNDLESHEET_CREATE bundle;
        m_groups.GetClassifiedInfo(true, page.group, layout, name, bundle.crColor);
        bundle.dwPosition = place;
        bundle.dwPageValue = static_cast<uint32_t>(page.page);
        bundle.dwPageID = static_cast<uint32_t>(page.group);
        uint32_t id = kGfxNoId;
        result = m_engine.BundleSheet_Create(&id, bundle);
    };
    int slotsWithPages = 0;
    for (const Slot& slot : m_slots.items)
        if (slot.page)
            ++slotsWithPages;

    // Left: the pages before the first shown one, then the first page of every earlier group.
    int first = -1;
    for (int i = 0; i < centre; ++i)
        if (m_slots.items[i].page) {
            first = i;
            break;
        }
    if (first >= 0) {
        const PageInfo shown = m_slots.items[first].info;
        uint32_t place = static_cast<uint32_t>(leftCount + 1);
        int below = shown.group;
        const int centrePosition = m_groups.PageIndex(m_slots.items[centre].info, layout) + 1;
        if (shown.page > 0) {
            if (slotsWithPages > centre && centrePosition > centre + 1)
                create(kPlaceLeft | place++, {shown.group, shown.page - 1});
        } else if (shown.group > 0) {
            create(kPlaceLeft | place++, {shown.group - 1, 0});
            below = shown.group - 1;
        }
        for (int g = below - 1; g >= 0; --g)
            create(kPlaceLeft | place++, {g, 0});
    }

    // Right: the page after the last shown one, then the first page of every later group.
    int last = -1;
    for (int i = m_slots.Size() - 1; i > centre; --i)
        if (m_slots.items[i].page) {
            last = i;
            break;
        }
    if (last >= 0) {
        const PageInfo shown = m_slots.items[last].info;
        uint32_t place = static_cast<uint32_t>(rightCount + 1);
        int above = shown.group;
        if (shown.page < m_groups.PagesOf(shown.group, layout) - 1) {
            create(kPlaceRight | place++, {shown.group, shown.page + 1});
        } else if (m_groups.Count() > 1 && shown.group < m_groups.Count() - 1 &&
                   m_groups.PagesOf(shown.group, layout) > 1) {
            create(kPlaceRight | place++, {shown.group + 1, 0});
            above = shown.group + 1;
        }
        for (int g = above + 1; g < m_groups.Count(); ++g)
            create(kPlaceRight | place++, {g, 0});
    }
    return result;
}

HRESULT CSheetController::ResetAll()
{
    if (!HasCentre())
        return E_FAIL;
    PlaceAll();
    m_engine.ResizeBuffer(0, 0, false);
    TagSheets();
    BuildBundles();
    m_engine.SheetSetAnimType(MOTIONMAKER_ANIMTYPE_SKIP);
    return S_OK;
}

bool CSheetController::SelectItem(uint32_t hitId, bool select)
{
    if (!HasCentre())
        return false;
    if (hitId == kHitNothing) {
        m_engine.FrameSetSel(0, 0, CUBELUME_FRAMESELECT_CLEAR_ALL);
        // The focus view marks the selection in the navigator and in the windows as well.
        if (m_settings.Is(mode::kFocus)) {
            if (!select)
                m_engine.SheetNavi_SelectCursor(kGfxNoId, CUBELUME_FRAMESELECT_CLEAR_ALL);
            FOCUS_COUNT count = 0;
            m_engine.Focus_GetWindowCount(&count);
            for (FOCUS_COUNT i = 0; i < count; ++i)
                m_engine.Focus_SelectCursor_Select(m_engine.Focus_GetFrameID(static_cast<uint32_t>(i)), select);
        }
        return true;
    }
    if (HitTag(hitId) == kHitFrame)
        return SetFrameSelect(m_slots.items[CentreSlot()].page->GetUniqueID(), HitIndex(hitId), select);
    return true;
}

bool CSheetController::SetFrameSelect(uint32_t sheet, uint32_t frame, bool select)
{
    if (sheet == kGfxNoId || frame == kGfxNoId)
        return false;
    const CUBELUME_FRAMESELECT state = select ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF;
    const bool marked = SUCCEEDED(m_engine.FrameSetSel(sheet, frame, state));
    if (m_settings.Is(mode::kFocus)) {
        m_engine.SheetNavi_SelectCursor(frame, state);
        m_engine.Focus_SelectCursor_Select(frame, select);
    }
    return marked;
}

uint32_t CSheetController::HitTest(QPoint point) const
{
    uint32_t id = kHitNothing;
    if (FAILED(m_engine.HitTest(&point, &id)))
        return 0;
    return id;
}

HRESULT CSheetController::DeleteSheet(int slot)
{
    const CThumbnailPage* page = m_slots.PageAt(slot);
    if (!page)
        return E_INVALIDARG;
    return m_engine.SheetDelete(page->GetUniqueID());
}

HRESULT CSheetController::SetViewMode(CUBELUME_VIEWMODE view, CUBELUME_THUMBNAILMODE thumbnailMode)
{
    if (thumbnailMode > CUBELUME_THUMBNAILMODE_DETAIL_LIST || view == CUBELUME_VIEWMODE_FOCUS)
        return E_INVALIDARG;
    if (m_engine.GetViewMode() == view &&
        (view != CUBELUME_VIEWMODE_SHEETS || m_engine.GetThumbnailMode() == thumbnailMode))
        return S_FALSE;
    if (view == CUBELUME_VIEWMODE_HYBRID)
        return m_engine.SetViewMode(CUBELUME_VIEWMODE_HYBRID, CUBELUME_THUMBNAILMODE_GRID);
    FOCUS_COUNT windows = 0;
    if (SUCCEEDED(m_engine.Focus_GetWindowCount(&windows)))
        for (int i = 0; i < windows; ++i)
            if (const uint32_t frame = m_engine.Focus_GetFrameID(static_cast<uint32_t>(i)); frame != kGfxNoId)
                m_engine.Focus_SelectCursor_Select(frame, false);
    // The sheet's size is laid out for the view that is on, so it follows the switch.
    const HRESULT result = m_engine.SetViewMode(CUBELUME_VIEWMODE_SHEETS, thumbnailMode);
    m_engine.Sheet_SetSize(thumbnailMode == CUBELUME_THUMBNAILMODE_GRID
                               ? static_cast<float>(m_settings.centerSheetRate) * 0.01F
                               : kListSheetSize);
    return result;
}

std::optional<PageInfo> CSheetController::BundlePage(uint32_t bundleId) const
{
    uint32_t group = 0;
    int32_t page = 0;
    if (FAILED(m_engine.BundleSheet_GetPageID(bundleId, group, page)))
        return std::nullopt;
    return PageInfo{static_cast<int>(group), page};
}

} // namespace trevant
