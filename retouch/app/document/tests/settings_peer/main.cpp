// Reads the retouch program's settings as a second instance would, and prints them one a line.
//
//   retouch_settings_peer

#include <retouchdoc/settings.h>

#include <cstdio>

using namespace retouch;

int main()
{
    retouch::LoadSettings();
    const retouch::AttributeSets& sets = retouch::Attributes();
    std::printf("%s\n", retouch::GetCmdLineArgs().toUtf8().constData());
    std::printf("%d %d\n", sets.currentTextAttr.sizeX, sets.currentTextShape.shape);
    std::printf("%d\n", sets.currentDrawAttr.lineWidth);
    return 0;
}
