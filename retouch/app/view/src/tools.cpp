#include "retouchview/tools.h"

#include "retouchview/photo_view.h"

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace retouch {

namespace {

/// The program's tools, in the order in which they were made; they never leave it.
std::vector<CTool*>& Registry()
{
    static std::vector<CTool*> tools;
    return tools;
}

} // namespace

QPoint CTool::s_ptAnchor;
QPoint CTool::s_ptLast;

CTool::CTool(int id) : m_id(id)
{
    Registry().push_back(this);
}

bool CTool::OnLButtonDown(CPhotoView*, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

bool CTool::OnLButtonDblClk(CPhotoView*, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

bool CTool::OnLButtonUp(CPhotoView*, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

bool CTool::OnMouseMove(CPhotoView*, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

bool CTool::OnRButtonDown(CPhotoView*, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

bool CTool::OnRButtonUp(CPhotoView*, Qt::KeyboardModifiers, QPoint)
{
    return false;
}

void CTool::Draw(CPhotoView*, QPainter*) {}

void CTool::SetTarget(ToolTarget*, const Rect*) {}

CTool* CTool::FindTool(int id)
{
    for (CTool* tool : Registry()) {
        if (tool->GetId() == id)
            return tool;
    }
    return nullptr;
}

int CTool::GetViewTools(const CPhotoView* view, CTool** tools, int capacity)
{
    if (!view || capacity < 2)
        return 0;
    if (view->IsZoomMode()) {
        tools[0] = FindTool(kToolZoom);
        return 1;
    }
    if (view->CurrentFrame() < 0) {
        tools[0] = FindTool(kToolFrame);
        return 1;
    }
    int count = 0;
    if (view->IsRedEyeShown())
        tools[count++] = FindTool(kToolRedEye);
    tools[count++] = FindTool(kToolSelect);
    return count;
}

bool CToolFrame::OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    const QPoint page = view->Mapping().ClientToPage(client);
    const CPhotoDoc* document = view->Document();
    for (int frame = 0; frame < document->FrameCount(); ++frame) {
        if (!document->GetFrameRect(frame).contains(page))
            continue;
        const int old = view->HighlightedFrame();
        if (frame != old) {
            view->SetHighlightedFrame(frame);
            if (view->FrameLines()) {
                view->InvalidateFrameLine(frame);
                view->InvalidateFrameLine(old);
            }
        }
        return true;
    }
    return false;
}

bool CToolFrame::OnLButtonDblClk(CPhotoView* view, Qt::KeyboardModifiers, QPoint)
{
    if (view->CurrentFrame() >= 0 || view->HighlightedFrame() == -1)
        return false;
    emit view->OpenFrameRequested();
    return true;
}

QCursor CToolZoom::Cursor()
{
    static const QCursor cursor(QIcon(QStringLiteral(":/Retouchview/cursors/zoom.svg")).pixmap(32, 32), 16, 15);
    return cursor;
}

bool CToolZoom::OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    view->SetViewCursor(Cursor());
    view->ZoomStep(1, client);
    return true;
}

bool CToolZoom::OnRButtonDown(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    view->SetViewCursor(Cursor());
    view->ZoomStep(-1, client);
    return true;
}

bool CToolZoom::OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers, QPoint)
{
    view->SetViewCursor(Cursor());
    return true;
}

bool CToolZoom::OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers, QPoint)
{
    view->SetViewCursor(Cursor());
    return true;
}

bool CToolZoom::OnRButtonUp(CPhotoView* view, Qt::KeyboardModifiers, QPoint)
{
    view->SetViewCursor(Cursor());
    return true;
}

namespace {

// The program's tools, made in this order after their registry.
CToolSelect g_toolSelect;
CToolFrame g_toolFrame;
CToolZoom g_toolZoom;
CToolRedEye g_toolRedEye;

} // namespace

} // namespace retouch
