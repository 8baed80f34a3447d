#pragma once

// The hybrid view's strip of up to three groups below the sheets: each a name button and a fan of white pages with
// small pictures, between two arrows. And the menu list, which the scene asks first on every hit test; nothing
// fills it, so it never answers. Owned by the scene; used under the engine lock on the user-interface thread.

#include "sprites/sprite2d.h"
#include "widgets/petit_zoom.h"

#include <cubelume/records.h>

#include <QImage>

#include <array>
#include <list>
#include <memory>
#include <optional>

class QPainter;

namespace cubelume {

class CQBDevice;

class CHybridStrip
{
public:
    static constexpr uint32_t kSlots = 3;

    HRESULT GroupAdd(uint32_t slot, const QString& name, int columns, int rows, int pages, CQBDevice* device);
    HRESULT GroupDelete(uint32_t slot, CQBDevice* device);
    HRESULT GroupMove(uint32_t slot, bool left, CQBDevice* device);
    HRESULT SheetAdd(uint32_t slot, CQBDevice* device);
    HRESULT SheetPageMove(uint32_t slot, bool forward, CQBDevice* device);
    HRESULT FrameAdd(uint32_t slot, uint32_t* frame, const QBIMAGE* image, CQBDevice* device);
    HRESULT FrameDeleteAll(CQBDevice* device);
    HRESULT DeleteAll(CQBDevice* device);

    HRESULT Layout(CQBDevice* device);
    HRESULT Step(uint32_t frame);
    HRESULT HitTest(QPoint point, uint32_t* id) const;
    HRESULT Draw(QPainter& painter, CQBDevice* device);
    bool HasGroup(uint32_t slot) const { return slot < kSlots && m_groups[slot] != nullptr; }

private:
    struct Frame
    {
        uint32_t id = 0;
        QImage picture;
        QRect rect;
    };
    struct Page
    {
        uint32_t id = 0;
        int columns = 1;
        int rows = 1;
        std::list<Frame> frames;
        uint32_t nextFrameId = 1;
        QRect rect;
    };
    struct Group
    {
        uint32_t key = 0;
        QString name;
        std::list<Page> pages;
        uint32_t nextPageId = 1;
        QRect rect;
        CQBTextButton button;
    };

    void AddPage(Group& group, int columns, int rows);
    void LayoutGroup(Group& group, uint32_t slot);
    HRESULT LoadArrows(CQBDevice* device);

    std::array<std::unique_ptr<Group>, kSlots> m_groups;
    CQB2DSprite m_left;
    CQB2DSprite m_right;
    int m_arrowsLoaded = 0;
    QSize m_backBuffer;
};

class CMenuList : public CQB2DSprite
{
public:
    /// 0x80A80001 while it is hidden, which it always is: no part of the engine shows it.
    HRESULT HitTest(QPoint point, uint32_t* id) const;

private:
    bool m_shown = false;
};

} // namespace cubelume
