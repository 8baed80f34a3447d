#include "scene/sheet_book.h"

#include "scene/frame_records.h"

#include <pagemodel/cubevault.h>

namespace trevant {

SheetBook::SheetBook(Needs needs) : m_needs(std::move(needs)), m_slots(m_needs.pageList) {}

SheetBook::~SheetBook() = default;

void SheetBook::SetCenterPage(PageInfo page)
{
    m_centre = page;
    if (m_needs.centreChanged)
        m_needs.centreChanged(page);
}

void SheetBook::MakeSheetController()
{
    m_sheets.reset();
    if (CGFXManager* engine = m_needs.device.Engine())
        m_sheets = std::make_unique<CSheetController>(*engine, m_slots, m_needs.groups, m_needs.settings, m_shownIds);
}

void SheetBook::CreateAllNullPage()
{
    std::lock_guard lock(m_slots.mutex);
    for (int i = 0; i < m_needs.settings.Slots(); ++i)
        m_slots.items.emplace_back();
}

void SheetBook::ClearPage()
{
    SetCenterPage({0, -1});
    if (m_needs.clearSelection)
        m_needs.clearSelection();
    std::lock_guard lock(m_slots.mutex);
    m_slots.items.clear();
}

HRESULT SheetBook::CGSheetDeleteAll()
{
    m_shownIds.clear();
    CGFXManager* engine = m_needs.device.Engine();
    return engine ? engine->SheetDeleteAll() : S_OK;
}

void SheetBook::EraseAllSheet()
{
    // The hook saves what waits to be saved, which may start the decoder again, so it runs before the stop.
    if (m_beforeErase)
        m_beforeErase();
    m_needs.decode.Stop();
    for (int i = 0; i < std::min(m_slots.Size(), m_needs.settings.Slots()); ++i)
        DelCGSheet(i);
    CGSheetDeleteAll();
    if (CGFXManager* engine = m_needs.device.Engine())
        engine->BundleSheet_DeleteAll();
    ClearPage();
    m_needs.hybrid.Reset();
}

HRESULT SheetBook::CGSetAllPage()
{
    if (!m_sheets)
        return E_POINTER;
    const HRESULT result = m_sheets->ResetAll();
    m_needs.device.Invalidate();
    return result;
}

HRESULT SheetBook::AddCGSheet(int slot, bool startDecode)
{
    if (slot < 0 || slot >= m_needs.settings.Slots())
        return E_INVALIDARG;
    CThumbnailPage* page = m_slots.PageAt(slot);
    if (!page)
        return E_POINTER;
    CGFXManager* engine = m_needs.device.Engine();
    if (!engine || !m_sheets)
        return E_FAIL;
    uint32_t sheet = kGfxNoId;
    if (const HRESULT result = engine->Sheet_Add(&sheet, 10, 10); FAILED(result))
        return result;
    page->SetUniqueID(sheet);
    const PageLayout layout = m_needs.settings.Layout();
    QBSHEETTAG tag;
    tag.dwMask = kSheetTagColor;
    QString name;
    m_needs.groups.GetClassifiedInfo(true, m_slots.items[slot].info.group, layout, name, tag.crColor);
    engine->SheetTagState(sheet, tag);
    m_needs.decode.Stop();
    for (const ThumbnailPtr& entry : page->Entries()) {
        entry->SetDecodeSize(kDecodeSize);
        CFrameImageBuilder builder(*entry, fib::kNewFrame, kDecodeSize);
        QBIMAGE image = builder.GetImage();
        if (image.szDisplayName.isEmpty())
            image.szDisplayName = entry->GetDisplayName();
        uint32_t frame = kGfxNoId;
        engine->FrameAdd(sheet, &frame, &image, entry->IsSelect());
        entry->SetUniqueID(frame);
        engine->FrameSetCut(sheet, frame, entry->IsCut() ? CUBELUME_FRAMECUT_ON : CUBELUME_FRAMECUT_OFF);
    }
    if (startDecode)
        m_needs.decode.Start();
    return S_OK;
}

void SheetBook::DelCGSheet(int slot)
{
    if (slot < 0 || slot >= m_needs.settings.Slots())
        return;
    std::unique_ptr<CThumbnailPage> page;
    {
        std::lock_guard lock(m_slots.mutex);
        if (slot >= m_slots.Size() || !m_slots.items[slot].page)
            return;
        page = std::move(m_slots.items[slot].page);
        m_slots.items[slot] = Slot{};
    }
    if (CGFXManager* engine = m_needs.device.Engine(); engine && m_sheets)
        engine->SheetDelete(page->GetUniqueID());
    m_needs.decode.Forget(*page);
}

void SheetBook::MoveCGSheet(Slot slot, bool forward)
{
    if (!CentrePage())
        return;
    CgLockScope busy(m_needs.lock);
    const int last = m_needs.settings.Slots() - 1;
    const int leaving = forward ? 0 : last;
    {
        std::lock_guard lock(m_slots.mutex);
        if (CThumbnailPage* page = m_slots.PageAt(leaving))
            for (const ThumbnailPtr& copy : page->Entries())
                if (const ThumbnailPtr real = copy->GetAlias()) {
                    real->ClearImage();
                    real->ClearImageInfo();
                }
    }
    DelCGSheet(leaving);
    {
        std::lock_guard lock(m_slots.mutex);
        if (forward) {
            m_slots.items.pop_front();
            m_slots.items.push_back(std::move(slot));
        } else {
            m_slots.items.pop_back();
            m_slots.items.push_front(std::move(slot));
        }
    }
    const int entering = forward ? last : 0;
    AddCGSheet(entering, false);
    if (const CThumbnailPage* page = m_slots.PageAt(entering)) {
        if (forward)
            m_shownIds.push_back(page->GetUniqueID());
        else
            m_shownIds.insert(m_shownIds.begin(), page->GetUniqueID());
    }
}

HRESULT SheetBook::AdjustCGSheet(int progress, bool fromWorker)
{
    m_needs.decode.Stop();
    if (m_centre.IsNone())
        return E_FAIL;
    std::optional<CgLockScope> busy;
    if (!fromWorker)
        busy.emplace(m_needs.lock);
    const int count = m_needs.settings.Slots();
    const int centre = m_needs.settings.Centre();
    std::deque<Slot> fresh;
    m_needs.groups.GetNewPageList(m_centre.group, m_centre.page - centre, count, m_needs.settings.Layout(), fresh);
    if (fresh.empty())
        return S_OK;
    const auto cancelled = [&] { return fromWorker && !m_needs.shouldContinue(); };
    if (cancelled())
        return S_OK;
    COvStatusNotifier* status = m_needs.status();
    if (progress >= 0 && status)
        status->SetProgress(progress);
    {
        std::lock_guard lock(m_slots.mutex);
        while (m_slots.Size() < count)
            m_slots.items.emplace_back();
    }
    const int k = std::min(static_cast<int>(fresh.size()), count);
    const bool hybrid = m_needs.settings.Is(mode::kHybrid);
    for (int i = 0; i < k; ++i) {
        if (cancelled())
            return S_OK;
        // The hybrid view shows only the centre group on its sheets; the other groups have their own strip.
        if (!fresh[i].page || (hybrid && fresh[i].info.group != m_centre.group)) {
            DelCGSheet(i);
            continue;
        }
        bool added = false;
        {
            std::lock_guard lock(m_slots.mutex);
            if (!m_slots.items[i].page) {
                m_slots.items[i] = std::move(fresh[i]);
                added = true;
            }
        }
        if (added)
            AddCGSheet(i, false);
    }
    if (progress >= 0)
        for (const Group& group : m_needs.groups.Groups())
            group.page->DecrementAllImage();
    if (progress >= 0 && m_needs.settings.IsInfoMode())
        if (CGFXManager* engine = m_needs.device.Engine())
            engine->InfoMode_Initialize();
    // New sheets have new frames: the focus windows show them anew.
    if (InFocus() && m_afterFocusTurn)
        m_afterFocusTurn(false);
    m_needs.decode.Start();
    return S_OK;
}

int SheetBook::SetPage(int group, int page, int progressBase, bool checkCancel, bool fromEnd)
{
    CFileCountDisplayer ticker(m_needs.status());
    const auto cancelled = [&] { return checkCancel && !m_needs.shouldContinue(); };
    COvStatusNotifier* status = m_needs.status();
    const auto report = [&](int percent) {
        if (status)
            status->SetProgress(percent);
    };
    m_needs.decode.Stop();
    // A refusal leaves the view as it was, decoding included.
    bool moved = false;
    struct Restart
    {
        DecodeControl& decode;
        const bool& moved;
        ~Restart()
        {
            if (!moved)
                decode.Start();
        }
    } restart{m_needs.decode, moved};
    GroupList& groups = m_needs.groups;
    if (groups.IsEmpty()) {
        SetCenterPage({0, -1});
        moved = true;
        return 1;
    }
    if (!groups.IsValid(group) || cancelled())
        return 0;
    if (InFocus() && m_beforeFocusTurn && !m_centre.IsNone())
        m_beforeFocusTurn();
    const int count = m_needs.settings.Slots();
    const int centre = m_needs.settings.Centre();
    const PageLayout layout = m_needs.settings.Layout();
    if (m_centre.IsNone()) {
        m_centre = {group, page};
        const HRESULT result = AdjustCGSheet(progressBase, checkCancel);
        if (SUCCEEDED(result) && m_sheets)
            m_sheets->ResetAll();
        if (SUCCEEDED(result) && m_needs.centreChanged)
            m_needs.centreChanged(m_centre);
        report(100);
        report(-1);
        moved = SUCCEEDED(result);
        return moved ? 1 : 0;
    }
    if (cancelled())
        return 0;
    if (page < 0 || page >= groups.PagesOf(group, layout)) {
        report(-1);
        return 0;
    }
    report(progressBase + (100 - progressBase) / 4);
    if (cancelled())
        return 0;
    int d = groups.PageIndex({group, page}, layout) - groups.PageIndex(m_centre, layout);
    const bool forward = d >= 0;
    d = std::abs(d);
    std::deque<Slot> fresh;
    const bool jump = d >= count;
    if (jump) {
        d = count;
        groups.GetNewPageList(group, page - centre, count, layout, fresh);
    } else {
        const int start = forward ? m_centre.page + centre + 1 : m_centre.page - centre - d;
        groups.GetNewPageList(m_centre.group, start, d, layout, fresh);
    }
    report(progressBase + (100 - progressBase) / 2);
    {
        std::lock_guard lock(m_slots.mutex);
        m_shownIds.clear();
        for (const Slot& slot : m_slots.items)
            if (slot.page)
                m_shownIds.push_back(slot.page->GetUniqueID());
    }
    const bool database = SUCCEEDED(CubevaultInitialize());
    int turned = 0;
    while (!fresh.empty()) {
        Slot slot = forward ? std::move(fresh.front()) : std::move(fresh.back());
        if (forward)
            fresh.pop_front();
        else
            fresh.pop_back();
        if (m_needs.settings.Is(mode::kHybrid) && slot.page && slot.info.group != group)
            slot = Slot{};
        MoveCGSheet(std::move(slot), forward);
        ++turned;
        report(progressBase + (100 - progressBase) / 2 + (100 - progressBase) * turned / (2 * d));
    }
    if (database)
        CubevaultFinalize();
    {
        std::lock_guard lock(m_slots.mutex);
        for (const Slot& slot : m_slots.items)
            if (slot.page)
                slot.page->SetMaximumRefCount();
    }
    SetCenterPage({group, page});
    CGFXManager* engine = m_needs.device.Engine();
    if (turned > 0) {
        m_needs.hybrid.Adjust(m_centre);
        if (m_needs.settings.IsInfoMode() && engine)
            engine->InfoMode_SetVisible(false);
        if (engine && m_sheets)
            m_sheets->AnimateMove(jump, forward, turned);
        if (m_needs.settings.IsInfoMode() && engine) {
            m_needs.device.Update();
            engine->InfoMode_Initialize();
            engine->InfoMode_SetVisible(true);
        } else {
            m_needs.device.Update();
        }
        if (InFocus() && m_afterFocusTurn)
            m_afterFocusTurn(fromEnd);
    }
    moved = true;
    m_needs.decode.Start();
    report(-1);
    return 1;
}

int SheetBook::SetPage(const CThumbnail* entry, int progressBase, bool checkCancel)
{
    PageInfo place;
    int index = 0;
    if (!m_needs.groups.Locate(entry, m_needs.settings.Layout(), place, index) || place == m_centre)
        return 0;
    return SetPage(place.group, place.page, progressBase, checkCancel, false);
}

void SheetBook::MovePage(int delta, bool fromEnd)
{
    if (delta == 0)
        return;
    WaitCursorGuard wait;
    if (m_centre.IsNone()) {
        SetPage(0, 0, 0, false, false);
        return;
    }
    const GroupList& groups = m_needs.groups;
    const PageLayout layout = m_needs.settings.Layout();
    PageInfo target{m_centre.group, m_centre.page + delta};
    while (groups.IsValid(target.group) && target.page >= groups.PagesOf(target.group, layout)) {
        target.page -= groups.PagesOf(target.group, layout);
        ++target.group;
    }
    while (groups.IsValid(target.group) && target.page < 0) {
        --target.group;
        if (!groups.IsValid(target.group))
            break;
        target.page += groups.PagesOf(target.group, layout);
    }
    if (!groups.IsValid(target.group))
        return;
    // The hybrid view pages only through its centre group.
    if (m_needs.settings.Is(mode::kHybrid) && target.group != m_centre.group)
        target = {m_centre.group, delta < 0 ? 0 : groups.PagesOf(m_centre.group, layout) - 1};
    SetPage(target.group, target.page, 0, false, fromEnd);
}

int SheetBook::RefreshSheets(PageInfo centre, bool redraw, bool setAllMode, int progressBase)
{
    (void)setAllMode;
    m_needs.decode.Stop();
    m_needs.decode.ClearQueue();
    const GroupList& groups = m_needs.groups;
    const PageLayout layout = m_needs.settings.Layout();
    if (groups.IsEmpty()) {
        centre = {0, -1};
    } else {
        if (centre.group >= groups.Count()) {
            centre.group = groups.Count() - 1;
            centre.page = groups.PagesOf(centre.group, layout) - 1;
        }
        centre.group = std::max(0, centre.group);
        centre.page = std::clamp(centre.page, 0, std::max(0, groups.PagesOf(centre.group, layout) - 1));
    }
    SetCenterPage(centre);
    // A rebuild shows its progress while it lays out the sheets, and ends it once they stand.
    struct EndProgress
    {
        COvStatusNotifier* status;
        ~EndProgress()
        {
            if (status)
                status->SetProgress(-1);
        }
    } endProgress{progressBase >= 0 ? m_needs.status() : nullptr};
    if (FAILED(AdjustCGSheet(progressBase, false)))
        return 0;
    m_needs.hybrid.Adjust(m_centre);
    CGSetAllPage();
    if (redraw)
        m_needs.device.Update();
    if (m_needs.sheetsRefreshed)
        m_needs.sheetsRefreshed();
    return 1;
}

bool SheetBook::SelectCGItem(const CThumbnailPage& page, const CThumbnail& entry, bool select)
{
    if (!m_sheets)
        return false;
    return m_sheets->SetFrameSelect(page.GetUniqueID(), entry.GetUniqueID() & 0xFFFF, select);
}

bool SheetBook::FindPageContent(int group, const CThumbnail* entry, CThumbnailPage*& page, CThumbnail*& copy) const
{
    const CThumbnail* real = RealOf(const_cast<CThumbnail*>(entry));
    for (const Slot& slot : m_slots.items) {
        if (!slot.page || slot.info.group != group)
            continue;
        for (const ThumbnailPtr& candidate : slot.page->Entries())
            if (RealOf(candidate.get()) == real) {
                page = slot.page.get();
                copy = candidate.get();
                return true;
            }
    }
    return false;
}

void SheetBook::UpdateCGThumbnail(CThumbnail& entry, bool redecode)
{
    CThumbnail* real = RealOf(&entry);
    if (redecode) {
        entry.ClearImage();
        real->ClearImage();
        real->ClearImageInfo();
    }
    m_needs.decode.Worker().Forget(real);
}

} // namespace trevant
