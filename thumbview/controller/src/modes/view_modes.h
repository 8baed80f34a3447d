#pragma once

#include "model/groups.h"
#include "model/selection.h"
#include "model/view_settings.h"
#include "modes/hybrid_pages.h"
#include "scene/cg_device.h"
#include "scene/sheet_book.h"

#include <controller/view_commands.h>

#include <cstdint>
#include <functional>

namespace trevant {

/// The focus view as the mode switch sees it. The focus windows control implements it.
class IFocusModes
{
public:
    virtual ~IFocusModes() = default;
    /// Enters the focus view on the selected picture, or leaves it; false when that cannot be done.
    virtual bool SetFocusMode(bool enter) = 0;
};

/// Switches the view between its sheet layouts (thumbnails, hybrid, file information, camera information) and into
/// the focus view. A switch builds the sheets again around the page that held the first picture of the old centre
/// page, and keeps the selection. User-interface thread only.
class ViewModes
{
public:
    /// What a switch asks of the view.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual bool HasPane() const = 0;
        /// Stores the mode bits and tells the main window when the stored mode changed or when `force` is set.
        virtual void SetViewModeFlag(uint32_t flags, bool force) = 0;
        /// Lets go of the files that the pane has cut or copied.
        virtual void ReleaseClipboardFiles() = 0;
        /// Holds the pane's drawing while the sheets are rebuilt, or lets it go.
        virtual void LockPaneDrawing(bool lock) = 0;
        /// Marks the selected entries on the sheets again and reports the count.
        virtual void ShowSelection() = 0;
        /// Shows one of the view's messages with the stop icon.
        virtual void ShowError(uint32_t textId) = 0;
    };

    ViewModes(Host& host, SheetBook& book, GroupList& groups, ViewSettings& settings, CgDevice& device,
              Selection& selection, HybridPages& hybrid);

    /// The focus windows control, once there is one.
    void SetFocusModes(IFocusModes* focus) { m_focus = focus; }
    /// Told after each switch: the folder-navigation bar's mode state (1 with the page arrows, 0 without) and
    /// whether the thumbnail-count slider may be used.
    std::function<void(int naviState, bool sliderEnabled)> onModeShown;

    /// Switches to a sheet mode, a `ViewModeCode` from `kThumbnail` to `kCameraInfo`.
    void OnModeChange(int mode);
    /// 1 when the focus view was entered; otherwise a message and 0.
    int GotoFocusMode();
    /// Leaves the focus view for the mode that it was entered from.
    void LeaveFocusMode();
    /// The stored mode number of the mode that is on.
    bool IsModeOn(int mode) const;

    /// The page that shows the first entry of `centre` once pages hold `layout.perPage` entries, or `fallback`.
    static PageInfo PageOfFirstEntry(const GroupList& groups, const CThumbnailPage* centre, const PageLayout& layout,
                                     PageInfo fallback);

private:
    Host& m_host;
    SheetBook& m_book;
    GroupList& m_groups;
    ViewSettings& m_settings;
    CgDevice& m_device;
    Selection& m_selection;
    HybridPages& m_hybrid;
    IFocusModes* m_focus = nullptr;
};

} // namespace trevant
