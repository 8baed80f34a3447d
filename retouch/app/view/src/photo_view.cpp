#include "retouchview/photo_view.h"

#include "retouchview/tools.h"

#include <retouchdoc/text_object.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace retouch {

namespace {

constexpr int kSmallestZoom = 25;
constexpr int kLargestZoom = 600;
/// What the fit leaves free round the page or frame.
constexpr int kFitMargin = 5;
/// The shortest step by which dragging scrolls.
constexpr int kShortestScroll = 16;

const QColor kMarkColour(192, 192, 192);
const QColor kHandleColour(192, 0, 0);
const QColor kTailColour(0, 192, 0);

/// A one-pixel outline on the edge pixels of `r`, whose right and bottom lie outside it.
void DrawOutline(QPainter& painter, const Rect& r)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    const QPoint topLeft(r.left, r.top);
    const QPoint topRight(r.right - 1, r.top);
    const QPoint bottomLeft(r.left, r.bottom - 1);
    const QPoint bottomRight(r.right - 1, r.bottom - 1);
    painter.drawLine(topLeft, topRight);
    painter.drawLine(topRight, bottomRight);
    painter.drawLine(bottomRight, bottomLeft);
    painter.drawLine(bottomLeft, topLeft);
}

int RoundUpTo(int value, int k)
{
    return k >= 2 ? (value + k - 1) / k * k : value;
}

/// The distance by which an edge lies outside, but never less than the shortest scroll.
int ScrollDistance(int outside)
{
    const int d = std::abs(outside);
    return d < kShortestScroll + 1 ? kShortestScroll : d;
}

} // namespace

CPhotoView::CPhotoView(CPhotoDoc* document, QWidget* parent) : QAbstractScrollArea(parent), m_document(document)
{
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The select tool shows over which handle the pointer hovers.
    viewport()->setMouseTracking(true);
    m_document->SetView(this);
    UpdateScrollBars();
}

CPhotoView::~CPhotoView()
{
    if (m_document->View() == this)
        m_document->SetView(nullptr);
}

Rect CPhotoView::CurrentRect() const
{
    if (m_currentFrame >= 0 && m_currentFrame < m_document->FrameCount())
        return m_document->GetFrameRect(m_currentFrame);
    return m_document->GetFrameRect(-1);
}

PageMapping CPhotoView::Mapping() const
{
    if (m_exportMode)
        return PageMapping({0, 0}, 100);
    const Rect current = CurrentRect();
    QPoint origin = current.topLeft();
    const QSize client = viewport()->size();
    if (current.width() != 0 && current.height() != 0 && !client.isEmpty()) {
        const int zoomedWidth = m_zoom * current.width() / 100;
        const int zoomedHeight = m_zoom * current.height() / 100;
        // A page or frame smaller than the window is centred; a larger one starts at the scroll position.
        const int dx =
            zoomedWidth < client.width() ? (client.width() - zoomedWidth) / 2 : -horizontalScrollBar()->value();
        const int dy =
            zoomedHeight < client.height() ? (client.height() - zoomedHeight) / 2 : -verticalScrollBar()->value();
        origin -= QPoint(dx * 100 / m_zoom, dy * 100 / m_zoom);
    }
    return PageMapping(origin, m_zoom);
}

void CPhotoView::SetExportMode(bool on)
{
    if (on) {
        m_savedZoom = m_zoom;
        m_zoom = 100;
        m_exportMode = true;
    } else {
        m_exportMode = false;
        m_zoom = m_savedZoom;
    }
}

int CPhotoView::PixelStep() const
{
    const int k = m_zoom / 100;
    return k >= 2 ? k : 1;
}

bool CPhotoView::IsStepZoom() const
{
    return m_zoom == 25 || m_zoom == 50 || m_zoom % 100 == 0;
}

void CPhotoView::SetZoom(int zoom)
{
    const int zoomBefore = m_zoom;
    m_zoom = std::max(zoom, 1);
    if (m_zoom != zoomBefore)
        emit ZoomChanged(m_zoom);
}

