#include "../src/test_main.h"

#include <support/programs.h>

#include <cstring>
#include <optional>

#include <stdlib.h>

/// Each test runs in a process of its own, so each gets an X server and a window manager of its own.
int main(int argc, char** argv)
{
    const bool listing = std::any_of(
        argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, "--gtest_list_tests") == 0; });
    if (listing)
        return support::RunTests(argc, argv, support::Screen::Offscreen);

    std::optional<support::XServer> server(std::in_place, QSize(1280, 1024));
    setenv("DISPLAY", server->display().toLatin1().constData(), 1);
    // With a display and no session bus, the bus library would start one of its own for each test.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pictavo-test-bus", 1);
    const int result = support::RunTests(argc, argv, support::Screen::X11);
    server.reset();
    return result;
}
