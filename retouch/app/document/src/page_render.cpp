// Drawing the page: the background, then each frame's photo fitted and cut to the frame's shape, the frame's
// outline over it and the frame's objects in stacking order, all in the view's client coordinates.

#include "retouchdoc/photo_document.h"

#include <basisel/mask.h>
#include <sketchel/vec_shape.h>

namespace retouch {

namespace {

/// Rounds `value` down, or up, to a multiple of `k` counted from `origin`.
int AlignDown(int value, int origin, int k)
{
    const int offset = value - origin;
    return origin + (offset >= 0 ? offset / k : -((-offset + k - 1) / k)) * k;
}
int AlignUp(int value, int origin, int k)
{
    const int offset = value - origin;
    return origin + (offset >= 0 ? (offset + k - 1) / k : -(-offset / k)) * k;
}

/// Whether a frame shape can be made into a mask; the others show the photo as a plain rectangle.
bool HasMask(int16_t shape)
{
    return shape == sketchel::kShapeRoundRectangle || shape == sketchel::kShapeEllipse ||
           shape == sketchel::kShapeHeart;
}

} // namespace

PageMapping CPhotoDoc::CurrentMapping() const
{
    return m_view ? m_view->Mapping() : PageMapping();
}

bool CPhotoDoc::RenderBackground(basisel::CDib24* image, const Rect* clip) const
{
    return RenderBackground(image, clip, CurrentMapping());
}

bool CPhotoDoc::RenderFramePhoto(basisel::CDib24* image, int frame, const Rect* clip) const
{
    return RenderFramePhoto(image, frame, clip, CurrentMapping());
}

bool CPhotoDoc::RenderFrame(basisel::CDib24* image, int frame, const Rect* clip, const CObjComm* skip) const
{
    return RenderFrame(image, frame, clip, skip, CurrentMapping());
}

bool CPhotoDoc::RenderBackground(basisel::CDib24* image, const Rect* clip, const PageMapping& view) const
{
    if (!image || image->IsEmpty())
        return true;
    const Rect area = (clip ? *clip : image->GetRect()).intersected(image->GetRect());
    if (m_backgroundType == kBackgroundSolid) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                image->SetPixel(x, y, m_backgroundColour);
        }
    } else if (m_backgroundType == kBackgroundGradient) {
        basisel::CClrGrad gradient;
        gradient.SetAttr(m_gradient);
        const Rect page = view.PageToClientRect({0, 0, m_pageSize.width(), m_pageSize.height()});
        gradient.Render(image, page, &area);
    }
    return true;
}

bool CPhotoDoc::RenderFramePhoto(basisel::CDib24* image, int frame, const Rect* clip, const PageMapping& view) const
{
    if (!image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return false;
    const PHOTOFRAME& f = m_frames[size_t(frame)];
    const Rect r = view.PageToClientRect(GetPhotoRect(frame));
    const Rect bounds = image->GetRect();
    const Rect wanted = clip ? *clip : bounds;
    if (r.isEmpty() || wanted.isEmpty())
        return true;
    Rect c = wanted.intersected(r).intersected(bounds);
    if (c.isEmpty())
        return true;

    sketchel::VECSHAPE shape = f.shape;
    shape.attributes.lineWidth = static_cast<int16_t>(view.ScaleLineWidth(shape.attributes.lineWidth));

    if (f.photo && !f.photo->IsEmpty()) {
        const basisel::CDib24& photo = *f.photo;
        const QSize fitted = r.size();
        // At two or more screen pixels for each photo pixel, a repaint covers whole photo pixels, so that it joins
        // its neighbours without a seam; widened, it still stays inside the photo and the picture.
        const int k = fitted.width() / photo.GetWidth();
        if (k >= 2) {
            c = {AlignDown(c.left, r.left, k), AlignDown(c.top, r.top, k), AlignUp(c.right, r.left, k),
                 AlignUp(c.bottom, r.top, k)};
            c = c.intersected(r).intersected(bounds);
            if (c.isEmpty())
                return true;
        }
        const Rect part = c.translated(-r.left, -r.top);
        const bool unscaled = fitted == photo.GetSize();
        basisel::CDib24 scaled;
        if (!unscaled && !const_cast<basisel::CDib24&>(photo).Resize(fitted, part, &scaled))
            return false;
        const QPoint at = c.topLeft();
        if (!HasMask(shape.shape)) {
            if (unscaled)
                image->Blt(&at, &photo, &part);
            else
                image->Blt(&at, &scaled);
        } else {
            basisel::CDib1 mask;
            if (!sketchel::CVecShape(shape).CreateShapeMask(&mask, fitted, &part))
                return false;
            basisel::CDib24 piece;
            if (unscaled && !piece.Clone(&photo, &part))
                return false;
            image->Blt(at, unscaled ? piece : scaled, mask, 100, c);
        }
    }

    sketchel::CVecShape(shape).Render(image, r, QPoint(0, 0), c);
    return true;
}

bool CPhotoDoc::RenderFrame(basisel::CDib24* image, int frame, const Rect* clip, const CObjComm* skip,
                            const PageMapping& view) const
{
    if (!image || image->IsEmpty())
        return false;
    if (clip && clip->isEmpty())
        return true;
    if (!RenderFramePhoto(image, frame, clip, view))
        return false;
    const Rect area = clip ? *clip : image->GetRect();
    for (const auto& object : m_frames[size_t(frame)].objects) {
        if (object.get() != skip && !object->m_hideMarks)
            object->Render(image, area, view);
    }
    return true;
}

bool CPhotoDoc::RenderPage(basisel::CDib24* image) const
{
    if (!image)
        return false;
    // The page at 100 % from its origin, whatever the view shows: page and picture coordinates coincide.
    const PageMapping page;
    bool ok = !m_pageSize.isEmpty() && image->Create(m_pageSize);
    if (ok)
        ok = RenderBackground(image, nullptr, page);
    for (int i = 0; ok && i < FrameCount(); ++i)
        ok = RenderFrame(image, i, nullptr, nullptr, page);
    return ok;
}

} // namespace retouch
