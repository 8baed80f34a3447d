#pragma once

// Buttons of the focus view, the navigator and the property panel: 2D sprites with a picture for each state. A
// disabled button always shows its disabled picture, whatever state it is asked for.

#include "sprites/sprite2d.h"

#include <cubelume/records.h>

#include <array>

namespace cubelume {

class CQBButton : public CQB2DSprite
{
public:
    CQBButton() { SetClassName(QStringLiteral("CQBButton")); }

    bool IsEnabled() const { return m_enabled; }
    bool IsPushed() const { return m_pushed; }
    bool IsSelected() const { return m_selected; }

    /// The button's id when `point` lies on it; `E_FAIL` for a miss.
    virtual HRESULT HitTestId(QPoint, uint32_t*) { return E_NOTIMPL; }
    virtual HRESULT SetEnable(bool enable) = 0;
    virtual HRESULT OnPush() = 0;
    virtual HRESULT OnNormal() = 0;
    virtual HRESULT OnHighlight() = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT ChangeImage(uint32_t state) = 0;

protected:
    bool m_enabled = true;
    bool m_pushed = false;
    bool m_selected = false;
};

/// Pictures 0 normal, 1 pushed, 2 highlighted, 3 disabled.
class CQBPushButton : public CQBButton
{
public:
    enum Picture : uint32_t { kNormal, kPushed, kHighlighted, kDisabled };

    /// Loads the four pictures in that order; the failure of the last that failed, while the others stay.
    HRESULT LoadPictures(CQBDevice* device, const std::array<uint32_t, 4>& resourceIds);

    HRESULT SetEnable(bool enable) override;
    HRESULT OnPush() override;
    HRESULT OnNormal() override;
    HRESULT OnHighlight() override;
    HRESULT Reset() override;
    /// A `CUBELUME_BUTTON_STATE`; other values do nothing.
    HRESULT ChangeImage(uint32_t state) override;
};

/// Pictures 0 off, 1 off pushed, 2 off highlighted, 3 on, 4 on pushed, 5 on highlighted, 6 off disabled, 7 on
/// disabled.
class CQBToggleButton : public CQBButton
{
public:
    enum Picture : uint32_t {
        kOff,
        kOffPushed,
        kOffHighlighted,
        kOn,
        kOnPushed,
        kOnHighlighted,
        kOffDisabled,
        kOnDisabled
    };

    /// Takes the ids in the order on, on pushed, on highlighted, on disabled, off, off pushed, off highlighted, off
    /// disabled, and shows picture 0.
    HRESULT LoadPictures(CQBDevice* device, const std::array<uint32_t, 8>& resourceIds);

    HRESULT SetEnable(bool enable) override;
    HRESULT OnPush() override;
    HRESULT OnNormal() override;
    HRESULT OnHighlight() override;
    HRESULT Reset() override;
    /// A `CUBELUME_TOGGLEBUTTON_STATE`; other values do nothing.
    HRESULT ChangeImage(uint32_t state) override;
};

} // namespace cubelume
