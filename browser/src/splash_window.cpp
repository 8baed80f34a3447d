#include "splash_window.h"

#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace ovidra {
namespace {

bool splashEnabled = false;
QPointer<SplashWindow> splash;

/// The picture read ahead, with the path that it was read from.
struct ReadAhead
{
    QString path;
    QImage picture;
};

ReadAhead& PictureReadAhead()
{
    static ReadAhead ahead;
    return ahead;
}

/// Repaints at once the part of the main window that the splash covered: the rest of the window is drawn already.
void RepaintMainWindow(QWidget* parent, const QRect& covered)
{
    if (!parent)
        return;
    QWidget* window = parent->window();
    window->repaint(QRect(window->mapFromGlobal(covered.topLeft()), covered.size()));
}

} // namespace

void SplashWindow::EnableSplash(bool enable)
{
    splashEnabled = enable;
}

QString SplashWindow::PicturePath()
{
    return JoinPath(platform::ProgramFolder(),
                    CMGetProfileString(QStringLiteral("ProductInfo"), QStringLiteral("Splash"),
                                       QStringLiteral("Image/Splash10.bmp")));
}

void SplashWindow::ReadPictureAhead()
{
    ReadAhead& ahead = PictureReadAhead();
    ahead.path = PicturePath();
    ahead.picture = QImage(ahead.path);
}

void SplashWindow::ShowSplash(QWidget* parent)
{
    if (!splashEnabled || splash)
        return;
    const QString path = PicturePath();
    ReadAhead& ahead = PictureReadAhead();
    const QImage picture =
        ahead.path == path && !ahead.picture.isNull() ? std::exchange(ahead.picture, {}) : QImage(path);
    if (picture.isNull())
        return;
    splash = new SplashWindow(picture, parent);
    splash->show();
    splash->raise();
    splash->repaint();
}

void SplashWindow::HideSplash()
{
    if (!splash)
        return;
    QWidget* parent = splash->parentWidget();
    const QRect covered = splash->frameGeometry();
    splash->close();
    splash = nullptr;
    RepaintMainWindow(parent, covered);
}

SplashWindow* SplashWindow::current()
{
    return splash;
}

SplashWindow::SplashWindow(QImage picture, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(std::move(picture))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Pictavo is starting"));
    setFixedSize(m_picture.size());
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), m_picture.size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    QTimer::singleShot(kLifetimeMs, this, [] { HideSplash(); });
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

} // namespace ovidra
