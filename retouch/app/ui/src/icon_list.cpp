#include <retouchui/icon_list.h>

#include <basisel/dib24.h>
#include <codecel/codec_still_image.h>

#include <platform/art.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRunnable>
#include <QScrollBar>
#include <QThreadPool>

#include <algorithm>

namespace retouch {

namespace {

const QColor kGapColour(192, 192, 192);
const QColor kSelectionColour(255, 0, 0);
/// Decoding threads of one list.
constexpr int kDecoders = 2;

/// The thumbnail of `path` in exactly `size`, or the red cross of a picture that cannot be read.
QImage Thumbnail(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The layouts' icons are drawings.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QImage drawing = platform::RenderArt(path, size);
        if (!drawing.isNull()) {
            image.fill(Qt::white);
            QPainter(&image).drawImage(0, 0, drawing);
            return image;
        }
    }
    const std::unique_ptr<basisel::CDib24> thumbnail = codecel::CCodecStImg().LoadThumbnail(path, size, true);
    QPainter painter(&image);
    if (thumbnail) {
        thumbnail->Draw(&painter, Rect{0, 0, size.width(), size.height()});
        return image;
    }
    image.fill(Qt::white);
    const int w = size.width();
    const int h = size.height();
    const int s = std::min(w / 6, h / 6);
    painter.setPen(QPen(kSelectionColour, 2));
    painter.drawLine(w / 2 - s, h / 2 - s, w / 2 + s, h / 2 + s);
    painter.drawLine(w / 2 + s, h / 2 - s, w / 2 - s, h / 2 + s);
    return image;
}

} // namespace

CWndIconLst::CWndIconLst(bool scrollBar, QWidget* parent)
    : QAbstractScrollArea(parent), m_decoders(std::make_unique<QThreadPool>())
{
    m_decoders->setMaxThreadCount(kDecoders);
    setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The thumb moves freely; the list follows when it is let go.
    verticalScrollBar()->setTracking(false);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, kGapColour);
    colours.setColor(QPalette::Base, kGapColour);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFocusPolicy(Qt::ClickFocus);
}

CWndIconLst::~CWndIconLst()
{
    m_decoders->clear();
    m_decoders->waitForDone();
}

void CWndIconLst::SetLayout(int columns, int rows, int iconWidth, int iconHeight, int gapX, int gapY)
{
    m_columns = std::max(columns, 0);
    m_rows = std::max(rows, 0);
    m_iconWidth = std::max(iconWidth, 1);
    m_iconHeight = std::max(iconHeight, 1);
    m_gapX = std::max(gapX, 0);
    m_gapY = std::max(gapY, 0);
    UpdateScrollBar();
}

void CWndIconLst::Reset(int count)
{
    ++m_generation;
    m_decoders->clear();
    m_count = count;
    m_images.assign(size_t(count), QImage());
    m_state.assign(size_t(count), 0);
    UpdateScrollBar();
    viewport()->update();
}

void CWndIconLst::SetFiles(const QStringList& files)
{
    m_strip.clear();
    m_files = files;
    Reset(int(files.size()));
}

void CWndIconLst::SetStrip(const QString& drawing, int count)
{
    m_files.clear();
    m_strip = drawing;
    Reset(std::max(count, 0));
    const QImage strip =
        platform::RenderArt(drawing, QSize(m_iconWidth * m_count, m_iconHeight)).convertToFormat(QImage::Format_RGB32);
    if (strip.isNull())
        return;
    for (int i = 0; i < m_count; ++i) {
        m_images[size_t(i)] = strip.copy(i * m_iconWidth, 0, m_iconWidth, m_iconHeight);
        m_state[size_t(i)] = 2;
    }
}

QMargins CWndIconLst::Frame() const
{
    const int frame = frameWidth();
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? verticalScrollBar()->sizeHint().width() : 0;
    return {frame, frame, frame + bar, frame};
}

