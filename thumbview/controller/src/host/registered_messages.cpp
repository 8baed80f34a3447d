#include "host/registered_messages.h"

#include <platform/message_port.h>

namespace trevant {

const Ov3dMessages& Ov3dMessages::Get()
{
    static const Ov3dMessages messages = [] {
        const auto r = [](const char* name) { return platform::RegisterMessage(QString::fromLatin1(name)); };
        return Ov3dMessages{
            r("OV3D_FOLDER_NAVI"),
            r("OV3D_SHORTCUT_KEY"),
            r("OV3D_DRAGDROP_KEY"),
            r("OV3D_ERROR_DISPLAY"),
            r("OV3D_DELAY_COPYDATA"),
            r("OV3D_DELAY_DRAGDROP"),
            r("OV3D_OUTPROJECT_TASK"),
            r("OV3D_UPDATEFILES"),
            r("OV3D_THUMBNAILCOUNT_SLIDER_SCROLL"),
            r("OV3D_THREAD_CHANGEFOLDER_DESTROY"),
            r("OV3D_THREAD_CHANGEFOLDER_ERROR"),
            r("OV3D_THREAD_DECODE_ERROR"),
            r("OV3D_RECREATECG"),
            r("OV3D_FOCUSMODE_CHANGE_ENLARGEIMAGE"),
            r("OV3D_ZOOMMODE_WND"),
        };
    }();
    return messages;
}

} // namespace trevant
