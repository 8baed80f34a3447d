#include "sheets/sheet_page.h"

#include "device/device.h"
#include "engine/tuning.h"
#include "sheets/sheet_manager.h"

#include <cubelume/hit_ids.h>
#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cubelume {

namespace {

enum MeshId : uint32_t {
    kSheetMesh = 221,
    kFirstTagMesh = 210,
    kSecondTagMesh = 211,
};

/// The face of the sheet mesh; surface 0 is its rim.
constexpr uint32_t kSurfacePanel = 1;

constexpr HRESULT kPageNotReady = gfxm::Failure(gfxm::Facility::Page, gfxm::Reason::NotReady);
/// Slots are added in steps of this many when all are taken.
constexpr size_t kSlotStep = 100;

constexpr uint32_t kLayoutFileList = 3;
constexpr uint32_t kLayoutDetailList = 4;

ColorValue FromColorRef(COLORREF colour, float alpha)
{
    return {RedOf(colour) / 255.0f, GreenOf(colour) / 255.0f, BlueOf(colour) / 255.0f, alpha};
}

/// Where a point of the world lies on the back surface.
QPointF ProjectPoint(CQBDevice* device, const Vector3& world)
{
    const auto clip = (device->GetView() * device->GetProjection()).transform(world);
    const QSize viewport = device->GetViewport().isEmpty() ? device->GetBackSize() : device->GetViewport();
    const float w = clip[3] != 0 ? clip[3] : 1;
    return {(clip[0] / w + 1) * (viewport.width() / 2), (1 - clip[1] / w) * (viewport.height() / 2)};
}

StringSource Strings()
{
    return [](uint32_t id) { return trevantres::String(id); };
}

} // namespace

CQBFont& CSheetTag::LabelFont()
{
    static CQBFont font = [] {
        CQBFont made;
        made.SetSize(-12, 0);
        return made;
    }();
    return font;
}

CSheetTag::CSheetTag() : m_label(&LabelFont())
{
    SetClassName(QStringLiteral("CSheetTag"));
    SetVisible(false);
    m_label.SetTextColor(0xFFFFFF);
    m_label.SetEscapement(-900);
}

Rect CSheetTag::LabelRect(CQBDevice* device)
{
    Rect bar;
    if (FAILED(GetScreenRect(&bar, device)) || bar.isEmpty())
        return {};
    const QFontMetrics metrics(m_label.GetFont());
    const int across = metrics.height();
    const int left = bar.left + bar.width() / 2 - across / 2;
    const int shrink = static_cast<int>(bar.height() * 0.05);
    return {left, bar.top + shrink, left + across, bar.bottom - shrink};
}

HRESULT CSheetTag::DrawLabel(QPainter& painter, CQBDevice* device)
{
    const Rect rect = LabelRect(device);
    if (rect.isEmpty() || m_text.isEmpty())
        return S_FALSE;
    // Turned text runs down from the right edge of its rectangle.
    m_label.SetRect({rect.right, rect.top, rect.left, rect.bottom});
    m_label.SetText(m_text);
    return m_label.Draw(painter);
}

CSheetPage::CSheetPage(int columns, int rows) : m_columns(columns), m_rows(rows)
{
    SetClassName(QStringLiteral("CSheetPage"));
    m_frames.resize(static_cast<size_t>(std::max(0, columns)) * static_cast<size_t>(std::max(0, rows)));
    SetPosition(0, 0, kCenterDepth);
}

CSheetPage::~CSheetPage()
{
    m_infoList.reset();
    Unlink();
    for (auto& tag : m_tags)
        if (tag)
            tag->Unlink();
}

void CSheetPage::Link(CSheetManager* manager, const uint32_t* layout, const CUBELUME_THUMBNAILMODE* mode)
{
    m_manager = manager;
    m_layout = layout;
    m_mode = mode;
}

HRESULT CSheetPage::OnCreate(CQBDevice* device)
{
    return Adjust(device);
}

