// The members of the engine object that reach the scene: sheets, frames, focus windows, the navigator, the property
// panel, the group strip, the view and the hit test.

#include <cubelume/gfx_manager.h>

#include "engine/engine.h"
#include "scene/scene_controller.h"

#include <QFont>

using cubelume::CQBRender;
using cubelume::Engine;

namespace {

constexpr HRESULT kPropertyNullBlock = gfxm::kBadArgument;

/// Holds the engine's lock for the call and gives its scene when the engine is ready.
class Access
{
public:
    explicit Access(CGFXManager& manager) : m_engine(cubelume::EngineOf(manager)), m_lock(m_engine.Hold()) {}

    bool ready() const { return m_engine.IsInitialized(); }
    Engine& engine() { return m_engine; }
    CQBRender& scene() { return cubelume::SceneOf(m_engine); }
    cubelume::CSheetManager& sheets() { return *scene().Sheets(); }
    cubelume::CQBDevice* device() { return &m_engine.Device(); }

private:
    Engine& m_engine;
    Engine::Lock m_lock;
};

} // namespace

// View

HRESULT CGFXManager::SetViewMode(CUBELUME_VIEWMODE view, CUBELUME_THUMBNAILMODE thumbnailMode)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    const HRESULT switched = access.scene().SetViewMode(view, thumbnailMode);
    if (FAILED(switched))
        return switched;
    HRESULT result = access.engine().RenderBuffer(nullptr, nullptr, true);
    if (SUCCEEDED(result) && view == CUBELUME_VIEWMODE_SHEETS) {
        access.scene().Clear();
        access.sheets().SetVisible(kGfxNoId, true);
        result = access.engine().RenderBuffer(nullptr, nullptr, false);
    }
    return result;
}

CUBELUME_VIEWMODE CGFXManager::GetViewMode()
{
    Access access(*this);
    return access.engine().Scene() ? access.scene().GetViewMode() : CUBELUME_VIEWMODE_SHEETS;
}

CUBELUME_THUMBNAILMODE CGFXManager::GetThumbnailMode()
{
    Access access(*this);
    return access.engine().Scene() && access.scene().Sheets() ? access.sheets().GetThumbnailMode()
                                                              : CUBELUME_THUMBNAILMODE_GRID;
}

HRESULT CGFXManager::HitTest(const QPoint* point, uint32_t* id)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    if (!point || !id)
        return E_INVALIDARG;
    cubelume::SheetPick pick;
    uint32_t found = 0;
    const HRESULT hr = access.scene().HitTest(*point, &pick, &found);
    if (hr == S_OK && found != 0 && pick.sheet == 0xFFFFFFFF && pick.bundle == 0) {
        *id = found;
        return S_OK;
    }
    if (FAILED(hr) && pick.sheet == 0xFFFFFFFF) {
        *id = kHitNothing;
        return S_OK;
    }
    if (pick.bundle != 0) {
        *id = pick.bundle;
        return S_OK;
    }
    if (pick.sheet == 0xFFFFFFFF) {
        *id = kHitNothing;
        return S_OK;
    }
    uint32_t place = 0;
    if (const HRESULT looked = access.sheets().GetSheetPlace(pick.sheet, &place); FAILED(looked))
        return looked;
    const bool tagHit = pick.tag != 0xFFFFFFFF && pick.tag != 0;
    if (pick.frame == 0xFFFFFFFF)
        *id = tagHit && place != 0 ? kHitSheetTag | pick.tag : place | pick.sheet;
    else if (place == kPlaceCenter)
        *id = kHitFrame | pick.frame;
    else
        *id = tagHit ? kHitSheetTag | pick.tag : place | pick.sheet;
    return S_OK;
}

HRESULT CGFXManager::InquireImgSize(uint32_t hitId, std::span<QSize> sizes)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    if (HitTag(hitId) != kHitNaviPicture)
        return E_INVALIDARG;
    return access.scene().Navigator()->InquireImgSize(hitId, sizes);
}

void CGFXManager::SideLine_SetPenState(COLORREF color, int32_t width)
{
    Access access(*this);
    if (access.ready())
        access.scene().SetSideLinePen(color, width);
}

void CGFXManager::SideLine_SetDraw(bool draw)
{
    Access access(*this);
    if (access.ready())
        access.scene().SetSideLinesShown(draw);
}

