#include "retouchview/redeye_region.h"

#include "retouchview/photo_view.h"

#include <QMouseEvent>
#include <QPainter>

/// Paints the region over the page and takes no input.
class CRedEyeRegion::Layer : public QWidget
{
public:
    Layer(CRedEyeRegion* tool, QWidget* parent) : QWidget(parent), m_tool(tool)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_tool->IsAttached())
            return;
        QPainter painter(this);
        const PageMapping view = m_tool->m_view->Mapping();
        const auto outline = [&](const Rect& page) {
            const QRect r = view.PageToClientRect(page.normalized()).toQRect();
            painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(r.adjusted(0, 0, -1, -1));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        };
        outline(m_tool->m_region);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        for (int corner = 1; corner <= 4; ++corner)
            painter.drawRect(m_tool->HandleRect(corner).toQRect().adjusted(0, 0, -1, -1));
        if (m_tool->m_dragging)
            outline(m_tool->m_feedback);
    }

private:
    CRedEyeRegion* m_tool;
};

CRedEyeRegion::CRedEyeRegion(CPhotoView* view) : QObject(view), m_view(view)
{
    m_layer = new Layer(this, view->viewport());
    m_layer->hide();
    view->viewport()->installEventFilter(this);
}

CRedEyeRegion::~CRedEyeRegion() = default;

void CRedEyeRegion::SetTarget(std::function<void(const Rect&)> report, const Rect* region)
{
    m_report = std::move(report);
    m_region = m_report && region ? *region : Rect{};
    m_state = Idle;
    m_dragging = false;
    m_view->viewport()->setMouseTracking(IsAttached() || m_view->viewport()->hasMouseTracking());
    m_layer->setGeometry(m_view->viewport()->rect());
    m_layer->setVisible(IsAttached());
    m_layer->raise();
    m_layer->update();
}

QPoint CRedEyeRegion::GetRectCorner(const Rect& rect, int corner)
{
    const Rect r = rect.normalized();
    switch (corner) {
    case 2:
        return {r.right, r.top};
    case 3:
        return {r.right, r.bottom};
    case 4:
        return {r.left, r.bottom};
    default:
        return {r.left, r.top};
    }
}

Rect CRedEyeRegion::SetRectCorner(const Rect& rect, int corner, QPoint point)
{
    Rect r = rect.normalized();
    switch (corner) {
    case 1:
        r.left = point.x();
        r.top = point.y();
        break;
    case 2:
        r.right = point.x();
        r.top = point.y();
        break;
    case 3:
        r.right = point.x();
        r.bottom = point.y();
        break;
    case 4:
        r.left = point.x();
        r.bottom = point.y();
        break;
    default:
        break;
    }
    return r;
}

Rect CRedEyeRegion::HandleRect(int corner) const
{
    if (m_region == Rect{})
        return {};
    const Rect client = m_view->Mapping().PageToClientRect(m_region.normalized());
    const QPoint p = GetRectCorner(client, corner);
    return {p.x() - kHandleHalf, p.y() - kHandleHalf, p.x() + kHandleHalf + 1, p.y() + kHandleHalf + 1};
}

int CRedEyeRegion::HitTest(QPoint client) const
{
    if (!IsAttached() || m_region == Rect{})
        return -1;
    for (int corner = 1; corner <= 4; ++corner)
        if (HandleRect(corner).contains(client))
            return corner;
    return m_view->Mapping().PageToClientRect(m_region.normalized()).contains(client) ? 0 : -1;
}

namespace {

Qt::CursorShape CornerCursor(int handle)
{
    switch (handle) {
    case 1:
    case 3:
        return Qt::SizeFDiagCursor;
    case 2:
    case 4:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeAllCursor;
    }
}

} // namespace

bool CRedEyeRegion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view->viewport() || !IsAttached() || m_view->CurrentFrame() < 0)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        m_layer->setGeometry(m_view->viewport()->rect());
        return false;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton && OnPress(mouse->position().toPoint());
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return OnMove(mouse->position().toPoint(), mouse->buttons() & Qt::LeftButton);
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton && OnRelease(mouse->position().toPoint());
    }
    default:
        return false;
    }
}

bool CRedEyeRegion::OnPress(QPoint client)
{
    m_state = Idle;
    m_handle = HitTest(client);
    if (m_handle < 0)
        return false;
    m_state = m_handle == 0 ? Moving : Corner;
    m_anchor = m_view->Mapping().ClientToPage(client);
    m_previous = m_state == Moving ? m_anchor : GetRectCorner(m_region, m_handle);
    m_feedback = m_region;
    m_dragging = true;
    m_view->viewport()->setCursor(CornerCursor(m_handle));
    return true;
}

bool CRedEyeRegion::OnMove(QPoint client, bool held)
{
    if (!held || m_state == Idle) {
        const int handle = HitTest(client);
        if (handle < 0) {
            m_view->viewport()->unsetCursor();
            return false;
        }
        m_view->viewport()->setCursor(CornerCursor(handle));
        return true;
    }
    const QPoint page = m_view->Mapping().ClientToPage(client);
    const Rect old = m_feedback;
    m_feedback = m_state == Moving ? m_region.translated(page.x() - m_anchor.x(), page.y() - m_anchor.y())
                                   : SetRectCorner(m_region, m_handle, page);
    m_previous = page;
    Repaint(old);
    Repaint(m_feedback);
    return true;
}

bool CRedEyeRegion::OnRelease(QPoint client)
{
    if (m_state == Idle)
        return false;
    m_view->viewport()->unsetCursor();
    const int state = m_state;
    m_state = Idle;
    m_dragging = false;
    const QPoint page = m_view->Mapping().ClientToPage(client);
    Repaint(m_feedback);
    if (page == m_anchor) {
        Repaint(m_region);
        return true;
    }
    const Rect old = m_region;
    m_region = (state == Moving ? m_region.translated(page.x() - m_anchor.x(), page.y() - m_anchor.y())
                                : SetRectCorner(m_region, m_handle, page))
                   .normalized();
    Repaint(old);
    if (m_report)
        m_report(m_region);
    Repaint(m_region);
    return true;
}

void CRedEyeRegion::Repaint(const Rect& page)
{
    const Rect client = m_view->Mapping().PageToClientRect(page.normalized());
    m_layer->update(client.inflated(kHandleHalf + 2, kHandleHalf + 2).toQRect());
}
