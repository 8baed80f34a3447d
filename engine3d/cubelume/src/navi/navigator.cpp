#include "navi/navigator.h"

#include "device/device.h"
#include "sheets/sheet_manager.h"

#include <cubelume/hit_ids.h>
#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <platform/qt_color.h>

#include <QPainter>

namespace cubelume {

namespace {

constexpr HRESULT kNoItem = gfxm::kScenePartMissing;
constexpr HRESULT kBadState = gfxm::kSpriteBadState;
constexpr HRESULT kNoBackdropPainter = gfxm::Failure(gfxm::Facility::Navigator, gfxm::Reason::PartMissing);
constexpr COLORREF kCursorColour = 0x4080FA;

enum Bitmap : uint32_t {
    kCellBitmap = 339,
    kBackdropBitmap = 355,
    kBarBitmap = 347,
    kShowBadge = 375,
};

bool Finished(HRESULT result)
{
    return result >= 0 && (static_cast<uint32_t>(result) & 0xFFFF) == 0x83;
}

bool IsValidPicture(const QBIMAGE& image)
{
    return image.dwFileSizeLow != 0 && image.nWidth >= 0 && image.nHeight >= 0 && !image.pDib.empty();
}

/// A surface of `size` with a bitmap of the resource module stretched over it.
HRESULT StretchedSurface(CQBDevice* device, uint32_t bitmap, QSize size, uint32_t* id)
{
    if (const HRESULT hr = device->CreatePlainSurface(size, id); FAILED(hr))
        return hr;
    const QImage picture = trevantres::Bitmap(bitmap, device->GetScale());
    CQBBitmapSurface* surface = device->FindSurface(*id);
    QPainter painter(&surface->GetImage());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture.isNull())
        painter.drawImage(QRect(QPoint(), size), picture);
    return S_OK;
}

} // namespace

HRESULT CNaviButton::ChangeImage(uint32_t state)
{
    if (state > CUBELUME_BUTTON_DISABLED)
        return kBadState;
    return SetFrame(state);
}

HRESULT CNaviButton::HitTestId(QPoint point, uint32_t* id) const
{
    if (!IsVisible() || GetFrameCount() == 0 || !CQB2DSprite::HitTest(point))
        return E_FAIL;
    if (!m_answersDisabled && GetFrameIndex() == CUBELUME_BUTTON_DISABLED)
        return E_FAIL;
    *id = m_hitId;
    return S_OK;
}

CQBFocusNavi::CQBFocusNavi()
    : CQBObject(QStringLiteral("CQBFocusNavi")), m_zoomButton(kHitNaviZoomButton, true),
      m_thumbnailButton(kHitNaviThumbnailButton, false)
{
    m_backdrop.SetSteps(kZoomSteps);
}

CQBFocusNavi::~CQBFocusNavi() = default;

void CQBFocusNavi::Bind(CQBDevice* device, CSheetManager* sheets)
{
    m_device = device;
    m_sheets = sheets;
}

CQBFocusNavi::Item* CQBFocusNavi::Find(uint32_t frame)
{
    for (auto& item : m_items)
        if (item->frameId == frame)
            return item.get();
    return nullptr;
}

HRESULT CQBFocusNavi::LoadButtons()
{
    const auto load = [&](CQB2DSprite& sprite, std::initializer_list<uint32_t> ids) -> HRESULT {
        if (sprite.GetFrameCount() != 0)
            return S_OK;
        for (uint32_t id : ids)
            if (const HRESULT hr = sprite.AddFrameFromResource(id, m_device, false); FAILED(hr))
                return hr;
        return S_OK;
    };
    HRESULT result = load(m_zoomButton, {342, 343, 341, 377});
    if (SUCCEEDED(result))
        result = load(m_thumbnailButton, {345, 346, 344, 388});
    if (SUCCEEDED(result))
        result = load(m_bar, {kBarBitmap});
    return result;
}

HRESULT CQBFocusNavi::AddImage(const SHEETNAVI_CREATE& create)
{
    if (!m_device)
        return gfxm::Failure(gfxm::Facility::Scene, gfxm::Reason::NotReady);
    if (!IsValidPicture(create.image))
        return S_FALSE;
    auto item = std::make_unique<Item>();
    item->frameId = create.dwFrameID;
    item->position = create.dwIndex;
    uint32_t id = 0;
    if (const HRESULT hr = m_device->CreateSurfaceFromImage(&create.image, &id); FAILED(hr))
        return hr;
    item->image.AddFrame(m_device->FindSurface(id));
    item->image.SetSteps(kZoomSteps);
    item->cell.SetSteps(kZoomSteps);
    item->imageSize = {std::max(1, create.image.nWidth), std::max(1, create.image.nHeight)};
    LoadButtons();
    m_items.push_back(std::move(item));
    if (m_ready)
        return Layout();
    return S_OK;
}