void CPhotoView::UpdateScrollBars()
{
    const PageMapping view(QPoint(), m_zoom);
    const QSize total = view.PageToClientSize(CurrentRect().size());
    const QSize client = viewport()->size();
    const int k = PixelStep();
    const auto set = [&](QScrollBar* bar, int length, int clientLength) {
        const int page = std::max(length / 10, 1);
        bar->setRange(0, std::max(length - clientLength, 0));
        bar->setPageStep(RoundUpTo(page, k));
        bar->setSingleStep(RoundUpTo(std::max(page / 10, 1), k));
        SnapScrollBar(bar);
    };
    set(horizontalScrollBar(), total.width(), client.width());
    set(verticalScrollBar(), total.height(), client.height());
}

void CPhotoView::SnapScrollBar(QScrollBar* bar)
{
    const int k = PixelStep();
    if (k < 2 || m_snapping)
        return;
    const int snapped = bar->value() / k * k;
    if (snapped != bar->value()) {
        m_snapping = true;
        bar->setValue(snapped);
        m_snapping = false;
    }
}

void CPhotoView::UpdateAllViews()
{
    UpdateScrollBars();
    viewport()->update();
}

void CPhotoView::scrollContentsBy(int, int)
{
    // At 200 % and more, positions keep to the client pixels where page pixels begin.
    SnapScrollBar(horizontalScrollBar());
    SnapScrollBar(verticalScrollBar());
    viewport()->update();
}

void CPhotoView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CPhotoView::FitZoomToSize(QSize size)
{
    if (size.width() == 0 || size.height() == 0)
        return;
    if (width() >= 1 && height() >= 1) {
        SetZoom(std::min((width() - kFitMargin) * 100 / size.width(), (height() - kFitMargin) * 100 / size.height()));
    } else {
        SetZoom(100);
    }
}

int CPhotoView::FitZoom() const
{
    const Rect current = CurrentRect();
    if (current.width() <= 0 || current.height() <= 0)
        return m_zoom;
    return std::max(
        std::min((width() - kFitMargin) * 100 / current.width(), (height() - kFitMargin) * 100 / current.height()), 1);
}

bool CPhotoView::CanFitWindow() const
{
    return width() > 0 && height() > 0;
}

void CPhotoView::FitWindow()
{
    if (m_exportMode || !CanFitWindow())
        return;
    const int zoom = FitZoom();
    if (zoom != m_zoom) {
        SetZoom(zoom);
        UpdateAllViews();
    }
}

void CPhotoView::SetZoomCommand(int zoom)
{
    if (m_exportMode || zoom == m_zoom)
        return;
    SetZoom(zoom);
    UpdateAllViews();
}

int CPhotoView::NextZoom(int zoom, int direction)
{
    const bool in = direction > 0;
    if ((in && zoom >= kLargestZoom) || (!in && zoom <= kSmallestZoom))
        return 0;
    int z = zoom;
    if (z != 25 && z != 50 && z % 100 != 0) {
        if (in)
            z = z <= 100 ? (z < 50 ? 25 : 50) : z / 100 * 100;
        else
            z = z > 100 ? std::min((z / 100 + 1) * 100, kLargestZoom) : (z < 51 ? 50 : 100);
    }
    z = std::min(z, kLargestZoom);
    int next = 0;
    if (in)
        next = z == 25 ? 50 : z == 50 ? 100 : std::min(z + 100, kLargestZoom);
    else
        next = z <= 50 ? 25 : z == 100 ? 50 : z - 100;
    // A snapped fit can lie beyond the next step: such a step would go the wrong way.
    if ((in && next <= zoom) || (!in && next >= zoom))
        return 0;
    return next;
}

void CPhotoView::ZoomStep(int direction, QPoint client)
{
    if (m_exportMode)
        return;
    const int next = NextZoom(m_zoom, direction);
    if (next == 0)
        return;
    const QPoint page = Mapping().ClientToPage(client);
    SetZoom(next);
    UpdateAllViews();
    // The page point comes to the middle of the window, counted from the page or frame it lies in.
    const Rect current = CurrentRect();
    horizontalScrollBar()->setValue((page.x() - current.left) * m_zoom / 100 - viewport()->width() / 2);
    verticalScrollBar()->setValue((page.y() - current.top) * m_zoom / 100 - viewport()->height() / 2);
}

