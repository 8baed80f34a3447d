#include "startup_checks.h"

#include <platform/folders.h>
#include <platform/volumes.h>

#if PICTAVO_HAS_TREVANT
#include <cubelume/gfx_manager.h>
#endif

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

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
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const QByteArray name(info->dlpi_name);
            if (name.contains("/dri/") || name.contains("libgallium") || name.contains("libGLX_mesa"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
    if (current && keep)
        *keep = {std::move(context), std::move(surface)};
    return current;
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

void StartOpenGLCheck()
{
    if (CheckAnswer() || Started().work.valid())
        return;
    auto answer = std::make_shared<std::promise<bool>>();
    Started().answer = answer->get_future();
    Started().work = std::async(std::launch::async, [answer] {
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