HRESULT CQBFocusNavi::ChangeImage(const SHEETNAVI_CREATE& create)
{
    if (!IsValidPicture(create.image))
        return E_INVALIDARG;
    Item* item = Find(create.dwFrameID);
    if (!item)
        return gfxm::kNaviNoSuchFrame;
    uint32_t id = 0;
    if (const HRESULT hr = m_device->CreateSurfaceFromImage(&create.image, &id); FAILED(hr))
        return hr;
    item->image.ReleaseFrames(m_device);
    item->image.AddFrame(m_device->FindSurface(id));
    item->imageSize = {std::max(1, create.image.nWidth), std::max(1, create.image.nHeight)};
    const Rect cell = item->cell.GetCurrentRect();
    item->cell.ReleaseFrames(m_device);
    return PrepareItem(*item, cell.toQRect());
}

HRESULT CQBFocusNavi::FrameDelete(uint32_t frame)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const auto& i) { return i->frameId == frame; });
    if (found == m_items.end())
        return S_OK;
    for (CQB2DSprite* sprite : {static_cast<CQB2DSprite*>(&(*found)->cell), static_cast<CQB2DSprite*>(&(*found)->image),
                                &(*found)->showCursor, &(*found)->selectCursor})
        sprite->ReleaseFrames(m_device);
    m_items.erase(found);
    if (m_ready)
        Layout();
    return S_OK;
}

void CQBFocusNavi::DeleteAll()
{
    for (auto& item : m_items)
        for (CQB2DSprite* sprite : {static_cast<CQB2DSprite*>(&item->cell), static_cast<CQB2DSprite*>(&item->image),
                                    &item->showCursor, &item->selectCursor})
            sprite->ReleaseFrames(m_device);
    m_items.clear();
    m_rows = 1;
    if (m_device) {
        const QSize back = m_device->GetBackSize();
        m_rect = QRect(0, back.height() - back.height() / 10, back.width(), back.height() / 10);
    }
}

HRESULT CQBFocusNavi::PrepareItem(Item& item, const QRect& cell)
{
    item.cell.SetStart(cell.x(), cell.y(), cell.width(), cell.height());
    item.cell.SetEnd(cell.x(), cell.y(), cell.width(), cell.height());
    if (item.cell.GetFrameCount() == 0) {
        uint32_t id = 0;
        if (const HRESULT hr = StretchedSurface(m_device, kCellBitmap, cell.size(), &id); FAILED(hr))
            return hr;
        item.cell.AddFrame(m_device->FindSurface(id));
    }
    const QRect picture = NaviPictureRect(cell, item.imageSize);
    item.image.SetStart(picture.x(), picture.y(), picture.width(), picture.height());
    item.image.SetEnd(picture.x(), picture.y(), picture.width(), picture.height());

    if (item.showCursor.GetFrameCount() == 0)
        item.showCursor.AddFrameFromResource(kShowBadge, m_device, false);
    if (item.selectCursor.GetFrameCount() == 0) {
        uint32_t id = 0;
        if (SUCCEEDED(m_device->CreatePlainSurface(cell.size(), &id))) {
            CQBBitmapSurface* surface = m_device->FindSurface(id);
            surface->GetImage().fill(Qt::transparent);
            QPainter painter(&surface->GetImage());
            painter.setPen(QPen(platform::ToQColor(kCursorColour), 2));
            painter.drawRect(QRect(1, 1, cell.width() - 2, cell.height() - 2));
            item.selectCursor.AddFrame(surface);
        }
    }
    return S_OK;
}

HRESULT CQBFocusNavi::Layout()
{
    if (!m_device)
        return S_FALSE;
    m_backBuffer = m_device->GetBackSize();
    const NaviGeometry geometry = NaviLayout(m_backBuffer, static_cast<int>(m_items.size()));
    m_rows = geometry.rows;
    m_rect = geometry.strip;
    const QSize backdrop(m_rect.width() - 1, m_rect.height());
    const CQBBitmapSurface* current = m_device->FindSurface(m_backdrop.GetFrameId());
    if (!current || current->GetSize() != backdrop) {
        m_backdrop.ReleaseFrames(m_device);
        uint32_t id = 0;
        if (backdrop.width() > 0 && backdrop.height() > 0 &&
            SUCCEEDED(StretchedSurface(m_device, kBackdropBitmap, backdrop, &id))) {
            m_backdrop.AddFrame(m_device->FindSurface(id));
            DrawBackdropFrame();
        }
    }
    HRESULT result = S_OK;
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item& item = *m_items[i];
        const QRect cell = geometry.cell(static_cast<int>(i), m_backBuffer);
        const CQBBitmapSurface* background = m_device->FindSurface(item.cell.GetFrameId());
        if (background && background->GetSize() != cell.size())
            item.cell.ReleaseFrames(m_device);
        if (const HRESULT hr = PrepareItem(item, cell); FAILED(hr))
            result = hr;
    }
    m_backdrop.SetStart(m_rect.x(), m_rect.y(), backdrop.width(), backdrop.height());
    m_backdrop.SetEnd(m_rect.x(), m_rect.y(), backdrop.width(), backdrop.height());
    LoadButtons();
    PlaceButtons();
    m_ready = true;
    m_stepped = true;
    return result;
}