void CPhotoView::SetFrameLines(bool on)
{
    if (on == m_frameLines)
        return;
    m_frameLines = on;
    if (on)
        viewport()->update();
    else
        InvalidateFrame(m_currentFrame);
}

void CPhotoView::DeselectAll()
{
    ResetDrawAttrForSelection();
    for (const CObjComm* object : m_selection)
        InvalidateObject(object);
    const bool changed = !m_selection.empty();
    m_selection.clear();
    if (changed)
        emit SelectionChanged();
}

void CPhotoView::Select(CObjComm* object)
{
    if (object && std::find(m_selection.begin(), m_selection.end(), object) == m_selection.end()) {
        m_selection.push_back(object);
        InvalidateObject(object);
        emit SelectionChanged();
    }
}

void CPhotoView::SwitchToEditMode()
{
    if (m_currentFrame >= 0 && !m_document->m_projectFormat)
        return;
    if (m_document->FrameCount() == 0)
        return;
    m_currentFrame = std::clamp(m_highlightedFrame, 0, m_document->FrameCount() - 1);
    retouch::ActiveTool = kActiveSelect;
    // The window switches its panes and lays them out first: the fit is for the view's new size.
    emit ModeChanged(true);
    FitZoomToSize(CurrentRect().size());
    UpdateAllViews();
}

void CPhotoView::SwitchToLayoutMode()
{
    if (m_currentFrame < 0 && !m_document->m_projectFormat)
        return;
    DeselectAll();
    m_currentFrame = -1;
    retouch::ActiveTool = kActiveFramePick;
    emit ModeChanged(false);
    FitZoomToSize(CurrentRect().size());
    UpdateAllViews();
}

void CPhotoView::InvalidateFrame(int frame)
{
    if (frame < -1 || frame >= m_document->FrameCount())
        return;
    const Rect r = Mapping().PageToClientRect(m_document->GetFrameRect(frame)).inflated(1, 1);
    viewport()->update(r.toQRect());
}

void CPhotoView::InvalidateObject(const CObjComm* object)
{
    if (!object)
        return;
    const PageMapping view = Mapping();
    // Everything the object draws: wide and reversed lines, and a text's edge, shadow, shape and tail.
    Rect r = view.PageToClientRect(object->GetBndRect().normalized());
    if (object->Class() == ObjectClass::Text)
        r = r.united(object->CalcViewBndRect(view.PageToClientRect(object->m_rect), view));
    const int grow = m_zoom * 10 / 100 + 2;
    viewport()->update(r.inflated(grow, grow).toQRect());
}

bool CPhotoView::ScrollStep(QScrollBar* bar, bool forward, int amount, int zoomedLength, int clientLength)
{
    if (!IsStepZoom())
        return false;
    const int position = bar->value();
    int step = RoundUpTo(amount, PixelStep());
    if (forward) {
        const int room = zoomedLength - 1 - clientLength - position;
        if (step >= std::max(room, 0))
            step = room;
        if (room < 1)
            return false;
    } else {
        step = -step;
        if (position + step < 0)
            step = -position;
    }
    if (step == 0)
        return false;
    bar->setValue(position + step);
    viewport()->update();
    return true;
}

bool CPhotoView::ScrollStepHorz(bool forward, int amount)
{
    return ScrollStep(horizontalScrollBar(), forward, amount, CurrentRect().width() * m_zoom / 100,
                      viewport()->width());
}

bool CPhotoView::ScrollStepVert(bool forward, int amount)
{
    return ScrollStep(verticalScrollBar(), forward, amount, CurrentRect().height() * m_zoom / 100,
                      viewport()->height());
}

void CPhotoView::AutoScrollToRect(const Rect& page)
{
    const Rect r = Mapping().PageToClientRect(page);
    const QSize client = viewport()->size();
    if (r.left < 1)
        ScrollStepHorz(false, ScrollDistance(r.left));
    if (r.right >= client.width())
        ScrollStepHorz(true, ScrollDistance(r.right - client.width()));
    if (r.top < 1)
        ScrollStepVert(false, ScrollDistance(r.top));
    if (r.bottom >= client.height())
        ScrollStepVert(true, ScrollDistance(r.bottom - client.height()));
}

