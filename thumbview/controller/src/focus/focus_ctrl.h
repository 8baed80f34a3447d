#pragma once

#include "focus/focus_records.h"
#include "model/view_settings.h"
#include "scene/page_slots.h"
#include "support/guards.h"
#include "workers/decode_control.h"

#include <cubelume/gfx_manager.h>

#include <QMessageBox>
#include <QPoint>
#include <QStringList>

#include <memory>
#include <vector>

namespace trevant {

/// What the focus windows need of the view.
class FocusOwner
{
public:
    virtual ~FocusOwner() = default;
    /// The colour of the centre page's group.
    virtual COLORREF CentreColour() const = 0;
    /// Turns the view to the page that holds a real entry; 1 when it moved.
    virtual int TurnTo(const CThumbnail* real) = 0;
    /// Selects or unselects the centre page's copy whose frame a sheet hit names.
    virtual bool SelectFrame(uint32_t hitId, bool select) = 0;
    /// Deletes a file after asking; false when the user cancelled or nothing was deleted.
    virtual bool DeleteFile(const QString& path) = 0;
    /// Opens a picture in the zoom window.
    virtual void OpenZoom(CThumbnail* real) = 0;
    virtual void LeaveFocus() = 0;
    /// Settles pending adjustments as the view does before it leaves a set of pictures.
    virtual void SettlePending() = 0;
    /// Announces files that an adjustment wrote, with the workers held.
    virtual void AnnounceUpdate(const QString& updateText) = 0;
    /// Offers to drop the record of a file that has gone; true when a reload was asked for.
    virtual bool OfferReload(CThumbnail& copy) = 0;
    /// Tells the tool bar whether adjustments are pending.
    virtual void TellPending(bool pending) = 0;
    /// A message box of the view; its answer as the view's `MessageBox` gives it.
    virtual int Ask(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) = 0;
    /// The notice before an adjustment: true for Yes.
    virtual bool AskAdjustNotice() = 0;
    virtual ModalCounter& Modal() = 0;
    virtual CgLock& Lock() = 0;
    /// Draws the scene at once.
    virtual void Redraw() = 0;
    /// Draws it soon.
    virtual void Invalidate() = 0;
    virtual bool SlideShowRunning() const = 0;
};

/// Decides what the focus view shows: which pictures of the centre page go into the 1, 2, 4 or 6 windows, what the
/// windows' buttons look like and do, the property panel, and which pictures wait for an automatic adjustment to be
/// saved. Lives as long as the engine. User-interface thread only.
class COvFocusCtrl
{
public:
    COvFocusCtrl(CGFXManager& engine, OvCGPageList& pages, const ViewSettings& settings, DecodeControl& decode,
                 FocusOwner& owner);
    virtual ~COvFocusCtrl();
    COvFocusCtrl(const COvFocusCtrl&) = delete;
    COvFocusCtrl& operator=(const COvFocusCtrl&) = delete;

    /// Opens the focus view on the centre page, from `start` (a copy on it), or from the end when there is none.
    HRESULT EnterFocus(CThumbnail* start, FOCUS_COUNT count);
    /// Shows the centre page again from the picture with frame `index`, or from the current picture for -1.
    HRESULT ShowFocus(FOCUS_COUNT count, uint32_t index);
    /// Puts the focus pictures of the centre page, beginning at `start`, into the windows, keeping them full.
    HRESULT FillWindows(const CThumbnail* start, FOCUS_COUNT count);
    HRESULT ShowFromFrame(uint32_t naviIndex);
    HRESULT ShowProperty(bool show, uint32_t frameId);

    void OnLButtonDown(QPoint cg, uint32_t hit);
    void OnMouseMove(QPoint cg, uint32_t hit, bool leftDown);
    void OnLButtonUp(QPoint cg, uint32_t hit);
    void OnLButtonDblClk(uint32_t hit);

    /// Decides about the pending adjustments: `mode` 0 before a set of pictures is left, 1 before files are deleted
    /// or the page turns, which asks first. 1 when nothing was saved.
    int SavePending(int mode);
    void ClearPending();
    bool HasPending() const { return !m_pending.isEmpty(); }
    const QStringList& Pending() const { return m_pending; }

    void SetCurrent(CThumbnail* real);
    CThumbnail* GetCurrent() const { return m_current.get(); }
    /// Set while the user turns the page: the next `ShowFocus` starts at the page's first picture.
    void SetPageMoving(bool moving) { m_pageMoving = moving; }
    /// The frames of the windows in window order, empty windows left out.
    std::vector<uint32_t> ShownFrames() const;
    /// The window count that the engine has.
    FOCUS_COUNT WindowCount() const;
    /// Lays the windows out again for a new size of the area, and decodes their pictures for it.
    void Relayout();
    /// Turns every window's effect button off and hides its save button.
    void ResetEffectButtons();
    /// The frame `steps` focus pictures away from the first window's, within the centre page; `moved` says how far
    /// that is. `kGfxNoId` when the page has no focus picture.
    uint32_t GetNextUniqueID(int steps, int& moved) const;

private:
    CThumbnailPage* CentrePage() const;
    /// The copies of the centre page that the focus view shows, in page order.
    std::vector<ThumbnailPtr> FocusPictures() const;
    ThumbnailPtr CopyOfFrame(uint32_t frame) const;
    HRESULT RebuildNavigator();
    /// Every element shows its resting image, but the one under the pointer its hover image.
    void RestElements(uint32_t hovered);
    bool IsStillValid(uint32_t frame);
    void DropStale(uint32_t frame);
    void OnEffect(uint32_t frame);
    void OnSave(uint32_t frame);
    void OnTrash(uint32_t frame);
    void OnPicture(uint32_t frame);
    void OnPropertyButton(uint32_t frame);
    void StartDecode();

    CGFXManager& m_engine;
    OvCGPageList& m_slots;
    const ViewSettings& m_settings;
    DecodeControl& m_decode;
    FocusOwner& m_owner;
    std::unique_ptr<CPropertyPanelControl> m_panel;
    ThumbnailPtr m_current;
    bool m_pageMoving = false;
    QStringList m_pending;
    std::vector<ThumbnailPtr> m_shown;
    ThumbnailPtr m_lastDeselected;
    uint32_t m_pressed = kHitNothing;
    bool m_dragging = false;
};

} // namespace trevant
