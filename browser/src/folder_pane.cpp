#include "folder_pane.h"

#include <cmlib/profile.h>

#include <QTimer>

namespace ovidra {

struct FolderPane::Private
{
    std::unique_ptr<platform::MessagePort> port;
};

FolderPane::FolderPane(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->port = std::make_unique<platform::MessagePort>([](const platform::Message&) { return 0; });
}

FolderPane::~FolderPane() = default;

void FolderPane::InitialUpdate(platform::PortHandle)
{
    QTimer::singleShot(500, this,
                       [] { CMWriteProfileInt(QStringLiteral("ExeState"), QStringLiteral("OvFolder_Created"), 1); });
}

void FolderPane::RefreshFoldersWithWait(platform::PortHandle, int64_t) {}
bool FolderPane::GoUp()
{
    return false;
}
bool FolderPane::GoBack()
{
    return false;
}
bool FolderPane::GoForward()
{
    return false;
}
bool FolderPane::CanGoUp() const
{
    return false;
}
bool FolderPane::CanGoBack() const
{
    return false;
}
bool FolderPane::CanGoForward() const
{
    return false;
}
platform::PortHandle FolderPane::port() const
{
    return d->port->handle();
}
bool FolderPane::HandleCommand(uint32_t)
{
    return false;
}
void FolderPane::PrepareMenu(QMenu&, int) {}

} // namespace ovidra
