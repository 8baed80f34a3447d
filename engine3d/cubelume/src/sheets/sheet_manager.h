#pragma once

// Every sheet of the scene: the pages of thumbnails and the bundle sheets that stand for further pages in the side
// stacks. It hands out their ids, places them at the centre or in the stacks, lays them out when the back surface
// changes, draws them and their labels, plays their motions and finds what lies under a point. The engine owns
// exactly one; used under the engine lock on the user-interface thread.

#include "sheets/id_pool.h"
#include "sheets/sheet_page.h"
#include "sprites/sprite3d.h"

#include <cubelume/records.h>

#include <memory>
#include <vector>

class QPainter;

namespace cubelume {

class CQBDevice;

/// A thick sheet of one colour in a side stack.
class CBundleSheet : public CQB3DSprite
{
public:
    CBundleSheet();
    uint32_t GetPositionCode() const { return m_position; }
    void SetPositionCode(uint32_t code) { m_position = code; }
    uint32_t GetId() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }
    uint32_t GetPageId() const { return m_pageId; }
    uint32_t GetPageValue() const { return m_pageValue; }
    HRESULT SetColour(CQBDevice* device, COLORREF colour);

protected:
    HRESULT CreateOwnGeometry(CQBDevice* device, const void* extra) override;

private:
    uint32_t m_position = 0;
    uint32_t m_id = 0;
    uint32_t m_pageId = 0;
    uint32_t m_pageValue = 0;
};

/// What `Pick` finds: the sheet, frame and tag plate under a point, and a bundle sheet nearer than them.
struct SheetPick
{
    uint32_t sheet = 0xFFFFFFFF;
    uint32_t frame = 0xFFFFFFFF;
    uint32_t tag = 0xFFFFFFFF;
    uint32_t bundle = 0;
};

class CSheetManager : public CQBObject
{
public:
    CSheetManager();
    ~CSheetManager() override;

    HRESULT AddSheet(uint32_t* id, int columns, int rows, CQBDevice* device);
    HRESULT DeleteSheet(uint32_t id, CQBDevice* device);
    HRESULT DeleteAllSheets(CQBDevice* device);
    CSheetPage* FindSheet(uint32_t id) const;
    /// The sheet that holds the frame, or 0xFFFFFFFF.
    uint32_t FindSheetOfFrame(uint32_t frame) const;
    HRESULT FindCenterSheet(uint32_t* id) const;
    CSheetPage* CenterSheet() const;
    HRESULT GetSheetPlace(uint32_t id, uint32_t* place) const;
    uint32_t GetSheetCount() const { return static_cast<uint32_t>(m_sheets.size()); }
    const std::vector<std::unique_ptr<CSheetPage>>& Sheets() const { return m_sheets; }

    void SetThumbnailMode(CUBELUME_THUMBNAILMODE mode) { m_thumbnailMode = mode; }
    CUBELUME_THUMBNAILMODE GetThumbnailMode() const { return m_thumbnailMode; }
    HRESULT SetLayout(uint32_t layout);
    uint32_t GetLayout() const { return m_layout; }
    void SetFrameHeight(uint32_t pixels);
    void SetSheetSize(float x, float y);
    float GetSheetSizeX() const { return m_sheetSizeX; }
    void SetAnimType(MOTIONMAKER_ANIMTYPE type);
    void SetInfoVisible(bool visible);
    HRESULT InitInfoMode(CQBDevice* device);
    HRESULT SetFrameCameraInfo(uint32_t sheet, const PROPERTY_INFO& info, uint32_t frame, CQBDevice* device);
    /// One sheet, or every sheet for 0xFFFFFFFF.
    void SetVisible(uint32_t id, bool visible);
    void SetLabelsShown(bool shown) { m_labelsShown = shown; }
    bool AreLabelsShown() const { return m_labelsShown; }
    void SetCounts(uint32_t right, uint32_t left)
    {
        m_rightCount = right;
        m_leftCount = left;
    }
    HRESULT ScaleSheet(uint32_t id, int mode);

    /// Starts a sheet's motion from one place to another.
    HRESULT SetAnimPos(uint32_t id, uint32_t from, uint32_t to, CQBDevice* device);

