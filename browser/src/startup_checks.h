#pragma once

#include <QString>

#include <cstdint>

class QScreen;

// The tests that decide at start whether this machine can run the browser.
namespace ovidra {

/// The first and last year that the suite's dates can hold.
inline constexpr int kFirstYear = 1971;
inline constexpr int kLastYear = 2035;
/// The free space that the user's data folder must have, in kilobytes: more than 300 MB.
inline constexpr uint64_t kRequiredKilobytes = 307200;

bool IsYearSupported(int year);
bool IsDiskSpaceEnough(uint64_t freeKilobytes);
/// At least 800 × 600 at 16 bits. A screen without size, such as one that was just unplugged, passes.
bool IsDisplaySupported(const QScreen* screen);
/// Begins loading, on a thread of its own, the software OpenGL driver (the DRI driver `swrast` of the first folder
/// of LIBGL_DRIVERS_PATH that holds one, else of the system's library folder), which the check below loads anyway:
/// its code generator alone takes some 30 ms to load and bind, which then overlaps the making of the application
/// object.
/// Call at the very start, before the application object exists; without such a driver nothing is loaded.
void LoadOpenGLDriverAhead();
/// The driver that LoadOpenGLDriverAhead() loads, found as it finds it: empty where there is none.
QString SoftwareOpenGLDriverPath();
/// Keeps the OpenGL driver's libraries that are loaded now loaded until the exit, also once no context uses them.
/// Safe beside libraries being loaded on other threads.
void KeepOpenGLDriverLoaded();
/// Begins finding out, on a thread of its own, whether an OpenGL 3.3 context can be made: loading the driver takes
/// about a tenth of a second, which the start spends on other work meanwhile. Where it can, that thread goes on to
/// ready the 3D view's context and programs, which it holds until the view takes them over or the application ends.
/// Call on the user-interface thread, after the application object exists.
void StartOpenGLCheck();
/// Whether the check begun by StartOpenGLCheck() has its answer, or none was begun: CanRenderOpenGL33() then waits no
/// more.
bool IsOpenGLCheckAnswered();
/// Whether an OpenGL 3.3 context can be made, in software if need be. Waits for the check begun by
/// StartOpenGLCheck(), or makes it now. The probe's context is gone when this returns; its driver stays loaded for
/// the view's own context. User-interface thread only.
bool CanRenderOpenGL33();

/// The free space of the volume that holds the user's data folder, in kilobytes, and that volume's mount point.
struct DataSpace
{
    uint64_t kilobytes = 0;
    QString mountPoint;
};
DataSpace MeasureDataSpace();

} // namespace ovidra
