// Placing picture files into the frames of the page: one photo fills a one-frame page of its own size, several
// photos get the first layout with room for them.

#include "retouchview/photo_view.h"

#include <retouchdoc/layout_definition.h>
#include <retouchdoc/settings.h>

#include <basisel/common_functions.h>
#include <codecel/codec_still_image.h>

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>

namespace retouch {

namespace {

/// Where the answers "for all" about damaged pictures hold while several are placed.
const QString kDamagedSection = QStringLiteral("Retouchio");

void Tell(CPhotoDoc* document, const QString& text)
{
    if (document->Host())
        document->Host()->ShowMessage(text);
}

} // namespace

bool CPhotoView::PlacePhotoInFrame(int frame, const QString& path)
{
    if (path.isEmpty() || frame < 0 || frame >= m_document->FrameCount())
        return false;
    if (!basisel::CCF::FileExist(path)) {
        Tell(m_document, tr("File '%1' not found.").arg(path));
        return false;
    }
    const QString unreadable = tr("Unsupported image file format or error in reading image file.");
    codecel::QRTIMGINFO info;
    if (!codecel::CCodecStImg().GetImageInfo(path, &info)) {
        Tell(m_document, unreadable);
        return false;
    }
    if (uint64_t(std::max(info.displayWidth, 0)) * uint64_t(std::max(info.displayHeight, 0)) >
        uint64_t(retouch::GetPixelLimit())) {
        Tell(m_document, tr("Photo too big !"));
        return false;
    }
    // What a damaged file lacks would come out grey on the page and in every picture saved from it.
    if (CCMDIB::IsCutShortFile(path)) {
        bool use = false;
        if (m_damagedRun) {
            const DamagedAnswer answer = AskAboutDamagedPicture(window(), kDamagedSection, path, false, tr("Retouch"));
            m_damagedCancelled = answer == DamagedAnswer::Cancel;
            use = answer == DamagedAnswer::Process;
        } else {
            use = AskToUseDamagedPicture(window(), path, false, tr("Retouch"));
        }
        if (!use)
            return false;
    }
    if (!m_document->SetPhoto(frame, path)) {
        Tell(m_document, unreadable);
        return false;
    }

    // A document made from a picture takes the newest picture's name; a project keeps its own.
    if (m_document->GetPathName().isEmpty()) {
        m_document->SetTitle(m_document->DefaultTitle());
    } else if (!retouch::HasExtension(m_document->GetPathName(), QStringLiteral("qrt"))) {
        m_document->SetPathName(path);
        m_document->SetTitle(QFileInfo(path).completeBaseName());
    }

    if (m_document->FrameCount() == 1) {
        // The one frame and the page take the photo's size.
        if (!m_document->Relayout({0, 0}, {m_document->GetFrameRect(0)}, {m_document->GetFrameShape(0)}, 1)) {
            Tell(m_document, tr("General error."));
            return false;
        }
        SetZoom(FitZoom());
        UpdateAllViews();
    }
    emit PhotoPlaced(frame);
    InvalidateFrame(frame);
    viewport()->repaint();
    return true;
}

bool CPhotoView::CanRotate() const
{
    return m_currentFrame >= 0 && m_currentFrame < m_document->FrameCount() &&
           m_document->Frame(m_currentFrame).photo && !m_document->Frame(m_currentFrame).photo->IsEmpty();
}

bool CPhotoView::RotatePhoto(int degrees)
{
    if (!CanRotate())
        return false;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto step = m_undoKeeper ? std::make_unique<CUndoPhotoCmd>(m_document, this, m_currentFrame) : nullptr;
    basisel::CDib24& photo = *m_document->Frame(m_currentFrame).photo;
    bool ok = photo.Rotate(degrees);
    if (ok && m_document->FrameCount() == 1) {
        // The page and its frame take the turned photo's size.
        ok = m_document->Relayout({0, 0}, {m_document->GetFrameRect(0)}, {m_document->GetFrameShape(0)}, 1);
        if (!ok)
            photo.Rotate(-degrees);
    }
    if (ok) {
        if (step)
            m_undoKeeper->KeepUndoStep(std::move(step));
        UpdateAllViews();
        emit PhotoPlaced(m_currentFrame);
        m_document->SetModifiedFlag();
    } else {
        Tell(m_document, tr("General error."));
    }
    setFocus();
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

bool CPhotoView::DropPhoto(QPoint client, const QString& path)
{
    const QPoint page = Mapping().ClientToPage(client);
    int target = -1;
    if (m_currentFrame < 0) {
        for (int i = 0; i < m_document->FrameCount() && target < 0; ++i) {
            if (m_document->GetFrameRect(i).contains(page))
                target = i;
        }
    } else if (m_currentFrame < m_document->FrameCount() && m_document->GetFrameRect(m_currentFrame).contains(page)) {
        target = m_currentFrame;
    }
    if (target < 0) {
        QApplication::beep();
        return false;
    }
    auto step = m_undoKeeper ? std::make_unique<CUndoPhotoCmd>(m_document, this, target) : nullptr;
    if (!PlacePhotoInFrame(target, path))
        return false;
    if (step)
        m_undoKeeper->KeepUndoStep(std::move(step));
    return true;
}

bool CPhotoView::PlacePhotos(const QStringList& paths, bool keepUnmodified, const std::vector<LAYOUTDEF>& layouts)
{
    if (paths.isEmpty())
        return false;
    int frames = 1;
    if (paths.size() == 1) {
        const sketchel::VECSHAPE newFrame;
        if (!m_document->Relayout({0, 0}, {Rect{}}, {newFrame}, 1) || !PlacePhotoInFrame(0, paths.front()))
            return false;
    } else {
        ResetDamagedQuestion(kDamagedSection);
        m_damagedRun = true;
        m_damagedCancelled = false;
        const auto endRun = qScopeGuard([this] { m_damagedRun = false; });
        LAYOUTDEF layout;
        if (!retouch::ChooseLayoutForPhotos(layouts, int(paths.size()), &layout))
            return false;
        const void* background = layout.backgroundType == kBackgroundSolid
                                     ? static_cast<const void*>(&layout.backgroundColour)
                                     : static_cast<const void*>(&layout.gradient);
        if (!m_document->Relayout({layout.width, layout.height}, layout.frameRects, layout.frameShapes,
                                  layout.frameCount, layout.backgroundType, background))
            return false;
        frames = layout.frameCount;
        bool any = false;
        for (int i = 0; i < std::min(int(paths.size()), frames) && !m_damagedCancelled; ++i)
            any = PlacePhotoInFrame(i, paths[i]) || any;
        if (!any)
            return false;
        if (frames < paths.size())
            Tell(m_document, tr("Can't find layout with %1 frames, %2 photo(s) opened, %3 photo(s) ignored.")
                                 .arg(paths.size())
                                 .arg(frames)
                                 .arg(paths.size() - frames));
    }
    if (m_undoKeeper)
        m_undoKeeper->DropUndoStep();
    if (frames == 1)
        SwitchToEditMode();
    m_document->SetModifiedFlag(!keepUnmodified);
    UpdateAllViews();
    return true;
}

} // namespace retouch
