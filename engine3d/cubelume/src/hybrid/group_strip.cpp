#include "hybrid/group_strip.h"

#include "device/device.h"
#include "hybrid/strip_layout.h"
#include "text/text.h"

#include <cubelume/hit_ids.h>
#include <cubelume/results.h>

#include <QPainter>

namespace cubelume {

namespace {

constexpr HRESULT kMenuMiss = gfxm::Failure(gfxm::Facility(0xA8), gfxm::Reason(0x01));
constexpr HRESULT kMenuBadArgument = gfxm::Failure(gfxm::Facility(0xA8), gfxm::Reason::BadArgument);

} // namespace

HRESULT CHybridStrip::LoadArrows(CQBDevice* device)
{
    if (m_arrowsLoaded >= 2)
        return S_OK;
    m_left.ReleaseFrames(device);
    m_right.ReleaseFrames(device);
    m_arrowsLoaded = 0;
    m_left.SetObjectName(QStringLiteral("LeftAllow"));
    m_right.SetObjectName(QStringLiteral("RightAllow"));
    for (auto [sprite, id] : {std::pair{&m_left, 309u}, std::pair{&m_right, 310u}}) {
        if (const HRESULT hr = sprite->AddFrameFromResource(id, device, false); FAILED(hr)) {
            sprite->ReleaseFrames(device);
            return hr;
        }
        ++m_arrowsLoaded;
    }
    return S_OK;
}

void CHybridStrip::AddPage(Group& group, int columns, int rows)
{
    Page page;
    page.id = group.nextPageId++;
    page.columns = columns;
    page.rows = rows;
    group.pages.push_back(std::move(page));
}

HRESULT CHybridStrip::GroupAdd(uint32_t slot, const QString& name, int columns, int rows, int pages, CQBDevice* device)
{
    if (slot >= kSlots || columns < 1 || rows < 1 || pages < 1 || !device)
        return E_INVALIDARG;
    if (m_groups[slot])
        return E_FAIL;
    LoadArrows(device);
    m_groups[slot] = std::make_unique<Group>();
    Group& group = *m_groups[slot];
    group.key = slot;
    group.name = name;
    group.button.Create(name);
    for (int i = 0; i < pages; ++i)
        AddPage(group, columns, rows);
    return Layout(device);
}

HRESULT CHybridStrip::GroupDelete(uint32_t slot, CQBDevice* device)
{
    if (slot >= kSlots || !m_groups[slot])
        return E_INVALIDARG;
    m_groups[slot]->button.ReleaseFrames(device);
    m_groups[slot].reset();
    return S_OK;
}

HRESULT CHybridStrip::GroupMove(uint32_t slot, bool left, CQBDevice* device)
{
    if (slot >= kSlots)
        return E_INVALIDARG;
    if (!m_groups[slot])
        return S_FALSE;
    const bool leaves = left ? slot == 0 : slot == kSlots - 1;
    if (leaves)
        return GroupDelete(slot, device);
    const uint32_t target = left ? slot - 1 : slot + 1;
    if (m_groups[target])
        GroupDelete(target, device);
    std::swap(m_groups[target], m_groups[slot]);
    return Layout(device);
}

HRESULT CHybridStrip::SheetAdd(uint32_t slot, CQBDevice* device)
{
    if (slot >= kSlots || !m_groups[slot])
        return E_INVALIDARG;
    Group& group = *m_groups[slot];
    const auto first = std::find_if(group.pages.begin(), group.pages.end(), [](const Page& p) { return p.id == 1; });
    if (first == group.pages.end())
        return E_PENDING;
    AddPage(group, first->columns, first->rows);
    group.pages.splice(group.pages.begin(), group.pages, std::prev(group.pages.end()));
    for (Page& page : group.pages)
        page.frames.clear();
    return Layout(device);
}

HRESULT CHybridStrip::SheetPageMove(uint32_t slot, bool forward, CQBDevice* device)
{
    if (slot >= kSlots || !m_groups[slot])
        return E_INVALIDARG;
    auto& pages = m_groups[slot]->pages;
    if (pages.size() > 1) {
        if (forward)
            pages.splice(pages.end(), pages, pages.begin());
        else
            pages.splice(pages.begin(), pages, std::prev(pages.end()));
    }
    return Layout(device);
}

HRESULT CHybridStrip::FrameAdd(uint32_t slot, uint32_t* frame, const QBIMAGE* image, CQBDevice* device)
{
    if (slot >= kSlots || !m_groups[slot] || !frame || !image)
        return E_INVALIDARG;
    Group& group = *m_groups[slot];
    const auto page = std::find_if(group.pages.begin(), group.pages.end(), [](const Page& p) { return p.id == 1; });
    if (page == group.pages.end())
        return E_INVALIDARG;
    if (static_cast<int>(page->frames.size()) >= page->columns * page->rows)
        return E_FAIL;
    CQBBitmapSurface surface;
    if (const HRESULT hr = surface.CreateFromImage(*image); FAILED(hr))
        return hr;
    Frame made;
    made.id = page->nextFrameId++;
    made.picture = surface.GetImage();
    page->frames.push_back(std::move(made));
    *frame = page->frames.back().id;
    return Layout(device);
}

HRESULT CHybridStrip::FrameDeleteAll(CQBDevice*)
{
    for (auto& group : m_groups)
        if (group)
            for (Page& page : group->pages)
                page.frames.clear();
    return S_OK;
}

HRESULT CHybridStrip::DeleteAll(CQBDevice* device)
{
    m_left.ReleaseFrames(device);
    m_right.ReleaseFrames(device);
    m_arrowsLoaded = 0;
    for (uint32_t slot = 0; slot < kSlots; ++slot)
        if (m_groups[slot])
            GroupDelete(slot, device);
    return S_OK;
}

void CHybridStrip::LayoutGroup(Group& group, uint32_t slot)
{
    group.rect = StripGroupRect(static_cast<int>(slot), m_backBuffer);
    const std::vector<QRect> rects = StripPageRects(group.rect, static_cast<int>(group.pages.size()), m_backBuffer);
    size_t k = 0;
    for (Page& page : group.pages) {
        page.rect = rects[k++];
        const std::vector<QRect> cells = StripCellRects(page.rect, page.columns, page.rows);
        size_t j = 0;
        for (Frame& frame : page.frames)
            frame.rect = j < cells.size() ? cells[j++] : QRect();
    }
}

HRESULT CHybridStrip::Layout(CQBDevice* device)
{
    if (!device)
        return S_FALSE;
    m_backBuffer = device->GetBackSize();
    for (uint32_t slot = 0; slot < kSlots; ++slot)
        if (m_groups[slot]) {
            LayoutGroup(*m_groups[slot], slot);
            m_groups[slot]->button.SetRect(Rect::FromQRect(StripNameRect(static_cast<int>(slot), m_backBuffer)),
                                           device);
        }
    const auto [left, right] = StripArrowRects(m_backBuffer);
    m_left.SetPosition(left.x(), left.y());
    m_left.SetSize(left.width(), left.height());
    m_right.SetPosition(right.x(), right.y());
    m_right.SetSize(right.width(), right.height());
    return S_OK;
}

HRESULT CHybridStrip::Step(uint32_t)
{
    return S_OK;
}

HRESULT CHybridStrip::HitTest(QPoint point, uint32_t* id) const
{
    if (!id)
        return E_INVALIDARG;
    if (m_left.GetFrameCount() && m_left.HitTest(point)) {
        *id = kHitHybridArrow | 0;
        return S_OK;
    }
    if (m_right.GetFrameCount() && m_right.HitTest(point)) {
        *id = kHitHybridArrow | 1;
        return S_OK;
    }
    for (uint32_t slot = 0; slot < kSlots; ++slot)
        if (m_groups[slot] && m_groups[slot]->button.HitTest(point)) {
            *id = kHitHybridName | slot;
            return S_OK;
        }
    for (const auto& group : m_groups) {
        if (!group)
            continue;
        for (const Page& page : group->pages) {
            if (!page.rect.contains(point))
                continue;
            for (const Frame& frame : page.frames)
                if (frame.rect.contains(point)) {
                    *id = kHitHybridFrame | group->key << 8 | frame.id;
                    return S_OK;
                }
            *id = kHitHybridPage | group->key << 8 | page.id;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT CHybridStrip::Draw(QPainter& painter, CQBDevice* device)
{
    for (const auto& group : m_groups) {
        if (!group)
            continue;
        // From the back of the fan to its front, so that the first page lies on top.
        for (auto page = group->pages.rbegin(); page != group->pages.rend(); ++page) {
            painter.fillRect(page->rect, Qt::white);
            painter.setPen(QPen(QColor(0x32, 0x32, 0x32), 2));
            painter.drawRect(page->rect.adjusted(1, 1, -1, -1));
            for (const Frame& frame : page->frames)
                if (!frame.rect.isEmpty())
                    painter.drawImage(frame.rect, frame.picture);
        }
    }
    for (auto& group : m_groups)
        if (group) {
            group->button.Draw(device);
            group->button.GetText().Draw(painter);
        }
    m_left.Draw(device);
    m_right.Draw(device);
    return S_OK;
}

HRESULT CMenuList::HitTest(QPoint, uint32_t* id) const
{
    if (!id)
        return kMenuBadArgument;
    if (!m_shown || !IsVisible())
        return kMenuMiss;
    return kMenuMiss;
}

} // namespace cubelume
