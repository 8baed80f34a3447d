#pragma once

// One thumbnail on a sheet: a frame mesh that also spans the name below the picture, the picture itself on a plane
// in front of it, a white wash when the picture is cut, and the name. Owned by its sheet; used under the engine lock
// on the user-interface thread.

#include "sheets/id_pool.h"
#include "sprites/sprite3d.h"
#include "text/text.h"

#include <cubelume/records.h>

#include <memory>

namespace cubelume {

class CQBDevice;
class CSheetPage;

/// A textured rectangle of its own, facing the camera.
class CImagePlane : public CQB3DSprite
{
public:
    CImagePlane();
    /// Makes the plane with those half sizes, or gives it new ones.
    HRESULT SetHalfSize(CQBDevice* device, float halfWidth, float halfHeight);
    HRESULT ApplyTexture(CQBTexture* texture, CQBGeometry* geometry) override;

protected:
    virtual uint32_t VertexColour() const { return 0x80FFFFFF; }
    float m_halfWidth = 0;
    float m_halfHeight = 0;
};

/// The wash over a cut picture: white at about half strength, drawn blended.
class CCutPlane : public CImagePlane
{
public:
    CCutPlane();
    void SetCutState(CUBELUME_FRAMECUT state) { m_state = state; }
    CUBELUME_FRAMECUT GetCutState() const { return m_state; }
    HRESULT Draw(CQBDevice* device) override;

protected:
    uint32_t VertexColour() const override { return 0x8FFFFFFF; }

private:
    CUBELUME_FRAMECUT m_state = CUBELUME_FRAMECUT_OFF;
};

/// The sizes, in world units, that a sheet's cells give its frames.
struct CellSize
{
    float frameWidth = 0;
    float frameHeight = 0;
    float cellHeight = 0;
};

/// The ids of frames, shared by every sheet of the process.
IdPool& FrameIds();

class CSheetFrame : public CQB3DSprite
{
public:
    /// The font shared by the names of all frames.
    static CQBFont& LabelFont();

    CSheetFrame(CSheetPage* page, uint32_t id);
    ~CSheetFrame() override;

    uint32_t GetFrameId() const { return m_frameId; }
    /// Builds the frame's meshes and picture from `image`, which may be null, for cells of `cell`.
    HRESULT Create(CQBDevice* device, const QBIMAGE* image, bool list, const CellSize& cell,
                   CUBELUME_THUMBNAILMODE mode);
    HRESULT Release(CQBDevice* device) override;
    /// Fits the meshes to new cell sizes.
    void Fit(CQBDevice* device, const CellSize& cell, CUBELUME_THUMBNAILMODE mode);

    void SetSelected(CQBDevice* device, bool selected);
    bool IsSelected() const { return m_selected; }
    void SetCut(CUBELUME_FRAMECUT state);
    CUBELUME_FRAMECUT GetCut() const { return m_cut.GetCutState(); }

    /// Starts a quarter turn or more, in ten steps.
    void StartRotation(int angle);
    /// One step of the turn; 0x00810083 when it has ended.
    HRESULT Process(uint32_t frame);
    /// 10 while turning, else 0.
    uint32_t GetUserWord() const override { return m_rotating ? 10 : 0; }

    /// Has the processor fetch the frame and its picture, or their geometries or models, ahead of a walk.
    void FetchAhead() const;
    void FetchGeometryAhead(CQBDevice& device, bool model) const;
    /// Draws the frame mesh and, unless hidden, the picture in front of it.
    HRESULT DrawFrame(CQBDevice* device, bool withPicture);
    HRESULT DrawCut(CQBDevice* device);
    /// Tells whether the point lies on the frame, with its depth.
    HitResult HitTest(CQBDevice* device, QPoint point, float* depth) override;

    /// Where the name is drawn: the frame mesh on the screen, a little narrower. Empty when it cannot be known.
    Rect LabelRect(CQBDevice* device);
    HRESULT DrawLabel(QPainter& painter, CQBDevice* device);
    const QString& GetLabelText() const { return m_labelText; }
    const QFont& GetLabelFont() { return m_label.GetFont(); }
    /// The picture's rectangle on the screen.
    Rect PictureRect(CQBDevice* device);

    bool IsFolder() const { return m_folder; }
    bool IsListFrame() const { return m_list; }
    /// The facts of the picture, without its pixels.
    const QBIMAGE& GetImage() const { return m_image; }
    bool HasImage() const { return m_hasImage; }
    /// The picture or movie block of the detail list.
    const PROPERTY_INFO& GetInfoBlock() const { return m_infoBlock; }
    void SetInfoBlock(const PROPERTY_INFO& block);
    CImagePlane& GetPicturePlane() { return m_picture; }
    /// Leaves the sheet's tree with its own planes still attached, so that the sheet can link it anew.
    void Rechain();

protected:
    HRESULT CreateOwnGeometry(CQBDevice* device, const void* extra) override;

private:
    void ApplyRotation();
    void FitPicture(CQBDevice* device, const CellSize& cell, CUBELUME_THUMBNAILMODE mode);

    CSheetPage* m_page;
    uint32_t m_frameId;
    CImagePlane m_picture;
    CCutPlane m_cut;
    CQBText m_label;
    QString m_labelText;
    QBIMAGE m_image;
    bool m_hasImage = false;
    PROPERTY_INFO m_infoBlock = PictureProperties{};
    bool m_list = false;
    bool m_folder = false;
    bool m_hidePicture = false;
    bool m_selected = false;
    int m_pictureWidth = 1;
    int m_pictureHeight = 1;
    int m_rotateAccum = 0;
    int m_rotateStep = 0;
    int m_rotateOffset = 0;
    bool m_rotating = false;
    COLORREF m_frameColour = 0;
};

} // namespace cubelume
