#include "focus/focus_ctrl.h"

#include "focus/tonevane_binding.h"
#include "scene/frame_records.h"
#include "support/guards.h"
#include "support/resources.h"

#include <cubelume/hit_ids.h>

#include <QFileInfo>

namespace trevant {

namespace {

namespace focus_text {
inline constexpr uint32_t kCannotAdjustFormat = 2033;
inline constexpr uint32_t kCannotAdjustTitle = 2034;
inline constexpr uint32_t kCannotAdjustDvStill = 2035;
inline constexpr uint32_t kCannotAdjustReason = 2036;
inline constexpr uint32_t kSaveBeforeLeaving = 2507;
inline constexpr uint32_t kAdjustFailed = 2510;
inline constexpr uint32_t kNoPicture = 7102;
} // namespace focus_text

/// The buttons of a focus window that its own picture carries.
constexpr uint32_t kWindowButtons = kFocusButtonSave | kFocusButtonTrash | kFocusButtonProperty | kFocusButtonEffect |
                                    kFocusButtonPlay | kFocusButtonStop;

ThumbnailPtr RealPtr(const ThumbnailPtr& copy)
{
    if (!copy)
        return nullptr;
    ThumbnailPtr real = copy->GetAlias();
    return real ? real : copy;
}

bool IsOn(gfxm::Answer answer)
{
    return answer == 1;
}

} // namespace

COvFocusCtrl::COvFocusCtrl(CGFXManager& engine, OvCGPageList& pages, const ViewSettings& settings,
                           DecodeControl& decode, FocusOwner& owner)
    : m_engine(engine), m_slots(pages), m_settings(settings), m_decode(decode), m_owner(owner)
{}

COvFocusCtrl::~COvFocusCtrl()
{
    m_panel.reset();
    m_pending.clear();
    m_shown.clear();
}

CThumbnailPage* COvFocusCtrl::CentrePage() const
{
    return m_slots.PageAt(m_settings.Centre());
}

std::vector<ThumbnailPtr> COvFocusCtrl::FocusPictures() const
{
    std::vector<ThumbnailPtr> pictures;
    if (const CThumbnailPage* page = CentrePage())
        for (const ThumbnailPtr& copy : page->Entries())
            if (copy->IsFocusPicture() && copy->GetUniqueID() != CThumbnail::kNoUniqueID)
                pictures.push_back(copy);
    return pictures;
}

ThumbnailPtr COvFocusCtrl::CopyOfFrame(uint32_t frame) const
{
    if (frame == kGfxNoId)
        return nullptr;
    if (const CThumbnailPage* page = CentrePage())
        for (const ThumbnailPtr& copy : page->Entries())
            if ((copy->GetUniqueID() & 0xFFFF) == (frame & 0xFFFF))
                return copy;
    return nullptr;
}

FOCUS_COUNT COvFocusCtrl::WindowCount() const
{
    FOCUS_COUNT count = 0;
    if (FAILED(m_engine.Focus_GetWindowCount(&count)))
        return 0;
    return count;
}

std::vector<uint32_t> COvFocusCtrl::ShownFrames() const
{
    std::vector<uint32_t> frames;
    const FOCUS_COUNT count = WindowCount();
    for (FOCUS_COUNT i = 0; i < count; ++i)
        if (const uint32_t frame = m_engine.Focus_GetFrameID(static_cast<uint32_t>(i)); frame != kGfxNoId)
            frames.push_back(frame);
    return frames;
}

void COvFocusCtrl::SetCurrent(CThumbnail* real)
{
    if (!real) {
        m_current.reset();
        return;
    }
    for (const ThumbnailPtr& copy : FocusPictures())
        if (RealPtr(copy).get() == RealOf(real)) {
            m_current = RealPtr(copy);
            return;
        }
    // A picture of another page: kept by what its page holds.
    m_current.reset();
    for (int i = 0; i < m_slots.Size(); ++i)
        if (const CThumbnailPage* page = m_slots.PageAt(i))
            for (const ThumbnailPtr& copy : page->Entries())
                if (RealPtr(copy).get() == RealOf(real))
                    m_current = RealPtr(copy);
}

HRESULT COvFocusCtrl::RebuildNavigator()
{
    const CThumbnailPage* page = CentrePage();
    if (!page)
        return E_POINTER;
    m_engine.SheetNaviDelImg();
    for (const ThumbnailPtr& copy : page->Entries()) {
        CThumbnail* real = RealOf(copy.get());
        if ((real->GetType() & FileKind::kTiff) == FileKind::kTiff && real->GetDecodeImageType() == DecodeKind::None)
            real->DecodeThumbnail();
        if (!copy->IsFocusPicture() || copy->GetUniqueID() == CThumbnail::kNoUniqueID)
            continue;
        // A picture whose small copy is not at hand shows blank until the decode worker brings it.
        const bool ready = real->GetDecodeImageType() != DecodeKind::None && real->GetThumbnailSize() > 0;
        if (!ready)
            m_decode.Worker().Forget(real);
        CFrameImageBuilder builder(*copy, ready ? fib::kThumbnail | fib::kName | fib::kImageSize : fib::kBlank,
                                   kDecodeSize);
        SHEETNAVI_CREATE navi;
        navi.image = builder.GetImage();
        navi.dwFrameID = copy->GetUniqueID();
        if (const HRESULT result = m_engine.SheetNavi_AddImage(navi); FAILED(result) && result != E_INVALIDARG)
            return result;
    }
    return S_OK;
}

HRESULT COvFocusCtrl::EnterFocus(CThumbnail* start, FOCUS_COUNT count)
{
    m_decode.Stop();
    m_decode.ClearQueue();
    m_decode.ClearFocusQueue();
    ClearPending();
    m_current.reset();
    if (const HRESULT result = m_engine.Focus_SetWindowCount(count); FAILED(result))
        return result;
    {
        std::lock_guard lock(m_slots.mutex);
        if (CentrePage())
            if (const HRESULT result = RebuildNavigator(); FAILED(result))
                return result;
    }
    m_engine.FocusResize();
    m_engine.SheetNavi_Sheet_ChangeFrameColor(m_owner.CentreColour());
    const std::vector<ThumbnailPtr> pictures = FocusPictures();
    if (!start && !pictures.empty())
        start = pictures.back().get();
    if (const HRESULT result = FillWindows(start, count); FAILED(result))
        return result;
    m_engine.FocusResize();
    m_engine.SetViewMode(CUBELUME_VIEWMODE_FOCUS, CUBELUME_THUMBNAILMODE_GRID);
    m_engine.Property_SetPage(0);
    for (const ThumbnailPtr& copy : pictures)
        m_engine.SheetNavi_SelectCursor(copy->GetUniqueID(),
                                        copy->IsSelect() ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF);
    RestElements(kHitNothing);
    StartDecode();
    m_owner.Invalidate();
    return S_OK;
}

HRESULT COvFocusCtrl::ShowFocus(FOCUS_COUNT count, uint32_t index)
{
    CThumbnailPage* page = CentrePage();
    if (!page)
        return E_POINTER;
    if (page->Size(m_settings.filterMask) == 0) {
        m_decode.Stop();
        m_decode.ClearFocusQueue();
        m_engine.Focus_DeleteImage();
        m_engine.SheetNaviDelImg();
        m_engine.Focus_SetWindowCount(count);
        m_engine.FocusResize();
        m_engine.SheetNavi_Sheet_ChangeFrameColor(m_owner.CentreColour());
        m_engine.Focus_Button_SetEnable(false, kFocusButtonAll, kGfxNoId);
        m_engine.SheetNavi_ZoomButton_ChangeImage(CUBELUME_BUTTON_DISABLED);
        m_shown.clear();
        return 1;
    }
    if (index == kGfxNoId && m_current) {
        m_owner.TurnTo(m_current.get());
        if (!CentrePage())
            return E_POINTER;
        index = m_current->GetUniqueID();
    }
    m_decode.Stop();
    m_decode.ClearFocusQueue();
    m_engine.Focus_DeleteImage();
    {
        std::lock_guard lock(m_slots.mutex);
        if (const HRESULT result = RebuildNavigator(); FAILED(result))
            return result;
    }
    m_engine.Focus_SetWindowCount(count);
    m_engine.FocusResize();
    m_engine.SheetNavi_Sheet_ChangeFrameColor(m_owner.CentreColour());
    m_current.reset();

    const std::vector<ThumbnailPtr> pictures = FocusPictures();
    size_t first = 0;
    if (index != kGfxNoId)
        for (size_t i = 0; i < pictures.size(); ++i)
            if ((pictures[i]->GetUniqueID() & 0xFFFF) == (index & 0xFFFF))
                first = i;
    // The windows stay full: fewer pictures after the start move it back.
    const auto wanted = static_cast<size_t>(std::max(0, count));
    if (pictures.size() - first < wanted)
        first = pictures.size() > wanted ? pictures.size() - wanted : 0;
    CFocusImageFiller filler(m_engine);
    m_shown.clear();
    for (size_t i = first; i < pictures.size(); ++i) {
        CFrameImageBuilder builder(*pictures[i], fib::kBlank | fib::kName | fib::kImageSize, kDecodeSize);
        const HRESULT result = filler.AddImage(*pictures[i], builder.GetImage());
        if (result == kFocusWindowsFull)
            break;
        if (FAILED(result))
            continue;
        m_shown.push_back(pictures[i]);
        m_engine.SheetNavi_ShowCursor(pictures[i]->GetUniqueID(), CUBELUME_FOCUS_SHOW_ON);
        if (!m_current)
            m_current = RealPtr(pictures[i]);
    }
    m_decode.QueueFocus(m_shown);
    m_engine.Focus_Button_SetEnable(false, kFocusButtonAll, kGfxNoId);
    for (const ThumbnailPtr& copy : pictures) {
        m_engine.SheetNavi_SelectCursor(copy->GetUniqueID(),
                                        copy->IsSelect() ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF);
        m_engine.Focus_SelectCursor_Select(copy->GetUniqueID(), copy->IsSelect());
    }
    RestElements(kHitNothing);
    if (m_panel && IsOn(m_engine.Property_IsShow()) && m_current)
        if (const ThumbnailPtr copy = CopyOfFrame(m_current->GetUniqueID()))
            m_panel->Show(*copy);
    if (m_pageMoving) {
        m_current = page->Size(m_settings.filterMask) > 0 && !page->Entries().empty() ? RealPtr(page->Entries().front())
                                                                                      : nullptr;
        ClearPending();
    }
    m_owner.Invalidate();
    return S_OK;
}

HRESULT COvFocusCtrl::FillWindows(const CThumbnail* start, FOCUS_COUNT count)
{
    const std::vector<ThumbnailPtr> pictures = FocusPictures();
    size_t first = 0;
    if (start)
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->GetUniqueID() == start->GetUniqueID())
                first = i;
    const auto wanted = static_cast<size_t>(std::max(0, count));
    if (pictures.size() - first < wanted)
        first = pictures.size() > wanted ? pictures.size() - wanted : 0;
    const size_t end = std::min(pictures.size(), first + wanted);

