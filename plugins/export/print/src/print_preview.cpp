#include "print_preview.h"

#include "print_dialog.h"

#include <exportcommon/page_look.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kSpacing = 24;
/// The zoom steps, as multiples of the size at which the pages shown fill the window.
constexpr double kZoomSteps[] = {1.0, 2.0, 4.0};
/// The number of pages shown, kept from one preview to the next while the program runs.
int g_pagesShown = 1;

} // namespace

CExpPreviewView::CExpPreviewView(CExpPrintDialog& owner, QScrollArea* area)
    : QWidget(area), m_owner(owner), m_area(area)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(colours);
}

int CExpPreviewView::pageCount() const
{
    return std::max(1, m_owner.sheetCount());
}

double CExpPreviewView::scale() const
{
    const PRINTERCAPS& caps = m_owner.printer().GetCaps();
    const QSize room = m_area->viewport()->size() - QSize(2 * kSpacing, 2 * kSpacing);
    if (caps.physicalWidth <= 0 || caps.physicalHeight <= 0 || room.isEmpty())
        return 0.1;
    const double fitWidth = double(room.width() - (m_pages - 1) * kSpacing) / (m_pages * caps.physicalWidth);
    const double fitHeight = double(room.height()) / caps.physicalHeight;
    return std::min(fitWidth, fitHeight) * kZoomSteps[m_zoom];
}

QList<QRect> CExpPreviewView::pageRects() const
{
    const PRINTERCAPS& caps = m_owner.printer().GetCaps();
    const double factor = scale();
    const QSize sheet(int(caps.physicalWidth * factor), int(caps.physicalHeight * factor));
    const int shown = std::min(m_pages, pageCount() - m_page + 1);
    const int total = shown * sheet.width() + (shown - 1) * kSpacing;
    int left = std::max(kSpacing, (width() - total) / 2);
    const int top = std::max(kSpacing, (height() - sheet.height()) / 2);
    QList<QRect> rects;
    for (int i = 0; i < shown; ++i) {
        rects << QRect(QPoint(left, top), sheet);
        left += sheet.width() + kSpacing;
    }
    return rects;
}

void CExpPreviewView::relayout()
{
    const PRINTERCAPS& caps = m_owner.printer().GetCaps();
    const double factor = scale();
    const QSize sheet(int(caps.physicalWidth * factor), int(caps.physicalHeight * factor));
    const QSize content(m_pages * sheet.width() + (m_pages + 1) * kSpacing, sheet.height() + 2 * kSpacing);
    resize(content.expandedTo(m_area->viewport()->size()));
    update();
    emit changed();
}

void CExpPreviewView::GoTo(int page)
{
    const int clamped = std::clamp(page, 1, pageCount());
    if (clamped == m_page)
        return;
    // Other sheets: the pictures of the last ones go.
    m_owner.layout().ClearPreviewCache();
    m_page = clamped;
    relayout();
}

void CExpPreviewView::SetPagesShown(int pages)
{
    m_owner.layout().ClearPreviewCache();
    m_pages = std::clamp(pages, 1, 2);
    relayout();
}

void CExpPreviewView::NextPage()
{
    // One page on: past the last the preview stays where it is.
    m_owner.layout().ClearPreviewCache();
    GoTo(m_page + 1);
    emit changed();
}

void CExpPreviewView::PreviousPage()
{
    m_owner.layout().ClearPreviewCache();
    GoTo(m_page - 1);
    emit changed();
}

void CExpPreviewView::Zoom(int step, std::optional<QPoint> point)
{
    const int zoom = std::clamp(m_zoom + step, 0, 2);
    if (zoom == m_zoom)
        return;
    const QPointF share =
        point ? QPointF(double(point->x()) / std::max(1, width()), double(point->y()) / std::max(1, height()))
              : QPointF(0.5, 0.5);
    m_zoom = zoom;
    relayout();
    m_area->horizontalScrollBar()->setValue(int(share.x() * width() - m_area->viewport()->width() / 2));
    m_area->verticalScrollBar()->setValue(int(share.y() * height() - m_area->viewport()->height() / 2));
}

void CExpPreviewView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PRINTERCAPS caps = m_owner.printer().GetCaps();
    const double factor = scale();
    const QList<QRect> rects = pageRects();
    CPrintLayout& layout = m_owner.layout();
    for (int i = 0; i < rects.size(); ++i) {
        const QRect& sheet = rects[i];
        const int page = m_page + i;
        painter.fillRect(sheet.translated(3, 3), palette().color(QPalette::Dark));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.translate(sheet.left() + caps.offsetX * factor, sheet.top() + caps.offsetY * factor);
        painter.scale(factor, factor);
        const Rect target{0, 0, caps.printableWidth, caps.printableHeight};
        switch (m_owner.currentKind()) {
        case CExpPrintDialog::kSimple:
            layout.DrawSimplePage(page, painter, target, caps,
                                  m_owner.simplePage() && m_owner.simplePage()->printDate(), DrawMode::Preview);
            break;
        case CExpPrintDialog::kIndex:
            layout.DrawIndexPage(page, painter, target, caps, m_owner.indexPage()->GetIndexLayout(), DrawMode::Preview);
            break;
        default:
            layout.DrawImagePage(page - 1, painter, target, DrawMode::Preview);
            break;
        }
        painter.restore();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(sheet);
    }
}

