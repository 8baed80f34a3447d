#pragma once

#include <cubelume/frame_clock.h>
#include <cubelume/hit_ids.h>
#include <cubelume/records.h>
#include <cubelume/results.h>

#include <platform/export.h>
#include <platform/records.h>
#include <platform/result.h>

#include <QPoint>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

class QFont;
class QImage;
class QOffscreenSurface;
class QOpenGLContext;
class QPainter;
class QSurfaceFormat;
class QWidget;

class CGFXManager;

namespace cubelume {
class Engine;
/// The engine behind a manager, for the engine's own code and tests.
Engine& EngineOf(CGFXManager& manager);
} // namespace cubelume

namespace gfxm {

/// 1 or 0, or else a failure code. Such a code is not zero, so compare with 1.
using Answer = int32_t;

/// The events of `CGFXManager::OnPowerBroadcast`.
enum PowerEvent : uint32_t {
    kPowerQuerySuspend = 0,
    kPowerResumeSuspend = 7,
};

/// Succeeds when there is a screen to draw on. Any thread may call.
PICTAVO_API HRESULT TestCooperativeLevel();
/// The format of the engine's OpenGL contexts and surfaces. Any thread may call.
PICTAVO_API QSurfaceFormat RendererFormat();
/// Makes, on the calling thread, the OpenGL context and programs of the first engine that is created next, and has a
/// software renderer build there the code that the engine's first still frame needs, so that the user-interface
/// thread does neither. Call once, on a thread other than the user-interface thread, after the application object
/// is made and OpenGL 3.3 was found. A context made on this thread in `RendererFormat()`, not current, and the
/// surface that it was made current with, may be given: the engine then takes them instead of making its own. Where
/// the platform has no OpenGL on other threads, the engine makes its own.
PICTAVO_API void ReadyRendererAhead();
PICTAVO_API void ReadyRendererAhead(std::unique_ptr<QOpenGLContext> context,
                                    std::unique_ptr<QOffscreenSurface> surface);
/// Lets go of what `ReadyRendererAhead` made if no engine took it, once it is done. User-interface thread, before the
/// application object goes.
PICTAVO_API void DropReadiedRenderer();

} // namespace gfxm

/// The render engine: shows sheets of thumbnails in 3D, the focus view and the information lists in a widget.
///
/// The user-interface thread constructs, creates, paints and destroys it; any thread may call the other members,
/// which take turns under one lock. Changes become visible at the next `RenderBuffer`. Sizes and points are logical
/// pixels, counted from the corner of the engine's area. Until `Create` has succeeded the members that need a device
/// answer `gfxm::kNotInitialized`, whatever their result type. `S_FALSE` means that there was nothing to do.
class PICTAVO_API CGFXManager
{
public:
    /// Motions follow `clock`, or the wall clock when none is given.
    explicit CGFXManager(std::unique_ptr<gfxm::FrameClock> clock = nullptr);
    ~CGFXManager();
    Q_DISABLE_COPY_MOVE(CGFXManager)

    /// The last values given to `Sheet_SetSize` and `Frame_SetSize`; `Create` applies them.
    static std::atomic<float> m_fSheetSize;
    static std::atomic<uint32_t> m_dwFrameHeight;

    // Device and settings

    /// Makes the OpenGL context and a back surface for `window`, which is not owned. May be repeated after a failure.
    HRESULT Create(QWidget* window, QSize backBuffer);
    /// Releases the scene and the device for good.
    void OnDestroy();
    /// Chooses the device for the next `Create`; 0, 2, 4 and 5 are refused.
    HRESULT Set3DDevice(CUBELUME_3DDEVICE device);
    /// The chosen device.
    HRESULT Get3DDevice(CUBELUME_3DDEVICE* device);
    /// Stores speed and device choice unchecked.
    HRESULT SetGFXSetting(const CUBELUME_SETTING* setting);
    /// The stored settings.
    HRESULT GetGFXSetting(CUBELUME_SETTING* setting);

    // Drawing

    /// Draws the scene and repaints the widget; with `animate` it first plays the pending motion to its end. Never
    /// call it inside a paint event. From another thread it only queues a redraw. The rectangles go to
    /// `SetGFXAreaSize` when both are given. `gfxm::kDrawAgain` is also the answer while the window is minimised.
    HRESULT RenderBuffer(const Rect* dst, const Rect* src, bool animate);
    /// Like `RenderBuffer`, but shows only the background. `E_FAIL` before `Create`.
    HRESULT FlipBuffer(const Rect* dst, const Rect* src);
    /// Draws the last presented image at its place in the widget: all that the widget's `paintEvent` has to do.
    void Paint(QPainter& painter);
    /// The part `src` of the back surface is shown at `dst` in the widget. Until then it lies at the widget's corner.
    HRESULT SetGFXAreaSize(const Rect* dst, const Rect* src);
    /// Left and top of the destination, with the back surface's width and height as right and bottom.
    HRESULT GetGFXAreaSize(Rect* area);
    /// The back surface's size.
    HRESULT GetBackSurfaceSize(QSize& size);
    /// Gives the back surface a new size and lays the scene out again; does nothing unless `active`.
    HRESULT ResizeBuffer(int32_t cx, int32_t cy, bool active);

