#pragma once

// Which picture the zoom window shows, and what lies before and after it. A page of the zoom window is a whole group
// of the view; a picture counts when the focus view could show it and the filter lets it through. The navigator opens
// the window, owns it while it is open, and hands the view what concerns the selection and the end. For the
// user-interface thread.

#include "model/groups.h"
#include "widgets/zoom_window.h"

#include <QPointer>

#include <functional>

namespace trevant {

class COvZoomNavigator : public ZoomOwner
{
public:
    /// What the navigator needs of the view.
    struct Hooks
    {
        /// Selects or unselects the shown entry of a group; false when the view refused.
        std::function<bool(int group, const ThumbnailPtr& entry, bool select)> select;
        /// The window has closed on that entry.
        std::function<void(int group, const ThumbnailPtr& entry)> closed;
    };

    COvZoomNavigator(const GroupList& groups, Hooks hooks);
    ~COvZoomNavigator() override;
    COvZoomNavigator(const COvZoomNavigator&) = delete;
    COvZoomNavigator& operator=(const COvZoomNavigator&) = delete;

    /// Opens the window over `owner`'s screen on the first picture of `group` from `entry` on, or of a later group.
    /// False when a window is open already, there is no group or owner, or no picture is found.
    bool Start(int group, const CThumbnail* entry, uint32_t mask, QWidget* owner);
    bool IsOpen() const { return m_window != nullptr; }
    /// Sends a key to the open window, with the modifiers that are held now.
    void SendKey(int key);
    /// Closes the open window; false when none is open.
    bool Close();

    int ShownGroup() const { return m_group; }
    const ThumbnailPtr& ShownEntry() const { return m_entry; }
    COvZoomWnd* Window() const { return m_window; }

    bool HasPrevPage() const { return Find(ZoomStep::PreviousPage).entry != nullptr; }
    bool HasNextPage() const { return Find(ZoomStep::NextPage).entry != nullptr; }
    bool HasPrevPicture() const { return Find(ZoomStep::PreviousPicture).entry != nullptr; }
    bool HasNextPicture() const { return Find(ZoomStep::NextPicture).entry != nullptr; }

    // ZoomOwner
    bool IsShownSelected() override;
    bool SetShownSelected(bool selected) override;
    bool HasPicture(ZoomStep step) override { return Find(step).entry != nullptr; }
    void GoTo(ZoomStep step) override;
    QString PathAt(ZoomStep step) override;
    void ZoomClosed() override;

private:
    struct Place
    {
        int group = -1;
        ThumbnailPtr entry;
    };
    bool IsZoomable(const CThumbnail& entry) const;
    /// The first picture of a group from position `from` on.
    Place FirstIn(int group, size_t from) const;
    Place Find(ZoomStep step) const;
    /// The place of the shown entry in its group; the group's size when it is no longer there.
    size_t ShownIndex() const;

    const GroupList& m_groups;
    Hooks m_hooks;
    uint32_t m_mask = 0;
    int m_group = -1;
    ThumbnailPtr m_entry;
    QPointer<COvZoomWnd> m_window;
};

} // namespace trevant
