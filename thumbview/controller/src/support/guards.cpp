#include "support/guards.h"

#include "support/registry_key.h"

#include <QApplication>
#include <QCursor>

namespace trevant {

void ModalCounter::Leave()
{
    if (m_count > 0 && --m_count == 0 && onIdle)
        onIdle();
}

void CgLock::Take()
{
    if (m_count++ == 0)
        CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("Busy"), 1);
}

void CgLock::Release()
{
    if (m_count > 0 && --m_count == 0)
        CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("Busy"), 0);
}

void CgLock::Reset()
{
    m_count = 0;
    CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("Busy"), 0);
}

WaitCursorGuard::WaitCursorGuard()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursorGuard::~WaitCursorGuard()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

} // namespace trevant