HRESULT CSheetPage::SizeSheetMesh(CQBDevice* device)
{
    if (m_geometryId != kNoGeometry)
        device->ReleaseGeometry(m_geometryId);
    m_geometryId = kNoGeometry;
    uint32_t id = 0;
    if (const HRESULT hr = device->Geometries().CreateFromCachedLightWave(kSheetMesh, &id); FAILED(hr))
        return hr;
    CQBGeometry* geometry = device->FindGeometry(id);
    geometry->SetVertexOps(kOpTransform | kOpLight);
    if (Material* panel = geometry->GetModel()->GetMaterial(kSurfacePanel)) {
        // Dark enough for the green names of the frames to be read.
        panel->diffuse = {0.4f, 0.4f, 0.4f, panel->diffuse.a};
        geometry->GetModel()->Touch();
    }
    SetGeometry(geometry);

    const QSize size = device->GetBackSize();
    const int sheetWidth = static_cast<int>(size.width() * m_sheetSizeX);
    const Vector3 rotation = GetRotation();
    const Vector3 position = GetPosition();
    const Vector3 scale = GetScale();
    SetRotation(0, 0, 0);
    SetPosition(0, 0, kCenterDepth);
    SetScale(1, 1, 1);
    UpdateTransform(nullptr);
    Rect screen;
    GetScreenRect(&screen, device);
    const float measured = screen.width() > 0 ? float(screen.width()) : 1.0f;
    const float stretch = sheetWidth > 0 ? float(sheetWidth) / measured : 1.0f;
    geometry->ScaleModel(stretch, 1, 1);
    SetGeometry(geometry);
    SetRotation(rotation.x, rotation.y, rotation.z);
    SetPosition(position.x, position.y, position.z);
    SetScale(scale.x, scale.y, scale.z);
    UpdateTransform(nullptr);
    m_sheetScale = {stretch, 1, 1};
    return S_OK;
}

void CSheetPage::AdjustTags(CQBDevice* device)
{
    const uint32_t meshes[2] = {kFirstTagMesh, kSecondTagMesh};
    const BoundingBox& sheet = GetBoundingBox();
    for (int i = 0; i < 2; ++i) {
        auto& tag = m_tags[static_cast<size_t>(i)];
        if (!tag) {
            tag = std::make_unique<CSheetTag>();
            uint32_t id = 0;
            if (SUCCEEDED(device->Geometries().CreateFromCachedLightWave(meshes[i], &id)))
                tag->Setup(device, id, nullptr, nullptr);
        }
        CQBGeometry* geometry = device->FindGeometry(tag->GetGeometryId());
        CQBMesh* mesh = geometry ? geometry->GetModel() : nullptr;
        if (!mesh || mesh->GetCount() == 0)
            continue;
        geometry->ScaleModel(1, m_sheetScale.y, 1);
        // The bars stand at the sheet's edges however far the sheet is stretched.
        const BoundingBox& box = geometry->GetModelBoundingBox();
        const float shift = i == 0 ? sheet.min.x - box.max.x : sheet.max.x - box.min.x;
        geometry->TranslateModel(shift, 0, 0);
        tag->SetGeometry(geometry);
        if (Material* material = mesh->GetMaterial(0)) {
            material->ambient = {1, 1, 1, 1};
            material->emissive = {0.25f, 0.25f, 0.25f, 0.5f};
            mesh->Touch();
        }
    }
    if (m_tagColourSet)
        ApplyTagColour(device);
}

HRESULT CSheetPage::ComputeGrid(CQBDevice* device)
{
    const QSize size = device->GetBackSize();
    const int side = static_cast<int>(m_frameHeight);
    const QPoint corner0((size.width() - side) / 2, (size.height() - side) / 2);
    const QPoint corner1 = corner0 + QPoint(side, side);
    Vector3 a, b;
    device->ScreenToWorld(corner0, &a, kCenterDepth);
    device->ScreenToWorld(corner1, &b, kCenterDepth);
    m_frameQuadZero = a.x > b.x || a.y < b.y;
    m_cell.frameWidth = m_frameQuadZero ? 0 : std::fabs(a.x - b.x);
    m_cell.frameHeight = m_frameQuadZero ? 0 : std::fabs(a.y - b.y);

    const int textHeight = QFontMetrics(QGuiApplication::font()).height();
    Vector3 top, bottom;
    device->ScreenToWorld({0, 0}, &top, kCenterDepth);
    device->ScreenToWorld({0, textHeight}, &bottom, kCenterDepth);
    m_labelHeight = std::fabs(top.y - bottom.y);
    m_cell.cellHeight = m_cell.frameHeight + m_labelHeight;

    const BoundingBox& box = GetBoundingBox();
    GridInput input;
    input.sheetLeft = box.min.x;
    input.sheetTop = box.max.y;
    input.sheetWidth = box.max.x - box.min.x;
    input.sheetHeight = box.max.y - box.min.y;
    input.frameWidth = m_cell.frameWidth;
    input.frameHeight = m_cell.frameHeight;
    input.labelHeight = m_labelHeight;
    input.list = IsListMode();
    const Tuning& tuning = GetTuning();
    const SheetSpacing spacing{tuning.sheetFrameMarginW, tuning.sheetFrameMarginH, tuning.sheetFrameSpaceW,
                               tuning.sheetFrameSpaceH};
    const HRESULT result = cubelume::ComputeGrid(input, spacing, m_grid);
    m_columns = m_grid.columns;
    m_rows = m_grid.rows;
    if (FAILED(result))
        m_grid.cells.clear();
    return result;
}