    HRESULT result = S_OK;
    CFocusImageFiller filler(m_engine);
    m_shown.clear();
    for (size_t i = first; i < end; ++i) {
        const ThumbnailPtr& copy = pictures[i];
        CThumbnail* real = RealOf(copy.get());
        const bool pending = m_pending.contains(copy->GetFullPath());
        const uint32_t flags = pending ? fib::kColorTransform | fib::kName | fib::kImageSize
                               : real->GetDecodeImageType() == DecodeKind::None
                                   ? fib::kName
                                   : fib::kThumbnail | fib::kName | fib::kImageSize;
        CFrameImageBuilder builder(*copy, flags, pending ? real->GetDecodeSize() : kDecodeSize);
        result = filler.AddImage(*copy, builder.GetImage());
        if (FAILED(result))
            return result;
        m_shown.push_back(copy);
        m_engine.Focus_EffectButton_ChangeImage(copy->GetUniqueID(),
                                                pending ? CUBELUME_TOGGLE_ON : CUBELUME_TOGGLE_OFF);
        m_engine.Focus_SelectCursor_Select(copy->GetUniqueID(), copy->IsSelect());
    }
    const uint32_t base = FocusSlotBase(filler.Count());
    bool empty = false;
    for (auto window = static_cast<uint32_t>(m_shown.size()); window < static_cast<uint32_t>(filler.Count());
         ++window) {
        FOCUS_CREATE create;
        create.dwFrameID = kGfxNoId;
        create.dwSlotCode = base + window;
        create.dwMessageID = focus_text::kNoPicture;
        result = m_engine.Focus_SetImage(create);
        empty = true;
    }
    // Windows without a picture have no button to offer; the decode worker enables those of the pictures.
    if (empty)
        m_engine.Focus_Button_SetEnable(false, kWindowButtons, kGfxNoId);
    if (!m_current && !m_shown.empty())
        m_current = RealPtr(m_shown.front());
    m_engine.SheetNavi_ShowCursor(kGfxNoId, CUBELUME_FOCUS_SHOW_CLEAR_ALL);
    for (const ThumbnailPtr& copy : m_shown)
        m_engine.SheetNavi_ShowCursor(copy->GetUniqueID(), CUBELUME_FOCUS_SHOW_ON);
    m_decode.QueueFocus(m_shown);
    return result;
}

