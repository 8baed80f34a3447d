#include "scene/scene_controller.h"

#include "device/device.h"
#include "engine/engine.h"

#include <cubelume/hit_ids.h>
#include <cubelume/results.h>

#include <QPainter>

#include <algorithm>

namespace cubelume {

namespace {

constexpr HRESULT kNotReady = gfxm::Failure(gfxm::Facility::Scene, gfxm::Reason::NotReady);
constexpr HRESULT kUnknownView = gfxm::Failure(gfxm::Facility::Scene, gfxm::Reason::NoSuchFrame);
constexpr HRESULT kNotCreated = gfxm::Failure(gfxm::Facility::Scene, gfxm::Reason::NotCreated);
constexpr HRESULT kNoPanel = gfxm::kScenePartMissing;
constexpr HRESULT kNoWindow = gfxm::kSceneNoSuchFrame;
constexpr HRESULT kMissingWindow = gfxm::kSceneNotFound;

constexpr uint32_t kLayoutFileList = 3;
constexpr uint32_t kLayoutDetailList = 4;

bool NotReadyOnly(HRESULT result)
{
    return gfxm::ReasonOf(result) == gfxm::Reason::NotReady;
}

} // namespace

std::unique_ptr<EngineScene> MakeEngineScene(Engine& engine)
{
    return std::make_unique<CQBRender>(engine);
}

CQBRender& SceneOf(Engine& engine)
{
    return static_cast<CQBRender&>(*engine.Scene());
}

CQBRender::CQBRender(Engine& engine)
    : m_engine(engine), m_device(engine.Device()), m_sheets(std::make_unique<CSheetManager>()),
      m_strip(std::make_unique<CHybridStrip>()), m_menu(std::make_unique<CMenuList>()),
      m_navigator(std::make_unique<CQBFocusNavi>())
{
    m_navigator->Bind(&m_device, m_sheets.get());
}

CQBRender::~CQBRender()
{
    Clear();
    if (m_sheets)
        m_sheets->DeleteAllSheets(m_device.IsReady() ? &m_device : nullptr);
}

void CQBRender::DeleteSheets()
{
    if (m_sheets)
        m_sheets->DeleteAllSheets(&m_device);
    m_sheets.reset();
    if (m_navigator)
        m_navigator->Bind(&m_device, nullptr);
}

HRESULT CQBRender::GetCenterSheetRect(Rect* rect)
{
    if (!m_sheets)
        return kNotReady;
    return m_sheets->GetCenterSheetRect(rect, &m_device);
}

void CQBRender::SetSheetSize(float x, float y)
{
    if (m_sheets)
        m_sheets->SetSheetSize(x, y);
}

void CQBRender::SetFrameHeight(uint32_t height)
{
    if (m_sheets)
        m_sheets->SetFrameHeight(height);
}

void CQBRender::AdjustSheets()
{
    if (!m_sheets)
        return;
    m_sheets->Adjust(&m_device);
    m_sheets->AdjustPositions(&m_device);
    m_sheets->AdjustAngles(&m_device);
}

void CQBRender::Clear()
{
    if (m_navigator)
        m_navigator->DeleteAll();
    for (auto& window : m_focus)
        if (window)
            window->Release(&m_device);
    m_focus.clear();
    if (m_panel)
        m_panel->Release(&m_device);
    m_panel.reset();
    m_strip->DeleteAll(&m_device);
}

HRESULT CQBRender::GetAnimLength(uint32_t* frames)
{
    if (!frames)
        return gfxm::kSceneBadArgument;
    uint32_t length = m_navigator ? m_navigator->GetStepCount() : 0;
    for (const auto& window : m_focus)
        if (window)
            length = std::max(length, window->GetStepCount());
    if (m_sheets) {
        uint32_t sheets = 0;
        m_sheets->GetAnimFrameCount(&sheets);
        length = std::max(length, sheets);
    }
    *frames = length;
    return S_OK;
}

void CQBRender::SetLabelsShown(bool shown)
{
    if (m_view == CUBELUME_VIEWMODE_SHEETS && m_sheets)
        m_sheets->SetLabelsShown(shown);
}

HRESULT CQBRender::SetViewMode(CUBELUME_VIEWMODE view, CUBELUME_THUMBNAILMODE mode)
{
    if (!m_device.IsReady() || !m_sheets)
        return kNotReady;
    if (view == m_view && (view != CUBELUME_VIEWMODE_SHEETS || m_sheets->GetThumbnailMode() == mode))
        return S_FALSE;
    if (m_view == CUBELUME_VIEWMODE_HYBRID) {
        m_strip->DeleteAll(&m_device);
        m_device.SetViewport(m_device.GetBackSize().width(), m_device.GetBackSize().height());
    }
    HRESULT result = S_OK;
    switch (view) {
    case CUBELUME_VIEWMODE_SHEETS:
        m_device.SetCulling(true);
        if (m_view == CUBELUME_VIEWMODE_FOCUS) {
            result = m_navigator->StartZoom(false);
            for (auto& window : m_focus)
                if (window && SUCCEEDED(result))
                    result = window->StartZoom(CQBFocus::kZoomOut, &m_device, m_sheets.get());
            if (SUCCEEDED(result))
                result = EnsurePanel();
        }
        m_sheets->SetLabelsShown(true);
        if (FAILED(result))
            return result;
        break;
    case CUBELUME_VIEWMODE_FOCUS:
        m_device.SetCulling(false);
        result = m_navigator->StartZoom(true);
        for (auto& window : m_focus)
            if (window && SUCCEEDED(result))
                result = window->StartZoom(CQBFocus::kZoomIn, &m_device, m_sheets.get());
        if (SUCCEEDED(result))
            result = EnsurePanel();
        if (FAILED(result))
            return result;
        for (auto& window : m_focus)
            if (window)
                window->ButtonSetEnable(false, kFocusButtonAll);
        m_sheets->SetLabelsShown(false);
        break;
    case CUBELUME_VIEWMODE_HYBRID:
        m_device.SetViewport(m_device.GetBackSize().width(), m_device.GetBackSize().height() / 2);
        break;
    default:
        return kUnknownView;
    }
    m_view = view;
    m_sheets->SetThumbnailMode(mode);
    m_sheets->SetLayout(mode == CUBELUME_THUMBNAILMODE_FILE_LIST     ? kLayoutFileList
                        : mode == CUBELUME_THUMBNAILMODE_DETAIL_LIST ? kLayoutDetailList
                                                                     : static_cast<uint32_t>(view));
    return result;
}

HRESULT CQBRender::EnsurePanel()
{
    if (m_panel)
        return S_OK;
    m_panel = std::make_unique<CQBProperty>();
    if (FAILED(m_panel->LoadPictures(&m_device))) {
        m_panel.reset();
        return kNotCreated;
    }
    return S_OK;
}

HRESULT CQBRender::DrawSideLines(QPainter& painter)
{
    if (!m_sideLines)
        return S_FALSE;
    const QSize size = m_device.GetBackSize();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour(RedOf(m_sideColour), GreenOf(m_sideColour), BlueOf(m_sideColour));
    painter.fillRect(QRect(0, 0, m_sideWidth, size.height()), colour);
    painter.fillRect(QRect(size.width() - m_sideWidth, 0, m_sideWidth, size.height()), colour);
    painter.restore();
    return S_OK;
}

HRESULT CQBRender::Render()
{
    HRESULT remembered = m_device.Clear();
    if (m_view != CUBELUME_VIEWMODE_FOCUS && m_sheets) {
        if (const HRESULT hr = m_device.BeginScene(); FAILED(hr))
            return hr;
        const HRESULT drawn = m_sheets->Render(&m_device);
        m_device.EndScene();
        if (FAILED(drawn))
            return drawn;
    }
    // Without labels or side lines nothing is painted over the sheets: the back surface is left to the renderer, which
    // gives a motion's frame later that way.
    if (m_view == CUBELUME_VIEWMODE_SHEETS && m_sheets && (m_sheets->AreLabelsShown() || m_sideLines)) {
        QPainter* painter = m_device.GetBackDC();
        if (!painter)
            return E_POINTER;
        const HRESULT labels = m_sheets->DrawLabels(*painter, &m_device);
        if (SUCCEEDED(remembered) && FAILED(labels))
            remembered = labels;
        DrawSideLines(*painter);
        m_device.ReleaseBackDC();
    }
    if (m_view == CUBELUME_VIEWMODE_HYBRID) {
        if (QPainter* painter = m_device.GetBackDC()) {
            m_strip->Draw(*painter, &m_device);
            m_device.ReleaseBackDC();
        }
    }

    // The focus pass: navigator and windows, then, in the focus view, the names and the panel over them.
    HRESULT focus = m_navigator ? m_navigator->Draw(m_view) : S_OK;
    bool messages = false;
    for (auto& window : m_focus) {
        if (!window)
            continue;
        const HRESULT hr = window->Draw(&m_device);
        if (SUCCEEDED(remembered) && FAILED(hr))
            remembered = hr;
        messages = messages || window->HasMessage();
    }
    if (messages)
        if (QPainter* painter = m_device.GetBackDC()) {
            for (auto& window : m_focus)
                if (window && window->HasMessage())
                    window->DrawMessage(*painter);
            m_device.ReleaseBackDC();
        }
    if (m_view == CUBELUME_VIEWMODE_FOCUS) {
        QPainter* painter = m_device.GetBackDC();
        if (!painter)
            return E_POINTER;
        for (auto& window : m_focus)
            if (window && window->IsReady())
                window->DrawLabels(*painter);
        if (m_panel) {
            m_panel->Draw(*painter, &m_device);
            DrawSideLines(*painter);
        }
        m_device.ReleaseBackDC();
    } else if (SUCCEEDED(focus)) {
        focus = S_FALSE;
    }
    if (FAILED(focus))
        return focus;
    return FAILED(remembered) ? remembered : S_OK;
}

HRESULT CQBRender::DrawMotionEnd(uint32_t frame)
{
    // Only the sheets' own motions are known ahead; the focus windows and the group strip step by themselves.
    if (m_view != CUBELUME_VIEWMODE_SHEETS || !m_sheets || !m_focus.empty())
        return S_FALSE;
    return m_sheets->DrawMotionEnd(&m_device, frame);
}

HRESULT CQBRender::SetFrame(uint32_t frame)
{
    const HRESULT sheets = m_sheets ? m_sheets->Process(frame) : S_OK;
    HRESULT parts = S_OK;
    for (auto& window : m_focus) {
        if (!window)
            continue;
        const HRESULT hr = window->Step(frame);
        if (FAILED(hr) && !NotReadyOnly(hr))
            parts = hr;
    }
    if (m_navigator) {
        const HRESULT hr = m_navigator->Step(frame);
        if (FAILED(hr) && !NotReadyOnly(hr))
            parts = hr;
    }
    HRESULT result = FAILED(parts) ? parts : FAILED(sheets) ? sheets : S_FALSE;
    if (m_view == CUBELUME_VIEWMODE_HYBRID)
        if (const HRESULT hr = m_strip->Step(frame); FAILED(hr))
            result = hr;
    return result;
}

HRESULT CQBRender::HitTest(QPoint point, SheetPick* pick, uint32_t* id)
{
    if (!id)
        return gfxm::kSceneBadArgument;
    *id = 0;
    if (SUCCEEDED(m_menu->HitTest(point, id)))
        return S_OK;
    const auto pickSheets = [&]() -> HRESULT {
        if (!m_sheets)
            return kNotReady;
        return m_sheets->Pick(point, pick, &m_device);
    };
    switch (m_view) {
    case CUBELUME_VIEWMODE_SHEETS:
        return pickSheets();
    case CUBELUME_VIEWMODE_FOCUS: {
        if (m_panel && SUCCEEDED(m_panel->HitTest(point, id)))
            return S_OK;
        if (m_navigator && SUCCEEDED(m_navigator->HitTest(point, id)))
            return S_OK;
        for (auto& window : m_focus)
            if (window && SUCCEEDED(window->HitTest(point, id)))
                return S_OK;
        const HRESULT sheets = pickSheets();
        return m_focus.empty() && FAILED(sheets) ? kNotReady : sheets;
    }
    case CUBELUME_VIEWMODE_HYBRID:
        if (SUCCEEDED(m_strip->HitTest(point, id)))
            return S_OK;
        return pickSheets();
    default:
        return kUnknownView;
    }
}

HRESULT CQBRender::Resize(int, int)
{
    if (const HRESULT hr = m_strip->Layout(&m_device); FAILED(hr))
        return hr;
    if (m_view != CUBELUME_VIEWMODE_FOCUS)
        return S_FALSE;
    if (m_navigator)
        m_navigator->Layout();
    const HRESULT layout = LayoutFocus();
    if (m_panel && m_panel->IsShown())
        PlacePanel();
    return FAILED(layout) ? layout : S_OK;
}

HRESULT CQBRender::SetSheetMotion(uint32_t sheet, uint32_t from, uint32_t to)
{
    if (!m_sheets)
        return kNotReady;
    return m_sheets->SetAnimPos(sheet, from, to, &m_device);
}

int CQBRender::NaviHeight() const
{
    return m_navigator ? m_navigator->GetHeight() : 0;
}

// Focus windows

CQBFocus* CQBRender::FindFocus(uint32_t frame) const
{
    for (const auto& window : m_focus)
        if (window && window->GetFrameId() == frame)
            return window.get();
    return nullptr;
}

std::unique_ptr<CQBFocus> CQBRender::MakeFocus()
{
    auto window = std::make_unique<CQBFocus>();
    if (m_view == CUBELUME_VIEWMODE_FOCUS)
        window->MarkReady(&m_device);
    return window;
}

HRESULT CQBRender::LayoutFocus()
{
    if (!m_navigator)
        return kMissingWindow;
    if (m_focus.empty())
        return S_FALSE;
    const QSize back = m_device.GetBackSize();
    const std::vector<QRect> rects = FocusWindowRects(m_focusCount, QSize(back.width(), back.height() - NaviHeight()));
    size_t next = 0;
    for (auto& window : m_focus) {
        if (!window || next >= rects.size())
            continue;
        window->SetWindowRect(rects[next++], &m_device);
    }
    return S_OK;
}

HRESULT CQBRender::Focus_SetWindowCount(FOCUS_COUNT count)
{
    if (count >= 0 && static_cast<size_t>(count) == m_focus.size())
        return S_FALSE;
    if (!m_navigator)
        return E_POINTER;
    for (auto& window : m_focus)
        if (window)
            window->Release(&m_device);
    m_focus.clear();
    for (FOCUS_COUNT i = 0; i < std::clamp(count, 0, 64); ++i)
        m_focus.push_back(MakeFocus());
    m_focusCount = count;
    LayoutFocus();
    return S_OK;
}

HRESULT CQBRender::Focus_GetWindowCount(FOCUS_COUNT* count) const
{
    if (!count)
        return gfxm::kSceneBadArgument;
    *count = m_focusCount;
    return S_OK;
}

HRESULT CQBRender::Focus_SetImage(const FOCUS_CREATE& create)
{
    CQBFocus* window = nullptr;
    if (create.dwSlotCode != 0) {
        const size_t index = create.dwSlotCode & 15;
        if (index < m_focus.size())
            window = m_focus[index].get();
    } else {
        window = FindFocus(create.dwFrameID);
    }
    if (!window)
        return kMissingWindow;
    const HRESULT result = window->SetImage(create, &m_device);
    window->SetEffectShown(m_effectShown);
    return result;
}

HRESULT CQBRender::Focus_GetNeedImageSize(QSize* size) const
{
    if (m_focus.empty() || !m_focus.front() || !size)
        return gfxm::kSceneBadArgument;
    return m_focus.front()->GetNeedImageSize(size, m_device.GetScale());
}

HRESULT CQBRender::Focus_DeleteImage()
{
    HRESULT result = S_OK;
    for (auto& window : m_focus)
        if (window)
            if (const HRESULT hr = window->Release(&m_device); FAILED(hr))
                result = hr;
    m_focus.clear();
    return result;
}

HRESULT CQBRender::Focus_DeleteImage(uint32_t frame)
{
    for (auto& window : m_focus) {
        if (!window || window->GetFrameId() != frame)
            continue;
        auto replacement = MakeFocus();
        replacement->SetWindowRect(window->GetWindowRect(), &m_device);
        const HRESULT result = window->Release(&m_device);
        window = std::move(replacement);
        return FAILED(result) ? result : S_OK;
    }
    return S_OK;
}

uint32_t CQBRender::Focus_GetFrameID(uint32_t index) const
{
    return index < m_focus.size() && m_focus[index] ? m_focus[index]->GetFrameId() : kGfxNoId;
}

QString CQBRender::Focus_GetFileName(uint32_t index) const
{
    return index < m_focus.size() && m_focus[index] ? m_focus[index]->GetFileName() : QString();
}

HRESULT CQBRender::FocusResize()
{
    return LayoutFocus();
}

HRESULT CQBRender::Focus_SelectCursor_Select(uint32_t frame, bool select)
{
    if (frame == kGfxNoId)
        return S_OK;
    CQBFocus* window = FindFocus(frame);
    return window ? window->SelectCursor(select) : kMissingWindow;
}

int32_t CQBRender::Focus_SelectCursor_IsSelect(uint32_t frame) const
{
    const CQBFocus* window = FindFocus(frame);
    return window && window->IsSelectCursor() ? 1 : 0;
}

HRESULT CQBRender::Focus_PushButton_ChangeImage(FocusButton button, uint32_t frame, CUBELUME_BUTTON_STATE state)
{
    CQBFocus* window = FindFocus(frame);
    if (!window)
        return button == kFocusButtonSave ? kMissingWindow : kNoWindow;
    return window->PushButtonChangeImage(button, state);
}

HRESULT CQBRender::Focus_ToggleButton_ChangeImage(FocusButton button, uint32_t frame, CUBELUME_TOGGLEBUTTON_STATE state)
{
    CQBFocus* window = FindFocus(frame);
    if (!window)
        return button == kFocusButtonEffect ? kMissingWindow : E_FAIL;
    return window->ToggleChangeImage(button, state);
}

int32_t CQBRender::Focus_EffectButton_IsSelect(uint32_t frame) const
{
    const CQBFocus* window = FindFocus(frame);
    if (!window)
        return kMissingWindow;
    return window->EffectIsSelect() ? 1 : 0;
}

int32_t CQBRender::Focus_PropertyButton_IsSelect(uint32_t frame) const
{
    const CQBFocus* window = FindFocus(frame);
    return window && window->PropertyIsSelect() ? 1 : 0;
}

HRESULT CQBRender::Focus_EffectButton_Show(bool show)
{
    for (auto& window : m_focus)
        if (window)
            window->SetEffectShown(show);
    m_effectShown = show;
    return S_OK;
}

HRESULT CQBRender::Focus_EffectButton_SetEnable(uint32_t frame, bool enable)
{
    if (frame == kGfxNoId) {
        for (auto& window : m_focus)
            if (window)
                if (const HRESULT hr = window->EffectSetEnable(enable); FAILED(hr))
                    return hr;
        return S_OK;
    }
    CQBFocus* window = FindFocus(frame);
    return window ? window->EffectSetEnable(enable) : kNoWindow;
}

HRESULT CQBRender::Focus_SaveButton_Show(uint32_t frame, bool)
{
    return FindFocus(frame) ? S_OK : kNoWindow;
}

void CQBRender::Focus_WaveButton_Show(uint32_t frame, bool show)
{
    if (CQBFocus* window = FindFocus(frame))
        window->SetWaveShown(show);
}

HRESULT CQBRender::Focus_Button_SetEnable(bool enable, uint32_t buttons, uint32_t frame)
{
    if (frame == kGfxNoId) {
        HRESULT result = S_OK;
        for (auto& window : m_focus)
            if (window)
                result |= window->ButtonSetEnable(enable, buttons);
        return result;
    }
    CQBFocus* window = FindFocus(frame);
    return window ? window->ButtonSetEnable(enable, buttons) : kNoWindow;
}

int32_t CQBRender::Focus_Button_IsEnable(uint32_t buttons, uint32_t frame) const
{
    if (frame == kGfxNoId) {
        int32_t answer = 0;
        for (const auto& window : m_focus) {
            if (!window)
                continue;
            answer = window->ButtonIsEnable(buttons);
            if (answer == 0)
                return 0;
        }
        return answer;
    }
    const CQBFocus* window = FindFocus(frame);
    return window ? window->ButtonIsEnable(buttons) : kNoWindow;
}

// Navigator

HRESULT CQBRender::SheetNavi_AddImage(SHEETNAVI_CREATE& create)
{
    if (!m_navigator)
        return kNotReady;
    uint32_t index = 0;
    if (m_sheets && SUCCEEDED(m_sheets->GetFrameIndex(create.dwFrameID, &index)))
        create.dwIndex = index;
    return m_navigator->AddImage(create);
}

HRESULT CQBRender::SheetNaviDelImg()
{
    if (!m_navigator)
        return kNotReady;
    m_navigator->DeleteAll();
    m_navigator->Layout();
    return S_OK;
}

// Property panel

void CQBRender::PlacePanel()
{
    if (m_panel)
        m_panel->PlaceDefault(m_device.GetBackSize(), NaviHeight());
}

HRESULT CQBRender::Property_Show(bool show)
{
    if (!m_panel)
        return kMissingWindow;
    if (show) {
        PlacePanel();
        m_panel->SetPage(m_panel->GetPage());
    }
    m_panel->SetShown(show);
    return S_OK;
}

HRESULT CQBRender::Property_SetPage(int32_t page)
{
    if (!m_panel)
        return kNoPanel;
    if (page < 0) {
        LayoutFocus();
        m_panel->SetShown(!m_panel->IsShown());
        return S_FALSE;
    }
    return m_panel->SetPage(page);
}

} // namespace cubelume