void CWndIconLst::FitWindowToGrid()
{
    const QMargins frame = Frame();
    setFixedSize(m_columns * (m_iconWidth + m_gapX) + m_gapX + frame.left() + frame.right(),
                 m_rows * (m_iconHeight + m_gapY) + m_gapY + frame.top() + frame.bottom());
    updateGeometry();
}

void CWndIconLst::SetWidth(int width)
{
    const QMargins frame = Frame();
    const int columns = std::max((width - m_gapX - frame.left() - frame.right()) / (m_iconWidth + m_gapX), 0);
    if (columns == m_columns)
        return;
    m_columns = columns;
    setFixedWidth((m_iconWidth + m_gapX) * columns + m_gapX + frame.left() + frame.right());
    UpdateScrollBar();
    viewport()->update();
}

QSize CWndIconLst::SnapSize(QSize* size) const
{
    const QMargins frame = Frame();
    const int n = frame.left() + frame.right();
    const int m = frame.top() + frame.bottom();
    const int columns = std::max((size->width() - m_gapX - n) / (m_iconWidth + m_gapX), 0);
    const int rows = std::max((size->height() - m_gapY - m) / (m_iconHeight + m_gapY), 0);
    *size = QSize((m_iconWidth + m_gapX) * columns + m_gapX + n, (m_iconHeight + m_gapY) * rows + m_gapY + m);
    return {columns, rows};
}

QSize CWndIconLst::sizeHint() const
{
    const QMargins frame = Frame();
    return {m_columns * (m_iconWidth + m_gapX) + m_gapX + frame.left() + frame.right(),
            m_rows * (m_iconHeight + m_gapY) + m_gapY + frame.top() + frame.bottom()};
}

QSize CWndIconLst::minimumSizeHint() const
{
    return sizeHint();
}

QRect CWndIconLst::IconRect(int index) const
{
    if (index < 0 || index >= m_count || m_columns == 0)
        return {};
    const int column = index % m_columns;
    const int row = index / m_columns;
    return {m_gapX + column * (m_iconWidth + m_gapX), m_gapY + row * (m_iconHeight + m_gapY), m_iconWidth,
            m_iconHeight};
}

int CWndIconLst::HitTest(QPoint point) const
{
    const QPoint at = point + QPoint(0, verticalScrollBar()->value());
    if (m_columns == 0)
        return -1;
    const int column = (at.x() - m_gapX) / (m_iconWidth + m_gapX);
    const int row = (at.y() - m_gapY) / (m_iconHeight + m_gapY);
    if (at.x() < m_gapX || at.y() < m_gapY || column >= m_columns)
        return -1;
    const int index = row * m_columns + column;
    return IconRect(index).contains(at) ? index : -1;
}

void CWndIconLst::SetSel(int index, bool redraw)
{
    if (index == m_selection)
        return;
    const int old = m_selection;
    m_selection = index;
    if (redraw) {
        const QPoint scroll(0, verticalScrollBar()->value());
        viewport()->update(IconRect(old).translated(-scroll));
        viewport()->update(IconRect(index).translated(-scroll));
    }
}

void CWndIconLst::SetShowSelection(bool show)
{
    m_showSelection = show;
    viewport()->update();
}

bool CWndIconLst::IsLoaded(int index) const
{
    return index >= 0 && index < m_count && m_state[size_t(index)] == 2;
}

void CWndIconLst::UpdateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const int line = LineHeight();
    if (m_count == 0 || m_rows == 0 || m_columns == 0) {
        bar->setRange(0, 0);
        bar->setEnabled(false);
        return;
    }
    const int lastRow = (m_count - 1) / m_columns;
    const int content = (lastRow + 1) * line + m_gapY;
    const int page = m_rows * line + m_gapY;
    bar->setSingleStep(line);
    // A page is all rows but one, and at least one row.
    bar->setPageStep(std::max(m_rows - 1, 1) * line);
    bar->setRange(0, std::max(content - page, 0) / line * line);
    bar->setValue(0);
    bar->setEnabled(content > page);
}