// Sheets

HRESULT CGFXManager::Sheet_Add(uint32_t* id, int32_t columns, int32_t rows)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    const HRESULT hr = access.sheets().AddSheet(id, columns, rows, access.device());
    return FAILED(hr) ? hr : S_OK;
}

HRESULT CGFXManager::SheetDelete(uint32_t id)
{
    Access access(*this);
    if (!access.engine().Scene() || !access.scene().Sheets())
        return gfxm::kNotInitialized;
    const HRESULT hr = access.sheets().DeleteSheet(id, access.device());
    return FAILED(hr) ? hr : S_OK;
}

HRESULT CGFXManager::SheetDeleteAll()
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().DeleteAllSheets(access.device());
}

HRESULT CGFXManager::SheetTagState(uint32_t id, const QBSHEETTAG& tag)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().SheetTagState(id, tag, access.device());
}

uint32_t CGFXManager::Sheet_FoundID(uint32_t frame)
{
    Access access(*this);
    if (!access.ready())
        return kGfxNoId;
    return access.sheets().FindSheetOfFrame(frame);
}

uint32_t CGFXManager::SheetGetCount()
{
    Access access(*this);
    if (!access.ready())
        return static_cast<uint32_t>(gfxm::kNotInitialized);
    return access.sheets().GetSheetCount();
}

HRESULT CGFXManager::Sheet_Anim_SetPos(uint32_t sheet, uint32_t from, uint32_t to)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    access.scene().SetSheetMotion(sheet & 0xFFFF, from, to);
    access.sheets().ScaleSheet(0, 2);
    return S_OK;
}

void CGFXManager::Sheet_SetCount(uint32_t right, uint32_t left)
{
    Access access(*this);
    if (access.ready())
        access.sheets().SetCounts(right, left);
}

void CGFXManager::Sheet_SetThumbnailMode(CUBELUME_THUMBNAILMODE mode)
{
    Access access(*this);
    if (!access.ready())
        return;
    access.sheets().SetThumbnailMode(mode);
    access.sheets().SetLayout(mode == CUBELUME_THUMBNAILMODE_FILE_LIST     ? 3
                              : mode == CUBELUME_THUMBNAILMODE_DETAIL_LIST ? 4
                                                                           : 0);
}

void CGFXManager::Sheet_Adjust()
{
    Access access(*this);
    if (access.ready())
        access.scene().AdjustSheets();
}

void CGFXManager::SheetSetAnimType(MOTIONMAKER_ANIMTYPE type)
{
    Access access(*this);
    if (!access.ready())
        return;
    if (type == MOTIONMAKER_ANIMTYPE_SKIP)
        access.engine().m_skipAnimOnce = true;
    else
        access.sheets().SetAnimType(type);
}

HRESULT CGFXManager::BundleSheet_Create(uint32_t* id, const BUNDLESHEET_CREATE& bundle)
{
    Access access(*this);
    if (!access.engine().Scene() || !access.scene().Sheets())
        return gfxm::kNotInitialized;
    return access.sheets().CreateBundleSheet(id, &bundle, access.device());
}

HRESULT CGFXManager::BundleSheet_Delete(uint32_t id)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().DeleteBundleSheet(id, access.device());
}

HRESULT CGFXManager::BundleSheet_DeleteAll()
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().DeleteAllBundleSheets(access.device());
}

HRESULT CGFXManager::BundleSheet_GetPageID(uint32_t id, uint32_t& pageId, int32_t& pageValue)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    uint32_t value = 0;
    const HRESULT hr = access.sheets().GetBundlePage(id, &pageId, &value);
    pageValue = static_cast<int32_t>(value);
    return hr;
}

// Frames

HRESULT CGFXManager::FrameAdd(uint32_t sheet, uint32_t* frame, const QBIMAGE* image, bool select)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    if (const HRESULT hr = access.sheets().FrameAdd(sheet, frame, image, access.device()); FAILED(hr))
        return hr;
    return access.sheets().FrameSetSel(sheet, *frame, select ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF,
                                       access.device());
}

HRESULT CGFXManager::FrameChange(uint32_t sheet, uint32_t frame, const QBIMAGE* image, const PROPERTY_INFO* info)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().FrameChange(sheet, frame, image, access.device(), info);
}

