#include "test_main.h"

#include "test_home.h"

#include <platform/application.h>

#include <gmock/gmock.h>

#include <cstdio>

namespace support {

int RunTests(int argc, char** argv, Screen screen)
{
    testing::InitGoogleMock(&argc, argv);
    GiveUpPermissionOverrides();
    // CTest runs each test in a process of its own, so the process's home is the test's.
    if (!EnterTestHome()) {
        std::fprintf(stderr, "The test's private folders could not be made.\n");
        return 1;
    }
    if (screen == Screen::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "This test needs an X server, and DISPLAY is not set.\n");
        LeaveTestHome();
        return 1;
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", "1");

    int result = 0;
    {
        platform::Application application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    LeaveTestHome();
    return result;
}

} // namespace support
