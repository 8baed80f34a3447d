#pragma once

// What the engine's frame cycle asks of the scene: the sheets' layout and the drawing and motions of everything on
// screen. The scene controller and the sheet manager stand behind it; the engine owns it and calls it under its lock.

#include <platform/records.h>
#include <platform/result.h>

#include <cstdint>
#include <memory>

namespace cubelume {

class CQBDevice;
class Engine;

class EngineScene
{
public:
    virtual ~EngineScene() = default;

    /// Whether the sheet manager still exists; the engine counts as initialised only while it does.
    virtual bool HasSheets() const = 0;
    /// Deletes the sheet manager for good.
    virtual void DeleteSheets() = 0;
    /// The screen rectangle of a sheet at the centre place, unturned.
    virtual HRESULT GetCenterSheetRect(Rect* rect) = 0;
    /// The sheets' size as a share of the back surface's.
    virtual void SetSheetSize(float x, float y) = 0;
    virtual void SetFrameHeight(uint32_t height) = 0;
    /// Lays every sheet out again and puts it at its place and angle.
    virtual void AdjustSheets() = 0;

    /// The number of frames that the longest pending motion still has.
    virtual HRESULT GetAnimLength(uint32_t* frames) = 0;
    /// Whether the sheets draw their labels; off while a motion plays.
    virtual void SetLabelsShown(bool shown) = 0;
    /// Puts every motion at frame `frame`.
    virtual HRESULT SetFrame(uint32_t frame) = 0;
    /// Draws the 3D pass of the scene as it will stand at frame `frame` of the running motions, inside a pass of the
    /// device, and leaves everything where it stands. S_FALSE when that cannot be known now.
    virtual HRESULT DrawMotionEnd(uint32_t /*frame*/) { return S_FALSE; }
    /// Draws the whole scene into the back surface.
    virtual HRESULT Render() = 0;
    /// Lays out again after the back surface changed size; 1 when nothing needed it.
    virtual HRESULT Resize(int width, int height) = 0;
    /// Drops the focus windows, the property panel, the navigator's pictures and the group strip.
    virtual void Clear() = 0;
};

/// Makes the scene for a new engine.
std::unique_ptr<EngineScene> MakeEngineScene(Engine& engine);

} // namespace cubelume
