#include "sheets/sheet_manager.h"

#include "device/device.h"
#include "engine/tuning.h"

#include <cubelume/hit_ids.h>
#include <cubelume/results.h>

#include <QPainter>

#include <algorithm>
#include <limits>

namespace cubelume {

namespace {

constexpr uint32_t kBundleMesh = 222;
constexpr HRESULT kNoCenterSheet = gfxm::Failure(gfxm::Facility::Sheets, gfxm::Reason(0x01));
constexpr HRESULT kPickBadArgument = gfxm::kSceneBadArgument;
constexpr uint32_t kLayoutFocus = 1;

const QString kCenter = QStringLiteral("Center");
const QString kLeft = QStringLiteral("Left");
const QString kRight = QStringLiteral("Right");

bool IsCenterName(const QString& name)
{
    return name.compare(kCenter, Qt::CaseInsensitive) == 0;
}

ColorValue FromColorRef(COLORREF colour, float alpha)
{
    return {RedOf(colour) / 255.0f, GreenOf(colour) / 255.0f, BlueOf(colour) / 255.0f, alpha};
}

/// The windows rule for rectangles: one that is empty meets nothing.
bool Intersect(const Rect& a, const Rect& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Names a sheet for the place it moves to; `E_FAIL` for a move that has none.
HRESULT PlaceName(uint32_t from, uint32_t to, QString* name)
{
    const PlaceKind fromKind = KindOfPlace(from);
    const PlaceKind toKind = KindOfPlace(to);
    const bool fromValid = fromKind != PlaceKind::Invalid;
    const bool toValid = toKind == PlaceKind::Left || toKind == PlaceKind::Center || toKind == PlaceKind::Right;
    if (!fromValid || !toValid)
        return gfxm::kPageBadArgument;
    if ((fromKind == PlaceKind::Center && toKind == PlaceKind::Center) ||
        (fromKind == PlaceKind::Left && toKind == PlaceKind::Right) ||
        (fromKind == PlaceKind::Right && toKind == PlaceKind::Left))
        return E_FAIL;
    *name = toKind == PlaceKind::Left ? kLeft : toKind == PlaceKind::Center ? kCenter : kRight;
    return S_OK;
}

} // namespace

CBundleSheet::CBundleSheet()
{
    SetClassName(QStringLiteral("CBundleSheet"));
}

HRESULT CBundleSheet::CreateOwnGeometry(CQBDevice* device, const void* extra)
{
    uint32_t id = 0;
    if (const HRESULT hr = device->Geometries().CreateFromCachedLightWave(kBundleMesh, &id); FAILED(hr))
        return hr;
    m_geometryId = id;
    CQBGeometry* geometry = device->FindGeometry(id);
    geometry->SetVertexOps(kOpTransform | kOpLight);
    SetGeometry(geometry);
    if (const auto* bundle = static_cast<const BUNDLESHEET_CREATE*>(extra)) {
        m_pageValue = bundle->dwPageValue;
        m_pageId = bundle->dwPageID;
    }
    return S_OK;
}

HRESULT CBundleSheet::SetColour(CQBDevice* device, COLORREF colour)
{
    CQBGeometry* geometry = device ? device->FindGeometry(m_geometryId) : nullptr;
    CQBMesh* mesh = geometry ? geometry->GetModel() : nullptr;
    Material* edge = mesh ? mesh->GetMaterial(0) : nullptr;
    if (!edge)
        return E_POINTER;
    const ColorValue rgb = FromColorRef(colour, edge->diffuse.a);
    edge->diffuse = rgb;
    edge->emissive = {0.25f, 0.25f, 0.25f, 0.5f};
    if (Material* panel = mesh->GetMaterial(1)) {
        panel->diffuse = {0.8f, 0.8f, 0.8f, 0.4f};
        panel->ambient = {0.4f, 0.4f, 0.4f, 0.3f};
    }
    mesh->Touch();
    return S_OK;
}

CSheetManager::CSheetManager()
    : CQBObject(QStringLiteral("CSheetManager")), m_sheetSizeX(GetTuning().sheetSizePerBackBuffer)
{}

CSheetManager::~CSheetManager()
{
    DeleteAllBundleSheets(nullptr);
}

HRESULT CSheetManager::AddSheet(uint32_t* id, int columns, int rows, CQBDevice* device)
{
    if (!id || columns <= 0 || rows <= 0 || !device)
        return gfxm::kSheetsBadArgument;
    const uint32_t newId = m_ids.Take();
    if (newId == IdPool::kNone) {
        *id = 0xFFFFFFFF;
        return gfxm::kSheetNotCreated;
    }
    auto page = std::make_unique<CSheetPage>(columns, rows);
    page->Link(this, &m_layout, &m_thumbnailMode);
    page->SetFrameHeight(m_frameHeight);
    page->SetSheetSize(m_sheetSizeX, m_sheetSizeY);
    page->SetInfoVisible(m_infoVisible);
    if (const HRESULT hr = page->OnCreate(device); FAILED(hr)) {
        page->Release(device);
        m_ids.Release(newId);
        *id = 0xFFFFFFFF;
        return hr;
    }
    page->SetLayout(m_layout);
    page->Motion().setAnimType(m_animType);
    page->SetId(newId);
    m_sheets.push_back(std::move(page));
    *id = newId;
    return S_OK;
}

HRESULT CSheetManager::DeleteSheet(uint32_t id, CQBDevice* device)
{
    const auto found =
        std::find_if(m_sheets.begin(), m_sheets.end(), [&](const auto& page) { return page->GetId() == id; });
    if (found == m_sheets.end())
        return gfxm::kSheetsBadArgument;
    (*found)->FrameDeleteAll(device);
    if (device)
        (*found)->Release(device);
    m_ids.Release(id);
    m_sheets.erase(found);
    return S_OK;
}

HRESULT CSheetManager::DeleteAllSheets(CQBDevice* device)
{
    for (auto& page : m_sheets) {
        page->FrameDeleteAll(device);
        if (device)
            page->Release(device);
        m_ids.Release(page->GetId());
    }
    m_sheets.clear();
    return DeleteAllBundleSheets(device);
}

CSheetPage* CSheetManager::FindSheet(uint32_t id) const
{
    for (const auto& page : m_sheets)
        if (page->GetId() == id)
            return page.get();
    return nullptr;
}

CSheetPage* CSheetManager::SheetOfFrame(uint32_t frame) const
{
    for (const auto& page : m_sheets)
        if (page->HoldsFrame(frame))
            return page.get();
    return nullptr;
}

uint32_t CSheetManager::FindSheetOfFrame(uint32_t frame) const
{
    const CSheetPage* page = SheetOfFrame(frame);
    return page ? page->GetId() : 0xFFFFFFFF;
}

CSheetPage* CSheetManager::CenterSheet() const
{
    for (const auto& page : m_sheets)
        if (IsCenterName(page->GetObjectName()) || (page->GetPosition().x == 0 && page->GetPosition().y == 0))
            return page.get();
    return nullptr;
}

HRESULT CSheetManager::FindCenterSheet(uint32_t* id) const
{
    const CSheetPage* page = CenterSheet();
    if (!page)
        return kNoCenterSheet;
    if (id)
        *id = page->GetId();
    return S_OK;
}

HRESULT CSheetManager::GetSheetPlace(uint32_t id, uint32_t* place) const
{
    if (!place)
        return E_INVALIDARG;
    const CSheetPage* page = FindSheet(id & 0xFFFF);
    const QString name = page ? page->GetObjectName() : QString();
    *place = 0;
    if (name.contains(kCenter))
        *place = kPlaceCenter;
    else if (name.contains(kLeft))
        *place = kPlaceLeft;
    else if (name.contains(kRight))
        *place = kPlaceRight;
    return S_OK;
}

HRESULT CSheetManager::SetLayout(uint32_t layout)
{
    if (layout == m_layout)
        return S_FALSE;
    m_layout = layout;
    for (auto& page : m_sheets)
        if (const HRESULT hr = page->SetLayout(layout); FAILED(hr))
            return hr;
    return S_OK;
}

void CSheetManager::SetFrameHeight(uint32_t pixels)
{
    m_frameHeight = pixels;
    for (auto& page : m_sheets)
        page->SetFrameHeight(pixels);
}

void CSheetManager::SetSheetSize(float x, float y)
{
    m_sheetSizeX = x;
    m_sheetSizeY = y;
    for (auto& page : m_sheets)
        page->SetSheetSize(x, y);
}

void CSheetManager::SetAnimType(MOTIONMAKER_ANIMTYPE type)
{
    for (auto& page : m_sheets)
        page->Motion().setAnimType(type);
    m_animType = type;
}

void CSheetManager::SetInfoVisible(bool visible)
{
    m_infoVisible = visible;
    for (auto& page : m_sheets)
        page->SetInfoVisible(visible);
}

HRESULT CSheetManager::InitInfoMode(CQBDevice* device)
{
    CSheetPage* page = CenterSheet();
    if (!page)
        page = FindSheet(0);
    if (!page || !page->GetInfoList())
        return S_OK;
    Rect center;
    if (FAILED(GetCenterSheetRect(&center, device)))
        return S_OK;
    page->LayoutInfoRows(center.inflated(0, InfoModeList::kRowOverhang).toQRect(), device);
    return S_OK;
}

HRESULT CSheetManager::SetFrameCameraInfo(uint32_t sheet, const PROPERTY_INFO& info, uint32_t frame, CQBDevice* device)
{
    CSheetPage* page = FindSheet(sheet);
    if (!page)
        return gfxm::kSheetsBadArgument;
    return page->SetFrameCameraInfo(info, frame, device);
}

void CSheetManager::SetVisible(uint32_t id, bool visible)
{
    for (auto& page : m_sheets)
        if (id == 0xFFFFFFFF || page->GetId() == id)
            page->SetVisible(visible);
}

HRESULT CSheetManager::ScaleSheet(uint32_t id, int mode)
{
    if (mode == 2) {
        for (auto& page : m_sheets)
            page->SetScale(1, 1, page->GetScale().z);
        return S_OK;
    }
    CSheetPage* page = FindSheet(id);
    if (!page)
        return gfxm::kSheetsBadArgument;
    Vector3 scale = page->GetScale();
    if (mode == 0) {
        if (scale.x - 0.03f >= 1.0f)
            scale.x -= 0.03f;
        if (scale.y - 0.03f >= 1.0f)
            scale.y -= 0.03f;
    } else {
        scale.x += 0.03f;
        scale.y += 0.03f;
    }
    page->SetScale(scale.x, scale.y, scale.z);
    return page->Process(0);
}

HRESULT CSheetManager::SideStackPosition(uint32_t place, CQBDevice* device, Vector3* position) const
{
    QPoint point;
    if (const HRESULT hr = SideStackPoint(place, device->GetBackSize(), m_sheetSizeX, point); FAILED(hr))
        return hr;
    if (m_sheets.empty())
        return E_PENDING;
    return device->ScreenToPlane(point, position, {0, 0, kStackDepth});
}

float CSheetManager::SideStackAngle(uint32_t place) const
{
    return cubelume::SideStackAngle(place, m_sheetSizeX);
}

HRESULT CSheetManager::SetAnimPos(uint32_t id, uint32_t from, uint32_t to, CQBDevice* device)
{
    CSheetPage* page = FindSheet(id);
    if (!device || !page)
        return gfxm::kSheetsBadArgument;
    QString name;
    if (const HRESULT hr = PlaceName(from, to, &name); FAILED(hr))
        return hr;
    page->SetObjectName(name);
    page->SetVisible(!(m_layout == kLayoutFocus && name == kCenter));

    Pose target;
    target.rotation = {0, SideStackAngle(to), 0};
    if (KindOfPlace(to) != PlaceKind::Center) {
        Vector3 position;
        if (SUCCEEDED(SideStackPosition(to, device, &position)))
            target.position = {position.x, position.y, position.z};
    }
    page->Motion().SetMotion(from, to);
    if (page->GetPositionCode() == 0 && KindOfPlace(to) != PlaceKind::Center) {
        Vector3 further;
        if (SUCCEEDED(SideStackPosition(to + 1, device, &further)))
            page->SetPosition(further.x, further.y, further.z);
        page->SetRotation(0, target.rotation.y(), 0);
    }
    const Vector3& rotation = page->GetRotation();
    const Vector3& position = page->GetPosition();
    const Vector3& scale = page->GetScale();
    page->Motion().SetStart(
        {{rotation.x, rotation.y, rotation.z}, {position.x, position.y, position.z}, {scale.x, scale.y, scale.z}});
    page->Motion().Start(target);
    page->SetPositionCode(to);
    return S_OK;
}

HRESULT CSheetManager::FrameAdd(uint32_t sheet, uint32_t* frame, const QBIMAGE* image, CQBDevice* device)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameAdd(frame, image, device) : gfxm::kSheetsBadArgument;
}

HRESULT CSheetManager::FrameChange(uint32_t sheet, uint32_t frame, const QBIMAGE* image, CQBDevice* device,
                                   const PROPERTY_INFO* info)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameChange(frame, image, device, info) : gfxm::kSheetsBadArgument;
}

