#pragma once

#include "host/status_notifier.h"
#include "model/groups.h"
#include "model/selection.h"
#include "model/view_settings.h"
#include "modes/hybrid_pages.h"
#include "scene/cg_device.h"
#include "scene/page_slots.h"
#include "scene/sheet_controller.h"
#include "support/guards.h"
#include "workers/decode_control.h"

#include <functional>
#include <memory>
#include <vector>

namespace trevant {

/// The pages on screen and their engine sheets: which pages stand in the slots around the centre page, how a move
/// exchanges only the sheets that leave and enter the view, and how everything is built again. User-interface
/// thread only; the slots are changed under their lock because the decode worker reads them.
class SheetBook
{
public:
    /// What the book is handed; it owns none of it.
    struct Needs
    {
        GroupList& groups;
        OvCGPageList& pageList;
        ViewSettings& settings;
        CgDevice& device;
        DecodeControl& decode;
        CgLock& lock;
        HybridPages& hybrid;
        std::function<COvStatusNotifier*()> status;
        std::function<bool()> shouldContinue;
        /// The selection is emptied with the pages.
        std::function<void()> clearSelection;
        /// The centre page has changed.
        std::function<void(PageInfo)> centreChanged = {};
        /// The sheets were built again, perhaps with other page counts.
        std::function<void()> sheetsRefreshed = {};
    };

    explicit SheetBook(Needs needs);
    ~SheetBook();

    OvCGPageList& Slots() { return m_slots; }
    const OvCGPageList& Slots() const { return m_slots; }
    const std::vector<uint32_t>& ShownIds() const { return m_shownIds; }
    PageInfo Centre() const { return m_centre; }
    CThumbnailPage* CentrePage() const { return m_slots.PageAt(m_needs.settings.Centre()); }
    bool IsPageListEnabled() const { return CentrePage() != nullptr; }

    /// In the focus view, `before` settles the pictures of the windows before the centre page changes, and `after`
    /// shows the new centre page in them, from its end when asked.
    void SetFocusHooks(std::function<void()> before, std::function<void(bool fromEnd)> after)
    {
        m_beforeFocusTurn = std::move(before);
        m_afterFocusTurn = std::move(after);
    }

    /// Runs before every sheet is erased at once, while the sheet controller exists.
    void SetEraseHook(std::function<void()> beforeErase) { m_beforeErase = std::move(beforeErase); }

    /// The sheet controller of the engine, made and dropped with it.
    void MakeSheetController();
    void DropSheetController() { m_sheets.reset(); }
    CSheetController* Sheets() const { return m_sheets.get(); }

    void SetCenterPage(PageInfo page);
    /// Moves the view to a page: 1 when it moved or there is nothing to show, 0 when refused or cancelled.
    int SetPage(int group, int page, int progressBase, bool checkCancel, bool fromEnd);
    /// Moves to the page that holds an entry; 0 when it is not found or is on the centre page already.
    int SetPage(const CThumbnail* entry, int progressBase, bool checkCancel);
    void MovePage(int delta, bool fromEnd);
    void CreateAllNullPage();
    void ClearPage();
    void EraseAllSheet();
    int RefreshSheets(PageInfo centre, bool redraw, bool setAllMode, int progressBase);
    HRESULT AdjustCGSheet(int progress, bool fromWorker);
    HRESULT AddCGSheet(int slot, bool startDecode);
    void DelCGSheet(int slot);
    HRESULT CGSheetDeleteAll();
    HRESULT CGSetAllPage();
    /// Marks an entry's frame on a page's sheet.
    bool SelectCGItem(const CThumbnailPage& page, const CThumbnail& entry, bool select);
    /// The copy of an entry on a shown sheet of a group.
    bool FindPageContent(int group, const CThumbnail* entry, CThumbnailPage*& page, CThumbnail*& copy) const;
    /// Lets a frame be decoded again, with a new picture when `redecode`.
    void UpdateCGThumbnail(CThumbnail& entry, bool redecode);

private:
    void MoveCGSheet(Slot slot, bool forward);

    Needs m_needs;
    OvCGPageList& m_slots;
    PageInfo m_centre;
    std::vector<uint32_t> m_shownIds;
    std::unique_ptr<CSheetController> m_sheets;
    std::function<void()> m_beforeFocusTurn;
    std::function<void(bool)> m_afterFocusTurn;
    std::function<void()> m_beforeErase;
    bool InFocus() const { return m_needs.settings.Is(mode::kFocus); }
};

} // namespace trevant
