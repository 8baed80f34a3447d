#include "recorders.h"
#include "libraries.h"

#include <platform/settings.h>

#include <QFileInfo>

#include <chrono>
#include <cstdint>
#include <thread>

namespace burnlink {
using namespace burn;
namespace {

const QString kSettingsKey = QStringLiteral("Software\\Tessavo\\Burnlink");
const QString kStdioPrefix = QStringLiteral("stdio:");

/// A file named as recorder can be written when it is a regular file that we may write, or a new file in a folder
/// that we may write.
bool FileRecorderUsable(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isFile() && file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

} // namespace

std::mutex& LibraryLock()
{
    static std::mutex lock;
    return lock;
}

bool StartLibrary()
{
    static const bool started = [] {
        char message[1024] = {};
        if (isoburn_initialize(message, 0) <= 0)
            return false;
        // The reasons reach the caller as texts of our own; the libraries' own lines would only fill the terminal.
        burn_msgs_set_severities(const_cast<char*>("NEVER"), const_cast<char*>("FATAL"),
                                 const_cast<char*>("Burnlink: "));
        iso_set_local_charset(const_cast<char*>("UTF-8"), 0);
        return true;
    }();
    return started;
}

QList<Recorder> FindRecorders()
{
    QList<Recorder> recorders;
    const QString named = qEnvironmentVariable("PICTAVO_RECORDER");
    if (!named.isEmpty()) {
        const bool usable = !named.startsWith(kStdioPrefix) || FileRecorderUsable(named.mid(kStdioPrefix.size()));
        if (usable)
            recorders.append({named, named});
        return recorders;
    }
    burn_drive_info* drives = nullptr;
    unsigned int count = 0;
    // The scan runs on a thread of libburn's and must be asked again until it has ended; one left running would
    // write its results after we had gone.
    int scanned = 0;
    while ((scanned = burn_drive_scan(&drives, &count)) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (scanned < 0)
        return recorders;
    for (unsigned int index = 0; index < count; ++index) {
        if (!drives[index].write_cdr)
            continue;
        char address[BURN_DRIVE_ADR_LEN] = {};
        if (burn_drive_get_adr(&drives[index], address) <= 0)
            continue;
        const QString name =
            QStringLiteral("%1 %2 (%3)")
                .arg(QString::fromLatin1(drives[index].vendor).trimmed(),
                     QString::fromLatin1(drives[index].product).trimmed(), QString::fromLocal8Bit(address));
        recorders.append({QString::fromLocal8Bit(address), name});
    }
    burn_drive_info_free(drives);
    return recorders;
}

QString ChosenRecorder(const QList<Recorder>& recorders)
{
    if (recorders.isEmpty())
        return {};
    const QString stored = platform::settings::ReadText(kSettingsKey, QStringLiteral("Recorder")).value_or(QString());
    for (const Recorder& recorder : recorders)
        if (recorder.address == stored)
            return stored;
    return recorders.first().address;
}

int ChosenSpeed()
{
    const uint32_t stored = platform::settings::ReadNumber(kSettingsKey, QStringLiteral("Speed")).value_or(0);
    for (const int speed : kSpeeds)
        if (uint32_t(speed) == stored)
            return speed;
    return 0;
}

void StoreChoice(const QString& address, int speed)
{
    if (!address.isEmpty())
        platform::settings::WriteText(kSettingsKey, QStringLiteral("Recorder"), address);
    platform::settings::WriteNumber(kSettingsKey, QStringLiteral("Speed"), uint32_t(speed));
}

} // namespace burnlink