HRESULT COvFocusCtrl::ShowFromFrame(uint32_t naviIndex)
{
    m_owner.SettlePending();
    ClearPending();
    ResetEffectButtons();
    for (const uint32_t frame : ShownFrames())
        m_engine.Focus_PropertyButton_ChangeImage(frame, CUBELUME_TOGGLE_OFF);
    const uint32_t frame = m_engine.SheetNavi_Frame_GetFrameID(naviIndex);
    HRESULT result = S_FALSE;
    if (const ThumbnailPtr copy = CopyOfFrame(frame); copy && copy->IsFocusPicture()) {
        m_current = RealPtr(copy);
        result = FillWindows(copy.get(), WindowCount());
        if (m_panel && IsOn(m_engine.Property_IsShow()))
            m_panel->Show(*copy);
    }
    RestElements(kHitNothing);
    m_owner.Redraw();
    StartDecode();
    return result;
}

HRESULT COvFocusCtrl::ShowProperty(bool show, uint32_t frameId)
{
    if (!show) {
        m_panel.reset();
        for (const uint32_t frame : ShownFrames())
            m_engine.Focus_PropertyButton_ChangeImage(frame, CUBELUME_TOGGLE_OFF);
        m_owner.Redraw();
        return S_OK;
    }
    const ThumbnailPtr copy = CopyOfFrame(frameId);
    if (!copy)
        return E_INVALIDARG;
    if (!m_panel)
        m_panel = std::make_unique<CPropertyPanelControl>(m_engine, [this] { m_owner.Invalidate(); });
    const HRESULT result = m_panel->Show(*copy);
    for (const uint32_t frame : ShownFrames())
        m_engine.Focus_PropertyButton_ChangeImage(frame, (frame & 0xFFFF) == (frameId & 0xFFFF) && SUCCEEDED(result)
                                                             ? CUBELUME_TOGGLE_ON
                                                             : CUBELUME_TOGGLE_OFF);
    m_owner.Redraw();
    return result;
}

