#pragma once

#include "model/groups.h"
#include "model/view_settings.h"
#include "scene/page_slots.h"

#include <cubelume/gfx_manager.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace trevant {

/// Turns the slots into the engine's scene: places the sheets in the centre and the two stacks, animates a move,
/// tags each sheet with its group's colour and name, and builds the bundle sheets that stand for the pages beyond
/// the slots. Lives exactly as long as the engine. User-interface thread only.
class CSheetController
{
public:
    CSheetController(CGFXManager& engine, const OvCGPageList& pages, const GroupList& groups,
                     const ViewSettings& settings, const std::vector<uint32_t>& shownIds);
    virtual ~CSheetController() = default;

    bool HasCentre() const;
    /// Places every sheet at once.
    HRESULT PlaceAll();
    /// What a move of the centre page plays: a slide over `moved` pages, or for a jump a new placing.
    HRESULT AnimateMove(bool jump, bool forward, int moved);
    HRESULT TagSheets();
    HRESULT BuildBundles();
    /// Everything again from the slots, without animation.
    HRESULT ResetAll();
    /// Marks a frame of the centre sheet, or with `kHitNothing` clears every mark.
    bool SelectItem(uint32_t hitId, bool select);
    bool SetFrameSelect(uint32_t sheet, uint32_t frame, bool select);
    uint32_t HitTest(QPoint point) const;
    HRESULT DeleteSheet(int slot);
    /// Puts the engine in the sheet view, with a grid or one of the two lists, or in the hybrid view. The focus view is
    /// entered through the focus windows control. 1 when the engine is in that view already.
    HRESULT SetViewMode(CUBELUME_VIEWMODE view, CUBELUME_THUMBNAILMODE thumbnailMode);
    /// The {group, page} that a bundle sheet stands for.
    std::optional<PageInfo> BundlePage(uint32_t bundleId) const;

private:
    HRESULT Slide(bool forward, int steps);
    int CentreSlot() const { return m_settings.Centre(); }

    CGFXManager& m_engine;
    const OvCGPageList& m_slots;
    const GroupList& m_groups;
    const ViewSettings& m_settings;
    const std::vector<uint32_t>& m_shownIds;
};

} // namespace trevant