HRESULT CSheetPage::Adjust(CQBDevice* device)
{
    if (!device)
        return S_OK;
    SizeSheetMesh(device);
    AdjustTags(device);
    ComputeGrid(device);
    m_capacity = static_cast<uint32_t>(m_grid.cells.size());
    for (CSheetFrame* frame : m_frames)
        if (frame)
            frame->Fit(device, m_cell, Mode());
    Relink();
    Relayout();
    if (m_tagColourSet)
        ApplyTagColour(device);
    return S_OK;
}

void CSheetPage::Relink()
{
    for (CSheetFrame* frame : m_frames)
        if (frame)
            frame->Rechain();
    if (!m_tags[0] || !m_tags[1])
        return;
    m_tags[0]->Unlink();
    m_tags[1]->Unlink();
    SetFirstChild(m_tags[0].get());
    m_tags[0]->InsertNext(m_tags[1].get());
    CSheetFrame* last = nullptr;
    for (CSheetFrame* frame : m_frames) {
        if (!frame)
            continue;
        if (last)
            last->InsertNext(frame);
        else
            m_tags[0]->SetFirstChild(frame);
        last = frame;
    }
}

void CSheetPage::Relayout()
{
    for (CSheetFrame* frame : m_frames)
        if (frame)
            frame->SetVisible(false);
    for (size_t k = 0; k < m_grid.cells.size() && k < m_frames.size(); ++k) {
        CSheetFrame* frame = m_frames[k];
        if (!frame)
            continue;
        const QVector3D& cell = m_grid.cells[k];
        frame->SetPosition(cell.x(), cell.y(), cell.z());
        frame->SetVisible(true);
        frame->SetObjectName(QStringLiteral("%1 %2").arg(GetObjectName()).arg(k));
    }
    UpdateTransform(nullptr);
}

HRESULT CSheetPage::Release(CQBDevice* device)
{
    if (!device)
        return gfxm::kPageBadArgument;
    for (auto& tag : m_tags)
        if (tag)
            tag->Release(device);
    const HRESULT result = CQB3DSprite::Release(device);
    m_frameQuadZero = true;
    m_grid = {};
    m_labelHeight = 0;
    m_capacity = 0;
    return result;
}

HRESULT CSheetPage::SetLayout(uint32_t layout)
{
    const bool wantsList = layout == kLayoutFileList || layout == kLayoutDetailList;
    if (layout == m_currentLayout && (m_infoList || !wantsList))
        return S_FALSE;
    m_currentLayout = layout;
    m_infoList.reset();
    if (wantsList)
        m_infoList = std::make_unique<InfoModeList>(layout == kLayoutFileList ? InfoModeList::Kind::Files
                                                                              : InfoModeList::Kind::Details,
                                                    m_infoVisible, Strings());
    return S_OK;
}

void CSheetPage::SetInfoVisible(bool visible)
{
    m_infoVisible = visible;
    if (m_infoList)
        m_infoList->SetVisible(visible);
}

CSheetFrame* CSheetPage::FindFrame(uint32_t id) const
{
    for (CSheetFrame* frame : m_frames)
        if (frame && frame->GetFrameId() == id)
            return frame;
    return nullptr;
}

std::vector<CSheetFrame*> CSheetPage::VisibleFrames() const
{
    std::vector<CSheetFrame*> frames;
    for (size_t k = 0; k < m_frames.size() && k < m_capacity; ++k)
        if (m_frames[k] && m_frames[k]->IsVisible())
            frames.push_back(m_frames[k]);
    return frames;
}

