#include "startup_checks.h"

#include <platform/folders.h>
#include <platform/volumes.h>

#if PICTAVO_HAS_TREVANT
#include <cubelume/gfx_manager.h>
#endif

#include <QCoreApplication>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace ovidra {

bool IsYearSupported(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

bool IsDiskSpaceEnough(uint64_t freeKilobytes)
{
    return freeKilobytes > kRequiredKilobytes;
}

bool IsDisplaySupported(const QScreen* screen)
{
    if (!screen || screen->size().isEmpty())
        return true;
    return screen->size().width() >= 800 && screen->size().height() >= 600 && screen->depth() >= 16;
}

void KeepOpenGLDriverLoaded()
{
    // The names are gathered first and the libraries pinned after the walk: the walk holds a lock of the loader that
    // a library being loaded on another thread, such as a plug-in of the start, waits for while it holds the
    // loader's own, which a load inside the walk would wait for in turn.
    std::vector<QByteArray> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QByteArray name(info->dlpi_name);
            if (name.contains("/dri/") || name.contains("libgallium") || name.contains("libGLX_mesa"))
                static_cast<std::vector<QByteArray>*>(found)->push_back(name);
            return 0;
        },
        &names);
    for (const QByteArray& name : names)
        dlopen(name.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

namespace {

/// A context that the check made, in the format of the view's renderer where there is one, with the surface that it
/// was made current with.
struct Probed
{
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOffscreenSurface> surface;
};

/// Makes a 3.3 core context, makes it current once and lets it go again, on the calling thread. With `keep`, a context
/// that passes is kept there.
bool ProbeOpenGL33(Probed* keep = nullptr)
{
#if PICTAVO_HAS_TREVANT
    // The view's renderer can take the context over, so that it does not make one of its own.
    const QSurfaceFormat format = gfxm::RendererFormat();
#else
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
#endif
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!context->create())
        return false;
    const QSurfaceFormat made = context->format();
    if (made.majorVersion() * 10 + made.minorVersion() < 33)
        return false;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(made);
    surface->create();
    if (!surface->isValid())
        return false;
    const bool current = context->makeCurrent(surface.get());
    if (current)
        context->doneCurrent();
    // The driver stays loaded once the probe's context is gone, so that the view's context does not load it again;
    // the leak checker of a sanitized build also needs it there until the exit.
    KeepOpenGLDriverLoaded();
    if (current && keep)
        *keep = {std::move(context), std::move(surface)};
    return current;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PICTAVO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PICTAVO_SANITIZED 1
#endif
#endif

/// How the driver is loaded ahead. Its own scope goes before the program's: each of the code generator's tens of
/// thousands of symbols is then looked up in the driver's few libraries instead of first in every library of the
/// program, which define none of them. A sanitizer's runtime takes the place of the C library's functions in every
/// library and refuses such a scope.
constexpr int kDriverLoadFlags = RTLD_NOW | RTLD_GLOBAL
#if !defined(PICTAVO_SANITIZED)
                                 | RTLD_DEEPBIND
#endif
    ;

/// The folder of the system's libraries: that of the C library, which every program has loaded.
QString SystemLibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&std::abort), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalPath();
}

std::shared_future<void>& DriverLoaded()
{
    static std::shared_future<void> loaded;
    return loaded;
}

/// The check begun at the start: its answer, and the work of its thread, which goes on to ready the view's renderer.
struct StartedCheck
{
    std::future<bool> answer;
    std::future<void> work;
};

StartedCheck& Started()
{
    static StartedCheck started;
    return started;
}

void EndOpenGLCheck()
{
    if (DriverLoaded().valid())
        DriverLoaded().wait();
#if PICTAVO_HAS_TREVANT
    // The thread holds the renderer that it readied until the view takes it over, or until it is let go here.
    gfxm::DropReadiedRenderer();
#endif
    if (Started().work.valid())
        Started().work.wait();
}

std::optional<bool>& CheckAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

} // namespace

QString SoftwareOpenGLDriverPath()
{
    // As the driver loader looks for it: the folders that the variable names come first, then its own folder.
    QStringList folders = qEnvironmentVariable("LIBGL_DRIVERS_PATH").split(u':', Qt::SkipEmptyParts);
    if (const QString system = SystemLibraryFolder(); !system.isEmpty())
        folders.append(system + QStringLiteral("/dri"));
    for (const QString& folder : folders)
        if (const QFileInfo driver(folder + QStringLiteral("/swrast_dri.so")); driver.isFile())
            return driver.filePath();
    return {};
}

void LoadOpenGLDriverAhead()
{
    if (DriverLoaded().valid())
        return;
    const QByteArray path = SoftwareOpenGLDriverPath().toLocal8Bit();
    if (path.isEmpty())
        return;
    // The handle stays open: the driver is the one that the check and the view then use.
    DriverLoaded() = std::async(std::launch::async, [path] { dlopen(path.constData(), kDriverLoadFlags); });
}

void StartOpenGLCheck()
{
    if (CheckAnswer() || Started().work.valid())
        return;
    auto answer = std::make_shared<std::promise<bool>>();
    Started().answer = answer->get_future();
    Started().work = std::async(std::launch::async, [answer, driver = DriverLoaded()] {
        if (driver.valid())
            driver.wait();
#if PICTAVO_HAS_TREVANT
        // Qt tells whether OpenGL may be used on other threads than the user-interface thread, as the view's renderer
        // readied here asks, by trying a context of its own once: that is done beside the check.
        std::jthread threaded([] { QOpenGLContext::supportsThreadedOpenGL(); });
#endif
        Probed probed;
        const bool yes = ProbeOpenGL33(&probed);
        answer->set_value(yes);
#if PICTAVO_HAS_TREVANT
        threaded.join();
        // The driver is loaded now: the view's renderer is readied here too, with the check's context, while the
        // user-interface thread opens the database and makes the main window.
        if (yes)
            gfxm::ReadyRendererAhead(std::move(probed.context), std::move(probed.surface));
#endif
    });
    qAddPostRoutine(EndOpenGLCheck);
}

bool IsOpenGLCheckAnswered()
{
    const std::future<bool>& answer = Started().answer;
    return CheckAnswer() || !answer.valid() || answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool CanRenderOpenGL33()
{
    std::optional<bool>& answer = CheckAnswer();
    if (!answer) {
        if (Started().answer.valid())
            answer = Started().answer.get();
        // Some platforms make offscreen surfaces only on the user-interface thread: a "no" from the thread is
        // asked again here before the browser refuses to start.
        if (!answer.value_or(false))
            answer = ProbeOpenGL33();
    }
    return *answer;
}

DataSpace MeasureDataSpace()
{
    const QString folder = platform::DataFolder();
    DataSpace space;
    space.mountPoint = platform::VolumeOf(folder).mountPoint;
    if (const auto measured = platform::SpaceOf(folder))
        space.kilobytes = uint64_t(measured->available) / 1024;
    return space;
}

} // namespace ovidra
