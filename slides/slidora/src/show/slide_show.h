#pragma once

// One run of a plain slide show: the full-screen window, its sound, and the pictures, each decoded upright on a
// worker while the slide before it is shown. The view makes it for each show; it ends when the window closes. For
// the user-interface thread.

#include "show/show_sound.h"
#include "slides/show_settings.h"
#include "slides/slide_list.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>

#include <map>

namespace slidora {

class CSlideWindow;

class SlideShow : public QObject
{
    Q_OBJECT

public:
    SlideShow(const SlideList& slides, const ShowSettings& settings, QWidget* frame);
    ~SlideShow() override;

    /// The slides whose time is not 0.
    static int PlayableCount(const SlideList& slides);

    /// Opens the window, starts `sound` (empty: none) and shows the first slide.
    void start(const QString& sound);

    CSlideWindow* window() const { return m_window; }
    /// The number of the shown slide among the playable ones, from 1.
    int shownNumber() const { return m_shown; }

    /// Decodes a picture file upright, reduced to what `size` of a screen of `screen` needs; empty on failure.
    static QImage Decode(const QString& path, int size, QSize screen);

signals:
    void ended();

private:
    void request(int index, bool forward);
    void present(int index, bool forward, QImage picture);
    void readAhead(int index);
    /// The next slide that the show would ask for after `index`, or -1.
    int following(int index) const;

    const SlideList& m_slides;
    ShowSettings m_settings;
    int m_playable = 0;
    int m_shown = 0;
    QPointer<CSlideWindow> m_window;
    ShowSound m_sound;
    QImage m_unreadable;
    QSize m_screen;
    /// Pictures decoding or decoded, by slide index.
    std::map<int, std::unique_ptr<QFutureWatcher<QImage>>> m_pictures;
    int m_wanted = -1;
    bool m_wantedForward = true;
};

} // namespace slidora
