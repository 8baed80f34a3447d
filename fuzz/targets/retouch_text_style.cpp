// A text style file of the retouch program's style folder, where users may put styles of their own.

#include "scratch_file.h"

#include <retouchdoc/settings.h>
#include <retouchdoc/text_styles.h>

#include <QDir>
#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Face names are looked up in the font database, which needs the application; the settings it reads stay in
    // the scratch folder.
    static QTemporaryDir home;
    static int argc = 1;
    static char name[] = "fuzz_retouch_text_style";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
    QString icon;
    ATR_TXT_2D attributes;
    VECSHAPE shape = retouch::DefaultTextShapeRecord();
    (void)ReadTextStyle(ScratchFile(QStringLiteral("input.txa"), data, size), &icon, &attributes, &shape);
    return 0;
}