void COvFocusCtrl::Relayout()
{
    m_engine.FocusResize();
    m_decode.QueueFocus(m_shown);
}

void COvFocusCtrl::ResetEffectButtons()
{
    for (const uint32_t frame : ShownFrames()) {
        m_engine.Focus_EffectButton_ChangeImage(frame, CUBELUME_TOGGLE_OFF);
        m_engine.Focus_Button_SetEnable(false, kFocusButtonSave, frame);
    }
}

void COvFocusCtrl::RestElements(uint32_t hovered)
{
    bool changed = false;
    const auto note = [&changed](HRESULT result) { changed = changed || gfxm::NeedsRedraw(result); };
    const bool slideShow = m_owner.SlideShowRunning();
    const uint32_t tag = HitTag(hovered);
    const uint32_t hoveredFrame = HitIndex(hovered);
    for (const uint32_t frame : ShownFrames()) {
        const bool here = (frame & 0xFFFF) == hoveredFrame;
        const auto push = [&](uint32_t buttonTag) {
            return here && tag == buttonTag ? CUBELUME_BUTTON_HIGHLIGHTED : CUBELUME_BUTTON_NORMAL;
        };
        const auto toggle = [&](uint32_t buttonTag, bool on) {
            if (here && tag == buttonTag)
                return on ? CUBELUME_TOGGLE_ON_HIGHLIGHTED : CUBELUME_TOGGLE_OFF_HIGHLIGHTED;
            return on ? CUBELUME_TOGGLE_ON : CUBELUME_TOGGLE_OFF;
        };
        note(m_engine.Focus_PlayButton_ChangeImage(frame, push(kHitFocusPlayButton)));
        note(m_engine.Focus_StopButton_ChangeImage(frame, push(kHitFocusStopButton)));
        note(m_engine.Focus_TrashButton_ChangeImage(frame, push(kHitFocusTrashButton)));
        note(m_engine.Focus_SaveButton_ChangeImage(frame, push(kHitFocusSaveButton)));
        note(m_engine.Focus_PropertyButton_ChangeImage(
            frame, toggle(kHitFocusPropertyButton, IsOn(m_engine.Focus_PropertyButton_IsSelect(frame)))));
        if (!slideShow)
            note(m_engine.Focus_EffectButton_ChangeImage(
                frame, toggle(kHitFocusEffectButton, IsOn(m_engine.Focus_EffectButton_IsSelect(frame)))));
    }
    const bool centre = CentrePage() != nullptr;
    uint32_t naviFrames = 0;
    m_engine.SheetNavi_Frame_GetCount(naviFrames);
    const bool zoom = centre && naviFrames > 0;
    note(m_engine.SheetNavi_ZoomButton_ChangeImage(
        !zoom ? CUBELUME_BUTTON_DISABLED
              : (tag == kHitNaviZoomButton ? CUBELUME_BUTTON_HIGHLIGHTED : CUBELUME_BUTTON_NORMAL)));
    note(m_engine.SheetNavi_ThumbnailButton_ChangeImage(
        !centre ? CUBELUME_BUTTON_DISABLED
                : (tag == kHitNaviThumbnailButton ? CUBELUME_BUTTON_HIGHLIGHTED : CUBELUME_BUTTON_NORMAL)));
    note(m_engine.Property_CloseButton_ChangeImage(CUBELUME_BUTTON_NORMAL));
    note(m_engine.Property_AllowButton_ChangeImage(true, CUBELUME_BUTTON_NORMAL));
    note(m_engine.Property_AllowButton_ChangeImage(false, CUBELUME_BUTTON_NORMAL));
    if (changed)
        m_owner.Redraw();
}

