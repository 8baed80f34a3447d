#pragma once

#include <cmlib/timecode.h>

#include <QString>

namespace cmlib {

/// What `cmenv.ini` in the program folder says, read once per process.
struct Environment
{
    QString baseKey;           ///< the key below which the suite's settings lie
    QString videoStandardName; ///< the value of section "Common" that holds the video standard
};

const Environment& LibraryEnvironment();

/// The mode that stands in for `FrameRate::Default`: PAL when the video standard says so, else NTSC without drop.
FrameRate DefaultFrameRate();

} // namespace cmlib