    // Frames, on the sheet that `sheet` names
    HRESULT FrameAdd(uint32_t sheet, uint32_t* frame, const QBIMAGE* image, CQBDevice* device);
    HRESULT FrameChange(uint32_t sheet, uint32_t frame, const QBIMAGE* image, CQBDevice* device,
                        const PROPERTY_INFO* info);
    HRESULT FrameDelete(uint32_t sheet, uint32_t frame, CQBDevice* device);
    HRESULT FrameDeleteAll(uint32_t sheet, CQBDevice* device);
    /// State 2 clears every frame of every sheet.
    HRESULT FrameSetSel(uint32_t sheet, uint32_t frame, CUBELUME_FRAMESELECT state, CQBDevice* device);
    HRESULT FrameSetCut(uint32_t sheet, uint32_t frame, CUBELUME_FRAMECUT state);
    HRESULT FrameAnimRotate(uint32_t sheet, uint32_t frame, int angle);
    HRESULT FrameGetFilenameInfo(uint32_t sheet, uint32_t frame, Rect* rect, QFont* font, CQBDevice* device);
    HRESULT SheetTagState(uint32_t sheet, const QBSHEETTAG& tag, CQBDevice* device);
    HRESULT GetFrameIndex(uint32_t frame, uint32_t* index) const;
    HRESULT GetCellRect(CQBDevice* device, uint32_t sheet, uint32_t cell, Rect* rect);
    HRESULT GetGridSize(uint32_t* columns, uint32_t* rows) const;

    /// The centre sheet at its resting pose: its rectangle and those of its frames and their pictures.
    HRESULT PoseCenterSheet(Rect* sheet, std::vector<Rect>* frames, std::vector<Rect>* pictures, CQBDevice* device);
    HRESULT GetCenterSheetRect(Rect* rect, CQBDevice* device);

    HRESULT Adjust(CQBDevice* device);
    HRESULT AdjustPositions(CQBDevice* device);
    HRESULT AdjustAngles(CQBDevice* device);
    /// Where a sheet at a side-stack place stands, in world units.
    HRESULT SideStackPosition(uint32_t place, CQBDevice* device, Vector3* position) const;
    float SideStackAngle(uint32_t place) const;

    HRESULT Render(CQBDevice* device);
    HRESULT DrawLabels(QPainter& painter, CQBDevice* device);
    HRESULT Process(uint32_t frame);
    HRESULT GetAnimFrameCount(uint32_t* count) const;
    /// Draws the sheets as they will stand at frame `frame` of their motions and puts everything back where it
    /// stood. S_FALSE when that cannot be known now.
    HRESULT DrawMotionEnd(CQBDevice* device, uint32_t frame);
    /// 0 when a bundle sheet is hit, 1 otherwise; the sheet, frame and tag are filled in either case.
    HRESULT Pick(QPoint point, SheetPick* pick, CQBDevice* device);

    HRESULT CreateBundleSheet(uint32_t* id, const BUNDLESHEET_CREATE* bundle, CQBDevice* device);
    HRESULT DeleteBundleSheet(uint32_t id, CQBDevice* device);
    HRESULT DeleteAllBundleSheets(CQBDevice* device);
    HRESULT GetBundlePage(uint32_t id, uint32_t* pageId, uint32_t* pageValue) const;

private:
    HRESULT PlaceBundle(CBundleSheet& bundle, CQBDevice* device);
    CSheetPage* SheetOfFrame(uint32_t frame) const;

    std::vector<std::unique_ptr<CSheetPage>> m_sheets;
    IdPool m_ids;
    CUBELUME_THUMBNAILMODE m_thumbnailMode = CUBELUME_THUMBNAILMODE_GRID;
    uint32_t m_layout = 0;
    bool m_labelsShown = true;
    std::vector<std::unique_ptr<CBundleSheet>> m_bundles;
    uint32_t m_frameHeight = 80;
    bool m_infoVisible = false;
    float m_sheetSizeX;
    float m_sheetSizeY = 1.0f;
    MOTIONMAKER_ANIMTYPE m_animType = MOTIONMAKER_ANIMTYPE_FLY_IN;
    uint32_t m_rightCount = 0;
    uint32_t m_leftCount = 0;
};

} // namespace cubelume
