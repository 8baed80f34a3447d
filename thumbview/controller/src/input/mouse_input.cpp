#include "input/mouse_input.h"

#include <cubelume/hit_ids.h>

#include <cstdlib>

namespace trevant {
namespace {

/// How far the pointer goes with the button down before a drag starts.
constexpr int kDragDistance = 10;

bool IsDraggable(uint32_t hit, bool focusView)
{
    const uint32_t tag = HitTag(hit);
    return focusView ? tag == kHitNaviPicture || tag == kHitFocusPicture : tag == kHitFrame;
}

} // namespace

bool MouseInput::InSheetMode() const
{
    return m_actions.ViewState().Is(mode::kThumbnail | mode::kFileInfo | mode::kCameraInfo) &&
           !m_actions.ViewState().Is(mode::kFocus);
}

bool MouseInput::InFocusView() const
{
    return m_actions.ViewState().Is(mode::kFocus);
}

void MouseInput::LeftPress(QPoint cg, bool control, bool shift)
{
    if (m_actions.IsBusy())
        return;
    m_press.point = cg;
    m_press.hit = m_actions.HitTest(cg);
    m_press.count = m_actions.SelectionCount();
    const bool focusView = m_actions.ViewState().Is(mode::kFocus);
    m_armed = (focusView || InSheetMode()) && IsDraggable(m_press.hit, focusView);
    if (m_actions.ViewState().viewMode == mode::kHybrid) {
        HybridPress(m_press.hit);
        return;
    }
    if (!InSheetMode() || HitTag(m_press.hit) != kHitFrame)
        return;
    const uint32_t hit = m_press.hit;
    const bool selected = m_actions.IsSelectedHit(hit);
    if (m_press.count > 0 && !selected) {
        if (control)
            return; // decided at the release
        if (shift) {
            m_actions.ShiftSelectThumbnail(hit);
            return;
        }
        m_actions.UnSelectAllThumbnail();
        m_actions.SelectThumbnail(hit, true);
    } else if (selected || !control) {
        m_actions.SelectThumbnail(hit, true);
    }
}

void MouseInput::HybridPress(uint32_t hit)
{
    const uint32_t x = HitIndex(hit);
    const auto slot = static_cast<int>((x >> 8) & 0xFF);
    switch (HitTag(hit)) {
    case kHitHybridArrow:
        m_actions.MoveHybridSheet(x == 0);
        break;
    case kHitHybridName:
        m_actions.SwapHybridSheet(static_cast<int>(x));
        break;
    case kHitHybridPage:
        m_actions.ChangeHybridSheet(slot, static_cast<int>(((x & 0xFF) - 1) & 0xFF), true);
        break;
    case kHitHybridFrame:
        m_actions.ChangeHybridSheet(slot, 0, true);
        break;
    default:
        break;
    }
}

void MouseInput::LeftRelease(QPoint cg, bool inArea, bool control, bool shift)
{
    if (m_actions.IsBusy())
        return;
    const MouseRecord press = m_press;
    m_press.Reset();
    m_armed = false;
    if (!inArea || !InSheetMode())
        return;
    const uint32_t hit = m_actions.HitTest(cg);
    const uint32_t tag = HitTag(hit);
    if (tag == kHitFrame) {
        if (press.count > 0 && m_actions.SelectionCount() > 0) {
            if (m_actions.IsLastSelectedFrame(press.hit)) {
                if (!control) {
                    if (shift || hit != press.hit)
                        return;
                    m_actions.UnSelectAllThumbnail();
                    m_actions.SelectThumbnail(hit, true);
                } else if (hit == press.hit) {
                    m_actions.SelectThumbnail(press.hit, false);
                }
            } else if (control && HitTag(press.hit) == kHitFrame) {
                m_actions.SelectThumbnail(press.hit, true);
            }
        } else if (press.count == 0 && control) {
            m_actions.SelectThumbnail(hit, true);
        }
        return;
    }
    if (hit == kHitCenterSheet || tag == kHitCenterSheet) {
        if (!control && !shift && HitTag(press.hit) == tag) {
            m_actions.UnSelectAllThumbnail();
            m_actions.Redraw();
        }
        return;
    }
    if (HitTag(press.hit) == kHitSheetTag && HitIndex(press.hit) >= 1 && HitIndex(press.hit) <= 2 && shift)
        m_actions.SelectAllCategory();
    if (tag == kHitLeftSheet || tag == kHitRightSheet)
        m_actions.MoveToSheet(HitIndex(hit));
    else if (tag == kHitBundleSheet)
        m_actions.MoveToBundle(HitIndex(hit));
}

void MouseInput::LeftDoubleClick(QPoint cg, bool inArea)
{
    m_press.Reset();
    if (m_actions.IsBusy() || !inArea || InFocusView())
        return;
    const uint32_t hit = m_actions.HitTest(cg);
    if (HitTag(hit) != kHitFrame)
        return;
    m_actions.SelectThumbnail(hit, true);
    m_actions.OpenHit(hit);
}

void MouseInput::RightPress(QPoint cg)
{
    if (m_actions.IsBusy() || InFocusView())
        return;
    m_press.point = cg;
    m_press.hit = m_actions.HitTest(cg);
    m_press.count = m_actions.SelectionCount();
    if (HitTag(m_press.hit) == kHitFrame && !m_actions.IsSelectedHit(m_press.hit)) {
        m_actions.UnSelectAllThumbnail();
        m_actions.SelectThumbnail(m_press.hit, true);
    }
}

void MouseInput::RightRelease(QPoint cg, bool inArea)
{
    const MouseRecord press = m_press;
    m_press.Reset();
    if (m_actions.IsBusy() || !inArea || InFocusView())
        return;
    const uint32_t hit = m_actions.HitTest(cg);
    if (HitTag(hit) == kHitCenterSheet && hit != kHitNothing) {
        if (m_actions.SelectionCount() > 0) {
            m_actions.UnSelectAllThumbnail();
            m_actions.Redraw();
        }
        m_actions.ShowContextMenu(false);
    } else if (HitTag(hit) == kHitFrame) {
        if (HitTag(press.hit) == kHitFrame && !m_actions.IsSelectedHit(hit)) {
            m_actions.UnSelectAllThumbnail();
            m_actions.SelectThumbnail(hit, true);
        }
        m_actions.ShowContextMenu(true);
    }
}

void MouseInput::ArmDrag(QPoint cg)
{
    m_press.point = cg;
    m_press.hit = m_actions.HitTest(cg);
    m_press.count = m_actions.SelectionCount();
    m_armed = IsDraggable(m_press.hit, m_actions.ViewState().Is(mode::kFocus));
}

std::optional<uint32_t> MouseInput::DragStart(QPoint cg)
{
    const bool focusView = m_actions.ViewState().Is(mode::kFocus);
    if (!m_armed || !IsDraggable(m_press.hit, focusView))
        return std::nullopt;
    const QPoint moved = cg - m_press.point;
    if (std::abs(moved.x()) < kDragDistance && std::abs(moved.y()) < kDragDistance)
        return std::nullopt;
    m_armed = false;
    if (!focusView && !m_actions.IsSelectedHit(m_press.hit) && !m_actions.SelectThumbnail(m_press.hit, true))
        return std::nullopt;
    return m_press.hit;
}

void MouseInput::Wheel(int delta)
{
    m_wheel += delta;
    const int pages = m_wheel / 120;
    if (pages == 0)
        return;
    m_wheel -= pages * 120;
    m_actions.MovePage(-pages, false);
}

} // namespace trevant