HRESULT CSheetManager::FrameDelete(uint32_t sheet, uint32_t frame, CQBDevice* device)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameDelete(frame, device) : gfxm::kSheetsBadArgument;
}

HRESULT CSheetManager::FrameDeleteAll(uint32_t sheet, CQBDevice* device)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameDeleteAll(device) : gfxm::kSheetsBadArgument;
}

HRESULT CSheetManager::FrameSetSel(uint32_t sheet, uint32_t frame, CUBELUME_FRAMESELECT state, CQBDevice* device)
{
    if (state == CUBELUME_FRAMESELECT_CLEAR_ALL) {
        for (auto& page : m_sheets)
            if (const HRESULT hr = page->FrameSetSel(frame, state, device); FAILED(hr))
                return hr;
        return S_OK;
    }
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameSetSel(frame, state, device) : gfxm::kSheetsBadArgument;
}

HRESULT CSheetManager::FrameSetCut(uint32_t sheet, uint32_t frame, CUBELUME_FRAMECUT state)
{
    if (state == CUBELUME_FRAMECUT_CLEAR_ALL) {
        HRESULT result = S_OK;
        for (auto& page : m_sheets)
            if (const HRESULT hr = page->FrameSetCut(frame, state); FAILED(hr))
                result = hr;
        return result;
    }
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameSetCut(frame, state) : gfxm::kSheetsBadArgument;
}

