// The effects on the photo of the frame being edited. The photo changes in place; the undo step, recorded before
// the effect runs, is the only copy.

#include "retouchview/photo_view.h"

#include <effectel/auto_enhance.h>
#include <effectel/effects.h>

#include <QGuiApplication>

namespace retouch {

namespace {

/// The wait cursor for the scope.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

basisel::CDib24* CPhotoView::CurrentPhoto() const
{
    if (m_currentFrame < 0 || m_currentFrame >= m_document->FrameCount())
        return nullptr;
    basisel::CDib24* photo = m_document->Frame(m_currentFrame).photo.get();
    return photo && !photo->IsEmpty() ? photo : nullptr;
}

bool CPhotoView::ApplyEffect(const std::function<bool(basisel::CDib24*)>& effect)
{
    basisel::CDib24* photo = CurrentPhoto();
    if (!photo)
        return false;
    const WaitCursor wait;
    if (m_undoKeeper)
        m_undoKeeper->KeepUndoStep(std::make_unique<CUndoPhotoCmd>(m_document, this, m_currentFrame));
    if (!effect(photo))
        return false;
    m_document->SetModifiedFlag();
    InvalidateFrame(m_currentFrame);
    return true;
}

bool CPhotoView::ApplyBrightContr(int brightness, int contrast, int gamma, int channel)
{
    if (m_currentFrame < 0 || !effectel::CEftBrightContr::IsValidParam(brightness, contrast, gamma, channel))
        return false;
    return ApplyEffect([&](basisel::CDib24* photo) {
        return effectel::CEftBrightContr().Apply(photo, brightness, contrast, gamma, channel);
    });
}

bool CPhotoView::ApplyHueSat(int hue, int saturation)
{
    if (m_currentFrame < 0 || !effectel::CEftHueSat::IsValidParam(hue, saturation))
        return false;
    return ApplyEffect([&](basisel::CDib24* photo) { return effectel::CEftHueSat().Apply(photo, hue, saturation); });
}

bool CPhotoView::ApplySharpness(int level)
{
    if (m_currentFrame < 0 || !effectel::CEftSharpness::IsValidParam(level))
        return false;
    return ApplyEffect([&](basisel::CDib24* photo) { return effectel::CEftSharpness().Apply(photo, level); });
}

bool CPhotoView::ApplySepia()
{
    return ApplyEffect([](basisel::CDib24* photo) { return effectel::CEftSepia().Apply(photo); });
}

bool CPhotoView::ApplyNegative()
{
    return ApplyEffect([](basisel::CDib24* photo) { return effectel::CEftNegative().Apply(photo); });
}

bool CPhotoView::ApplyGreyScale()
{
    return ApplyEffect([](basisel::CDib24* photo) { return effectel::CEftGreyScale().Apply(photo); });
}

bool CPhotoView::ApplyAutoEnhance()
{
    return ApplyEffect([](basisel::CDib24* photo) { return effectel::CEftAutoEnhance().Apply(photo); });
}

bool CPhotoView::ApplyRedeyeRem(const Rect& rect)
{
    if (!ApplyEffect([&](basisel::CDib24* photo) { return effectel::CEftRedeyeRem().Apply(photo, rect); }))
        return false;
    emit PhotoPlaced(m_currentFrame);
    return true;
}

bool CPhotoView::CropPhoto(const Rect& rect)
{
    const basisel::CDib24* photo = CurrentPhoto();
    // What the cut cannot keep is refused before anything is recorded.
    if (!photo || rect.isEmpty() || rect.intersected(photo->GetRect()) != rect)
        return false;
    if (!ApplyEffect([&](basisel::CDib24* target) { return effectel::CEftCropImage().Apply(target, rect); }))
        return false;
    const QSize size = rect.size();
    if (m_document->FrameCount() == 1) {
        m_document->m_pageSize = size;
        m_document->m_frames[0].frameRect = Rect::FromSize({0, 0}, size);
        FitZoomToSize(size);
    } else {
        FitZoomToSize(CurrentRect().size());
    }
    UpdateAllViews();
    return true;
}

} // namespace retouch
