#include "slide_window.h"

#include "files/resource_files.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace slidora {
namespace {

constexpr QSize kFit640(640, 480);

} // namespace

QColor BackgroundColour(int background)
{
    switch (Background(background)) {
    case Background::White:
        return Qt::white;
    case Background::LightGrey:
        return QColor(192, 192, 192);
    case Background::Grey:
        return QColor(128, 128, 128);
    case Background::Black:
        break;
    }
    return Qt::black;
}

CSlideWindow::CSlideWindow(const ShowSettings& settings, int slideCount, Request request, QWidget* frame)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_settings(settings),
      m_count(slideCount), m_request(std::move(request))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setWindowTitle(QStringLiteral("Slidora"));
    setWindowIcon(ResourceFiles::Icon(154));
    const QScreen* screen = frame && frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    setGeometry(screen->geometry());
    m_advance.setSingleShot(true);
    connect(&m_advance, &QTimer::timeout, this, [this] { next(); });
}

void CSlideWindow::start()
{
    show();
    raise();
    activateWindow();
    m_index = 0;
    m_loading = true;
    m_request(0, true);
}

void CSlideWindow::showSlide(const QImage& picture, int seconds)
{
    m_picture = picture;
    m_loading = false;
    repaint();
    if (m_settings.time == 1)
        m_advance.start(seconds * 1000);
}

bool CSlideWindow::next()
{
    m_advance.stop();
    int index = m_index + 1;
    if (index >= m_count) {
        if (m_settings.repeat != 1)
            return false;
        index = 0;
    }
    m_index = index;
    m_loading = true;
    m_request(index, true);
    return true;
}

bool CSlideWindow::previous()
{
    m_advance.stop();
    int index = m_index - 1;
    if (index < 0) {
        // Going back wraps where going on does not: also when both the time and clicks step the show.
        if (m_settings.repeat != 1 && !(m_settings.time == 1 && m_settings.click == 1))
            return false;
        index = m_count - 1;
    }
    m_index = index;
    m_loading = true;
    m_request(index, false);
    return true;
}

QRect CSlideWindow::placeOf(QSize picture) const
{
    QSize shown = picture;
    switch (PictureSize(m_settings.size)) {
    case PictureSize::Actual:
        shown = picture.boundedTo(size());
        break;
    case PictureSize::Fit640:
        shown = picture.scaled(kFit640, Qt::KeepAspectRatio);
        break;
    case PictureSize::FitScreen:
        shown = picture.scaled(size(), Qt::KeepAspectRatio);
        break;
    }
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

void CSlideWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColour(m_settings.background));
    if (m_picture.isNull())
        return;
    const QRect place = placeOf(m_picture.size());
    if (PictureSize(m_settings.size) == PictureSize::Actual) {
        // The picture at its own size, cut to its part that fits, from its top left.
        painter.drawImage(place.topLeft(), m_picture, QRect(QPoint(0, 0), place.size()));
    } else {
        painter.drawImage(place, m_picture);
    }
}

void CSlideWindow::keyPressEvent(QKeyEvent*)
{
    close();
}

void CSlideWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_loading)
        return;
    const bool stepped = m_settings.click == 1 && ((event->button() == Qt::LeftButton && next()) ||
                                                   (event->button() == Qt::RightButton && previous()));
    if (!stepped && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        close();
}

void CSlideWindow::closeEvent(QCloseEvent* event)
{
    m_advance.stop();
    if (!m_closing) {
        m_closing = true;
        emit closing();
    }
    event->accept();
}

} // namespace slidora