HRESULT CSheetManager::FrameAnimRotate(uint32_t sheet, uint32_t frame, int angle)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameAnimRotate(frame, angle) : gfxm::kSheetNotFound;
}

HRESULT CSheetManager::FrameGetFilenameInfo(uint32_t sheet, uint32_t frame, Rect* rect, QFont* font, CQBDevice* device)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->FrameGetFilenameInfo(frame, rect, font, device) : gfxm::kSheetNotFound;
}

HRESULT CSheetManager::SheetTagState(uint32_t sheet, const QBSHEETTAG& tag, CQBDevice* device)
{
    CSheetPage* page = FindSheet(sheet);
    return page ? page->SheetTagState(tag, device) : gfxm::kSheetNotFound;
}

HRESULT CSheetManager::GetFrameIndex(uint32_t frame, uint32_t* index) const
{
    for (const auto& page : m_sheets)
        if (SUCCEEDED(page->GetFrameIndex(frame, index)))
            return S_OK;
    return E_FAIL;
}

HRESULT CSheetManager::GetCellRect(CQBDevice* device, uint32_t sheet, uint32_t cell, Rect* rect)
{
    CSheetPage* page = FindSheet(sheet);
    if (!device || !rect || !page || cell >= page->GetCapacity())
        return gfxm::kSheetsBadArgument;
    std::vector<Rect> rects;
    if (const HRESULT hr = page->GetCellRects(device, rects); FAILED(hr))
        return hr;
    *rect = rects[cell];
    return S_OK;
}

