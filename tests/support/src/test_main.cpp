#include "test_main.h"

#include "test_home.h"

#include <platform/application.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Qt's D-Bus thread lives as long as the process, so what libdbus holds at exit is no leak of ours. Exiv2 keeps the XMP
// name spaces that it meets in the files it reads in a table of its own, whose texts it never frees. Qt's GLX
// integration and the software OpenGL driver each keep a few blocks of their own once for the process, which the leak
// check at the exit reports in some runs: the OpenGL check's thread and the renderer's make them.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:Exiv2::XmpProperties::registerNs\n"
           "leak:libqxcb-glx-integration.so\n"
           "leak:realpath\n"
           "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n";
}

#if defined(__SANITIZE_THREAD__)
// Qt is built without the thread sanitizer, which so cannot see how Qt hands a posted event to another thread, nor
// how Qt's own threads end with the application. Nor does it see the C library's own lock around the time zone,
// which every conversion of a local time takes. Nor does it see how Qt's X11 thread hands events to the
// user-interface thread, or how Qt's thread pool shares the work of painting a large picture.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    return "race:QCoreApplicationPrivate::sendPostedEvents\n"
           "race:QXcbConnection::processXcbEvents\n"
           "race:QThreadPoolPrivate::enqueueTask\n"
           "race:QWaitCondition::wakeOne\n"
           "race:QArrayData::reallocateUnaligned\n"
           "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "race:QWaitCondition::~QWaitCondition\n"
           "race:tzset_internal\n";
}
#endif

namespace support {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer's own leak check at exit runs after the destructors of the libraries' statics, and one of those stops
/// Qt's D-Bus thread: Qt's wait for a thread returns before the thread has let go of its own data, so the thread may
/// still be ending while the check looks, and what only it points to then is reported as leaked. Registered once the
/// tests are over, this check runs at exit before those destructors, while the threads that Qt keeps still wait.
void CheckLeaksWhileQtsThreadsWait()
{
    __lsan_do_leak_check();
}
#endif

/// Each case starts in an empty home of its own, whatever ran before it in this process.
class FreshHomes : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        if (m_started)
            RenewTestHome();
        m_started = true;
    }

    bool m_started = false;
};

} // namespace

int RunTests(int argc, char** argv, Screen screen)
{
    testing::InitGoogleMock(&argc, argv);
    // A test program takes only GoogleTest's options. Anything else means that code under test started this program
    // in place of its own, which would run every test again, and so on without end.
    if (argc > 1) {
        std::fprintf(stderr, "%s was started with arguments that are not for a test program:", argv[0]);
        for (int i = 1; i < argc; ++i)
            std::fprintf(stderr, " %s", argv[i]);
        std::fprintf(stderr, "\n");
        return 2;
    }
    GiveUpPermissionOverrides();
#if defined(__SANITIZE_ADDRESS__)
    // The programs that the tests start know nothing of this program's suppressions, and the leak check of a program
    // that ends with a leak report fails it.
    if (qEnvironmentVariableIsEmpty("LSAN_OPTIONS"))
        qputenv("LSAN_OPTIONS", "suppressions=" PICTAVO_PROGRAM_LEAKS);
#endif
    if (!EnterTestHome()) {
        std::fprintf(stderr, "The test's private folders could not be made.\n");
        return 1;
    }
    if (screen == Screen::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Nothing that the test starts may reach for the desktop's screen.
        qunsetenv("DISPLAY");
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
        RememberTestStart();
        testing::UnitTest::GetInstance()->listeners().Append(new FreshHomes);
        result = RUN_ALL_TESTS();
    }
    LeaveTestHome();
#if defined(__SANITIZE_ADDRESS__)
    std::atexit(CheckLeaksWhileQtsThreadsWait);
#endif
    return result;
}

} // namespace support
