// A text style file of the retouch program's style folder, where users may put styles of their own.

#include "offscreen_application.h"
#include "scratch_file.h"

#include <retouchdoc/settings.h>
#include <retouchdoc/text_styles.h>

#include <QDir>

using namespace letterel;
using namespace sketchel;
using namespace retouch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Face names are looked up in the font database, which needs the application; the settings it reads stay in
    // a private folder.
    StartOffscreenApplication("fuzz_retouch_text_style");
    QString icon;
    ATR_TXT_2D attributes;
    VECSHAPE shape = retouch::DefaultTextShapeRecord();
    (void)ReadTextStyle(ScratchFile(QStringLiteral("input.txa"), data, size), &icon, &attributes, &shape);
    return 0;
}