    // Window events. None of them changes the scene.

    void OnActivate(uint32_t state, QWidget* other, bool minimized);
    void OnActivateApp(bool active);
    void OnClose();
    HRESULT OnSysCommand(uint32_t command);
    HRESULT OnDisplayChange(uint32_t bitsPerPixel, int32_t size);
    HRESULT OnPowerBroadcast(uint32_t event, int32_t data);
    HRESULT OnQuerySuspend(uint32_t flags);
    HRESULT OnResumeSuspend(uint32_t flags);

    // View

    /// Switches the view and plays the change. Going to the sheets drops the focus windows, the navigator's
    /// pictures and the property panel.
    HRESULT SetViewMode(CUBELUME_VIEWMODE view, CUBELUME_THUMBNAILMODE thumbnailMode);
    CUBELUME_VIEWMODE GetViewMode();
    CUBELUME_THUMBNAILMODE GetThumbnailMode();
    /// Finds what lies under `point`: a `HitId` with its low half, or `kHitNothing`.
    HRESULT HitTest(const QPoint* point, uint32_t* id);
    /// Replaces each size by the one that such a picture gets in the navigator; `hitId` must be a navigator picture.
    HRESULT InquireImgSize(uint32_t hitId, std::span<QSize> sizes);
    /// The pen of the lines along the area's left and right edge.
    void SideLine_SetPenState(COLORREF color, int32_t width);
    /// Whether those lines are drawn.
    void SideLine_SetDraw(bool draw);

    // Sheets

    /// Adds an empty sheet. The counts must be positive; the real grid follows from the sizes.
    HRESULT Sheet_Add(uint32_t* id, int32_t columns, int32_t rows);
    /// Deletes a sheet with its frames.
    HRESULT SheetDelete(uint32_t id);
    /// Deletes all sheets and bundle sheets.
    HRESULT SheetDeleteAll();
    /// Changes a sheet's tag plates and the colour of its rim.
    HRESULT SheetTagState(uint32_t id, const QBSHEETTAG& tag);
    /// The sheet that holds `frame`; `kGfxNoId` when there is none, also before `Create`.
    uint32_t Sheet_FoundID(uint32_t frame);
    /// The number of sheets, bundle sheets aside.
    uint32_t SheetGetCount();
    /// Starts a sheet's motion between two places (see `SheetPlace`). A move that has no motion is ignored.
    HRESULT Sheet_Anim_SetPos(uint32_t sheet, uint32_t from, uint32_t to);
    /// The centre sheet's width as a fraction of the area's; lays everything out again.
    void Sheet_SetSize(float size);
    /// Announces how many sheets stand in each stack. The layout does not depend on it.
    void Sheet_SetCount(uint32_t right, uint32_t left);
    /// Chooses grid or list without changing the view.
    void Sheet_SetThumbnailMode(CUBELUME_THUMBNAILMODE mode);
    /// Lays the sheets out again and puts them at their places.
    void Sheet_Adjust();
    /// Chooses the kind of the motions started from now on.
    void SheetSetAnimType(MOTIONMAKER_ANIMTYPE type);

    /// Adds a bundle sheet to a side stack.
    HRESULT BundleSheet_Create(uint32_t* id, const BUNDLESHEET_CREATE& bundle);
    HRESULT BundleSheet_Delete(uint32_t id);
    HRESULT BundleSheet_DeleteAll();
    /// The two values that the bundle sheet was created with.
    HRESULT BundleSheet_GetPageID(uint32_t id, uint32_t& pageId, int32_t& pageValue);

    // Frames. Their ids, like those of sheets, stay below 0xFFFE and are used again once they are free.

