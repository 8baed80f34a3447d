// A whole retouch project: the compound file, its page archive with the frames, photos and drawn objects, and the
// page drawn from it.

#include "offscreen_application.h"
#include "scratch_file.h"

#include <retouchdoc/photo_document.h>

#include <basisel/dib24.h>

using namespace basisel;
using namespace retouch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pages are drawn with fonts, which need the application; the settings that the document reads stay in a
    // private folder.
    StartOffscreenApplication("fuzz_retouch_document");
    CPhotoDoc document;
    if (FAILED(document.ReadProject(ScratchFile(QStringLiteral("input.qrt"), data, size)))) {
        // The page archive alone, as it stands inside a project.
        CPhotoDoc bare;
        (void)bare.LoadContents(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        return 0;
    }
    (void)document.StoreContents();
    CDib24 page;
    (void)document.RenderPage(&page);
    return 0;
}
