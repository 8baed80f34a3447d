// Opening a file with the desktop's program for its type.

#include <cmlib/system_info.h>

#include <QDesktopServices>
#include <QUrl>

bool OpenWithDesktop(const QString& path)
{
    return HasDesktopProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
