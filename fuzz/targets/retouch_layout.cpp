// A page layout of the retouch program, a small INI file in the layout folder, and the choice among layouts.

#include "scratch_file.h"

#include <retouchdoc/layout_definition.h>
#include <retouchdoc/photo_document.h>

#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Pages are drawn with fonts, which need the application; the settings that the document reads stay in the
    // scratch folder.
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "fuzz_retouch_layout";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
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