HRESULT CGFXManager::FrameDelete(uint32_t sheet, uint32_t frame)
{
    Access access(*this);
    if (!access.engine().Scene() || !access.scene().Sheets())
        return gfxm::kNotInitialized;
    return access.sheets().FrameDelete(sheet, frame, access.device());
}

HRESULT CGFXManager::FrameDeleteAll(uint32_t sheet)
{
    Access access(*this);
    if (!access.engine().Scene() || !access.scene().Sheets())
        return gfxm::kNotInitialized;
    return access.sheets().FrameDeleteAll(sheet, access.device());
}

HRESULT CGFXManager::FrameSetSel(uint32_t sheet, uint32_t frame, CUBELUME_FRAMESELECT state)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().FrameSetSel(sheet, frame, state, access.device());
}

HRESULT CGFXManager::FrameSetCut(uint32_t sheet, uint32_t frame, CUBELUME_FRAMECUT state)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().FrameSetCut(sheet, frame, state);
}

HRESULT CGFXManager::FrameGetFilenameInfo(uint32_t sheet, uint32_t frame, Rect* rect, QFont* font)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().FrameGetFilenameInfo(sheet, frame, rect, font, access.device());
}

HRESULT CGFXManager::FrameAnimRotate(uint32_t sheet, uint32_t frame, int32_t angle)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().FrameAnimRotate(sheet, frame, angle);
}

HRESULT CGFXManager::Frame_GetCount(uint32_t* columns, uint32_t* rows)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    uint32_t c = 5, r = 7;
    auto& sheets = access.sheets();
    if (sheets.FindSheet(0)) {
        sheets.Adjust(access.device());
        sheets.GetGridSize(&c, &r);
    } else {
        uint32_t temporary = kGfxNoId;
        if (const HRESULT hr = sheets.AddSheet(&temporary, 1, 1, access.device()); FAILED(hr))
            return hr;
        cubelume::CSheetPage* page = sheets.FindSheet(temporary);
        if (!page)
            return E_FAIL;
        int pc = 0, pr = 0;
        page->GetGrid(&pc, &pr);
        c = sheets.GetThumbnailMode() != CUBELUME_THUMBNAILMODE_GRID ? 1 : static_cast<uint32_t>(std::max(pc, 0));
        r = static_cast<uint32_t>(std::max(pr, 0));
        sheets.DeleteSheet(temporary, access.device());
    }
    if (columns)
        *columns = std::max<uint32_t>(c, 1);
    if (rows)
        *rows = std::max<uint32_t>(r, 1);
    return S_OK;
}

HRESULT CGFXManager::Frame_SetCameraInfo(const PROPERTY_INFO_DSC& info, uint32_t sheet, uint32_t frame)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().SetFrameCameraInfo(sheet, info, frame, access.device());
}

HRESULT CGFXManager::InfoMode_Initialize()
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    return access.sheets().InitInfoMode(access.device());
}

void CGFXManager::InfoMode_SetVisible(bool visible)
{
    Access access(*this);
    if (access.ready())
        access.sheets().SetInfoVisible(visible);
}

// Focus windows

#define CUBELUME_SCENE_CALL(call)                                                                                      \
    Access access(*this);                                                                                              \
    if (!access.ready())                                                                                               \
        return gfxm::kNotInitialized;                                                                                  \
    return access.scene().call

HRESULT CGFXManager::Focus_SetWindowCount(FOCUS_COUNT count)
{
    CUBELUME_SCENE_CALL(Focus_SetWindowCount(count));
}

HRESULT CGFXManager::Focus_GetWindowCount(FOCUS_COUNT* count)
{
    CUBELUME_SCENE_CALL(Focus_GetWindowCount(count));
}

HRESULT CGFXManager::Focus_SetImage(const FOCUS_CREATE& create)
{
    CUBELUME_SCENE_CALL(Focus_SetImage(create));
}

HRESULT CGFXManager::Focus_GetNeedImageSize(QSize* size)
{
    CUBELUME_SCENE_CALL(Focus_GetNeedImageSize(size));
}

HRESULT CGFXManager::Focus_DeleteImage()
{
    CUBELUME_SCENE_CALL(Focus_DeleteImage());
}

HRESULT CGFXManager::Focus_DeleteImage(uint32_t frame)
{
    CUBELUME_SCENE_CALL(Focus_DeleteImage(frame));
}

