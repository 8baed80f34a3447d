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

CDib24* CPhotoView::CurrentPhoto() const
{
    if (m_currentFrame < 0 || m_currentFrame >= m_document->FrameCount())
        return nullptr;
    CDib24* photo = m_document->Frame(m_currentFrame).photo.get();
    return photo && !photo->IsEmpty() ? photo : nullptr;
}

bool CPhotoView::ApplyEffect(const std::function<bool(CDib24*)>& effect)
{
    CDib24* photo = CurrentPhoto();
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
    if (m_currentFrame < 0 || !CEftBrightContr::IsValidParam(brightness, contrast, gamma, channel))
        return false;
    return ApplyEffect(
        [&](CDib24* photo) { return CEftBrightContr().Apply(photo, brightness, contrast, gamma, channel); });
}

bool CPhotoView::ApplyHueSat(int hue, int saturation)
{
    if (m_currentFrame < 0 || !CEftHueSat::IsValidParam(hue, saturation))
        return false;
    return ApplyEffect([&](CDib24* photo) { return CEftHueSat().Apply(photo, hue, saturation); });
}

bool CPhotoView::ApplySharpness(int level)
{
    if (m_currentFrame < 0 || !CEftSharpness::IsValidParam(level))
        return false;
    return ApplyEffect([&](CDib24* photo) { return CEftSharpness().Apply(photo, level); });
}

bool CPhotoView::ApplySepia()
{
    return ApplyEffect([](CDib24* photo) { return CEftSepia().Apply(photo); });
}

bool CPhotoView::ApplyNegative()
{
    return ApplyEffect([](CDib24* photo) { return CEftNegative().Apply(photo); });
}

bool CPhotoView::ApplyGreyScale()
{
    return ApplyEffect([](CDib24* photo) { return CEftGreyScale().Apply(photo); });
}

bool CPhotoView::ApplyAutoEnhance()
{
    return ApplyEffect([](CDib24* photo) { return CEftAutoEnhance().Apply(photo); });
}

bool CPhotoView::ApplyRedeyeRem(const Rect& rect)
{
    if (!ApplyEffect([&](CDib24* photo) { return CEftRedeyeRem().Apply(photo, rect); }))
        return false;
    emit PhotoPlaced(m_currentFrame);
    return true;
}

bool CPhotoView::CropPhoto(const Rect& rect)
{
    const CDib24* photo = CurrentPhoto();
    // What the cut cannot keep is refused before anything is recorded.
    if (!photo || rect.isEmpty() || rect.intersected(photo->GetRect()) != rect)
        return false;
    if (!ApplyEffect([&](CDib24* target) { return CEftCropImage().Apply(target, rect); }))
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
