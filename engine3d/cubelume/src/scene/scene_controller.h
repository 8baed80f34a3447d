#pragma once

// Everything that is drawn besides the sheets, and the order of it all: the focus windows, the navigator, the
// property panel, the hybrid view's group strip and the menu list. It decides per view mode what is drawn, what the
// pointer hits first and how the motions of all parts advance together. The engine owns it and calls it under its
// lock; it uses the device and owns the sheet manager.

#include "engine/scene.h"
#include "focus/focus_window.h"
#include "hybrid/group_strip.h"
#include "navi/navigator.h"
#include "panel/property_panel.h"
#include "sheets/sheet_manager.h"

#include <cubelume/records.h>

#include <memory>
#include <vector>

namespace cubelume {

class Engine;

class CQBRender : public EngineScene
{
public:
    explicit CQBRender(Engine& engine);
    ~CQBRender() override;

    CSheetManager* Sheets() { return m_sheets.get(); }
    CQBDevice& Device() { return m_device; }

    // What the frame cycle asks
    bool HasSheets() const override { return m_sheets != nullptr; }
    void DeleteSheets() override;
    HRESULT GetCenterSheetRect(Rect* rect) override;
    void SetSheetSize(float x, float y) override;
    void SetFrameHeight(uint32_t height) override;
    void AdjustSheets() override;
    HRESULT GetAnimLength(uint32_t* frames) override;
    void SetLabelsShown(bool shown) override;
    HRESULT SetFrame(uint32_t frame) override;
    HRESULT DrawMotionEnd(uint32_t frame) override;
    HRESULT Render() override;
    HRESULT Resize(int width, int height) override;
    void Clear() override;

    // View
    CUBELUME_VIEWMODE GetViewMode() const { return m_view; }
    HRESULT SetViewMode(CUBELUME_VIEWMODE view, CUBELUME_THUMBNAILMODE mode);
    /// What lies under the point; 1 when only the sheets' pick block tells.
    HRESULT HitTest(QPoint point, SheetPick* pick, uint32_t* id);
    void SetSideLinePen(COLORREF colour, int width)
    {
        m_sideColour = colour;
        m_sideWidth = width;
    }
    void SetSideLinesShown(bool shown) { m_sideLines = shown; }
    HRESULT SetSheetMotion(uint32_t sheet, uint32_t from, uint32_t to);

    // Focus windows
    HRESULT Focus_SetWindowCount(FOCUS_COUNT count);
    HRESULT Focus_GetWindowCount(FOCUS_COUNT* count) const;
    HRESULT Focus_SetImage(const FOCUS_CREATE& create);
    HRESULT Focus_GetNeedImageSize(QSize* size) const;
    HRESULT Focus_DeleteImage();
    HRESULT Focus_DeleteImage(uint32_t frame);
    uint32_t Focus_GetFrameID(uint32_t index) const;
    QString Focus_GetFileName(uint32_t index) const;
    HRESULT FocusResize();
    HRESULT Focus_SelectCursor_Select(uint32_t frame, bool select);
    int32_t Focus_SelectCursor_IsSelect(uint32_t frame) const;
    HRESULT Focus_PushButton_ChangeImage(FocusButton button, uint32_t frame, CUBELUME_BUTTON_STATE state);
    HRESULT Focus_ToggleButton_ChangeImage(FocusButton button, uint32_t frame, CUBELUME_TOGGLEBUTTON_STATE state);
    int32_t Focus_EffectButton_IsSelect(uint32_t frame) const;
    int32_t Focus_PropertyButton_IsSelect(uint32_t frame) const;
    HRESULT Focus_EffectButton_Show(bool show);
    HRESULT Focus_EffectButton_SetEnable(uint32_t frame, bool enable);
    HRESULT Focus_SaveButton_Show(uint32_t frame, bool show);
    void Focus_WaveButton_Show(uint32_t frame, bool show);
    HRESULT Focus_Button_SetEnable(bool enable, uint32_t buttons, uint32_t frame);
    int32_t Focus_Button_IsEnable(uint32_t buttons, uint32_t frame) const;

    CQBFocusNavi* Navigator() { return m_navigator.get(); }
    HRESULT SheetNavi_AddImage(SHEETNAVI_CREATE& create);
    HRESULT SheetNaviDelImg();

    CQBProperty* Panel() { return m_panel.get(); }
    HRESULT Property_Show(bool show);
    HRESULT Property_SetPage(int32_t page);
    /// Places the panel where it first appears.
    void PlacePanel();

    CHybridStrip& Strip() { return *m_strip; }

private:
    CQBFocus* FindFocus(uint32_t frame) const;
    int NaviHeight() const;
    HRESULT LayoutFocus();
    HRESULT EnsurePanel();
    HRESULT DrawSideLines(QPainter& painter);
    std::unique_ptr<CQBFocus> MakeFocus();

    Engine& m_engine;
    CQBDevice& m_device;
    std::unique_ptr<CSheetManager> m_sheets;
    int m_sideWidth = 1;
    COLORREF m_sideColour = 0;
    bool m_sideLines = false;
    CUBELUME_VIEWMODE m_view = CUBELUME_VIEWMODE_SHEETS;
    std::unique_ptr<CHybridStrip> m_strip;
    std::unique_ptr<CMenuList> m_menu;
    std::vector<std::unique_ptr<CQBFocus>> m_focus;
    FOCUS_COUNT m_focusCount = 1;
    bool m_effectShown = false;
    std::unique_ptr<CQBProperty> m_panel;
    std::unique_ptr<CQBFocusNavi> m_navigator;
};

/// The scene of an engine, for the members that reach it.
CQBRender& SceneOf(Engine& engine);

} // namespace cubelume
