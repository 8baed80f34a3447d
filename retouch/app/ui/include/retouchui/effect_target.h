#pragma once

// What the effect panels and the effect list ask of the view of the page: the photo of the frame being edited, the
// apply operations that change it with undo, and the red-eye region tool that marks the eyes on the page. For the
// user-interface thread.

#include <platform/rect.h>

#include <QPoint>

#include <functional>

namespace basisel {
class CDib24;
}

namespace retouch {

/// The numbers of the view's editing tools that the panels switch between.
enum ViewToolNumber : int { kToolSelect = 1, kToolRedEye = 5 };

class EffectTarget
{
public:
    virtual ~EffectTarget() = default;

    /// The photo of the frame being edited; null in layout mode or without one.
    virtual basisel::CDib24* CurrentPhoto() const = 0;
    /// Where that photo is drawn on the page, in page coordinates.
    virtual Rect CurrentPhotoRect() const = 0;

    // Each records one undo step and gives false when nothing was applied.
    virtual bool ApplyBrightContr(int brightness, int contrast, int gamma, int channel) = 0;
    virtual bool ApplyHueSat(int hue, int saturation) = 0;
    virtual bool ApplySharpness(int level) = 0;
    virtual bool ApplySepia() = 0;
    virtual bool ApplyNegative() = 0;
    virtual bool ApplyGreyScale() = 0;
    virtual bool ApplyAutoEnhance() = 0;
    /// In photo pixels.
    virtual bool ApplyRedeyeRem(const Rect& rect) = 0;

    /// The view's current tool number.
    virtual void SetCurrentTool(int tool) = 0;
    /// The page point under the middle of the view's window.
    virtual QPoint PageCentre() const = 0;
    /// Hands the red-eye region tool a region in page coordinates and whom it tells of every change; false when
    /// the view has no such tool.
    virtual bool AttachRedEyeTool(const Rect& region, std::function<void(const Rect& region)> report) = 0;
    /// Takes the region away from the tool.
    virtual void DetachRedEyeTool() = 0;
    /// Repaints the part of the view that shows `page`, grown by `grow` pixels of the window.
    virtual void InvalidatePageRect(const Rect& page, int grow) = 0;
};

} // namespace retouch