QString CExpPreviewView::pageText() const
{
    const int last = std::min(m_page + m_pages - 1, pageCount());
    return last > m_page ? CExpPrintPreviewDialog::tr("Pages %1-%2").arg(m_page).arg(last)
                         : CExpPrintPreviewDialog::tr("Page %1").arg(m_page);
}

void CExpPreviewView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    for (const QRect& sheet : pageRects())
        if (sheet.contains(point)) {
            // A click steps the zoom: in, further in, and back to the whole sheets.
            Zoom(m_zoom == 2 ? -2 : 1, point);
            emit clickZoomed();
            return;
        }
}

void CExpPreviewView::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

CExpPrintPreviewDialog::CExpPrintPreviewDialog(CExpPrintDialog& owner, const QString& title, QWidget* frame)
    : QDialog(frame), m_owner(owner)
{
    setWindowTitle(title);
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, exportlook::kPageColour);
    bar->setPalette(colours);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    const char* captions[] = {QT_TR_NOOP("&Next Page"), QT_TR_NOOP("Pre&v Page"), QT_TR_NOOP("&Two Page"),
                              QT_TR_NOOP("Zoom &In"),   QT_TR_NOOP("Zoom &Out"),  QT_TR_NOOP("&Close")};
    for (int which = 0; which < kButtonCount; ++which) {
        m_buttons[which] = exportlook::CreatePushButton(bar, tr(captions[which]));
        row->addWidget(m_buttons[which]);
    }
    // Both texts of the one/two-page button fit it.
    m_buttons[kPagesShown]->setText(tr("On&e Page"));
    const int pagesWidth = m_buttons[kPagesShown]->sizeHint().width();
    m_buttons[kPagesShown]->setText(tr("&Two Page"));
    m_buttons[kPagesShown]->setMinimumWidth(std::max(pagesWidth, m_buttons[kPagesShown]->sizeHint().width()));
    for (CBitmapButtonEX3* button : m_buttons)
        button->setMinimumWidth(std::max({93, button->minimumWidth(), button->sizeHint().width()}));
    m_pageNumber = new QLabel(bar);
    m_pageNumber->setFont(exportlook::PageFont(*this));
    row->addStretch();
    row->addWidget(m_pageNumber);
    column->addWidget(bar);
    auto* area = new QScrollArea(this);
    area->setAlignment(Qt::AlignCenter);
    area->setWidgetResizable(false);
    m_view = new CExpPreviewView(owner, area);
    area->setWidget(m_view);
    column->addWidget(area, 1);

    // Each button takes the focus when pressed; the rules of `updateButtons` may move it on.
    const auto press = [this](int which, auto action) {
        connect(m_buttons[which], &QAbstractButton::clicked, this, [this, which, action] {
            m_buttons[which]->setFocus();
            action();
            updateButtons();
        });
    };
    press(kNextPage, [this] { m_view->NextPage(); });
    press(kPreviousPage, [this] { m_view->PreviousPage(); });
    press(kPagesShown, [this] {
        g_pagesShown = 3 - m_view->pagesShown();
        m_view->SetPagesShown(g_pagesShown);
    });
    press(kZoomIn, [this] { m_view->Zoom(1); });
    press(kZoomOut, [this] { m_view->Zoom(-1); });
    connect(m_buttons[kClose], &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_view, &CExpPreviewView::changed, this, &CExpPrintPreviewDialog::updateButtons);
    connect(m_view, &CExpPreviewView::clickZoomed, this, [this] {
        if (m_view->zoom() > 0)
            m_buttons[kClose]->setFocus();
    });

    // The browser's frame, which the preview covers.
    const QWidget* browser = frame ? frame->window()->parentWidget() : nullptr;
    if (browser && browser->window()->isMaximized()) {
        setWindowState(Qt::WindowMaximized);
    } else if (browser) {
        setGeometry(browser->window()->geometry());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry().adjusted(40, 40, -40, -40));
    }
    QMetaObject::invokeMethod(
        this, [this] { m_view->SetPagesShown(g_pagesShown); }, Qt::QueuedConnection);
    updateButtons();
}

CExpPrintPreviewDialog::~CExpPrintPreviewDialog()
{
    // The pictures of the pages last shown go with the preview.
    m_owner.layout().ClearPreviewCache();
}

void CExpPrintPreviewDialog::updateButtons()
{
    const int shown = m_view->pagesShown();
    const int current = m_view->currentPage();
    // The last page rounded up to whole groups of the pages shown.
    int most = m_view->pageCount();
    if (most % shown != 0)
        ++most;
    const int last = current + shown - 1;
    const auto enable = [this](int which, bool on, int otherwise) {
        m_buttons[which]->setEnabled(on);
        if (!on && m_buttons[which]->hasFocus())
            m_buttons[otherwise]->setFocus();
    };
    enable(kNextPage, shown == 1 ? current < most : last <= most, kPreviousPage);
    enable(kPreviousPage, current > 1, kNextPage);
    enable(kZoomIn, m_view->zoom() < 2, kZoomOut);
    enable(kZoomOut, m_view->zoom() > 0, kZoomIn);
    m_buttons[kPagesShown]->setEnabled(m_view->zoom() == 0);
    m_buttons[kPagesShown]->setText(shown != 1 ? tr("On&e Page") : tr("&Two Page"));
    m_pageNumber->setText(m_view->pageText());
}

void CExpPrintPreviewDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The sheets fill the new room.
    QMetaObject::invokeMethod(
        this, [this] { m_view->SetPagesShown(m_view->pagesShown()); }, Qt::QueuedConnection);
}
