#pragma once

// The device: the back surface that every frame is drawn into, the OpenGL pass of the sheets, the camera and the
// projection, and the tables of everything device-bound (pictures of 3D objects, flat bitmaps, geometries). The
// back surface is an image in device pixels; every size and point here is in logical pixels.
//
// The engine lock guards all of it. Tables may change on any thread; the OpenGL pass, painting and presenting run
// on the user-interface thread only.

#include "device/bitmap_surface.h"
#include "device/frame_memory.h"
#include "device/gl_renderer.h"
#include "device/texture.h"
#include "engine/object.h"
#include "math/matrix.h"
#include "model/geometry.h"

#include <cubelume/frame_clock.h>
#include <cubelume/records.h>

#include <platform/records.h>
#include <platform/result.h>

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class QPainter;

namespace cubelume {

using gfxm::FrameClock;

/// The colour that the back surface is cleared to.
inline constexpr QRgb kBackgroundColor = 0xFF2C5767;

/// The frame that the widget shows: the last presented image and where it goes.
struct PresentedFrame
{
    QImage image;
    QRect source; ///< logical pixels of the image
    QRect target; ///< logical pixels of the widget
};

class CQBDevice : public CQBObject
{
public:
    explicit CQBDevice(FrameClock& clock);
    ~CQBDevice() override;

    // Creation

    /// Makes the OpenGL context and a back surface of `size` for `window`. Fails with `E_NOINTERFACE` when there is
    /// no OpenGL 3.3, and with 0x809A0003 for a missing window or an empty size.
    HRESULT Create(QWidget* window, CUBELUME_3DDEVICE choice, QSize size);
    /// Gives the back surface a new logical size; the tables stay.
    HRESULT Resize(QSize size);
    /// Releases the tables and the OpenGL context.
    void Cleanup();
    bool IsReady() const { return m_ready; }
    QWidget* GetWindow() const { return m_window; }
    CUBELUME_3DDEVICE GetChoice() const { return m_choice; }
    /// Why the last `Create` failed.
    const QString& GetFailure() const { return m_failure; }
    bool IsSoftware() const { return m_renderer.isSoftware(); }
    /// Whether the OpenGL context was made anew since the last call, so that the frame must be drawn again.
    bool TakeRestored() { return std::exchange(m_restored, false); }

    // The back surface

    /// Its logical size; empty without one.
    QSize GetBackSize() const { return m_size; }
    HRESULT GetBackSurfaceSize(QSize* size) const;
    /// The back surface itself, in device pixels with its scale factor.
    const QImage& GetBackImage()
    {
        HoldBack();
        FillCleared();
        return m_back;
    }
    /// Whether the back surface's memory is held now: it is let go once a still frame has been shown for a while,
    /// and made again by the next frame, which covers it whole.
    bool HoldsBack() const { return !m_back.isNull(); }
    /// How long the back surface is kept after a still frame was presented.
    static constexpr int kBackKeptMs = 2000;
    /// How long memory made ahead for frames of the screen's size is kept for them after the device is made.
    static constexpr int kMemoryAheadKeptMs = 2000;
    /// How many frame mappings are made ahead and not taken yet; waits for their making.
    int MemoryAheadCount() { return m_memoryAhead.Count(); }
    /// Device pixels per logical pixel.
    qreal GetScale() const { return m_scale; }
    /// Where `Present` puts which part of the back surface. 0x809A0003 when either is null.
    HRESULT SetArea(const Rect* destination, const Rect* source);
    QPoint GetAreaOrigin() const { return {m_destination.left, m_destination.top}; }

    /// Fills the back surface with the background colour.
    HRESULT Clear();
    /// A painter on the back surface in logical pixels, open until `ReleaseBackDC` or the next 3D pass.
    QPainter* GetBackDC();
    void ReleaseBackDC();
    /// Copies the back surface to the widget and repaints it. `gfxm::kDrawAgain` while the window is minimised. A frame
    /// of a motion presented on the widget's thread is painted while the renderer draws the next pass, at the latest
    /// when the next frame is presented or by `ShowPresented`.
    HRESULT Present();
    /// Paints the widget now if a presented frame is still to be painted.
    void ShowPresented();
    /// The frame for the widget's paint event; any thread may ask.
    PresentedFrame GetPresented();

    // The 3D pass