void CWndIconLst::scrollContentsBy(int, int)
{
    // Positions fall on whole rows.
    QScrollBar* bar = verticalScrollBar();
    const int line = LineHeight();
    if (bar->value() % line != 0) {
        bar->setValue(bar->value() / line * line);
        return;
    }
    viewport()->update();
}

void CWndIconLst::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    viewport()->update();
}

void CWndIconLst::paintEvent(QPaintEvent* event)
{
    if (m_count == 0 || m_rows == 0 || m_columns == 0)
        return;
    QPainter painter(viewport());
    const int scroll = verticalScrollBar()->value();
    const QRect clip = event->rect().translated(0, scroll);
    painter.translate(0, -scroll);
    for (int index = 0; index < m_count; ++index) {
        const QRect r = IconRect(index);
        if (r.top() > clip.bottom())
            break;
        if (!r.intersects(clip))
            continue;
        if (m_state[size_t(index)] == 2)
            painter.drawImage(r.topLeft(), m_images[size_t(index)]);
        else
            Request(index);
        if (m_showSelection && index == m_selection) {
            painter.setPen(QPen(kSelectionColour, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
}

void CWndIconLst::Request(int index)
{
    if (m_files.isEmpty() || m_state[size_t(index)] != 0)
        return;
    m_state[size_t(index)] = 1;
    // The icons asked for last are in view now: they go first.
    static int priority = 0;
    const QString path = m_files[index];
    const QSize size = IconSize();
    const int generation = m_generation;
    QPointer<CWndIconLst> list(this);
    m_decoders->start(
        [list, path, size, generation, index] {
            const QImage image = Thumbnail(path, size);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [list, generation, index, image] {
                    if (list)
                        list->TakeDecoded(generation, index, image);
                },
                Qt::QueuedConnection);
        },
        ++priority);
}

void CWndIconLst::TakeDecoded(int generation, int index, const QImage& image)
{
    if (generation != m_generation || index >= m_count)
        return;
    m_images[size_t(index)] = image;
    m_state[size_t(index)] = 2;
    viewport()->update(IconRect(index).translated(0, -verticalScrollBar()->value()));
}

void CWndIconLst::WaitForDecodes()
{
    m_decoders->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void CWndIconLst::mousePressEvent(QMouseEvent* event)
{
    const int index = HitTest(event->position().toPoint());
    if (index < 0)
        return;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    if (index != m_selection)
        SetSel(index, true);
    emit IconPressed(index);
    m_pressPoint = event->position().toPoint();
    m_dragArmed = event->button() == Qt::LeftButton && m_dragKind != kNoDrag;
}

void CWndIconLst::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragArmed || !(event->buttons() & Qt::LeftButton) || m_selection < 0)
        return;
    // A dead zone of one pixel round the press.
    const QPoint moved = event->position().toPoint() - m_pressPoint;
    if (std::abs(moved.x()) <= 1 && std::abs(moved.y()) <= 1)
        return;
    m_dragArmed = false;
    StartDrag();
}

void CWndIconLst::mouseReleaseEvent(QMouseEvent*)
{
    m_dragArmed = false;
}

void CWndIconLst::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DoubleClicked();
}

void CWndIconLst::StartDrag()
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kDragFormat),
                  QStringLiteral("%1 %2").arg(m_dragKind).arg(m_selection).toLatin1());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (IsLoaded(m_selection))
        drag->setPixmap(QPixmap::fromImage(m_images[size_t(m_selection)]));
    const QRect r = IconRect(m_selection).translated(0, -verticalScrollBar()->value());
    drag->setHotSpot(m_pressPoint - r.topLeft());
    drag->exec(Qt::CopyAction);
    emit DragFinished();
}

} // namespace retouch