HRESULT CSheetPage::FrameAdd(uint32_t* id, const QBIMAGE* image, CQBDevice* device)
{
    if (!id || !device)
        return gfxm::kPageBadArgument;
    *id = kNoId;
    const uint32_t frameId = FrameIds().Take();
    if (frameId == IdPool::kNone)
        return E_OUTOFMEMORY;
    auto frame = std::make_unique<CSheetFrame>(this, frameId);
    if (const HRESULT hr = frame->Create(device, image, IsListMode(), m_cell, Mode()); FAILED(hr)) {
        frame->Release(device);
        return hr;
    }
    auto slot = std::find(m_frames.begin(), m_frames.end(), nullptr);
    if (slot == m_frames.end()) {
        const size_t first = m_frames.size();
        m_frames.resize(m_frames.size() + kSlotStep, nullptr);
        slot = m_frames.begin() + static_cast<ptrdiff_t>(first);
    }
    *slot = frame.release();
    *id = frameId;
    Relink();
    Relayout();
    return S_OK;
}

HRESULT CSheetPage::FrameChange(uint32_t id, const QBIMAGE* image, CQBDevice* device, const PROPERTY_INFO* info)
{
    if (!device)
        return gfxm::kPageBadArgument;
    auto slot = std::find_if(m_frames.begin(), m_frames.end(),
                             [&](const CSheetFrame* frame) { return frame && frame->GetFrameId() == id; });
    if (slot == m_frames.end())
        return gfxm::kPageFrameNotFound;
    CSheetFrame* frame = *slot;
    const bool selected = frame->IsSelected();
    const CUBELUME_FRAMECUT cut = frame->GetCut();
    if (const HRESULT hr = frame->Create(device, image, IsListMode(), m_cell, Mode()); FAILED(hr)) {
        frame->Release(device);
        delete frame;
        *slot = nullptr;
        Relink();
        Relayout();
        return hr;
    }
    frame->SetSelected(device, selected);
    frame->SetCut(cut);
    Relink();
    Relayout();
    if (info)
        frame->SetInfoBlock(*info);
    // Only this frame's row of the information list is filled anew.
    if (m_infoList)
        if (const HRESULT hr = UpdateInfoRow(*frame, device); FAILED(hr))
            return hr;
    return S_OK;
}

HRESULT CSheetPage::FrameDelete(uint32_t id, CQBDevice* device)
{
    if (!device)
        return gfxm::kPageBadArgument;
    auto slot = std::find_if(m_frames.begin(), m_frames.end(),
                             [&](const CSheetFrame* frame) { return frame && frame->GetFrameId() == id; });
    if (slot == m_frames.end())
        return gfxm::kPageBadArgument;
    (*slot)->Release(device);
    delete *slot;
    *slot = nullptr;
    // The frames after it move up a cell each and keep their ids.
    std::stable_partition(m_frames.begin(), m_frames.end(), [](const CSheetFrame* frame) { return frame; });
    Relink();
    Relayout();
    return S_OK;
}

HRESULT CSheetPage::FrameDeleteAll(CQBDevice* device)
{
    HRESULT result = S_OK;
    for (CSheetFrame*& frame : m_frames) {
        if (!frame)
            continue;
        if (device) {
            if (const HRESULT hr = frame->Release(device); FAILED(hr))
                result = hr;
        }
        delete frame;
        frame = nullptr;
    }
    if (m_infoList)
        m_infoList->Clear();
    Relink();
    return result;
}

HRESULT CSheetPage::FrameSetSel(uint32_t id, CUBELUME_FRAMESELECT state, CQBDevice* device)
{
    if (state == CUBELUME_FRAMESELECT_CLEAR_ALL) {
        for (CSheetFrame* frame : m_frames)
            if (frame)
                frame->SetSelected(device, false);
        return S_OK;
    }
    CSheetFrame* frame = FindFrame(id);
    if (!frame)
        return E_INVALIDARG;
    frame->SetSelected(device, state == CUBELUME_FRAMESELECT_ON);
    return S_OK;
}

HRESULT CSheetPage::FrameSetCut(uint32_t id, CUBELUME_FRAMECUT state)
{
    if (state == CUBELUME_FRAMECUT_CLEAR_ALL) {
        for (CSheetFrame* frame : m_frames)
            if (frame)
                frame->SetCut(CUBELUME_FRAMECUT_OFF);
        return S_OK;
    }
    CSheetFrame* frame = FindFrame(id);
    if (!frame)
        return gfxm::kPageNoSuchFrame;
    frame->SetCut(state);
    return S_OK;
}

