#pragma once

// The strip of small pictures along the bottom of the focus view: every picture of the centre sheet, with a badge
// on those that the focus windows show and an orange border on the selected ones, and the buttons that leave the
// focus view. Owned by the scene; used under the engine lock on the user-interface thread.

#include "focus/focus_layout.h"
#include "widgets/buttons.h"
#include "widgets/petit_zoom.h"

#include <cubelume/records.h>

#include <memory>
#include <span>
#include <vector>

namespace cubelume {

class CQBDevice;
class CSheetManager;

/// A button of the strip: a picture for each state, and its id while it is not shown disabled.
class CNaviButton : public CQB2DSprite
{
public:
    CNaviButton(uint32_t hitId, bool answersDisabled) : m_hitId(hitId), m_answersDisabled(answersDisabled) {}
    HRESULT ChangeImage(uint32_t state);
    HRESULT HitTestId(QPoint point, uint32_t* id) const;

private:
    uint32_t m_hitId;
    bool m_answersDisabled;
};

class CQBFocusNavi : public CQBObject
{
public:
    CQBFocusNavi();
    ~CQBFocusNavi() override;

    void Bind(CQBDevice* device, CSheetManager* sheets);
    /// The strip's height at its last layout.
    int GetHeight() const { return m_rect.height(); }
    const QRect& GetRect() const { return m_rect; }
    bool IsReady() const { return m_ready; }

    /// `S_FALSE` for a record without a picture.
    HRESULT AddImage(const SHEETNAVI_CREATE& create);
    HRESULT ChangeImage(const SHEETNAVI_CREATE& create);
    HRESULT FrameDelete(uint32_t frame);
    void DeleteAll();
    HRESULT Layout();

    HRESULT GetNeedImageSize(QSize& size) const;
    HRESULT InquireImgSize(uint32_t hitId, std::span<QSize> sizes) const;
    HRESULT ShowCursor(uint32_t frame, CUBELUME_FOCUS_SHOW state);
    HRESULT GetSelectInfo(uint32_t* index, uint32_t* frame) const;
    HRESULT SelectCursor(uint32_t frame, CUBELUME_FRAMESELECT state);
    bool IsSelect(uint32_t index) const;
    uint32_t GetCount() const { return static_cast<uint32_t>(m_items.size()); }
    uint32_t GetIndex(uint32_t frame) const;
    uint32_t GetFrameId(uint32_t index) const;
    HRESULT ChangeFrameColor(COLORREF colour);
    HRESULT ZoomButtonChangeImage(uint32_t state) { return m_zoomButton.ChangeImage(state); }
    HRESULT ThumbnailButtonChangeImage(uint32_t state) { return m_thumbnailButton.ChangeImage(state); }

    HRESULT Draw(CUBELUME_VIEWMODE view);
    HRESULT Step(uint32_t frame);
    uint32_t GetStepCount() const;
    HRESULT HitTest(QPoint point, uint32_t* id) const;
    /// Flies the pictures from their frames on the centre sheet into the strip, or back.
    HRESULT StartZoom(bool in);
    void Release();

private:
    struct Item
    {
        uint32_t frameId = 0xFFFFFFFF;
        uint32_t position = 0;
        QSize imageSize{1, 1};
        CPetitZoom cell;
        CPetitZoom image;
        CQB2DSprite showCursor;
        CQB2DSprite selectCursor;
        CUBELUME_FOCUS_SHOW showState = CUBELUME_FOCUS_SHOW_OFF;
        bool selected = false;
    };

    Item* Find(uint32_t frame);
    HRESULT LoadButtons();
    HRESULT PrepareItem(Item& item, const QRect& cell);
    HRESULT DrawBackdropFrame();
    void PlaceButtons();

    CQBDevice* m_device = nullptr;
    CSheetManager* m_sheets = nullptr;
    CPetitZoom m_backdrop;
    COLORREF m_frameColour = 0x00F88080;
    std::vector<std::unique_ptr<Item>> m_items;
    int m_rows = 1;
    bool m_animating = false;
    bool m_ready = false;
    bool m_stepped = false;
    QRect m_rect;
    QSize m_backBuffer;
    CNaviButton m_zoomButton;
    CNaviButton m_thumbnailButton;
    CQB2DSprite m_bar;
};

} // namespace cubelume
