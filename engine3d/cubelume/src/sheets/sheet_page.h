#pragma once

// A page of thumbnails in the 3D scene: a sheet mesh sized to the back surface, a grid of cells, the frames in them,
// two tag plates at its edges, the motion that takes it from place to place and, in the list modes, the
// information beside its frames. The sheet manager owns every page; used under the engine lock on the
// user-interface thread.

#include "info/info_list.h"
#include "motion/motion_maker.h"
#include "sheets/sheet_frame.h"
#include "sheets/sheet_layout.h"
#include "sprites/sprite3d.h"
#include "text/text.h"

#include <cubelume/records.h>

#include <array>
#include <memory>
#include <vector>

namespace cubelume {

class CQBDevice;
class CSheetManager;

/// A bar at a sheet's edge that may carry a turned label: the sheet's tab in a side stack.
class CSheetTag : public CQB3DSprite
{
public:
    /// The font shared by every tag's label.
    static CQBFont& LabelFont();

    CSheetTag();
    void SetText(const QString& text) { m_text = text; }
    const QString& GetText() const { return m_text; }
    /// The label's place on the screen, an ordinary rectangle across the bar; empty when it cannot be known.
    Rect LabelRect(CQBDevice* device);
    HRESULT DrawLabel(QPainter& painter, CQBDevice* device);

private:
    QString m_text;
    CQBText m_label;
};

/// Which of the tag plates carries the label.
enum class TagKind : uint32_t { First = 0, Second = 1, Both = 2, None = 3 };

class CSheetPage : public CQB3DSprite
{
public:
    static constexpr uint32_t kNoId = 0xFFFFFFFF;

    CSheetPage(int columns, int rows);
    ~CSheetPage() override;

    void Link(CSheetManager* manager, const uint32_t* layout, const CUBELUME_THUMBNAILMODE* mode);
    uint32_t GetId() const { return m_id; }
    void SetId(uint32_t id) { m_id = id; }
    uint32_t GetPositionCode() const { return m_positionCode; }
    void SetPositionCode(uint32_t code) { m_positionCode = code; }
    MotionMaker& Motion() { return m_motion; }

    /// Makes the page on the device and lays it out.
    HRESULT OnCreate(CQBDevice* device);
    /// Sizes the sheet to the back surface, computes its grid and puts the frames in their cells. Always 0.
    HRESULT Adjust(CQBDevice* device);
    /// Releases the page's own meshes; its frames must have been deleted before.
    HRESULT Release(CQBDevice* device) override;
    /// Builds or drops the information list for a layout; 1 when it stays.
    HRESULT SetLayout(uint32_t layout);

    void SetFrameHeight(uint32_t pixels) { m_frameHeight = pixels; }
    void SetSheetSize(float x, float y)
    {
        m_sheetSizeX = x;
        m_sheetSizeY = y;
    }
    void SetInfoVisible(bool visible);

    // Frames
    HRESULT FrameAdd(uint32_t* id, const QBIMAGE* image, CQBDevice* device);
    HRESULT FrameChange(uint32_t id, const QBIMAGE* image, CQBDevice* device, const PROPERTY_INFO* info);
    HRESULT FrameDelete(uint32_t id, CQBDevice* device);
    HRESULT FrameDeleteAll(CQBDevice* device);
    HRESULT FrameSetSel(uint32_t id, CUBELUME_FRAMESELECT state, CQBDevice* device);
    HRESULT FrameSetCut(uint32_t id, CUBELUME_FRAMECUT state);
    HRESULT FrameAnimRotate(uint32_t id, int angle);
    HRESULT FrameGetFilenameInfo(uint32_t id, Rect* rect, QFont* font, CQBDevice* device);
    HRESULT SetFrameCameraInfo(const PROPERTY_INFO& info, uint32_t id, CQBDevice* device);
    CSheetFrame* FindFrame(uint32_t id) const;
    bool HoldsFrame(uint32_t id) const { return FindFrame(id) != nullptr; }
    /// The number of frames before it; `E_FAIL` when the page does not hold it.
    HRESULT GetFrameIndex(uint32_t id, uint32_t* index) const;
    const std::vector<CSheetFrame*>& Frames() const { return m_frames; }
    /// The frames in their cells, in slot order.
    std::vector<CSheetFrame*> VisibleFrames() const;