HRESULT CSheetPage::FrameAnimRotate(uint32_t id, int angle)
{
    CSheetFrame* frame = FindFrame(id);
    if (!frame)
        return gfxm::kPageNoSuchFrame;
    frame->StartRotation(angle);
    return S_OK;
}

HRESULT CSheetPage::FrameGetFilenameInfo(uint32_t id, Rect* rect, QFont* font, CQBDevice* device)
{
    CSheetFrame* frame = FindFrame(id);
    if (!frame || !device)
        return gfxm::kPageBadArgument;
    UpdateTransform(nullptr);
    Rect label = frame->LabelRect(device);
    const QFont& labelFont = frame->GetLabelFont();
    const int height = QFontMetrics(labelFont).height();
    label.top = label.bottom - height;
    if (rect)
        *rect = label;
    if (font)
        *font = labelFont;
    return S_OK;
}

HRESULT CSheetPage::SetFrameCameraInfo(const PROPERTY_INFO& info, uint32_t id, CQBDevice* device)
{
    CSheetFrame* frame = FindFrame(id);
    if (!frame)
        return gfxm::kPageNoSuchFrame;
    frame->SetInfoBlock(info);
    if (!m_infoList || !device)
        return S_OK;
    return UpdateInfoRow(*frame, device);
}

HRESULT CSheetPage::UpdateInfoRow(CSheetFrame& frame, CQBDevice* device)
{
    Rect center;
    if (!m_manager || FAILED(m_manager->GetCenterSheetRect(&center, device)))
        return S_OK;
    UpdateTransform(nullptr);
    Rect screen;
    frame.GetScreenRect(&screen, device);
    const QRect row(screen.right, screen.top - InfoModeList::kRowOverhang, center.right - screen.right,
                    screen.height() + 2 * InfoModeList::kRowOverhang);
    const InfoFrame facts{frame.GetFrameId(), screen.toQRect(), frame.HasImage() ? &frame.GetImage() : nullptr,
                          &frame.GetInfoBlock()};
    return m_infoList->SetRow(facts, row);
}

HRESULT CSheetPage::GetFrameIndex(uint32_t id, uint32_t* index) const
{
    uint32_t before = 0;
    for (const CSheetFrame* frame : m_frames) {
        if (!frame)
            continue;
        if (frame->GetFrameId() == id) {
            if (index)
                *index = before;
            return S_OK;
        }
        ++before;
    }
    return E_FAIL;
}

void CSheetPage::ApplyTagColour(CQBDevice* device)
{
    const auto colour = [&](uint32_t geometryId) {
        CQBGeometry* geometry = device->FindGeometry(geometryId);
        CQBMesh* mesh = geometry ? geometry->GetModel() : nullptr;
        if (Material* material = mesh ? mesh->GetMaterial(0) : nullptr) {
            material->diffuse = FromColorRef(m_tagColour, 0);
            material->ambient = {1, 1, 1, 1};
            mesh->Touch();
        }
    };
    for (auto& tag : m_tags)
        if (tag)
            colour(tag->GetGeometryId());
    colour(m_geometryId);
}

HRESULT CSheetPage::SheetTagState(const QBSHEETTAG& tag, CQBDevice* device)
{
    if (!m_tags[0] || !m_tags[1])
        return kPageNotReady;
    if (tag.dwMask == 0)
        return S_FALSE;
    if (tag.dwMask & kSheetTagColor) {
        m_tagColourSet = true;
        m_tagColour = tag.crColor;
        if (device)
            ApplyTagColour(device);
    }
    if (tag.dwMask & kSheetTagText)
        for (auto& plate : m_tags)
            plate->SetText(tag.szText);
    if (tag.dwMask & kSheetTagShow)
        m_tagsShown = tag.bShow;
    if (tag.dwMask & kSheetTagWhich) {
        m_tagKind = static_cast<TagKind>(std::min<uint32_t>(tag.dwWhich, 3));
        m_tags[0]->SetVisible(tag.dwWhich == kSheetTagLeft || tag.dwWhich == kSheetTagBoth);
        m_tags[1]->SetVisible(tag.dwWhich == kSheetTagRight || tag.dwWhich == kSheetTagBoth);
    }
    if (tag.dwMask & (kSheetTagText | kSheetTagWhich))
        m_tagHidden = tag.bHidden;
    return S_OK;
}

