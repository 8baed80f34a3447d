#include "modes/view_modes.h"

#include "support/resources.h"

namespace trevant {

namespace {

/// The mode bits and the engine's layout of each sheet mode.
struct SheetModeLayout
{
    uint32_t flags;
    CUBELUME_VIEWMODE view;
    CUBELUME_THUMBNAILMODE thumbnails;
    int naviState;
    bool sliderEnabled;
};

constexpr SheetModeLayout kLayouts[] = {
    {mode::kThumbnail, CUBELUME_VIEWMODE_SHEETS, CUBELUME_THUMBNAILMODE_GRID, 1, true},
    {mode::kHybrid, CUBELUME_VIEWMODE_HYBRID, CUBELUME_THUMBNAILMODE_GRID, 0, false},
    {mode::kFileInfo, CUBELUME_VIEWMODE_SHEETS, CUBELUME_THUMBNAILMODE_FILE_LIST, 1, false},
    {mode::kCameraInfo, CUBELUME_VIEWMODE_SHEETS, CUBELUME_THUMBNAILMODE_DETAIL_LIST, 1, false},
};

} // namespace

ViewModes::ViewModes(Host& host, SheetBook& book, GroupList& groups, ViewSettings& settings, CgDevice& device,
                     Selection& selection, HybridPages& hybrid)
    : m_host(host), m_book(book), m_groups(groups), m_settings(settings), m_device(device), m_selection(selection),
      m_hybrid(hybrid)
{}

bool ViewModes::IsModeOn(int sheetMode) const
{
    if (sheetMode < ViewModeCode::kThumbnail || sheetMode > ViewModeCode::kCameraInfo)
        return false;
    return m_settings.Is(kLayouts[sheetMode - 1].flags);
}

PageInfo ViewModes::PageOfFirstEntry(const GroupList& groups, const CThumbnailPage* centre, const PageLayout& layout,
                                     PageInfo fallback)
{
    if (!centre || centre->Size(layout.mask) <= 0 || centre->Entries().empty())
        return fallback;
    PageInfo place;
    int index = 0;
    if (!groups.Locate(centre->Entries().front().get(), layout, place, index))
        return fallback;
    return place;
}

void ViewModes::OnModeChange(int sheetMode)
{
    const auto reannounce = [this] { m_host.SetViewModeFlag(m_settings.viewMode, true); };
    CSheetController* sheets = m_book.Sheets();
    if (!m_host.HasPane() || m_book.Slots().Size() == 0 || !sheets || !m_book.CentrePage()) {
        reannounce();
        return;
    }
    if (sheetMode < ViewModeCode::kThumbnail || sheetMode > ViewModeCode::kCameraInfo)
        return;
    const PageInfo centre = m_book.Centre();
    const bool wasHybrid = m_settings.Is(mode::kHybrid);
    if (sheetMode == ViewModeCode::kHybrid && wasHybrid)
        return;
    if (sheetMode == ViewModeCode::kHybrid || wasHybrid)
        m_hybrid.DeleteAllCG();
    m_host.ReleaseClipboardFiles();

    const SheetModeLayout& layout = kLayouts[sheetMode - 1];
    const bool toList = sheetMode == ViewModeCode::kFileInfo || sheetMode == ViewModeCode::kCameraInfo;
    if (sheetMode == ViewModeCode::kHybrid && m_settings.Is(mode::kThumbnail) && m_groups.IsValid(centre.group))
        m_groups.At(centre.group).rememberedPage = std::max(0, centre.page);
    if (toList)
        m_host.LockPaneDrawing(true);
    m_host.SetViewModeFlag(layout.flags, false);
    sheets->SetViewMode(layout.view, layout.thumbnails);
    if (onModeShown)
        onModeShown(layout.naviState, layout.sliderEnabled);

    // Frames beside a list are smaller, so a sheet holds another number of them.
    if (CGFXManager* engine = m_device.Engine()) {
        engine->Frame_SetSize(m_settings.ThumbnailSize());
        uint32_t columns = 1;
        uint32_t rows = 1;
        engine->Frame_GetCount(&columns, &rows);
        m_settings.frames = QSize(static_cast<int>(columns), static_cast<int>(rows));
    } else {
        m_settings.frames = {1, 1};
    }
    // Also the hybrid view: its pages may hold another number of pictures than those of a list.
    const PageInfo target = PageOfFirstEntry(m_groups, m_book.CentrePage(), m_settings.Layout(), centre);

    const Selection::Snapshot kept = m_selection.Take();
    m_book.EraseAllSheet();
    m_book.CreateAllNullPage();
    m_book.RefreshSheets(target, true, true, 0);

    CGFXManager* engine = m_device.Engine();
    if (m_settings.IsInfoMode()) {
        m_host.LockPaneDrawing(false);
        if (engine)
            engine->InfoMode_SetVisible(true);
    } else if (engine) {
        engine->InfoMode_SetVisible(false);
    }
    m_device.Update();

    m_selection.Restore(kept);
    m_host.ShowSelection();
    m_device.Invalidate();
}

int ViewModes::GotoFocusMode()
{
    if (!m_focus || !m_focus->SetFocusMode(true)) {
        m_host.ShowError(text::kNoFocusView);
        return 0;
    }
    m_host.SetViewModeFlag(m_settings.viewMode, false);
    return 1;
}

void ViewModes::LeaveFocusMode()
{
    if (m_focus && m_settings.Is(mode::kFocus))
        m_focus->SetFocusMode(false);
}

} // namespace trevant