HRESULT CSheetManager::GetGridSize(uint32_t* columns, uint32_t* rows) const
{
    if (m_sheets.empty())
        return E_FAIL;
    int c = 0, r = 0;
    m_sheets.front()->GetGrid(&c, &r);
    if (rows)
        *rows = static_cast<uint32_t>(std::max(r, 0));
    if (columns)
        *columns = m_thumbnailMode != CUBELUME_THUMBNAILMODE_GRID ? 1 : static_cast<uint32_t>(std::max(c, 0));
    return S_OK;
}

HRESULT CSheetManager::PoseCenterSheet(Rect* sheet, std::vector<Rect>* frames, std::vector<Rect>* pictures,
                                       CQBDevice* device)
{
    CSheetPage* page = CenterSheet();
    if (!page || !device)
        return kNoCenterSheet;
    const Vector3 rotation = page->GetRotation();
    const Vector3 position = page->GetPosition();
    const Vector3 scale = page->GetScale();
    page->SetRotation(0, 0, 0);
    page->SetPosition(0, 0, kCenterDepth);
    page->SetScale(1, 1, 1);
    page->UpdateTransform(nullptr);
    if (sheet)
        page->GetScreenRect(sheet, device);
    for (CSheetFrame* frame : page->VisibleFrames()) {
        Rect rect;
        frame->GetScreenRect(&rect, device);
        if (frames)
            frames->push_back(rect);
        if (pictures)
            pictures->push_back(frame->PictureRect(device));
    }
    page->SetRotation(rotation.x, rotation.y, rotation.z);
    page->SetPosition(position.x, position.y, position.z);
    page->SetScale(scale.x, scale.y, scale.z);
    page->UpdateTransform(nullptr);
    return S_OK;
}

