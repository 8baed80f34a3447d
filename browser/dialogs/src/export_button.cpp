#include <browserdialogs/export_button.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ovidra {

namespace {

constexpr int kNameTop = 52;
constexpr int kFontPixels = 12;
constexpr int kLeastFontPixels = 9;

} // namespace

CExportButton::CExportButton(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSize);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        // The pointer is looked for only while the button is lit: each look is a question to the X server, which
        // waits for the answer, some milliseconds while the server is busy.
        const auto over = [this] {
            const QPoint cursor = QCursor::pos();
            return rect().contains(mapFromGlobal(cursor)) && QApplication::widgetAt(cursor) == this;
        };
        if ((m_state == State::Hot || m_state == State::Pressed) && !over())
            setState(State::Normal);
        // The pane disables its buttons by disabling itself.
        if (!isEnabled() && m_state != State::Disabled)
            setState(State::Disabled);
        else if (isEnabled() && m_state == State::Disabled)
            setState(State::Normal);
    });
}

bool CExportButton::Create(QPoint point, const QString& name, const QString& toolTip,
                           const std::array<QImage, 4>& pictures, int commandId)
{
    move(point);
    m_name = name;
    m_commandId = commandId;
    // The plug-in gives normal, pressed, under the pointer, disabled; the states are normal, hot, pressed, disabled.
    m_pictures = {pictures[0], pictures[2], pictures[1], pictures[3]};
    setToolTip(toolTip);
    show();
    return true;
}

void CExportButton::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    repaint();
}

void CExportButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& picture = m_pictures[size_t(m_state)];
    if (!picture.isNull())
        painter.drawImage(QPoint(0, 0), picture, QRect(QPoint(0, 0), kSize));
    const QColor colors[] = {QColor(45, 124, 156), Qt::black, Qt::black, QColor(127, 178, 198)};
    painter.setPen(colors[int(m_state)]);
    const QRect band(0, kNameTop, kSize.width(), kSize.height() - kNameTop);
    // A long name takes a smaller font rather than losing its end.
    QFont face = font();
    for (int pixels = kFontPixels; pixels > kLeastFontPixels; --pixels) {
        face.setPixelSize(pixels);
        if (QFontMetrics(face).horizontalAdvance(m_name) <= band.width())
            break;
    }
    painter.setFont(face);
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_name, Qt::ElideRight, band.width()));
}

void CExportButton::mousePressEvent(QMouseEvent* event)
{
    QToolTip::hideText();
    if (event->button() == Qt::LeftButton && (m_state == State::Normal || m_state == State::Hot))
        setState(State::Pressed);
    QWidget::mousePressEvent(event);
}

void CExportButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && inside && (m_state == State::Normal || m_state == State::Pressed)) {
        setState(State::Hot);
        emit clicked(m_commandId);
    } else if (!inside && m_state == State::Pressed) {
        setState(State::Normal);
    }
    QWidget::mouseReleaseEvent(event);
}

void CExportButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (point != m_lastPoint) {
        m_lastPoint = point;
        if (m_state == State::Normal)
            setState(State::Hot);
    }
    QWidget::mouseMoveEvent(event);
}

void CExportButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        setState(isEnabled() ? State::Normal : State::Disabled);
}

void CExportButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_watch.start();
}

void CExportButton::hideEvent(QHideEvent* event)
{
    m_watch.stop();
    QWidget::hideEvent(event);
}

void CExportButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CExportButton::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    emit filesDropped(event->mimeData()->urls());
}

} // namespace ovidra
