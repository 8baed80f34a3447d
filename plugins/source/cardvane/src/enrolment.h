#pragma once

// Enrolling acquired copies in the media database, with their times, the keyword typed in the acquire dialog and,
// where `Lenspile`/`Flag` asks, the camera's maker and model. For the user-interface thread, which it keeps alive.

#include <QString>
#include <QStringList>

#include <functional>

namespace cardvane {

/// Enrols every picture and movie of `copied`; other files are left out. `status` hears how far it has got. Returns
/// the number of files that should have been enrolled but could not be.
int EnrolCopies(const QStringList& copied, const QString& keyword, const std::function<void(const QString&)>& status);

} // namespace cardvane