HRESULT CSheetManager::GetCenterSheetRect(Rect* rect, CQBDevice* device)
{
    if (!rect || !device)
        return E_POINTER;
    CSheetPage* page = CenterSheet();
    uint32_t temporary = 0xFFFFFFFF;
    if (!page) {
        if (const HRESULT hr = AddSheet(&temporary, 1, 1, device); FAILED(hr))
            return hr;
        page = FindSheet(temporary);
        if (!page)
            return E_FAIL;
    }
    const Vector3 rotation = page->GetRotation();
    const Vector3 position = page->GetPosition();
    page->SetRotation(0, 0, 0);
    page->SetPosition(0, 0, kCenterDepth);
    page->UpdateTransform(nullptr);
    const HRESULT result = page->GetScreenRect(rect, device);
    page->SetRotation(rotation.x, rotation.y, rotation.z);
    page->SetPosition(position.x, position.y, position.z);
    page->UpdateTransform(nullptr);
    if (temporary != 0xFFFFFFFF)
        DeleteSheet(temporary, device);
    return result;
}

HRESULT CSheetManager::Adjust(CQBDevice* device)
{
    for (auto& page : m_sheets)
        page->Adjust(device);
    for (auto& bundle : m_bundles)
        PlaceBundle(*bundle, device);
    return S_OK;
}

HRESULT CSheetManager::AdjustPositions(CQBDevice* device)
{
    if (m_sheets.empty())
        return E_PENDING;
    for (auto& page : m_sheets) {
        Vector3 position;
        if (SUCCEEDED(SideStackPosition(page->GetPositionCode(), device, &position)))
            page->SetPosition(position.x, position.y, position.z);
        page->UpdateTransform(nullptr);
    }
    if (CSheetPage* center = CenterSheet()) {
        center->SetPosition(0, 0, kCenterDepth);
        center->UpdateTransform(nullptr);
    }
    return S_OK;
}

HRESULT CSheetManager::AdjustAngles(CQBDevice*)
{
    for (auto& page : m_sheets) {
        page->SetRotation(page->GetRotation().x, SideStackAngle(page->GetPositionCode()), page->GetRotation().z);
        page->UpdateTransform(nullptr);
    }
    return S_OK;
}

HRESULT CSheetManager::Render(CQBDevice* device)
{
    if (m_sheets.empty())
        return S_FALSE;
    for (auto& bundle : m_bundles) {
        bundle->UpdateTransform(nullptr);
        if (const HRESULT hr = bundle->Draw(device); FAILED(hr))
            return hr;
    }
    for (auto& page : m_sheets)
        if (page->IsVisible())
            if (const HRESULT hr = page->Render(device); FAILED(hr))
                return hr;
    return S_OK;
}

