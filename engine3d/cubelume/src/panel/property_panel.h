#pragma once

// The translucent panel of the focus view that shows a picture's facts a page at a time, with arrows to turn the
// pages and a button that closes it. It can be dragged within the back surface. Owned by the scene; used under the
// engine lock on the user-interface thread.

#include "panel/property_list.h"
#include "panel/property_pages.h"
#include "sprites/sprite2d.h"
#include "text/text.h"

#include <QImage>
#include <QRect>

#include <memory>

class QPainter;

namespace cubelume {

class CQBDevice;

/// A picture for each state, chosen by the state's number.
class CStatePicture : public CQB2DSprite
{
public:
    explicit CStatePicture(uint32_t states) : m_states(states) {}
    /// 0x80960003 for a state that has no picture.
    HRESULT ChangeImage(uint32_t state);

private:
    uint32_t m_states;
};

class CQBProperty : public CQBObject
{
public:
    CQBProperty();
    ~CQBProperty() override;

    HRESULT LoadPictures(CQBDevice* device);
    void Release(CQBDevice* device);

    HRESULT AddInfo(const PROPERTY_INFO& info);
    HRESULT DeleteInfo();
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    /// Turns to `page`, or to the first when there is no such page, and sizes the panel for its tallest page.
    HRESULT SetPage(int page);
    int GetPage() const { return m_pages.current(); }
    int GetPageCount() const { return m_pages.count(); }
    HRESULT CloseButtonChangeImage(uint32_t state) { return m_close.ChangeImage(state); }
    HRESULT ArrowChangeImage(bool previous, uint32_t state)
    {
        return (previous ? m_previous : m_next).ChangeImage(state);
    }
    HRESULT DragStart(QPoint point, bool dragging);
    HRESULT DragMove(QPoint point);
    HRESULT HistogramGetSize(QSize& size, int naviHeight);
    HRESULT HistogramSetImage(const QImage& histogram, int naviHeight);

    /// Where the panel first appears: the lower part of the room above the navigator.
    void PlaceDefault(QSize backBuffer, int naviHeight);
    QRect GetRect() const { return m_rect; }
    HRESULT Draw(QPainter& painter, CQBDevice* device);
    HRESULT HitTest(QPoint point, uint32_t* id) const;

private:
    void BuildPage(int page);
    void SizeForRows();
    void LayoutContents();
    QRect HistogramRect() const;
    void Remember();

    CStatePicture m_previous{3};
    CStatePicture m_next{3};
    CStatePicture m_close{3};
    QImage m_histogram;
    CQBText m_pageText;
    std::unique_ptr<CQBPropertyList> m_list;
    PropertyPages m_pages;
    bool m_histogramPage = false;
    bool m_dragging = false;
    QPoint m_lastDrag;
    bool m_shown = false;
    QRect m_rect;
    QRect m_rowsBounds;
    QSize m_backBuffer;
    CQBDevice* m_device = nullptr;
};

} // namespace cubelume