    /// Starts and ends the OpenGL pass; what it draws replaces the background, or lies over what was painted.
    HRESULT BeginScene();
    HRESULT EndScene();
    /// Whether the next passes are parts of a motion, which the software renderer draws without multisampling.
    void SetAnimating(bool animating) { m_animating = animating; }
    /// `drawLast` draws the last frame of the running motion (by `DrawGeometry`) and leaves everything where it
    /// stood. It is called once, while the renderer draws the next pass, and only where the renderer can draw that
    /// last frame ahead during the motion; null forgets it.
    void DrawAheadWith(std::function<HRESULT()> drawLast) { m_drawAhead = std::move(drawLast); }
    /// How many frames of the running motion are likely to follow the next one. A frame that is late leaves its band
    /// of the last frame to a later one while more frames are to come than bands are left.
    void SetFramesToCome(uint32_t frames) { m_framesToCome = frames; }
    /// For tests: how many bands were left to later frames so far.
    int GetBandsPutOff() const { return m_bandsPutOff; }
    /// For tests: whether motions draw their last frame ahead, and whether the last pass was read from one.
    void SetDrawingAhead(bool on) { m_drawingAhead = on; }
    /// Whether a motion's frames may be copied from the renderer while it draws the next, and how many were; for
    /// tests.
    void SetReadingLater(bool on) { m_readingLater = on; }
    int GetFramesReadLater() const { return m_framesReadLater; }
    bool WasLastPassAhead() const { return m_renderer.lastPassWasAhead(); }
    /// Whether the multisampled framebuffer is held now: from the first multisampled pass until the view has stood
    /// still for a while.
    bool HoldsMultisampled() const { return m_renderer.holdsMultisampled(); }

    DrawState& GetState() { return m_state; }
    void SetCulling(bool on) { m_state.culling = on; }
    void SetBlending(bool on) { m_state.blending = on; }
    void SetDepthTest(bool on) { m_state.depthTest = on; }
    void SetDepthBias(int bias) { m_state.depthBias = bias; }
    /// The part of the back surface that 3D objects are drawn into, from its top-left corner.
    HRESULT SetViewport(int width, int height);
    QSize GetViewport() const { return m_viewport; }

    // Camera and transforms

    HRESULT SetCamera(const Vector3& eye);
    void GetCamera(Vector3* eye, Vector3* target) const;
    const Matrix& GetView() const { return m_view; }
    void SetView(const Matrix& view)
    {
        m_view = view;
        m_viewProjection = m_view * m_projection;
    }
    const Matrix& GetProjection() const { return m_projection; }
    void SetProjection(const Matrix& projection)
    {
        m_projection = projection;
        m_viewProjection = m_view * m_projection;
    }
    /// The world point at view depth `depth` (from the camera's plane) under a point of the back surface.
    HRESULT ScreenToWorld(QPoint point, Vector3* world, float depth) const;
    /// Where the ray from the eye through a point meets the plane through `planePoint` that faces the camera.
    HRESULT ScreenToPlane(QPoint point, Vector3* world, const Vector3& planePoint) const;

    // Geometries, pictures and bitmaps

    CQBGeometryManager& Geometries() { return *m_geometries; }
    CQBGeometry* FindGeometry(uint32_t id) { return m_geometries->Find(id); }
    HRESULT ReleaseGeometry(uint32_t id) { return m_geometries->Release(id); }
    /// Puts the geometry at `world`; its screen positions follow when they are asked for. 0x809A0004 for an
    /// unknown id.
    HRESULT TransformGeometry(uint32_t id, const Matrix& world);
    /// Draws a geometry where it was last put, with the texture bound by `SetTexture`. Only inside a 3D pass.
    HRESULT DrawGeometry(CQBGeometry* geometry);

    CQBTextureManager& Textures() { return *m_textures; }
    HRESULT AddTexture(const QBIMAGE* image, TextureId* id) { return m_textures->AddTexture(image, id); }
    HRESULT ReleaseTexture(TextureId id) { return m_textures->ReleaseTexture(id); }
    CQBTexture* FindTexture(TextureId id) { return m_textures->FindTexture(id); }
    /// The picture of the next drawn geometry; null for none.
    HRESULT SetTexture(uint32_t stage, CQBTexture* texture);

