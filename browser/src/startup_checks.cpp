#include "startup_checks.h"

#include <platform/folders.h>
#include <platform/volumes.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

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

bool CanRenderOpenGL33()
{
    // The context stays for the life of the process: the view makes its own, and the driver that this one loaded is
    // not unloaded and loaded again in between.
    static QOpenGLContext* context = nullptr;
    static QOffscreenSurface* surface = nullptr;
    if (!context) {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        context = new QOpenGLContext;
        context->setFormat(format);
        if (context->create()) {
            surface = new QOffscreenSurface;
            surface->setFormat(context->format());
            surface->create();
        }
    }
    if (!context->isValid() || !surface || !surface->isValid())
        return false;
    const QSurfaceFormat made = context->format();
    if (made.majorVersion() * 10 + made.minorVersion() < 33)
        return false;
    const bool current = context->makeCurrent(surface);
    if (current)
        context->doneCurrent();
#if defined(__SANITIZE_ADDRESS__)
    // The driver keeps what it allocated as it loaded until it is unloaded at the exit, where the leak checker could
    // no longer see who holds it: it stays loaded.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const QByteArray name(info->dlpi_name);
            if (name.contains("/dri/") || name.contains("libgallium") || name.contains("libGLX_mesa"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
    return current;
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
