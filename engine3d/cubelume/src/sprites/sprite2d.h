#pragma once

// A flat picture at a place on the screen: a list of frames, each a bitmap of the device, of which the current one
// is drawn. Buttons, plates, cursors and texts are made of it.

#include "engine/object.h"

#include <platform/result.h>

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

namespace cubelume {

class CQBBitmapSurface;
class CQBDevice;

/// One frame of a 2D sprite: the device's bitmap and its logical size.
struct QBSPRITEFRAME
{
    uint32_t surfaceId = 0;
    int width = 0;
    int height = 0;
};

class CQB2DSprite : public CQBObject
{
public:
    CQB2DSprite();
    ~CQB2DSprite() override = default;

    void SetPosition(int x, int y) { m_position = {x, y}; }
    QPoint GetPosition() const { return m_position; }
    void SetSize(int width, int height) { m_size = {width, height}; }
    QSize GetSize() const { return m_size; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    void SetUserWord(uint32_t value) { m_userWord = value; }
    virtual uint32_t GetUserWord() const { return m_userWord; }

    /// Appends a frame; the sprite takes the size of its current frame.
    HRESULT AddFrame(const CQBBitmapSurface* surface);
    /// The bitmap of the resource module with that id; `colorKey` makes black transparent.
    virtual HRESULT AddFrameFromResource(uint32_t resourceId, CQBDevice* device, bool colorKey);
    /// A copy of `image` (in device pixels, with its scale factor), stretched to `size` when one is given.
    HRESULT AddFrameFromImage(const QImage& image, CQBDevice* device, const QSize* size = nullptr);
    /// 0 when the frame stays, 0x00960088 when it changed, 0x80960003 (and frame 0) beyond the table.
    HRESULT SetFrame(uint32_t index);
    uint32_t GetFrameIndex() const { return m_current; }
    uint32_t GetFrameCount() const { return m_count; }
    /// The bitmap id of the current frame, or 0xFFFFFFFF.
    uint32_t GetFrameId() const;
    /// Forgets every frame, releasing their bitmaps when a device is given.
    virtual void ReleaseFrames(CQBDevice* device);
    void Reset();

    /// `S_FALSE` when invisible; 0x80960004 without a current frame.
    virtual HRESULT Draw(CQBDevice* device);
    virtual bool HitTest(QPoint point) const;
    /// A step of the sprite's own motion; 0 for none.
    virtual HRESULT Process(uint32_t) { return S_OK; }

protected:
    QPoint m_position;
    QSize m_size;
    bool m_visible = true;
    /// The frames up to the last one that was added; the slots after them are empty.
    std::vector<std::optional<QBSPRITEFRAME>> m_frames;
    /// How many frames the table has room for: a thousand, and a hundred more each time it is full.
    size_t m_slots;
    uint32_t m_count = 0;
    uint32_t m_current = 0;
    uint32_t m_userWord = 0;
};

} // namespace cubelume
