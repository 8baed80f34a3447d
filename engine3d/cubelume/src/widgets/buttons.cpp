#include "widgets/buttons.h"

#include <cubelume/results.h>

namespace cubelume {

HRESULT CQBPushButton::LoadPictures(CQBDevice* device, const std::array<uint32_t, 4>& resourceIds)
{
    HRESULT result = S_OK;
    for (uint32_t id : resourceIds)
        if (const HRESULT hr = AddFrameFromResource(id, device, false); FAILED(hr))
            result = hr;
    return result;
}

HRESULT CQBPushButton::SetEnable(bool enable)
{
    m_enabled = enable;
    return SetFrame(enable ? kNormal : kDisabled);
}

HRESULT CQBPushButton::OnPush()
{
    if (!m_enabled)
        return SetFrame(kDisabled);
    m_pushed = true;
    return SetFrame(kPushed);
}

HRESULT CQBPushButton::OnNormal()
{
    if (!m_enabled)
        return SetEnable(false);
    m_pushed = false;
    return SetFrame(kNormal);
}

HRESULT CQBPushButton::OnHighlight()
{
    if (!m_enabled)
        return SetEnable(false);
    return SetFrame(kHighlighted);
}

HRESULT CQBPushButton::Reset()
{
    return SetEnable(true);
}

HRESULT CQBPushButton::ChangeImage(uint32_t state)
{
    switch (state) {
    case CUBELUME_BUTTON_NORMAL:
        return OnNormal();
    case CUBELUME_BUTTON_PUSHED:
        return OnPush();
    case CUBELUME_BUTTON_HIGHLIGHTED:
        return OnHighlight();
    case CUBELUME_BUTTON_DISABLED:
        return SetEnable(false);
    default:
        return S_OK;
    }
}

HRESULT CQBToggleButton::LoadPictures(CQBDevice* device, const std::array<uint32_t, 8>& ids)
{
    HRESULT result = S_OK;
    for (uint32_t id : {ids[4], ids[5], ids[6], ids[0], ids[1], ids[2], ids[7], ids[3]})
        if (const HRESULT hr = AddFrameFromResource(id, device, false); FAILED(hr))
            result = hr;
    SetFrame(kOff);
    return result;
}

HRESULT CQBToggleButton::SetEnable(bool enable)
{
    m_enabled = enable;
    if (enable)
        return SetFrame(m_selected ? kOn : kOff);
    return SetFrame(m_selected ? kOnDisabled : kOffDisabled);
}

HRESULT CQBToggleButton::OnPush()
{
    if (!m_enabled)
        return SetEnable(false);
    m_pushed = true;
    return SetFrame(m_selected ? kOnPushed : kOffPushed);
}

HRESULT CQBToggleButton::OnNormal()
{
    if (!m_enabled)
        return SetEnable(false);
    m_pushed = false;
    return SetFrame(m_selected ? kOn : kOff);
}

HRESULT CQBToggleButton::OnHighlight()
{
    if (!m_enabled)
        return SetEnable(false);
    return SetFrame(m_selected ? kOnHighlighted : kOffHighlighted);
}

HRESULT CQBToggleButton::Reset()
{
    m_selected = false;
    SetEnable(true);
    return SetFrame(kOff);
}

HRESULT CQBToggleButton::ChangeImage(uint32_t state)
{
    switch (state) {
    case CUBELUME_TOGGLE_OFF:
    case CUBELUME_TOGGLE_OFF_PUSHED:
    case CUBELUME_TOGGLE_OFF_HIGHLIGHTED:
    case CUBELUME_TOGGLE_ON:
    case CUBELUME_TOGGLE_ON_PUSHED:
    case CUBELUME_TOGGLE_ON_HIGHLIGHTED: {
        m_selected = state >= CUBELUME_TOGGLE_ON;
        const uint32_t kind = state % 3;
        return kind == 0 ? OnNormal() : kind == 1 ? OnPush() : OnHighlight();
    }
    case CUBELUME_TOGGLE_OFF_DISABLED:
    case CUBELUME_TOGGLE_ON_DISABLED: {
        m_selected = state == CUBELUME_TOGGLE_ON_DISABLED;
        // The picture changes in the first step; the caller must hear of it to draw again.
        const HRESULT changed = SetEnable(false);
        const HRESULT hr = OnNormal();
        return FAILED(hr) || changed != gfxm::kButtonChanged ? hr : changed;
    }
    default:
        return S_OK;
    }
}

} // namespace cubelume