void COvFocusCtrl::OnMouseMove(QPoint cg, uint32_t hit, bool leftDown)
{
    if (leftDown && m_dragging) {
        m_engine.Property_Drag_Move(cg);
        m_owner.Redraw();
        return;
    }
    if (CentrePage())
        RestElements(hit);
}

void COvFocusCtrl::OnLButtonDown(QPoint cg, uint32_t hit)
{
    m_pressed = hit;
    if (!CentrePage())
        return;
    const uint32_t tag = HitTag(hit);
    const uint32_t frame = HitIndex(hit);
    switch (tag) {
    case kHitFocusPlayButton:
    case kHitFocusStopButton:
    case kHitFocusTrashButton:
    case kHitFocusSaveButton:
    case kHitFocusPropertyButton:
    case kHitFocusEffectButton: {
        // A file that has gone is offered for removal first; a reload then takes the place of the press.
        if (const ThumbnailPtr copy = CopyOfFrame(frame); copy && m_owner.OfferReload(*copy)) {
            m_pressed = kHitNothing;
            return;
        }
        if (tag == kHitFocusPlayButton)
            m_engine.Focus_PlayButton_ChangeImage(frame, CUBELUME_BUTTON_PUSHED);
        else if (tag == kHitFocusStopButton)
            m_engine.Focus_StopButton_ChangeImage(frame, CUBELUME_BUTTON_PUSHED);
        else if (tag == kHitFocusTrashButton)
            m_engine.Focus_TrashButton_ChangeImage(frame, CUBELUME_BUTTON_PUSHED);
        else if (tag == kHitFocusSaveButton)
            m_engine.Focus_SaveButton_ChangeImage(frame, CUBELUME_BUTTON_PUSHED);
        else if (tag == kHitFocusPropertyButton)
            m_engine.Focus_PropertyButton_ChangeImage(frame, IsOn(m_engine.Focus_PropertyButton_IsSelect(frame))
                                                                 ? CUBELUME_TOGGLE_ON_PUSHED
                                                                 : CUBELUME_TOGGLE_OFF_PUSHED);
        else
            m_engine.Focus_EffectButton_ChangeImage(frame, IsOn(m_engine.Focus_EffectButton_IsSelect(frame))
                                                               ? CUBELUME_TOGGLE_ON_PUSHED
                                                               : CUBELUME_TOGGLE_OFF_PUSHED);
        break;
    }
    case kHitPropertyPanel:
        m_engine.Property_Drag_Start(cg, true);
        m_dragging = true;
        break;
    case kHitPropertyClose:
        m_engine.Property_CloseButton_ChangeImage(CUBELUME_BUTTON_PUSHED);
        break;
    case kHitPropertyPrevious:
    case kHitPropertyNext:
        m_engine.Property_AllowButton_ChangeImage(tag == kHitPropertyPrevious, CUBELUME_BUTTON_PUSHED);
        break;
    case kHitNaviThumbnailButton:
        m_engine.SheetNavi_ThumbnailButton_ChangeImage(CUBELUME_BUTTON_PUSHED);
        break;
    case kHitNaviZoomButton: {
        for (const ThumbnailPtr& copy : m_shown)
            if (!QFileInfo::exists(copy->GetFullPath()))
                return;
        uint32_t naviFrames = 0;
        m_engine.SheetNavi_Frame_GetCount(naviFrames);
        m_engine.SheetNavi_ZoomButton_ChangeImage(naviFrames > 0 ? CUBELUME_BUTTON_PUSHED : CUBELUME_BUTTON_DISABLED);
        break;
    }
    case kHitNaviPicture:
        m_decode.Stop();
        ShowFromFrame(m_engine.SheetNavi_Frame_GetIndex(frame));
        m_pressed = kHitNothing;
        return;
    default:
        return;
    }
    m_owner.Redraw();
}

