#pragma once

// The settings of the effect slide show that outlive the dialog: they survive from one opening to the next.

#include <QString>

#include <cstdint>

namespace slidora {

inline constexpr int kShortestShow = 5;
inline constexpr int kLongestShow = 999;

struct EffectSettings
{
    int result = 0;        ///< 1 after a scenario was made
    int option = 1;        ///< 1: each picture framed on its region
    int effectType = 0;    ///< 0 to 4
    int wantedLength = -1; ///< seconds, -1 to suit the pictures
    QString musicPath;     ///< empty: a silent show
    int lengthEdit = 5;
    int pictureCount = 0; ///< handed to the last analysis
};

/// The section of the slide show's settings, and that of its effect slide show.
inline constexpr char kSlidoraSection[] = "Slidora";
inline constexpr char kEffectSection[] = "Slidora Ver2.0\\EffectSlide";

/// The music of the effect type from `Music%02d`: one of its names at random, in the program folder's Music/.
QString AutomaticMusic(int effectType);
/// The picture shown for files that cannot be read (`ImgOnErr`); a relative name lies in the program folder.
QString ErrorPicture();

} // namespace slidora