    /// Appends a frame to a sheet.
    HRESULT FrameAdd(uint32_t sheet, uint32_t* frame, const QBIMAGE* image, bool select);
    /// Replaces a frame's picture and facts, and its block for the detail list when one is given.
    HRESULT FrameChange(uint32_t sheet, uint32_t frame, const QBIMAGE* image, const PROPERTY_INFO* info);
    /// Deletes a frame; the later ones move up and keep their ids.
    HRESULT FrameDelete(uint32_t sheet, uint32_t frame);
    HRESULT FrameDeleteAll(uint32_t sheet);
    /// A selected frame has a red border.
    HRESULT FrameSetSel(uint32_t sheet, uint32_t frame, CUBELUME_FRAMESELECT state);
    /// A cut frame is washed white.
    HRESULT FrameSetCut(uint32_t sheet, uint32_t frame, CUBELUME_FRAMECUT state);
    /// The rectangle and font of the frame's name, for a rename box.
    HRESULT FrameGetFilenameInfo(uint32_t sheet, uint32_t frame, Rect* rect, QFont* font);
    /// Starts turning the frame's picture clockwise by `angle` degrees. `FrameChange` turns it back.
    HRESULT FrameAnimRotate(uint32_t sheet, uint32_t frame, int32_t angle);
    /// The side of a frame. Sheets take it at their next layout.
    HRESULT Frame_SetSize(uint32_t height);
    /// The grid of a sheet at the present sizes, at least 1 by 1.
    HRESULT Frame_GetCount(uint32_t* columns, uint32_t* rows);
    /// Gives a frame its block for the detail list.
    HRESULT Frame_SetCameraInfo(const PROPERTY_INFO_DSC& info, uint32_t sheet, uint32_t frame);

    /// Builds the centre sheet's information list anew.
    HRESULT InfoMode_Initialize();
    /// Shows or hides the information lists.
    void InfoMode_SetVisible(bool visible);

    // Focus windows. Each is known by the id of the frame that it shows.

    /// Replaces the windows by `count` empty ones, unless there are that many already.
    HRESULT Focus_SetWindowCount(FOCUS_COUNT count);
    HRESULT Focus_GetWindowCount(FOCUS_COUNT* count);
    /// Fills a window; `S_FALSE` when it now shows a message or only the name.
    HRESULT Focus_SetImage(const FOCUS_CREATE& create);
    /// Replaces a picture's size by the one that fills a window, in device pixels. Such a picture is drawn 1:1.
    HRESULT Focus_GetNeedImageSize(QSize* size);
    /// Deletes all windows.
    HRESULT Focus_DeleteImage();
    /// Empties the window that shows `frame`.
    HRESULT Focus_DeleteImage(uint32_t frame);
    /// The frame in the window at `index`, or `kGfxNoId`.
    uint32_t Focus_GetFrameID(uint32_t index);
    /// The name in the window at `index`, or nothing.
    QString Focus_GetFileName(uint32_t index);
    /// Lays the windows out again above the navigator.
    HRESULT FocusResize();
    /// Draws or removes the orange border around the picture.
    HRESULT Focus_SelectCursor_Select(uint32_t frame, bool select);
    gfxm::Answer Focus_SelectCursor_IsSelect(uint32_t frame);

