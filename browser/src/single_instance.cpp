#include "single_instance.h"

#include "main_frame.h"

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>

#include <QCoreApplication>

namespace ovidra {

QString SingleInstance::LockName()
{
    return CMGetProfileString(QStringLiteral("Settings"), QStringLiteral("Mutex"),
                              QStringLiteral("Tessavo Ovidra Application Mutex"));
}

bool SingleInstance::TryBecomeFirst()
{
    m_first = std::make_unique<platform::NamedLock>(LockName());
    return m_first->try_lock();
}

void SingleInstance::GiveWay()
{
    m_second = std::make_unique<platform::NamedLock>(QStringLiteral("Tessavo Ovidra Application Mutex2"));
    if (m_second->try_lock()) {
        qWarning("Pictavo is running already.");
        ShowMessage(nullptr, tr("The application has already been activated."), {}, {QMessageBox::Critical});
    }
    if (const platform::PortHandle running =
            platform::FindPortWithProperty(QLatin1String(MainFrame::kInstanceProperty)))
        platform::PostMessage(running, {OVM_ACTIVATE_BROWSER, 0, 0});
}

} // namespace ovidra
