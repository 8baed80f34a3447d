#pragma once

// The settings of a plain slide show, kept in the settings store under "Slidora Ver2.0\SlidoraInfo", and the other
// values that the slide show reads. No widgets.

#include <QString>

namespace slidora {

/// How large a picture is shown.
enum class PictureSize { Actual = 0, Fit640 = 1, FitScreen = 2 };

/// The playback background.
enum class Background { Black = 0, White = 1, LightGrey = 2, Grey = 3 };

struct ShowSettings
{
    int size = int(PictureSize::FitScreen);
    int time = 1;     ///< 1: go on after each slide's time; 0: only by click
    int click = 0;    ///< 1: left button next, right button previous; 0: a click ends the show
    int playTime = 5; ///< seconds that "apply to all" gives every slide
    int allApply = 0;
    int background = int(Background::Black);
    int repeat = 0;
    QString sound; ///< a PCM WAVE file played in a loop

    bool operator==(const ShowSettings&) const = default;

    /// The stored settings, each with its default when it is missing.
    static ShowSettings Load();
    /// Writes all of them.
    void save() const;
    /// How a show read from a memory card plays: by time, once, the pictures as large as they are, on black.
    static ShowSettings CardDefaults();
};

inline constexpr char kSlidoraVersionSection[] = "Slidora Ver2.0";
inline constexpr char kSlidoraInfoSection[] = "Slidora Ver2.0\\SlidoraInfo";

/// Which auto-play file a card show is written to: 1 AUTPLAY1.MRK, else AUTPLAY0.MRK.
int DpofFileNameType();

/// Which options the save command offers (SaveOptionsDialog::OfferType): 0, 1 or 2, else 0.
int SaveDialogType();

/// Whether the user may not read the card's auto-play file AUTPLAY0.MRK (0) or AUTPLAY1.MRK (1).
bool ReadModeDeletesAutoPlay(int file);

} // namespace slidora