void COvFocusCtrl::OnLButtonUp(QPoint cg, uint32_t hit)
{
    const uint32_t pressed = m_pressed;
    m_pressed = kHitNothing;
    RestElements(kHitNothing);
    if (m_dragging) {
        m_dragging = false;
        m_engine.Property_Drag_Start(cg, false);
    }
    if (hit != pressed || pressed == kHitNothing)
        return;
    const uint32_t frame = HitIndex(hit);
    switch (HitTag(hit)) {
    case kHitPropertyClose:
        if (m_panel)
            m_panel->OnHit(hit);
        ShowProperty(false, kGfxNoId);
        break;
    case kHitPropertyPrevious:
    case kHitPropertyNext:
        if (m_panel)
            m_panel->OnHit(hit);
        break;
    case kHitFocusWindow:
    case kHitFocusPicture:
        OnPicture(frame);
        break;
    case kHitFocusPropertyButton:
        OnPropertyButton(frame);
        break;
    case kHitFocusTrashButton:
        OnTrash(frame);
        break;
    case kHitNaviZoomButton:
        m_owner.SettlePending();
        if (m_current)
            m_owner.OpenZoom(m_current.get());
        break;
    case kHitNaviThumbnailButton:
        m_owner.SettlePending();
        m_owner.LeaveFocus();
        break;
    case kHitFocusEffectButton:
        OnEffect(frame);
        break;
    case kHitFocusSaveButton:
        if (IsOn(m_engine.Focus_Button_IsEnable(kFocusButtonSave, frame)))
            OnSave(frame);
        break;
    default:
        break;
    }
}

void COvFocusCtrl::OnLButtonDblClk(uint32_t hit)
{
    const uint32_t tag = HitTag(hit);
    if (tag != kHitFocusWindow && tag != kHitFocusPicture)
        return;
    const uint32_t frame = HitIndex(hit);
    // The double click's first click took the selection away: it comes back.
    if (m_lastDeselected)
        if (const ThumbnailPtr copy = CopyOfFrame(m_lastDeselected->GetUniqueID())) {
            m_owner.SelectFrame(kHitFrame | (copy->GetUniqueID() & 0xFFFF), true);
            m_engine.SheetNavi_SelectCursor(copy->GetUniqueID(), CUBELUME_FRAMESELECT_ON);
            m_engine.Focus_SelectCursor_Select(copy->GetUniqueID(), true);
        }
    m_lastDeselected.reset();
    const ThumbnailPtr copy = CopyOfFrame(frame);
    m_owner.SettlePending();
    ClearPending();
    if (copy)
        m_owner.OpenZoom(RealOf(copy.get()));
}

bool COvFocusCtrl::IsStillValid(uint32_t frame)
{
    if (CopyOfFrame(frame))
        return true;
    DropStale(frame);
    return false;
}

void COvFocusCtrl::DropStale(uint32_t frame)
{
    m_engine.Focus_SaveButton_Show(frame, false);
    m_engine.Focus_EffectButton_ChangeImage(frame, CUBELUME_TOGGLE_OFF);
    m_engine.Focus_SelectCursor_Select(frame, false);
    if (m_panel)
        ShowProperty(false, kGfxNoId);
    m_engine.SheetNavi_SelectCursor(frame, CUBELUME_FRAMESELECT_OFF);
    for (const QString& path : QStringList(m_pending))
        if (!QFileInfo::exists(path))
            m_pending.removeAll(path);
    m_owner.Redraw();
}

