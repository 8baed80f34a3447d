// A page layout of the retouch program, a small INI file in the layout folder, and the choice among layouts.

#include "offscreen_application.h"
#include "scratch_file.h"

#include <retouchdoc/layout_definition.h>
#include <retouchdoc/photo_document.h>

using namespace retouch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pages are drawn with fonts, which need the application; the settings that the document reads stay in a
    // private folder.
    StartOffscreenApplication("fuzz_retouch_layout");
    LAYOUTDEF layout;
    if (ReadLayoutDefinition(ScratchFile(QStringLiteral("input.def"), data, size), &layout) == 0)
        return 0;
    LAYOUTDEF chosen;
    (void)retouch::ChooseLayoutForPhotos({layout, LAYOUTDEF()}, 3, &chosen);
    // A layout that was taken becomes the page of a document.
    CPhotoDoc document;
    (void)document.ChangeLayout(layout);
    return 0;
}