    /// Takes a surface into the table and gives it the next id. Ids start at 1 and are never used again.
    HRESULT AddSurface(std::unique_ptr<CQBBitmapSurface> surface, uint32_t* id);
    HRESULT CreateSurfaceFromImage(const QBIMAGE* image, uint32_t* id, qreal scale = 1);
    HRESULT CreateSurfaceFromResource(uint32_t resourceId, uint32_t* id);
    HRESULT CreatePlainSurface(QSize size, uint32_t* id);
    CQBBitmapSurface* FindSurface(uint32_t id);
    /// 0x809A0001 when no surface has the id.
    HRESULT ReleaseSurface(uint32_t id);
    void ReleaseAllSurfaces();
    /// Draws a surface into `destination` (its own size at its top-left corner when null), clipped to the back
    /// surface. A surface shown at its own size and scale is copied pixel for pixel; any other is scaled smoothly.
    HRESULT BltSurface(const Rect* destination, CQBBitmapSurface* surface);

private:
    HRESULT MakeBackSurface();
    /// Makes memory ahead for the back surface and the presented frame of the screen's size, which a maximized window
    /// soon has.
    void ReadyScreenFrames();
    /// Makes the back surface again if it was let go; false when there is none.
    bool HoldBack();
    /// Lets the back surface go, unless a frame is being drawn into it.
    void ReleaseBack();
    /// Fills the back surface with the background colour if `Clear` asked for it and nothing has covered it since.
    void FillCleared();
    void UpdateProjection();
    bool FollowScreen();
    void CollectAhead();
    /// Copies the back surface's picture from the renderer if the last pass left it there.
    void ReadBack();
    /// The same for the presented frame, on the widget's thread.
    void ReadPresented();

    FrameClock& m_clock;
    GlRenderer m_renderer;
    QPointer<QWidget> m_window;
    CUBELUME_3DDEVICE m_choice = CUBELUME_3DDEVICE_HARDWARE;
    bool m_ready = false;
    QString m_failure;

    QSize m_size;
    qreal m_scale = 1;
    QImage m_back;
    /// The back surface's picture, or the presented frame's, is still in the renderer: a motion's frame is copied
    /// from there while the renderer draws the next one, unless something paints over it or it is shown before.
    bool m_backUnread = false;
    bool m_presentedUnread = false;
    bool m_readingLater = true;
    int m_framesReadLater = 0;
    /// The back surface was let go after a still frame, which the widget shows from the presented image meanwhile.
    bool m_backReleased = false;
    std::unique_ptr<QTimer> m_backKept;
    FrameMemoryAhead m_memoryAhead;
    std::unique_ptr<QTimer> m_memoryAheadKept;
    std::optional<QPainter> m_painter;
    bool m_backPainted = false; ///< something other than the background lies on the back surface
    /// `Clear` was called and the fill is still to come: an opaque 3D pass replaces every pixel, so that it is left
    /// out when one follows.
    bool m_clearPending = false;
    bool m_inScene = false;
    bool m_animating = false;
    std::function<HRESULT()> m_drawAhead;
    uint32_t m_framesToCome = 0;
    int m_bandsPutOff = 0;
    bool m_drawingAhead = true;
    /// While the pass drawn ahead is collected: where each geometry stood before it.
    bool m_collectingAhead = false;
    std::vector<std::pair<CQBGeometry*, CQBGeometry::Placing>> m_placings;
    bool m_restored = false;
    Rect m_destination;
    Rect m_source;
    bool m_areaSet = false;
    FrameClock::Duration m_lastPresent{};
    /// The part of the widget that a presented frame of a motion is still to paint; empty when none is.
    QRect m_unpainted;

    mutable std::mutex m_presentLock;
    PresentedFrame m_presented;

    DrawState m_state;
    QSize m_viewport;
    Vector3 m_eye{0, 0, -60};
    Vector3 m_target{0, 0, 0};
    Matrix m_view = Matrix::Identity();
    Matrix m_projection = Matrix::Identity();
    Matrix m_viewProjection = Matrix::Identity(); ///< m_view x m_projection, made when either changes
    CQBTexture* m_boundTexture = nullptr;

    std::vector<uint64_t> m_releasedGeometries;
    std::vector<uint64_t> m_releasedTextures;
    std::unique_ptr<CQBGeometryManager> m_geometries;
    std::unique_ptr<CQBTextureManager> m_textures;
    std::map<uint32_t, std::unique_ptr<CQBBitmapSurface>> m_surfaces;
    uint32_t m_lastSurfaceId = 0;
};

} // namespace cubelume
