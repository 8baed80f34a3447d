#pragma once

// The records of the focus view: the windows filled one after the other, the size a picture gets in a window, and
// the property panel with its pages. User-interface thread only: they call the engine.

#include "focus/property_info_reader.h"

#include <cubelume/gfx_manager.h>
#include <pagemodel/thumbnail.h>

#include <QSize>

#include <functional>
#include <memory>

namespace trevant {

/// What `CFocusImageFiller::AddImage` answers when every window holds a picture.
inline constexpr HRESULT kFocusWindowsFull = static_cast<HRESULT>(0x812C0001);

/// The first slot code of the windows for a window count: 16, 32, 64 or 96; 0 for a count that is not laid out.
uint32_t FocusSlotBase(FOCUS_COUNT count);
/// The window count of a slider position: 1, 2, 4 or 6 for 0 to 3, and 0 for any other.
FOCUS_COUNT FocusCountOfPosition(int position);
/// The slider position of a window count, or -1.
int PositionOfFocusCount(FOCUS_COUNT count);
/// `picture` scaled to lie within `box` with its aspect kept, at least 1 by 1.
QSize FitInto(QSize picture, QSize box);
/// The box in which the engine shows a picture of any shape in a focus window, in device pixels.
QSize FocusPictureBox(CGFXManager& engine);

/// Fills the focus windows in order, from the first.
class CFocusImageFiller
{
public:
    explicit CFocusImageFiller(CGFXManager& engine);
    virtual ~CFocusImageFiller() = default;

    /// Puts `image` of `entry` into the next window: `kFocusWindowsFull` when there is none, `E_INVALIDARG` for an
    /// entry that is no focus picture, else the engine's answer.
    HRESULT AddImage(CThumbnail& entry, const QBIMAGE& image);
    FOCUS_COUNT Count() const { return m_count; }
    uint32_t Filled() const { return m_next; }

private:
    CGFXManager& m_engine;
    FOCUS_COUNT m_count = 0;
    uint32_t m_base = 0;
    uint32_t m_next = 0;
};

/// The property panel of the focus view: fills it with the blocks of one picture, shows, pages and closes it. Its
/// page survives from one picture to the next while the object lives.
class CPropertyPanelControl
{
public:
    CPropertyPanelControl(CGFXManager& engine, std::function<void()> redraw);
    virtual ~CPropertyPanelControl();
    CPropertyPanelControl(const CPropertyPanelControl&) = delete;
    CPropertyPanelControl& operator=(const CPropertyPanelControl&) = delete;

    HRESULT Show(CThumbnail& entry);
    /// The close button and the two page arrows.
    HRESULT OnHit(uint32_t hitId);
    HRESULT Turn(bool forward);
    /// The real entry shown, or null.
    const CThumbnail* Shown() const { return m_shown; }

private:
    HRESULT Fill(CThumbnail& entry);

    CGFXManager& m_engine;
    std::function<void()> m_redraw;
    int m_page = 0;
    const CThumbnail* m_shown = nullptr;
};

} // namespace trevant