void COvFocusCtrl::OnPicture(uint32_t frame)
{
    const ThumbnailPtr copy = CopyOfFrame(frame);
    if (!copy) {
        m_engine.Focus_SelectCursor_Select(frame, false);
        DropStale(frame);
        return;
    }
    const bool wasSelected = copy->IsSelect();
    m_owner.SelectFrame(kHitFrame | (copy->GetUniqueID() & 0xFFFF), !wasSelected);
    if (wasSelected && !copy->IsSelect())
        m_lastDeselected = RealPtr(copy);
    const bool selected = copy->IsSelect();
    m_engine.SheetNavi_SelectCursor(copy->GetUniqueID(), selected ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF);
    m_engine.Focus_SelectCursor_Select(copy->GetUniqueID(), selected);
    m_owner.Redraw();
}

void COvFocusCtrl::OnPropertyButton(uint32_t frame)
{
    if (m_panel && IsOn(m_engine.Property_IsShow()) && IsOn(m_engine.Focus_PropertyButton_IsSelect(frame))) {
        ShowProperty(false, kGfxNoId);
        return;
    }
    ShowProperty(true, frame);
}

void COvFocusCtrl::OnTrash(uint32_t frame)
{
    ThumbnailPtr copy = CopyOfFrame(frame);
    if (copy && m_pending.contains(copy->GetFullPath())) {
        CgLockScope busy(m_owner.Lock());
        SavePending(1);
    }
    if (!IsStillValid(frame))
        return;
    copy = CopyOfFrame(frame);
    m_current = RealPtr(copy);
    m_engine.Focus_TrashButton_ChangeImage(frame, CUBELUME_BUTTON_NORMAL);
    const uint32_t remembered = m_engine.SheetNavi_Frame_GetIndex(frame);
    const QString path = copy->GetFullPath();
    copy.reset();
    if (!m_owner.DeleteFile(path))
        return;
    const std::vector<ThumbnailPtr> pictures = FocusPictures();
    m_current.reset();
    if (pictures.empty() || remembered == kGfxNoId) {
        ShowFocus(WindowCount(), kGfxNoId);
        StartDecode();
        return;
    }
    const size_t index = std::min<size_t>(remembered, pictures.size() - 1);
    ShowFocus(WindowCount(), pictures[index]->GetUniqueID());
    StartDecode();
}