HRESULT CSheetManager::DrawLabels(QPainter& painter, CQBDevice* device)
{
    struct Label
    {
        CSheetPage* page;
        Rect rect;
        TagKind kind;
    };
    std::vector<Label> labels;
    Rect centerRect;
    for (auto& page : m_sheets) {
        if (!page->IsVisible())
            continue;
        const TagKind kind = page->GetDrawnTagKind();
        if (kind == TagKind::None)
            continue;
        Rect rect = page->TagLabelRect(device);
        if (kind == TagKind::Second)
            rect.left += 3;
        else if (kind == TagKind::First)
            rect.right -= 3;
        labels.push_back({page.get(), rect, kind});
        if (page->GetPositionCode() == kPlaceCenter)
            centerRect = rect;
    }
    bool overlap = false;
    for (size_t i = 0; i < labels.size() && !overlap; ++i)
        for (size_t j = i + 1; j < labels.size() && !overlap; ++j)
            overlap = Intersect(labels[i].rect, labels[j].rect);
    std::vector<CSheetPage*> allowed;
    if (!overlap) {
        for (const Label& label : labels)
            allowed.push_back(label.page);
    } else {
        // Only the nearest label of each stack, and the centre sheet's.
        const Label* nearest[2] = {nullptr, nullptr};
        for (const Label& label : labels) {
            if (Intersect(label.rect, centerRect) || label.page->GetPositionCode() == kPlaceCenter)
                continue;
            const int side = label.kind == TagKind::First ? 0 : label.kind == TagKind::Second ? 1 : -1;
            if (side < 0)
                continue;
            const auto index = [](const Label* l) { return HitIndex(l->page->GetPositionCode()); };
            if (!nearest[side] || index(&label) < index(nearest[side]))
                nearest[side] = &label;
        }
        for (const Label* label : nearest)
            if (label)
                allowed.push_back(label->page);
        for (auto& page : m_sheets)
            if (page->GetPositionCode() == kPlaceCenter)
                allowed.push_back(page.get());
    }

    HRESULT result = S_OK;
    for (auto& page : m_sheets) {
        if (!page->IsVisible())
            continue;
        if (m_labelsShown && std::find(allowed.begin(), allowed.end(), page.get()) != allowed.end())
            if (const HRESULT hr = page->DrawTagLabel(painter, device); FAILED(hr))
                result = hr;
        if (!m_labelsShown || !IsCenterName(page->GetObjectName()))
            continue;
        if (InfoModeList* list = page->GetInfoList()) {
            list->Draw(painter);
        } else if (const HRESULT hr = page->DrawFrameLabels(painter, device); FAILED(hr)) {
            return hr;
        }
    }
    return result;
}

HRESULT CSheetManager::Process(uint32_t frame)
{
    HRESULT result = S_OK;
    for (auto& page : m_sheets)
        if (const HRESULT hr = page->Process(frame); FAILED(hr))
            result = hr;
    return result;
}

HRESULT CSheetManager::DrawMotionEnd(CQBDevice* device, uint32_t frame)
{
    for (const auto& page : m_sheets)
        if (!page->KnowsMotionEnd())
            return S_FALSE;
    std::vector<CQB3DSprite::Stance> kept;
    for (auto& page : m_sheets)
        page->KeepStances(kept);
    for (auto& bundle : m_bundles)
        bundle->KeepStances(kept);
    for (auto& page : m_sheets)
        page->MoveToMotionEnd(frame);
    const HRESULT drawn = Render(device);
    CQB3DSprite::RestoreStances(kept);
    return FAILED(drawn) ? drawn : S_OK;
}

HRESULT CSheetManager::GetAnimFrameCount(uint32_t* count) const
{
    if (!count)
        return E_POINTER;
    uint32_t frames = 0;
    for (const auto& page : m_sheets) {
        uint32_t own = 0;
        page->GetAnimFrameCount(&own);
        frames = std::max(frames, own);
    }
    *count = frames;
    return S_OK;
}

