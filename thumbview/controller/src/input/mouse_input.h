#pragma once

#include "model/view_settings.h"

#include <QPoint>

#include <cstdint>
#include <optional>

namespace trevant {

/// The press that a move or a release is measured against, in the 3D area's coordinates.
struct MouseRecord
{
    QPoint point{-1, -1};
    uint32_t hit = 0xFFFFFFFF;
    int count = 0;

    void Reset() { *this = MouseRecord{}; }
};

/// The rules by which clicks on the sheets select, turn pages and open files. It decides; the view acts.
class MouseInput
{
public:
    /// What the rules need of the view.
    class Actions
    {
    public:
        virtual ~Actions() = default;
        virtual uint32_t HitTest(QPoint cg) const = 0;
        virtual int SelectionCount() const = 0;
        virtual bool IsLastSelectedFrame(uint32_t hitId) const = 0;
        virtual bool IsSelectedHit(uint32_t hitId) const = 0;
        virtual bool SelectThumbnail(uint32_t hitId, bool select) = 0;
        virtual int ShiftSelectThumbnail(uint32_t hitId) = 0;
        virtual void UnSelectAllThumbnail() = 0;
        virtual void MoveToSheet(uint32_t sheetId) = 0;
        virtual void MoveToBundle(uint32_t bundleId) = 0;
        virtual void MovePage(int delta, bool fromEnd) = 0;
        virtual void OpenHit(uint32_t hitId) = 0;
        /// Selects every entry of the centre sheet's group.
        virtual void SelectAllCategory() = 0;
        /// Scrolls the hybrid view's strip of groups one back or forward.
        virtual void MoveHybridSheet(bool back) = 0;
        /// Brings the group of a hybrid slot into the centre.
        virtual void SwapHybridSheet(int slot) = 0;
        /// Leafs through the group of a hybrid slot.
        virtual void ChangeHybridSheet(int slot, int step, bool wrap) = 0;
        virtual void Redraw() = 0;
        virtual bool IsBusy() const = 0;
        virtual const ViewSettings& ViewState() const = 0;
        /// The context menu, for the selection (`onItem`) or for no item.
        virtual void ShowContextMenu(bool onItem) = 0;
    };

    explicit MouseInput(Actions& actions) : m_actions(actions) {}

    void LeftPress(QPoint cg, bool control, bool shift);
    void LeftRelease(QPoint cg, bool inArea, bool control, bool shift);
    void LeftDoubleClick(QPoint cg, bool inArea);
    void RightPress(QPoint cg);
    void RightRelease(QPoint cg, bool inArea);
    /// Wheel steps of 120 turn one page each; smaller steps add up.
    void Wheel(int delta);
    /// A move with the left button down: the hit of the press when a drag of it starts now. A press on a thumbnail
    /// or a focus picture arms the drag; it starts once the pointer has gone 10 pixels one way, and a thumbnail that
    /// is not selected is selected first.
    std::optional<uint32_t> DragStart(QPoint cg);
    /// Records a press that the focus view handles itself, so that a drag can start from it.
    void ArmDrag(QPoint cg);
    void Forget()
    {
        m_press.Reset();
        m_armed = false;
    }
    const MouseRecord& Press() const { return m_press; }

private:
    /// The grid and the two lists, where presses and releases select.
    bool InSheetMode() const;
    /// Double clicks and the right button act everywhere but in the focus view, the hybrid view included.
    bool InFocusView() const;
    void HybridPress(uint32_t hit);

    Actions& m_actions;
    MouseRecord m_press;
    bool m_armed = false;
    int m_wheel = 0;
};

} // namespace trevant