TagKind CSheetPage::GetDrawnTagKind() const
{
    return !m_tagsShown || m_tagHidden ? TagKind::None : m_tagKind;
}

HRESULT CSheetPage::GetGrid(int* columns, int* rows) const
{
    if (!columns && !rows)
        return E_INVALIDARG;
    if (columns)
        *columns = m_columns;
    if (rows)
        *rows = m_rows;
    return S_OK;
}

HRESULT CSheetPage::GetCellRects(CQBDevice* device, std::vector<Rect>& rects)
{
    rects.clear();
    if (!device)
        return E_POINTER;
    UpdateTransform(nullptr);
    const Matrix& tag = m_tags[0] ? m_tags[0]->GetCombinedMatrix() : GetCombinedMatrix();
    const float halfWidth = std::min(m_cell.frameWidth, m_cell.frameHeight) / 2;
    const float halfHeight = m_cell.cellHeight / 2;
    for (const QVector3D& cell : m_grid.cells) {
        float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
        for (float dx : {-halfWidth, halfWidth})
            for (float dy : {-halfHeight, halfHeight}) {
                const auto world = tag.transform({cell.x() + dx, cell.y() + dy, cell.z()});
                const QPointF point = ProjectPoint(device, {world[0], world[1], world[2]});
                left = std::min<float>(left, point.x());
                right = std::max<float>(right, point.x());
                top = std::min<float>(top, point.y());
                bottom = std::max<float>(bottom, point.y());
            }
        rects.push_back({int(left), int(top), int(right), int(bottom)});
    }
    return S_OK;
}

bool CSheetPage::Pick(CQBDevice* device, QPoint point, float* depth, uint32_t* frame)
{
    *frame = kNoId;
    float own = 1;
    if (HitTest(device, point, &own) != kHit)
        return false;
    *depth = own;
    for (CSheetFrame* candidate : VisibleFrames()) {
        float frameDepth = 1;
        if (candidate->HitTest(device, point, &frameDepth) == kHit) {
            *frame = candidate->GetFrameId();
            *depth = frameDepth;
            break;
        }
    }
    return true;
}

int CSheetPage::PickTags(CQBDevice* device, QPoint point, float* depth)
{
    for (int i = 0; i < 2; ++i) {
        CSheetTag* tag = m_tags[static_cast<size_t>(i)].get();
        if (tag && tag->IsVisible() && tag->HitTest(device, point, depth) == kHit)
            return i + 1;
    }
    return 0;
}

HRESULT CSheetPage::Process(uint32_t frame)
{
    Pose pose{{GetRotation().x, GetRotation().y, GetRotation().z},
              {GetPosition().x, GetPosition().y, GetPosition().z},
              {GetScale().x, GetScale().y, GetScale().z}};
    if (m_motion.motionIndex() != 0 && m_motion.IsPlaying()) {
        m_motion.Step(static_cast<int>(frame), pose);
        SetPosition(pose.position.x(), pose.position.y(), pose.position.z());
        SetRotation(pose.rotation.x(), pose.rotation.y(), pose.rotation.z());
    }
    HRESULT result = S_OK;
    for (CSheetFrame* each : m_frames)
        if (each) {
            const HRESULT hr = each->Process(frame);
            if (FAILED(hr))
                result = hr;
        }
    UpdateTransform(nullptr);
    return result;
}

bool CSheetPage::KnowsMotionEnd() const
{
    if (m_infoList)
        return false;
    for (const CSheetFrame* frame : m_frames)
        if (frame && frame->GetUserWord() != 0)
            return false;
    return true;
}

void CSheetPage::MoveToMotionEnd(uint32_t frame)
{
    if (m_motion.motionIndex() != 0 && m_motion.IsPlaying()) {
        Pose pose{{GetRotation().x, GetRotation().y, GetRotation().z},
                  {GetPosition().x, GetPosition().y, GetPosition().z},
                  {GetScale().x, GetScale().y, GetScale().z}};
        MotionMaker motion = m_motion;
        motion.Step(static_cast<int>(frame), pose);
        SetPosition(pose.position.x(), pose.position.y(), pose.position.z());
        SetRotation(pose.rotation.x(), pose.rotation.y(), pose.rotation.z());
    }
    UpdateTransform(nullptr);
}