void COvFocusCtrl::OnEffect(uint32_t frame)
{
    if (!IsStillValid(frame))
        return;
    const ThumbnailPtr copy = CopyOfFrame(frame);
    CThumbnail* real = RealOf(copy.get());
    const uint32_t kind = real->GetType();
    if (kind == FileKind::kDvStill || kind == FileKind::kTitle) {
        const QString reason = LoadResString(focus_text::kCannotAdjustReason);
        const QString text = LoadResString(kind == FileKind::kDvStill ? focus_text::kCannotAdjustDvStill
                                                                      : focus_text::kCannotAdjustTitle) +
                             u'\n' + LoadResString(focus_text::kCannotAdjustFormat).arg(reason, reason, reason);
        m_owner.Ask(text, QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    const QString path = copy->GetFullPath();
    const bool on = !IsOn(m_engine.Focus_EffectButton_IsSelect(frame));
    if (on) {
        m_engine.Focus_EffectButton_ChangeImage(frame, CUBELUME_TOGGLE_ON_HIGHLIGHTED);
        m_engine.Focus_Button_SetEnable(true, kFocusButtonSave, frame);
        if (!m_pending.contains(path))
            m_pending << path;
        m_decode.AddAdjusted(real);
        m_owner.TellPending(true);
    } else {
        m_engine.Focus_EffectButton_ChangeImage(frame, CUBELUME_TOGGLE_OFF_HIGHLIGHTED);
        m_engine.Focus_Button_SetEnable(false, kFocusButtonSave, frame);
        m_pending.removeAll(path);
        m_decode.RemoveAdjusted(real);
        if (m_pending.isEmpty())
            m_owner.TellPending(false);
    }
    // The window's picture is decoded again, adjusted or plain, at the size the window shows it.
    m_decode.Stop();
    for (size_t i = 0; i < m_shown.size(); ++i)
        if ((m_shown[i]->GetUniqueID() & 0xFFFF) == (frame & 0xFFFF))
            m_decode.QueueFocus(m_shown, static_cast<int>(i));
    m_owner.Redraw();
    StartDecode();
}

void COvFocusCtrl::OnSave(uint32_t frame)
{
    if (!IsStillValid(frame))
        return;
    const ThumbnailPtr copy = CopyOfFrame(frame);
    m_current = RealPtr(copy);
    const QString path = copy->GetFullPath();
    QString update;
    int result = 0;
    {
        ModalScope modal(m_owner.Modal());
        COvAdjustRun run;
        result = run.Run({path});
        if (result == 1)
            run.GetUpdateText(update);
    }
    m_pending.removeAll(path);
    if (result == 1) {
        m_engine.Focus_EffectButton_ChangeImage(frame, CUBELUME_TOGGLE_OFF);
        m_engine.Focus_Button_SetEnable(false, kFocusButtonSave, frame);
    } else if (m_owner.Ask(FormatResString(focus_text::kAdjustFailed, path), QMessageBox::Warning,
                           QMessageBox::Yes | QMessageBox::No) == 6) {
        ModalScope modal(m_owner.Modal());
        COvAdjustRun again;
        if (again.Run({path}) == 1)
            again.GetUpdateText(update);
    }
    m_decode.RemoveAdjusted(m_current.get());
    if (m_pending.isEmpty())
        m_owner.TellPending(false);
    m_owner.AnnounceUpdate(update);
}

int COvFocusCtrl::SavePending(int mode)
{
    if (m_pending.isEmpty())
        return 1;
    for (const QString& path : QStringList(m_pending))
        if (!QFileInfo::exists(path))
            m_pending.removeAll(path);
    if (m_pending.isEmpty()) {
        ClearPending();
        return 1;
    }
    if (mode == 0) {
        if (!COvTonevaneLoader().GetTonevaneAttentionFlag())
            return 1;
        bool yes = false;
        {
            ModalScope modal(m_owner.Modal());
            yes = m_owner.AskAdjustNotice();
        }
        if (!yes) {
            ShowFocus(WindowCount(), m_current ? m_current->GetUniqueID() : kGfxNoId);
            StartDecode();
            return 1;
        }
    } else if (mode == 1 && m_owner.Ask(LoadResString(focus_text::kSaveBeforeLeaving), QMessageBox::Warning,
                                        QMessageBox::Yes | QMessageBox::No) != 6) {
        return 1;
    }
    const QStringList files = m_pending;
    COvAdjustRun run;
    int result = 0;
    {
        ModalScope modal(m_owner.Modal());
        result = run.Run(files);
    }
    if (result == 1) {
        for (const QString& path : run.GetOverwrite() ? run.GetResult() : files)
            m_pending.removeAll(path);
        QString update;
        if (SUCCEEDED(run.GetUpdateText(update)))
            m_owner.AnnounceUpdate(update);
        if (!run.GetResult().isEmpty())
            for (const ThumbnailPtr& copy : FocusPictures())
                if (copy->GetFullPath() == run.GetResult().front())
                    m_current = RealPtr(copy);
    } else if (m_settings.Is(mode::kFocus)) {
        ShowFocus(WindowCount(), m_current ? m_current->GetUniqueID() : kGfxNoId);
        StartDecode();
    }
    ClearPending();
    return result == 1 ? 0 : 1;
}

void COvFocusCtrl::ClearPending()
{
    m_pending.clear();
    m_decode.ClearAdjusted();
    m_owner.TellPending(false);
}

uint32_t COvFocusCtrl::GetNextUniqueID(int steps, int& moved) const
{
    moved = 0;
    const std::vector<ThumbnailPtr> pictures = FocusPictures();
    if (pictures.empty())
        return kGfxNoId;
    const uint32_t first = m_engine.Focus_GetFrameID(0);
    int position = 0;
    for (size_t i = 0; i < pictures.size(); ++i)
        if ((pictures[i]->GetUniqueID() & 0xFFFF) == (first & 0xFFFF))
            position = static_cast<int>(i);
    const int target = std::clamp(position + steps, 0, static_cast<int>(pictures.size()) - 1);
    moved = target - position;
    return pictures[static_cast<size_t>(target)]->GetUniqueID();
}

void COvFocusCtrl::StartDecode()
{
    m_decode.Start();
}

} // namespace trevant
