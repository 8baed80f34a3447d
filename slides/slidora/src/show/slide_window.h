#pragma once

// The full-screen window of a plain slide show. It covers the screen that holds the slide show's frame, shows one
// picture at a time by the show's size and background, and steps on by the time of each slide, by clicks or not at
// all; a key ends the show. It asks its owner for each slide. For the user-interface thread.

#include "slides/show_settings.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace slidora {

class CSlideWindow : public QWidget
{
    Q_OBJECT

public:
    /// `request` is asked for the slide at an index, forward or back; it answers with `showSlide`.
    using Request = std::function<void(int index, bool forward)>;

    CSlideWindow(const ShowSettings& settings, int slideCount, Request request, QWidget* frame);

    /// Covers the screen and asks for the first slide.
    void start();

    /// Shows a picture for `seconds` (with automatic advance).
    void showSlide(const QImage& picture, int seconds);

    /// Steps to the next or the previous slide; false when there is none to step to.
    bool next();
    bool previous();

    int currentIndex() const { return m_index; }
    const QImage& picture() const { return m_picture; }

signals:
    /// The show ends: the window is closing.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// The picture as the size setting shows it, and where.
    QRect placeOf(QSize picture) const;

    ShowSettings m_settings;
    int m_count;
    Request m_request;
    QImage m_picture;
    int m_index = 0;
    QTimer m_advance;
    bool m_closing = false;
    /// A step was asked for and its picture is not shown yet: clicks meanwhile would act on a slide never seen.
    bool m_loading = false;
};

/// The background colour of a show.
QColor BackgroundColour(int background);

} // namespace slidora
