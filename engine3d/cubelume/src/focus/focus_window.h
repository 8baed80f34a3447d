#pragma once

// A focus window: one picture enlarged, with its name below, an orange border while it is selected, a column of
// buttons at its right edge, and a message in place of a picture that cannot be shown. The scene owns the windows;
// used under the engine lock on the user-interface thread.

#include "text/text.h"
#include "widgets/buttons.h"
#include "widgets/petit_zoom.h"

#include <cubelume/records.h>

#include <QRect>

#include <memory>
#include <vector>

namespace cubelume {

class CQBDevice;
class CSheetManager;

/// A push button that answers its own id.
class CFocusPushButton : public CQBPushButton
{
public:
    explicit CFocusPushButton(uint32_t hitId) : m_hitId(hitId) {}
    HRESULT HitTestId(QPoint point, uint32_t* id) override;

private:
    uint32_t m_hitId;
};

/// A toggle that answers its own id while it is enabled.
class CFocusToggleButton : public CQBToggleButton
{
public:
    explicit CFocusToggleButton(uint32_t hitId) : m_hitId(hitId) {}
    HRESULT HitTestId(QPoint point, uint32_t* id) override;

private:
    uint32_t m_hitId;
};

class CQBFocus : public CQBObject
{
public:
    enum ZoomMode : int { kZoomOut = 1, kZoomIn = 2 };

    CQBFocus();
    ~CQBFocus() override;

    uint32_t GetFrameId() const { return m_frameId; }
    bool IsReady() const { return m_ready; }
    /// A window made while the focus view is shown: ready at once, in its place.
    void MarkReady(CQBDevice* device);

    /// Moves the window; 1 when it stays where it is.
    HRESULT SetWindowRect(const QRect& rect, CQBDevice* device);
    QRect GetWindowRect() const;
    HRESULT Relayout(CQBDevice* device);

    HRESULT SetImage(const FOCUS_CREATE& create, CQBDevice* device);
    /// The size, in device pixels, that a picture of `size` gets in this window.
    HRESULT GetNeedImageSize(QSize* size, qreal scale) const;
    QString GetFileName() const { return m_label.GetText(); }

    /// 0 when unchanged, 0x00AD0088 when changed.
    HRESULT SelectCursor(bool select);
    bool IsSelectCursor() const { return m_selectMark; }
    HRESULT PushButtonChangeImage(FocusButton button, CUBELUME_BUTTON_STATE state);
    HRESULT ToggleChangeImage(FocusButton button, CUBELUME_TOGGLEBUTTON_STATE state);
    bool EffectIsSelect() const { return m_effect && m_effectButton.IsSelected(); }
    bool PropertyIsSelect() const { return m_propertyButton.IsSelected(); }
    void SetEffectShown(bool shown);
    HRESULT EffectSetEnable(bool enable);
    void SetWaveShown(bool shown);
    HRESULT ButtonSetEnable(bool enable, uint32_t buttons);
    int32_t ButtonIsEnable(uint32_t buttons) const;

    HRESULT Draw(CQBDevice* device);
    bool HasMessage() const { return m_messageShown; }
    HRESULT DrawMessage(QPainter& painter);
    HRESULT DrawLabels(QPainter& painter);
    HRESULT Step(uint32_t frame);
    uint32_t GetStepCount() const;
    HRESULT HitTest(QPoint point, uint32_t* id) const;
    /// Flies the picture between its frame on the centre sheet and this window.
    HRESULT StartZoom(ZoomMode mode, CQBDevice* device, CSheetManager* sheets);
    HRESULT Release(CQBDevice* device);

private:
    void PlaceButtons();
    void ComputePictureRect();
    HRESULT BuildSurfaces(CQBDevice* device);
    void ShowMessage(uint32_t stringId);
    std::vector<CQBButton*> Buttons(uint32_t mask);
    std::vector<const CQBButton*> Buttons(uint32_t mask) const;

    CFocusPushButton m_saveButton;
    CFocusToggleButton m_effectButton;
    CQBText m_label;
    bool m_selectMark = false;
    CPetitZoom m_picture;
    CPetitZoom m_frame;
    CFocusToggleButton m_propertyButton;
    CFocusPushButton m_playButton;
    CFocusPushButton m_stopButton;
    CFocusPushButton m_trashButton;

    CQBText m_messageText;
    CQB2DSprite m_messagePlate;
    bool m_messageShown = false;

    uint32_t m_slotCode = 255;
    uint32_t m_frameId = 0xFFFFFFFF;
    bool m_wave = false;
    bool m_animating = false;
    bool m_ready = false;
    bool m_effect = false;
    int m_mode = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = -1;
    int m_height = -1;
    QSize m_image{1, 1};
    QRect m_pictureRect;
    QSize m_backBuffer;
};

} // namespace cubelume