uint32_t CGFXManager::Focus_GetFrameID(uint32_t index)
{
    Access access(*this);
    if (!access.ready())
        return static_cast<uint32_t>(gfxm::kNotInitialized);
    return access.scene().Focus_GetFrameID(index);
}

QString CGFXManager::Focus_GetFileName(uint32_t index)
{
    Access access(*this);
    if (!access.ready())
        return {};
    return access.scene().Focus_GetFileName(index);
}

HRESULT CGFXManager::FocusResize()
{
    CUBELUME_SCENE_CALL(FocusResize());
}

HRESULT CGFXManager::Focus_SelectCursor_Select(uint32_t frame, bool select)
{
    CUBELUME_SCENE_CALL(Focus_SelectCursor_Select(frame, select));
}

gfxm::Answer CGFXManager::Focus_SelectCursor_IsSelect(uint32_t frame)
{
    CUBELUME_SCENE_CALL(Focus_SelectCursor_IsSelect(frame));
}

HRESULT CGFXManager::Focus_PlayButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state)
{
    CUBELUME_SCENE_CALL(Focus_PushButton_ChangeImage(kFocusButtonPlay, frame, state));
}

HRESULT CGFXManager::Focus_StopButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state)
{
    Access access(*this);
    if (!access.engine().Scene())
        return gfxm::kSceneNoSuchFrame;
    return access.scene().Focus_PushButton_ChangeImage(kFocusButtonStop, frame, state);
}

HRESULT CGFXManager::Focus_TrashButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state)
{
    CUBELUME_SCENE_CALL(Focus_PushButton_ChangeImage(kFocusButtonTrash, frame, state));
}

HRESULT CGFXManager::Focus_SaveButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state)
{
    CUBELUME_SCENE_CALL(Focus_PushButton_ChangeImage(kFocusButtonSave, frame, state));
}

HRESULT CGFXManager::Focus_EffectButton_ChangeImage(uint32_t frame, CUBELUME_TOGGLEBUTTON_STATE state)
{
    CUBELUME_SCENE_CALL(Focus_ToggleButton_ChangeImage(kFocusButtonEffect, frame, state));
}

HRESULT CGFXManager::Focus_PropertyButton_ChangeImage(uint32_t frame, CUBELUME_TOGGLEBUTTON_STATE state)
{
    CUBELUME_SCENE_CALL(Focus_ToggleButton_ChangeImage(kFocusButtonProperty, frame, state));
}

gfxm::Answer CGFXManager::Focus_EffectButton_IsSelect(uint32_t frame)
{
    CUBELUME_SCENE_CALL(Focus_EffectButton_IsSelect(frame));
}

gfxm::Answer CGFXManager::Focus_PropertyButton_IsSelect(uint32_t frame)
{
    CUBELUME_SCENE_CALL(Focus_PropertyButton_IsSelect(frame));
}

HRESULT CGFXManager::Focus_EffectButton_Show(bool show)
{
    CUBELUME_SCENE_CALL(Focus_EffectButton_Show(show));
}

HRESULT CGFXManager::Focus_EffectButton_SetEnable(uint32_t frame, bool enable)
{
    CUBELUME_SCENE_CALL(Focus_EffectButton_SetEnable(frame, enable));
}

HRESULT CGFXManager::Focus_SaveButton_Show(uint32_t frame, bool show)
{
    CUBELUME_SCENE_CALL(Focus_SaveButton_Show(frame, show));
}

void CGFXManager::Focus_WaveButton_Show(uint32_t frame, bool show)
{
    Access access(*this);
    if (access.ready())
        access.scene().Focus_WaveButton_Show(frame, show);
}

HRESULT CGFXManager::Focus_Button_SetEnable(bool enable, uint32_t buttons, uint32_t frame)
{
    Access access(*this);
    if (!access.engine().Scene())
        return frame == kGfxNoId ? S_OK : gfxm::kSceneNoSuchFrame;
    return access.scene().Focus_Button_SetEnable(enable, buttons, frame);
}

gfxm::Answer CGFXManager::Focus_Button_IsEnable(uint32_t buttons, uint32_t frame)
{
    CUBELUME_SCENE_CALL(Focus_Button_IsEnable(buttons, frame));
}

// Navigator

