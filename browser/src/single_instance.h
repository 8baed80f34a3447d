#pragma once

#include <platform/named_lock.h>

#include <QCoreApplication>

#include <memory>

namespace ovidra {

/// Lets one browser run for each user and `PICTAVO_HOME`. The locks go with the process, so a browser that was
/// killed never holds up the next one.
class SingleInstance
{
public:
    /// The name of the first lock: "Settings"/"Mutex".
    static QString LockName();

    /// Takes the first lock. False when another browser holds it.
    bool TryBecomeFirst();

    /// For a second start: tells the user, unless another second start is telling already, and brings the running
    /// browser forward.
    void GiveWay();

private:
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)

    std::unique_ptr<platform::NamedLock> m_first;
    std::unique_ptr<platform::NamedLock> m_second;
};

} // namespace ovidra
