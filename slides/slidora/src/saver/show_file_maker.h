#pragma once

// Turns the slide list into a file that plays the pictures by itself: a self-running slide show program that the user
// saves, or "PTV_SCR.SCR" in the user's data folder, which becomes the desktop's screen saver. The outside library
// `Saverix` builds the file picture by picture under a temporary name beside the target, which takes the target's
// place only once every picture is in; a failed or cancelled build leaves an existing target as it was. For the
// user-interface thread; the pictures are read on a worker while a progress window shows.

#include "slides/show_settings.h"
#include "slides/slide_list.h"

#include <QString>

class QWidget;

namespace slidora {

class ShowFileMaker
{
public:
    static constexpr int kMaxPictures = 10000;
    /// The largest file, in KB.
    static constexpr int64_t kMaxKilobytes = 1073741;

    ShowFileMaker(QWidget* owner, const SlideList& slides, const ShowSettings& settings, QString sound);

    /// Asks where to save the program, then builds it; true when it was made.
    bool makeProgram();
    /// Builds the screen saver and installs it with a time-out of `minutes`; true when it was made.
    bool makeScreenSaver(int minutes);

    /// Builds the file at `target`; true when it is complete.
    bool build(const QString& target);

    /// Where the screen saver file goes.
    static QString ScreenSaverPath();

private:
    QWidget* m_owner;
    const SlideList& m_slides;
    ShowSettings m_settings;
    QString m_sound;
};

} // namespace slidora
