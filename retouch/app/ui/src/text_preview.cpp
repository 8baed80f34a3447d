#include "retouchui/text_preview.h"

#include <retouchdoc/photo_document.h>
#include <retouchdoc/text_shapes.h>

#include <letterel/text_2d.h>
#include <sketchel/vec_shape.h>

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace retouch {

CWndTxt2DPrvw::CWndTxt2DPrvw(QWidget* parent) : QAbstractScrollArea(parent)
{
    m_sample.SetText(tr("Sample"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // The picture moves only when the thumb is released.
        bar->setTracking(false);
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) { OnScrollAction(bar, action); });
    }
    SetScrollSizes(0, 0);
}

CWndTxt2DPrvw::~CWndTxt2DPrvw() = default;

void CWndTxt2DPrvw::SetTextAttr(const letterel::ATR_TXT_2D* attributes, bool redraw)
{
    sketchel::VECSHAPE shape;
    m_sample.GetAttr(nullptr, &shape);
    m_sample.SetAttr(*attributes, shape);
    Rebuild(redraw);
}

void CWndTxt2DPrvw::SetShape(const sketchel::VECSHAPE* shape, bool redraw)
{
    letterel::ATR_TXT_2D attributes;
    m_sample.GetAttr(&attributes, nullptr);
    m_sample.SetAttr(attributes, *shape);
    Rebuild(redraw);
}

void CWndTxt2DPrvw::Rebuild(bool redraw)
{
    letterel::ATR_TXT_2D attributes;
    sketchel::VECSHAPE shape;
    m_sample.GetAttr(&attributes, &shape);
    const Rect text = letterel::CText2D::CalcBndRect(m_sample.m_rect, attributes);
    const Rect shapeRect = CalcShapeRect(text, &shape, false);
    // A callout's tail points down and to the left, half the shape's height below it.
    m_sample.m_tail = {shapeRect.left + shapeRect.width() / 12, shapeRect.bottom + shapeRect.height() / 2};
    const Rect bounds = sketchel::CVecShape(shape).CalcBndRect(shapeRect, m_sample.m_tail);
    m_sample.Move(-bounds.left, -bounds.top, true);

    m_image.DeleteDib();
    if (!m_image.Create(bounds.size(), kBackground))
        return;
    const Rect all = m_image.GetRect();
    if (m_view != nullptr) {
        m_view->SetExportMode(true);
        m_sample.Render(&m_image, all, m_view->Mapping());
        m_view->SetExportMode(false);
    } else {
        m_sample.Render(&m_image, all, PageMapping());
    }
    SetScrollSizes(m_image.GetWidth(), m_image.GetHeight());
    if (redraw)
        viewport()->update();
}

void CWndTxt2DPrvw::SetScrollSizes(int pictureWidth, int pictureHeight)
{
    const QSize page = viewport()->size();
    const std::pair<QScrollBar*, std::pair<int, int>> bars[] = {{horizontalScrollBar(), {pictureWidth, page.width()}},
                                                                {verticalScrollBar(), {pictureHeight, page.height()}}};
    for (const auto& [bar, sizes] : bars) {
        const auto [size, client] = sizes;
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, size - client));
        bar->setPageStep(std::max(client, 1));
        bar->setSingleStep(std::max(client / 5, 1));
        bar->setEnabled(size > client);
    }
}

void CWndTxt2DPrvw::OnScrollAction(QScrollBar* bar, int action)
{
    // A page step moves four fifths of what is visible, so that a part of the last view stays in sight.
    const int page = bar->pageStep();
    if (action == QAbstractSlider::SliderPageStepAdd)
        bar->setSliderPosition(std::min(bar->value() + page * 4 / 5, bar->maximum()));
    else if (action == QAbstractSlider::SliderPageStepSub)
        bar->setSliderPosition(std::max(bar->value() - page * 4 / 5, bar->minimum()));
}

void CWndTxt2DPrvw::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SetScrollSizes(m_image.GetWidth(), m_image.GetHeight());
}

void CWndTxt2DPrvw::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CWndTxt2DPrvw::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), QColor(kBackground, kBackground, kBackground));
    if (m_image.IsEmpty())
        return;
    const QPoint origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    m_image.Draw(&painter, Rect::FromSize(origin, m_image.GetSize()));
}

} // namespace retouch