void CQBFocusNavi::PlaceButtons()
{
    const NaviButtonPlaces places = NaviButtonPositions(m_rect, m_zoomButton.GetSize(), m_thumbnailButton.GetSize());
    m_zoomButton.SetPosition(places.zoom.x(), places.zoom.y());
    m_thumbnailButton.SetPosition(places.thumbnail.x(), places.thumbnail.y());
    m_bar.SetPosition(places.separator.x(), places.separator.y());
    m_bar.SetSize(places.separator.width(), places.separator.height());
}

HRESULT CQBFocusNavi::DrawBackdropFrame()
{
    CQBBitmapSurface* surface = m_device ? m_device->FindSurface(m_backdrop.GetFrameId()) : nullptr;
    if (!surface)
        return S_FALSE;
    QPainter painter(&surface->GetImage());
    if (!painter.isActive())
        return kNoBackdropPainter;
    const QSize size = surface->GetSize();
    painter.setPen(QPen(platform::ToQColor(m_frameColour), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    painter.drawRect(QRect(1, 1, size.width() - 3, size.height() - 3));
    return S_OK;
}

HRESULT CQBFocusNavi::ChangeFrameColor(COLORREF colour)
{
    m_frameColour = colour;
    return DrawBackdropFrame();
}

HRESULT CQBFocusNavi::GetNeedImageSize(QSize& size) const
{
    size = NaviPictureSize(size);
    return S_OK;
}

HRESULT CQBFocusNavi::InquireImgSize(uint32_t hitId, std::span<QSize> sizes) const
{
    if (HitTag(hitId) != kHitNaviPicture || sizes.empty())
        return E_INVALIDARG;
    for (QSize& size : sizes)
        size = NaviPictureSize(size);
    return S_OK;
}

HRESULT CQBFocusNavi::ShowCursor(uint32_t frame, CUBELUME_FOCUS_SHOW state)
{
    if (m_items.empty())
        return kNoItem;
    for (auto& item : m_items) {
        if (frame == kGfxNoId || state == CUBELUME_FOCUS_SHOW_CLEAR_ALL)
            item->showState = CUBELUME_FOCUS_SHOW_OFF;
        else if (item->frameId == frame)
            item->showState = state;
    }
    return S_OK;
}

HRESULT CQBFocusNavi::GetSelectInfo(uint32_t* index, uint32_t* frame) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->showState == CUBELUME_FOCUS_SHOW_ON) {
            if (index)
                *index = static_cast<uint32_t>(i);
            if (frame)
                *frame = m_items[i]->frameId;
            return S_OK;
        }
    return E_FAIL;
}

HRESULT CQBFocusNavi::SelectCursor(uint32_t frame, CUBELUME_FRAMESELECT state)
{
    if (m_items.empty())
        return kNoItem;
    for (auto& item : m_items) {
        if (frame == kGfxNoId || state == CUBELUME_FRAMESELECT_CLEAR_ALL)
            item->selected = false;
        else if (item->frameId == frame)
            item->selected = state == CUBELUME_FRAMESELECT_ON;
    }
    return S_OK;
}

bool CQBFocusNavi::IsSelect(uint32_t index) const
{
    return index < m_items.size() && m_items[index]->selected;
}

uint32_t CQBFocusNavi::GetIndex(uint32_t frame) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->frameId == frame)
            return static_cast<uint32_t>(i);
    return kGfxNoId;
}

uint32_t CQBFocusNavi::GetFrameId(uint32_t index) const
{
    return index < m_items.size() ? m_items[index]->frameId : kGfxNoId;
}