HRESULT CSheetManager::Pick(QPoint point, SheetPick* pick, CQBDevice* device)
{
    if (!pick || !device)
        return kPickBadArgument;
    *pick = {};
    float nearest = std::numeric_limits<float>::max();
    for (auto& page : m_sheets) {
        if (!page->IsVisible())
            continue;
        // Hits are found where the objects stand now, which may be newer than the last drawing.
        page->UpdateTransform(nullptr);
        page->Transform(device);
        for (CSheetFrame* frame : page->VisibleFrames())
            frame->Transform(device);
        for (int i = 0; i < 2; ++i)
            if (CSheetTag* tag = page->Tag(i))
                tag->Transform(device);
        float depth = 1;
        uint32_t frame = 0xFFFFFFFF;
        if (page->Pick(device, point, &depth, &frame)) {
            if (depth < nearest) {
                nearest = depth;
                *pick = {page->GetId(), frame, 0xFFFFFFFF, 0};
            }
        } else if (page->AreTagsShown()) {
            float tagDepth = 1;
            if (const int tag = page->PickTags(device, point, &tagDepth); tag != 0 && tagDepth < nearest) {
                nearest = tagDepth;
                *pick = {page->GetId(), 0xFFFFFFFF, static_cast<uint32_t>(tag), 0};
            }
        }
    }
    for (auto& bundle : m_bundles) {
        if (!bundle->IsVisible())
            continue;
        bundle->UpdateTransform(nullptr);
        bundle->Transform(device);
        float depth = 1;
        if (bundle->HitTest(device, point, &depth) == kHit && depth < nearest) {
            pick->bundle = bundle->GetId() | kHitBundleSheet;
            return S_OK;
        }
    }
    return S_FALSE;
}

HRESULT CSheetManager::PlaceBundle(CBundleSheet& bundle, CQBDevice* device)
{
    const uint32_t code = bundle.GetPositionCode();
    Vector3 position;
    if (const HRESULT hr = SideStackPosition(code, device, &position); FAILED(hr))
        return hr;
    bundle.SetPosition(position.x, 0, kStackDepth);
    // The bundle is as wide as the stretched sheets it stands for.
    if (!m_sheets.empty()) {
        const Vector3& scale = m_sheets.front()->GetSheetScale();
        bundle.SetScale(scale.x, scale.y, scale.z);
    }
    bundle.SetRotation(0, SideStackAngle(code), 0);
    bundle.UpdateTransform(nullptr);
    return S_OK;
}

HRESULT CSheetManager::CreateBundleSheet(uint32_t* id, const BUNDLESHEET_CREATE* record, CQBDevice* device)
{
    if (!id || !record || !device)
        return E_INVALIDARG;
    auto bundle = std::make_unique<CBundleSheet>();
    HRESULT hr = bundle->Setup(device, kNoGeometry, nullptr, record);
    if (SUCCEEDED(hr)) {
        bundle->SetColour(device, record->crColor);
        bundle->SetPositionCode(record->dwPosition);
        hr = PlaceBundle(*bundle, device);
    }
    if (SUCCEEDED(hr))
        if (CQBGeometry* geometry = device->FindGeometry(bundle->GetGeometryId())) {
            geometry->ScaleModel(0.8f, 1.0f, 1.0f);
            bundle->SetGeometry(geometry);
        }
    const uint32_t newId = SUCCEEDED(hr) ? m_ids.Take() : IdPool::kNone;
    if (FAILED(hr) || newId == IdPool::kNone) {
        bundle->Release(device);
        return FAILED(hr) ? hr : E_OUTOFMEMORY;
    }
    bundle->SetId(newId);
    *id = newId;
    m_bundles.push_back(std::move(bundle));
    return S_OK;
}

HRESULT CSheetManager::DeleteBundleSheet(uint32_t id, CQBDevice* device)
{
    const auto found =
        std::find_if(m_bundles.begin(), m_bundles.end(), [&](const auto& b) { return b->GetId() == id; });
    if (found == m_bundles.end())
        return S_FALSE;
    if (device)
        (*found)->Release(device);
    m_ids.Release(id);
    m_bundles.erase(found);
    return S_OK;
}

HRESULT CSheetManager::DeleteAllBundleSheets(CQBDevice* device)
{
    for (auto& bundle : m_bundles) {
        if (device)
            bundle->Release(device);
        m_ids.Release(bundle->GetId());
    }
    m_bundles.clear();
    return S_OK;
}

HRESULT CSheetManager::GetBundlePage(uint32_t id, uint32_t* pageId, uint32_t* pageValue) const
{
    for (const auto& bundle : m_bundles)
        if (bundle->GetId() == id) {
            if (pageId)
                *pageId = bundle->GetPageId();
            if (pageValue)
                *pageValue = bundle->GetPageValue();
            return S_OK;
        }
    return E_INVALIDARG;
}

} // namespace cubelume