    HRESULT SheetTagState(const QBSHEETTAG& tag, CQBDevice* device);
    /// The tag that carries the label now.
    TagKind GetDrawnTagKind() const;
    bool AreTagsShown() const { return m_tagsShown; }
    CSheetTag* Tag(int index) const { return m_tags[static_cast<size_t>(index)].get(); }

    HRESULT GetGrid(int* columns, int* rows) const;
    uint32_t GetCapacity() const { return m_capacity; }
    /// The rectangles of every cell on the screen, as a frame in it would cover them.
    HRESULT GetCellRects(CQBDevice* device, std::vector<Rect>& rects);

    /// Hit tests the page itself, then its frames. `frame` is the id hit, or `kNoId`.
    bool Pick(CQBDevice* device, QPoint point, float* depth, uint32_t* frame);
    /// The visible tag plate under the point: 1 or 2, or 0 for none, with its depth.
    int PickTags(CQBDevice* device, QPoint point, float* depth);

    /// One step of the motion, the frames' turns and the tags.
    HRESULT Process(uint32_t frame);
    HRESULT Render(CQBDevice* device);
    HRESULT GetAnimFrameCount(uint32_t* count) const;
    /// Whether `MoveToMotionEnd` puts the sheet where `Process` will at the end: no frame turns and no information
    /// rows follow the drawing.
    bool KnowsMotionEnd() const;
    /// Puts the sheet where its motion leaves it at frame `frame`, the motion itself untouched.
    void MoveToMotionEnd(uint32_t frame);

    InfoModeList* GetInfoList() { return m_infoList.get(); }
    /// Builds the information rows beside the frames within `area`.
    HRESULT LayoutInfoRows(const QRect& area, CQBDevice* device);
    /// What the information list knows of each frame in its cell.
    std::vector<InfoFrame> InfoFrames(CQBDevice* device);

    /// Draws the label of the tag plate that carries it.
    HRESULT DrawTagLabel(QPainter& painter, CQBDevice* device);
    Rect TagLabelRect(CQBDevice* device);
    HRESULT DrawFrameLabels(QPainter& painter, CQBDevice* device);

    const Vector3& GetSheetScale() const { return m_sheetScale; }
    /// The frames' sizes in world units.
    const CellSize& GetCellSize() const { return m_cell; }

private:
    HRESULT SizeSheetMesh(CQBDevice* device);
    void AdjustTags(CQBDevice* device);
    HRESULT ComputeGrid(CQBDevice* device);
    void Relink();
    void Relayout();
    void ApplyTagColour(CQBDevice* device);
    HRESULT UpdateInfoRow(CSheetFrame& frame, CQBDevice* device);
    CUBELUME_THUMBNAILMODE Mode() const { return m_mode ? *m_mode : CUBELUME_THUMBNAILMODE_GRID; }
    bool IsListMode() const { return Mode() != CUBELUME_THUMBNAILMODE_GRID; }

    CSheetManager* m_manager = nullptr;
    const uint32_t* m_layout = nullptr;
    const CUBELUME_THUMBNAILMODE* m_mode = nullptr;
    std::array<std::unique_ptr<CSheetTag>, 2> m_tags;
    std::unique_ptr<InfoModeList> m_infoList;
    uint32_t m_currentLayout = 0xFFFFFFFF;
    bool m_infoVisible = false;
    uint32_t m_capacity = 0;
    uint32_t m_id = kNoId;
    std::vector<CSheetFrame*> m_frames;
    int m_columns;
    int m_rows;
    Grid m_grid;
    bool m_tagsShown = false;
    bool m_tagColourSet = false;
    COLORREF m_tagColour = 0;
    TagKind m_tagKind = TagKind::None;
    bool m_tagHidden = false;
    uint32_t m_positionCode = 0;
    bool m_frameQuadZero = true;
    MotionMaker m_motion;
    Vector3 m_sheetScale{1, 1, 1};
    uint32_t m_frameHeight = 80;
    float m_sheetSizeX = 0.85f;
    float m_sheetSizeY = 1.0f;
    CellSize m_cell;
    float m_labelHeight = 0;
};

} // namespace cubelume