HRESULT CQBFocusNavi::Draw(CUBELUME_VIEWMODE view)
{
    if (!m_ready || !m_stepped || !m_device)
        return S_FALSE;
    // The strip belongs to the focus view; elsewhere it shows only while it flies back to the sheet.
    if (view != CUBELUME_VIEWMODE_FOCUS && !m_animating)
        return S_FALSE;
    HRESULT result = m_backdrop.Draw(m_device);
    for (auto& item : m_items) {
        item->cell.Draw(m_device);
        item->image.Draw(m_device);
        const Rect at = item->cell.GetCurrentRect();
        if (item->showState == CUBELUME_FOCUS_SHOW_ON) {
            const int w = at.width() / 3, h = at.height() / 3;
            item->showCursor.SetPosition(at.right - w - 2, at.top + 2);
            item->showCursor.SetSize(w, h);
            item->showCursor.Draw(m_device);
        }
        if (item->selected) {
            item->selectCursor.SetPosition(at.left, at.top);
            item->selectCursor.SetSize(at.width(), at.height());
            item->selectCursor.Draw(m_device);
        }
    }
    if (!m_animating && view == CUBELUME_VIEWMODE_FOCUS) {
        m_bar.Draw(m_device);
        m_thumbnailButton.Draw(m_device);
        m_zoomButton.Draw(m_device);
    }
    return result == S_FALSE ? S_OK : result;
}

HRESULT CQBFocusNavi::Step(uint32_t frame)
{
    if (!m_ready || !m_animating)
        return S_OK;
    const HRESULT backdrop = m_backdrop.Process(frame);
    if (Finished(backdrop))
        m_animating = false;
    for (auto& item : m_items) {
        item->image.Process(frame);
        item->cell.Process(frame);
    }
    m_stepped = true;
    return FAILED(backdrop) ? backdrop : S_OK;
}

uint32_t CQBFocusNavi::GetStepCount() const
{
    if (!m_animating)
        return 0;
    uint32_t steps = m_backdrop.GetSteps();
    for (const auto& item : m_items)
        steps = std::max({steps, item->cell.GetSteps(), item->image.GetSteps()});
    return steps;
}

HRESULT CQBFocusNavi::HitTest(QPoint point, uint32_t* id) const
{
    if (!id)
        return E_INVALIDARG;
    if (m_ready && !m_animating) {
        if (SUCCEEDED(m_zoomButton.HitTestId(point, id)) || SUCCEEDED(m_thumbnailButton.HitTestId(point, id)))
            return S_OK;
    }
    if (!m_ready)
        return E_PENDING;
    if (!m_backdrop.HitTest(point))
        return E_FAIL;
    *id = kHitNaviStrip;
    if (m_rect.contains(point))
        for (const auto& item : m_items)
            if (item->cell.GetCurrentRect().contains(point)) {
                *id = item->frameId | kHitNaviPicture;
                break;
            }
    return S_OK;
}

HRESULT CQBFocusNavi::StartZoom(bool in)
{
    if (!m_device)
        return S_FALSE;
    Layout();
    Rect sheet;
    std::vector<Rect> frames, pictures;
    if (m_sheets)
        m_sheets->PoseCenterSheet(&sheet, &frames, &pictures, m_device);
    const auto move = [in](CPetitZoom& zoom, const QRect& strip, const QRect& onSheet) {
        const QRect& from = in ? onSheet : strip;
        const QRect& to = in ? strip : onSheet;
        zoom.SetStart(from.x(), from.y(), from.width(), from.height());
        zoom.SetEnd(to.x(), to.y(), to.width(), to.height());
    };
    const QRect backdrop(m_rect.x(), m_rect.y(), m_rect.width() - 1, m_rect.height());
    move(m_backdrop, backdrop, sheet.toQRect());
    const NaviGeometry geometry = NaviLayout(m_backBuffer, static_cast<int>(m_items.size()));
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item& item = *m_items[i];
        const QRect cell = geometry.cell(static_cast<int>(i), m_backBuffer);
        const QRect picture = NaviPictureRect(cell, item.imageSize);
        const bool known = item.position < frames.size() && item.position < pictures.size();
        move(item.cell, cell, known ? frames[item.position].toQRect() : cell);
        move(item.image, picture, known ? pictures[item.position].toQRect() : picture);
    }
    PlaceButtons();
    m_stepped = false;
    m_ready = true;
    m_animating = true;
    return S_OK;
}

void CQBFocusNavi::Release()
{
    DeleteAll();
    for (CQB2DSprite* sprite : {static_cast<CQB2DSprite*>(&m_backdrop), static_cast<CQB2DSprite*>(&m_zoomButton),
                                static_cast<CQB2DSprite*>(&m_thumbnailButton), &m_bar})
        sprite->ReleaseFrames(m_device);
    m_rect = {};
    m_ready = m_animating = m_stepped = false;
}

} // namespace cubelume