void CPhotoView::paintEvent(QPaintEvent* event)
{
    static bool firstPaint = true;
    if (firstPaint) {
        firstPaint = false;
        emit FirstPainted();
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QPainter painter(viewport());
    // The buffer has the view's own size, so no window is larger than it.
    const QSize size = viewport()->size();
    const PageMapping view = Mapping();
    // While a tool drags, the page is drawn whole once and then only shown again under the feedback.
    const bool reuse = m_frozen && m_frozenMapping && m_frozenMapping->Origin() == view.Origin() &&
                       m_frozenMapping->Zoom() == view.Zoom() && m_backBuffer.GetSize() == size;
    bool ok = true;
    if (!reuse) {
        if (m_backBuffer.GetSize() != size) {
            if (!m_backBuffer.Create(size, uint8_t(255))) {
                QGuiApplication::restoreOverrideCursor();
                return;
            }
        } else {
            std::memset(m_backBuffer.GetDibBits(), 255, size_t(m_backBuffer.GetBitsLen()));
        }
        const Rect rendered =
            m_frozen ? m_backBuffer.GetRect() : Rect::FromQRect(event->rect()).intersected(m_backBuffer.GetRect());
        const Rect area = view.PageToClientRect(CurrentRect()).intersected(rendered);
        ok = m_document->RenderBackground(&m_backBuffer, &area);
        if (m_currentFrame < 0) {
            for (int i = 0; ok && i < m_document->FrameCount(); ++i)
                ok = m_document->RenderFrame(&m_backBuffer, i, &rendered, m_skipped);
        } else if (m_currentFrame < m_document->FrameCount()) {
            ok = m_document->RenderFrame(&m_backBuffer, m_currentFrame, &rendered, m_skipped);
        }
        if (m_frozen && ok)
            m_frozenMapping = view;
    }
    const Rect clip = Rect::FromQRect(event->rect()).intersected(m_backBuffer.GetRect());
    if (ok) {
        m_backBuffer.Draw(&painter, clip, &clip);
        painter.setClipRect(clip.toQRect());
        DrawMarks(painter, view);
        if (m_frameLines) {
            if (m_currentFrame < 0) {
                for (int i = -1; i < m_document->FrameCount(); ++i)
                    DrawFrameLine(painter, i, clip, view);
            } else {
                DrawFrameLine(painter, m_currentFrame, clip, view);
            }
        }
        PaintToolOverlay(painter);
    }
    QGuiApplication::restoreOverrideCursor();
}

void CPhotoView::DrawMarks(QPainter& painter, const PageMapping& view) const
{
    for (const CObjComm* object : m_selection) {
        if (object->m_hideMarks)
            continue;
        Rect box = view.PageToClientRect(object->m_rect);
        if (object->Class() == ObjectClass::Text && m_zoom != 100)
            box = object->CalcViewBndRect(box, view);
        painter.setPen(QPen(kMarkColour, 0, Qt::DotLine));
        DrawOutline(painter, box);
        painter.setPen(QPen(Qt::black, 0));
        for (int handle = 1; handle <= object->GetHandleCount(); ++handle) {
            const Rect r = view.PageToClientRect(object->GetHandleRect(handle, view));
            painter.fillRect(r.toQRect(), handle == kHandleTail ? kTailColour : kHandleColour);
            DrawOutline(painter, r);
            if (handle == kHandleTail)
                break;
        }
    }
}

void CPhotoView::DrawFrameLine(QPainter& painter, int frame, const Rect& clip, const PageMapping& view) const
{
    const Rect r = view.PageToClientRect(m_document->GetFrameRect(frame));
    if (r.inflated(1, 1).intersected(clip).isEmpty())
        return;
    const bool highlighted = frame >= 0 && frame == m_highlightedFrame;
    painter.setPen(QPen(highlighted ? Qt::red : Qt::black, 0));
    DrawOutline(painter, r.inflated(1, 1));
}

} // namespace retouch