#define CUBELUME_NAVI_CALL(call)                                                                                       \
    Access access(*this);                                                                                              \
    if (!access.ready())                                                                                               \
        return gfxm::kNotInitialized;                                                                                  \
    return access.scene().Navigator()->call

HRESULT CGFXManager::SheetNavi_AddImage(SHEETNAVI_CREATE& create)
{
    CUBELUME_SCENE_CALL(SheetNavi_AddImage(create));
}

HRESULT CGFXManager::SheetNavi_ChangeImage(const SHEETNAVI_CREATE& create)
{
    CUBELUME_NAVI_CALL(ChangeImage(create));
}

HRESULT CGFXManager::SheetNaviDelImg()
{
    CUBELUME_SCENE_CALL(SheetNaviDelImg());
}

HRESULT CGFXManager::SheetNavi_Frame_Delete(uint32_t frame)
{
    CUBELUME_NAVI_CALL(FrameDelete(frame));
}

HRESULT CGFXManager::SheetNavi_Frame_GetCount(uint32_t& count)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    count = access.scene().Navigator()->GetCount();
    return S_OK;
}

uint32_t CGFXManager::SheetNavi_Frame_GetIndex(uint32_t frame)
{
    Access access(*this);
    if (!access.ready())
        return static_cast<uint32_t>(gfxm::kNotInitialized);
    return access.scene().Navigator()->GetIndex(frame);
}

uint32_t CGFXManager::SheetNavi_Frame_GetFrameID(uint32_t index)
{
    Access access(*this);
    if (!access.ready())
        return static_cast<uint32_t>(gfxm::kNotInitialized);
    return access.scene().Navigator()->GetFrameId(index);
}

HRESULT CGFXManager::SheetNavi_ShowCursor(uint32_t frame, CUBELUME_FOCUS_SHOW state)
{
    CUBELUME_NAVI_CALL(ShowCursor(frame, state));
}

HRESULT CGFXManager::SheetNavi_ShowCursor_GetSelectInfo(uint32_t* index, uint32_t* frame)
{
    CUBELUME_NAVI_CALL(GetSelectInfo(index, frame));
}

HRESULT CGFXManager::SheetNavi_SelectCursor(uint32_t frame, CUBELUME_FRAMESELECT state)
{
    CUBELUME_NAVI_CALL(SelectCursor(frame, state));
}

bool CGFXManager::SheetNavi_SelectCursor_IsSelect(uint32_t index)
{
    Access access(*this);
    return access.ready() && access.scene().Navigator()->IsSelect(index);
}

HRESULT CGFXManager::SheetNavi_ZoomButton_ChangeImage(CUBELUME_BUTTON_STATE state)
{
    CUBELUME_NAVI_CALL(ZoomButtonChangeImage(state));
}

HRESULT CGFXManager::SheetNavi_ThumbnailButton_ChangeImage(CUBELUME_BUTTON_STATE state)
{
    CUBELUME_NAVI_CALL(ThumbnailButtonChangeImage(state));
}

HRESULT CGFXManager::SheetNavi_Sheet_ChangeFrameColor(COLORREF color)
{
    CUBELUME_NAVI_CALL(ChangeFrameColor(color));
}

HRESULT CGFXManager::SheetNavi_GetNeedImageSize(QSize& size)
{
    CUBELUME_NAVI_CALL(GetNeedImageSize(size));
}

// Property panel

#define CUBELUME_PANEL_CALL(missing, call)                                                                             \
    Access access(*this);                                                                                              \
    if (!access.ready())                                                                                               \
        return gfxm::kNotInitialized;                                                                                  \
    cubelume::CQBProperty* panel = access.scene().Panel();                                                             \
    if (!panel)                                                                                                        \
        return missing;                                                                                                \
    return panel->call

HRESULT CGFXManager::Property_AddInfo(const PROPERTY_INFO* info)
{
    if (!info)
        return kPropertyNullBlock;
    CUBELUME_PANEL_CALL(gfxm::kScenePartMissing, AddInfo(*info));
}

HRESULT CGFXManager::Property_DeleteInfo()
{
    CUBELUME_PANEL_CALL(gfxm::kScenePartMissing, DeleteInfo());
}

HRESULT CGFXManager::Property_Show(bool show)
{
    CUBELUME_SCENE_CALL(Property_Show(show));
}

