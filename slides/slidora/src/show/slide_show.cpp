#include "slide_show.h"

#include "files/resource_files.h"
#include "show/slide_window.h"

#include <cmlib/dib.h>

#include <QFileInfo>
#include <QScreen>
#include <QtConcurrent>

namespace slidora {

SlideShow::SlideShow(const SlideList& slides, const ShowSettings& settings, QWidget* frame)
    : m_slides(slides), m_settings(settings), m_playable(PlayableCount(slides))
{
    m_window = new CSlideWindow(
        settings, slides.count(), [this](int index, bool forward) { request(index, forward); }, frame);
    m_screen = m_window->size();
    // Drawn at the size at which the screen shows it, so that it stays crisp.
    const QSize unreadable = ResourceFiles::Bitmap(kUnreadablePicture).size();
    const qreal scale =
        unreadable.isEmpty() || PictureSize(settings.size) != PictureSize::FitScreen
            ? 1
            : std::min(qreal(m_screen.width()) / unreadable.width(), qreal(m_screen.height()) / unreadable.height());
    m_unreadable = ResourceFiles::Bitmap(kUnreadablePicture, scale);
    connect(m_window, &CSlideWindow::closing, this, [this] {
        m_sound.stop();
        emit ended();
    });
}

SlideShow::~SlideShow()
{
    m_sound.stop();
    for (auto& [index, watcher] : m_pictures)
        watcher->waitForFinished();
    if (m_window)
        m_window->deleteLater();
}

int SlideShow::PlayableCount(const SlideList& slides)
{
    int count = 0;
    for (int i = 0; i < slides.count(); ++i)
        if (slides.at(i).time > 0)
            ++count;
    return count;
}

void SlideShow::start(const QString& sound)
{
    m_sound.start(sound);
    m_window->start();
}

QImage SlideShow::Decode(const QString& path, int size, QSize screen)
{
    if (!QFileInfo(path).isFile())
        return {};
    CCMDIB picture;
    const int side = std::max(screen.width(), screen.height());
    const HRESULT result = PictureSize(size) == PictureSize::Actual   ? picture.Load(path, kLoadMain)
                           : PictureSize(size) == PictureSize::Fit640 ? picture.LoadReduced(path, QSize(640, 640))
                                                                      : picture.LoadReduced(path, QSize(side, side));
    if (FAILED(result) || picture.IsEmpty())
        return {};
    const int orientation = picture.GetOrientationInfo(path);
    if (IsTurnedOrMirrored(orientation))
        picture.RotationFilter2(orientation);
    return picture.ToImage();
}

void SlideShow::readAhead(int index)
{
    if (index < 0 || m_pictures.count(index))
        return;
    auto watcher = std::make_unique<QFutureWatcher<QImage>>();
    watcher->setFuture(QtConcurrent::run(&SlideShow::Decode, m_slides.at(index).path, m_settings.size, m_screen));
    connect(watcher.get(), &QFutureWatcher<QImage>::finished, this, [this, index] {
        if (index == m_wanted)
            present(index, m_wantedForward, m_pictures.at(index)->result());
    });
    m_pictures.emplace(index, std::move(watcher));
}

void SlideShow::request(int index, bool forward)
{
    if (!m_window || index < 0 || index >= m_slides.count())
        return;
    if (m_slides.at(index).time == 0) {
        forward ? m_window->next() : m_window->previous();
        return;
    }
    m_wanted = index;
    m_wantedForward = forward;
    readAhead(index);
    if (m_pictures.at(index)->isFinished())
        present(index, forward, m_pictures.at(index)->result());
}

void SlideShow::present(int index, bool forward, QImage picture)
{
    m_wanted = -1;
    if (!m_window)
        return;
    if (picture.isNull())
        picture = m_unreadable;
    m_shown = forward ? (m_shown >= m_playable ? 1 : m_shown + 1) : (m_shown <= 1 ? m_playable : m_shown - 1);
    m_window->setWindowTitle(QStringLiteral("%1 / %2 - %3").arg(m_shown).arg(m_playable).arg(m_slides.at(index).path));
    m_window->showSlide(picture, m_slides.at(index).time);
    // Only the pictures around the shown one are kept.
    const int next = following(index);
    for (auto it = m_pictures.begin(); it != m_pictures.end();)
        it = it->first != index && it->first != next && it->second->isFinished() ? m_pictures.erase(it) : std::next(it);
    readAhead(next);
}

int SlideShow::following(int index) const
{
    for (int step = 1; step <= m_slides.count(); ++step) {
        int candidate = index + step;
        if (candidate >= m_slides.count()) {
            if (m_settings.repeat != 1)
                return -1;
            candidate %= m_slides.count();
        }
        if (m_slides.at(candidate).time > 0)
            return candidate;
    }
    return -1;
}

} // namespace slidora