    /// These change a button's picture (see `gfxm::NeedsRedraw`). A disabled button stays so until it is enabled.
    HRESULT Focus_PlayButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state);
    HRESULT Focus_StopButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state);
    HRESULT Focus_TrashButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state);
    HRESULT Focus_SaveButton_ChangeImage(uint32_t frame, CUBELUME_BUTTON_STATE state);
    HRESULT Focus_EffectButton_ChangeImage(uint32_t frame, CUBELUME_TOGGLEBUTTON_STATE state);
    HRESULT Focus_PropertyButton_ChangeImage(uint32_t frame, CUBELUME_TOGGLEBUTTON_STATE state);
    /// Whether the toggle is on; `gfxm::kSceneNotFound` when no window shows the frame.
    gfxm::Answer Focus_EffectButton_IsSelect(uint32_t frame);
    /// Whether the toggle is on; 0 when no window shows the frame.
    gfxm::Answer Focus_PropertyButton_IsSelect(uint32_t frame);
    /// Shows or hides the effect and save buttons of all windows, present and future.
    HRESULT Focus_EffectButton_Show(bool show);
    /// Disabling also switches the toggle off. `kGfxNoId` means every window.
    HRESULT Focus_EffectButton_SetEnable(uint32_t frame, bool enable);
    /// Only tells whether a window shows the frame: the save button comes and goes with the effect button.
    HRESULT Focus_SaveButton_Show(uint32_t frame, bool show);
    /// Shows or hides the play and stop buttons.
    void Focus_WaveButton_Show(uint32_t frame, bool show);
    /// `buttons` is a mask of `FocusButton`; `kGfxNoId` means every window.
    HRESULT Focus_Button_SetEnable(bool enable, uint32_t buttons, uint32_t frame);
    /// Whether any of `buttons` is enabled; with `kGfxNoId`, whether that holds in every window.
    gfxm::Answer Focus_Button_IsEnable(uint32_t buttons, uint32_t frame);

    // The navigator: the strip of small pictures below the focus windows

    /// Appends a picture; `S_FALSE` when the record is refused.
    HRESULT SheetNavi_AddImage(SHEETNAVI_CREATE& create);
    /// Replaces a picture; `gfxm::kNaviNoSuchFrame` when the frame has none.
    HRESULT SheetNavi_ChangeImage(const SHEETNAVI_CREATE& create);
    /// Removes all pictures.
    HRESULT SheetNaviDelImg();
    HRESULT SheetNavi_Frame_Delete(uint32_t frame);
    HRESULT SheetNavi_Frame_GetCount(uint32_t& count);
    /// The position of a frame's picture, or `kGfxNoId`.
    uint32_t SheetNavi_Frame_GetIndex(uint32_t frame);
    /// The frame of the picture at `index`, or `kGfxNoId`.
    uint32_t SheetNavi_Frame_GetFrameID(uint32_t index);
    /// Sets a picture's "on show" badge; `kGfxNoId` clears all.
    HRESULT SheetNavi_ShowCursor(uint32_t frame, CUBELUME_FOCUS_SHOW state);
    /// The first picture with that badge; `E_FAIL` when there is none.
    HRESULT SheetNavi_ShowCursor_GetSelectInfo(uint32_t* index, uint32_t* frame);
    /// Sets a picture's orange border; `kGfxNoId` clears all.
    HRESULT SheetNavi_SelectCursor(uint32_t frame, CUBELUME_FRAMESELECT state);
    /// Whether the picture at `index` has that border; false before `Create`.
    bool SheetNavi_SelectCursor_IsSelect(uint32_t index);
    HRESULT SheetNavi_ZoomButton_ChangeImage(CUBELUME_BUTTON_STATE state);
    HRESULT SheetNavi_ThumbnailButton_ChangeImage(CUBELUME_BUTTON_STATE state);
    /// The colour of the strip's border.
    HRESULT SheetNavi_Sheet_ChangeFrameColor(COLORREF color);
    /// Replaces a picture's size by the one it gets in a cell.
    HRESULT SheetNavi_GetNeedImageSize(QSize& size);

    // The property panel, which exists in the focus view

    /// Adds a page and turns to the first one.
    HRESULT Property_AddInfo(const PROPERTY_INFO* info);
    /// Removes all pages.
    HRESULT Property_DeleteInfo();
    /// Shows the panel at its default place, or hides it.
    HRESULT Property_Show(bool show);
    gfxm::Answer Property_IsShow();
    /// Turns to `page`, or to the first when it is too large. A negative page shows or hides the panel instead.
    HRESULT Property_SetPage(int32_t page);
    int32_t Property_GetPage();
    /// The number of pages.
    int32_t PropGetMaxPage();
    HRESULT Property_CloseButton_ChangeImage(CUBELUME_BUTTON_STATE state);
    /// Changes the picture of the arrow to the previous page, or else to the next.
    HRESULT Property_AllowButton_ChangeImage(bool previous, CUBELUME_BUTTON_STATE state);
    /// Starts or ends a drag of the panel.
    HRESULT Property_Drag_Start(QPoint point, bool dragging);
    /// Moves the panel with the pointer, within the area.
    HRESULT Property_Drag_Move(QPoint point);
    /// The picture shown below the rows of the `CommentProperties` page.
    HRESULT Property_Histogram_SetImage(const QImage& histogram);
    /// The room for that picture.
    HRESULT Property_Histogram_GetSize(QSize& size);

    // The group strip of the hybrid view, with slots 0 to 2

    /// Puts a group of `pages` pages into an empty slot.
    HRESULT HybridGroupAdd(uint32_t slot, const QString& name, int32_t columns, int32_t rows, int32_t pages);
    HRESULT HybridGroupDelete(uint32_t slot);
    /// Moves a group to the neighbouring slot, replacing what is there. A group that leaves the strip is deleted.
    HRESULT HybridGroupMove(uint32_t slot, bool left);
    /// Puts a new page in front of a group and empties all its pages.
    HRESULT HybridSheetAdd(uint32_t slot);
    /// Moves the front page to the back, or else the back page to the front.
    HRESULT HybridSheetPageMove(uint32_t slot, bool forward);
    /// Adds a picture to the group's first-made page.
    HRESULT HybridFrameAdd(uint32_t slot, uint32_t* frame, const QBIMAGE* image);
    /// Empties the pages of every group, whichever slot is named.
    HRESULT HybridFrameDeleteAll(uint32_t slot);
    HRESULT HybridDeleteAll();

private:
    friend cubelume::Engine& cubelume::EngineOf(CGFXManager& manager);

    std::unique_ptr<cubelume::Engine> m_engine;
};