gfxm::Answer CGFXManager::Property_IsShow()
{
    CUBELUME_PANEL_CALL(0, IsShown() ? 1 : 0);
}

HRESULT CGFXManager::Property_SetPage(int32_t page)
{
    CUBELUME_SCENE_CALL(Property_SetPage(page));
}

int32_t CGFXManager::Property_GetPage()
{
    Access access(*this);
    cubelume::CQBProperty* panel = access.engine().Scene() ? access.scene().Panel() : nullptr;
    return panel ? panel->GetPage() : 0;
}

int32_t CGFXManager::PropGetMaxPage()
{
    Access access(*this);
    cubelume::CQBProperty* panel = access.engine().Scene() ? access.scene().Panel() : nullptr;
    return panel ? panel->GetPageCount() : 0;
}

HRESULT CGFXManager::Property_CloseButton_ChangeImage(CUBELUME_BUTTON_STATE state)
{
    CUBELUME_PANEL_CALL(gfxm::kScenePartMissing, CloseButtonChangeImage(state));
}

HRESULT CGFXManager::Property_AllowButton_ChangeImage(bool previous, CUBELUME_BUTTON_STATE state)
{
    CUBELUME_PANEL_CALL(gfxm::kScenePartMissing, ArrowChangeImage(previous, state));
}

HRESULT CGFXManager::Property_Drag_Start(QPoint point, bool dragging)
{
    CUBELUME_PANEL_CALL(gfxm::kScenePartMissing, DragStart(point, dragging));
}

HRESULT CGFXManager::Property_Drag_Move(QPoint point)
{
    CUBELUME_PANEL_CALL(gfxm::kScenePartMissing, DragMove(point));
}

HRESULT CGFXManager::Property_Histogram_SetImage(const QImage& histogram)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    cubelume::CQBProperty* panel = access.scene().Panel();
    if (!panel)
        return gfxm::kScenePartMissing;
    const int navi = access.scene().Navigator() ? access.scene().Navigator()->GetHeight() : 0;
    return panel->HistogramSetImage(histogram, navi);
}

HRESULT CGFXManager::Property_Histogram_GetSize(QSize& size)
{
    Access access(*this);
    if (!access.ready())
        return gfxm::kNotInitialized;
    cubelume::CQBProperty* panel = access.scene().Panel();
    if (!panel)
        return gfxm::kScenePartMissing;
    const int navi = access.scene().Navigator() ? access.scene().Navigator()->GetHeight() : 0;
    return panel->HistogramGetSize(size, navi);
}

// Group strip

#define CUBELUME_STRIP_CALL(call)                                                                                      \
    Access access(*this);                                                                                              \
    if (!access.ready())                                                                                               \
        return gfxm::kNotInitialized;                                                                                  \
    return access.scene().Strip().call

HRESULT CGFXManager::HybridGroupAdd(uint32_t slot, const QString& name, int32_t columns, int32_t rows, int32_t pages)
{
    CUBELUME_STRIP_CALL(GroupAdd(slot, name, columns, rows, pages, access.device()));
}

HRESULT CGFXManager::HybridGroupDelete(uint32_t slot)
{
    CUBELUME_STRIP_CALL(GroupDelete(slot, access.device()));
}

HRESULT CGFXManager::HybridGroupMove(uint32_t slot, bool left)
{
    CUBELUME_STRIP_CALL(GroupMove(slot, left, access.device()));
}

HRESULT CGFXManager::HybridSheetAdd(uint32_t slot)
{
    CUBELUME_STRIP_CALL(SheetAdd(slot, access.device()));
}

HRESULT CGFXManager::HybridSheetPageMove(uint32_t slot, bool forward)
{
    CUBELUME_STRIP_CALL(SheetPageMove(slot, forward, access.device()));
}

HRESULT CGFXManager::HybridFrameAdd(uint32_t slot, uint32_t* frame, const QBIMAGE* image)
{
    CUBELUME_STRIP_CALL(FrameAdd(slot, frame, image, access.device()));
}

HRESULT CGFXManager::HybridFrameDeleteAll(uint32_t)
{
    CUBELUME_STRIP_CALL(FrameDeleteAll(access.device()));
}

HRESULT CGFXManager::HybridDeleteAll()
{
    CUBELUME_STRIP_CALL(DeleteAll(access.device()));
}
