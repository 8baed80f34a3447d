// Drawn objects that another program put on the clipboard in the retouch program's format.

#include <retouchdoc/object_clipboard.h>

using namespace retouch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CPhotoDoc owner;
    ObjectList objects;
    Rect bounds;
    (void)LoadClipboardObjects(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &owner, &objects,
                               &bounds);
    return 0;
}
