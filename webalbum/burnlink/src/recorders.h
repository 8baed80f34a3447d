#pragma once

// The recorders that the writing library sees, the one chosen, and the writing speed. libburn keeps one state for
// the whole process: every use of it holds `LibraryLock()`.

#include <QString>
#include <QStringList>

#include <mutex>

namespace burnlink {

std::mutex& LibraryLock();

/// Starts libisoburn once; false when it cannot run. Call under the lock.
bool StartLibrary();

struct Recorder
{
    QString address; ///< the persistent address, such as "/dev/sr0" or "stdio:/path"
    QString name;    ///< vendor and product, for the settings window
};

/// The recorders that can write a CD-R; the one of PICTAVO_RECORDER alone when that is set. Call under the lock.
QList<Recorder> FindRecorders();

/// The address of the recorder to write with, empty when there is none. Call under the lock.
QString ChosenRecorder(const QList<Recorder>& recorders);

/// The writing speed in multiples of a CD's, 0 for the fastest.
int ChosenSpeed();
void StoreChoice(const QString& address, int speed);

/// The speeds that the settings window offers.
inline constexpr int kSpeeds[] = {0, 4, 8, 16, 24, 32, 48};

} // namespace burnlink
