#include "startup_checks.h"

#include <platform/folders.h>
#include <platform/volumes.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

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
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create())
        return false;
    const QSurfaceFormat made = context.format();
    if (made.majorVersion() * 10 + made.minorVersion() < 33)
        return false;
    QOffscreenSurface surface;
    surface.setFormat(made);
    surface.create();
    return surface.isValid() && context.makeCurrent(&surface);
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