HRESULT CSheetPage::Render(CQBDevice* device)
{
    if (!IsVisible())
        return S_FALSE;
    HRESULT result = CQB3DSprite::Draw(device);
    if (m_tagsShown)
        for (auto& tag : m_tags)
            if (tag) {
                const HRESULT hr = tag->Draw(device);
                if (SUCCEEDED(result) && FAILED(hr))
                    result = hr;
            }
    const std::vector<CSheetFrame*> frames = VisibleFrames();
    for (size_t k = 0; k < frames.size(); ++k) {
        CSheetFrame* frame = frames[k];
        // While a frame is drawn, the next ones are fetched a step each: the third's objects, the second's geometries
        // and the next one's models.
        if (device) {
            if (k + 3 < frames.size())
                frames[k + 3]->FetchAhead();
            if (k + 2 < frames.size())
                frames[k + 2]->FetchGeometryAhead(*device, false);
            if (k + 1 < frames.size())
                frames[k + 1]->FetchGeometryAhead(*device, true);
        }
        const HRESULT hr = frame->DrawFrame(device, !m_frameQuadZero);
        if (SUCCEEDED(result) && FAILED(hr))
            result = hr;
    }
    device->SetBlending(true);
    for (CSheetFrame* frame : frames) {
        const HRESULT hr = frame->DrawCut(device);
        if (SUCCEEDED(result) && FAILED(hr))
            result = hr;
    }
    device->SetBlending(false);
    if (m_infoList && m_manager) {
        Rect screen;
        if (SUCCEEDED(GetScreenRect(&screen, device)))
            m_infoList->Relayout(screen.toQRect(), InfoFrames(device));
    }
    return result;
}

HRESULT CSheetPage::GetAnimFrameCount(uint32_t* count) const
{
    if (!count)
        return E_POINTER;
    uint32_t frames = m_motion.PendingFrames();
    for (const CSheetFrame* frame : m_frames)
        if (frame)
            frames = std::max(frames, frame->GetUserWord());
    *count = frames;
    return S_OK;
}

std::vector<InfoFrame> CSheetPage::InfoFrames(CQBDevice* device)
{
    std::vector<InfoFrame> frames;
    for (CSheetFrame* frame : VisibleFrames()) {
        if (!frame->IsListFrame())
            continue;
        Rect screen;
        if (FAILED(frame->GetScreenRect(&screen, device)) || screen.isEmpty())
            continue;
        frames.push_back({frame->GetFrameId(), screen.toQRect(), frame->HasImage() ? &frame->GetImage() : nullptr,
                          &frame->GetInfoBlock()});
    }
    return frames;
}

HRESULT CSheetPage::LayoutInfoRows(const QRect& area, CQBDevice* device)
{
    if (!m_infoList)
        return S_FALSE;
    UpdateTransform(nullptr);
    QRect rows = area;
    if (rows.y() < 0)
        rows.moveTop(0);
    return m_infoList->LayoutRows(rows, InfoFrames(device));
}

Rect CSheetPage::TagLabelRect(CQBDevice* device)
{
    switch (GetDrawnTagKind()) {
    case TagKind::First:
        return m_tags[0] ? m_tags[0]->LabelRect(device) : Rect{};
    case TagKind::Second:
        return m_tags[1] ? m_tags[1]->LabelRect(device) : Rect{};
    default:
        return {};
    }
}

HRESULT CSheetPage::DrawTagLabel(QPainter& painter, CQBDevice* device)
{
    switch (GetDrawnTagKind()) {
    case TagKind::First:
        return m_tags[0] ? m_tags[0]->DrawLabel(painter, device) : S_FALSE;
    case TagKind::Second:
        return m_tags[1] ? m_tags[1]->DrawLabel(painter, device) : S_FALSE;
    default:
        return S_FALSE;
    }
}

HRESULT CSheetPage::DrawFrameLabels(QPainter& painter, CQBDevice* device)
{
    if (IsListMode())
        return S_OK;
    for (CSheetFrame* frame : VisibleFrames())
        if (const HRESULT hr = frame->DrawLabel(painter, device); FAILED(hr))
            return hr;
    return S_OK;
}

} // namespace cubelume
