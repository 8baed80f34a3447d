#include "environment.h"
#include "file_stamp.h"

#include <cmlib/disks.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/timecode.h>
#include <platform/native_path.h>
#include <platform/volumes.h>

#include <QFileInfo>

#include <unistd.h>

namespace {

/// One frame of DV recording takes this many kilobytes.
constexpr uint64_t kKilobytesPerFrame = 122;

uint64_t ReserveKilobytes()
{
    // Read each time: the store keeps it at hand, and a changed reserve holds at once.
    return CMGetProfileInt(QStringLiteral("Common"), QStringLiteral("FreeLimit"), 102400);
}

/// The recording time of `frames`, which stops at the last second of a day.
CCMTimecode RecordingTime(uint64_t frames)
{
    const FrameRate mode = cmlib::DefaultFrameRate();
    const CCMTimecode lastSecond(23, 59, 59, 0, mode);
    const auto limit = static_cast<uint64_t>(lastSecond.TotalFrame(mode));
    if (frames >= limit)
        return lastSecond;
    return CCMTimecode(static_cast<int32_t>(frames), mode);
}

} // namespace

bool CMTLDrive(const QString& root, bool showMessage)
{
    const QFileInfo folder(root);
    const bool usable = folder.isDir() && ::access(platform::NativePath(root).c_str(), X_OK) == 0;
    if (!usable && showMessage)
        CMTLMessageBox(CMTLGetInstance(), kStringBadDrive);
    return usable;
}

bool CMTLIsFixedDrive(const QString& path)
{
    // Asked afresh each time, since volumes come and go; within a look-up of a picture, of the file as the look-up
    // examined it.
    if (!path.startsWith(u'/'))
        return false;
    if (const std::optional<platform::FileFacts> facts = cmlib::KeptFacts(path))
        return platform::VolumeKindOf(path, *facts) == platform::VolumeKind::Fixed;
    return platform::VolumeKindOf(path) == platform::VolumeKind::Fixed;
}

HRESULT CMTLGetDiskSpace(const QString& path, CCMTimecode* recordingTime, uint64_t* kilobytes, bool keepReserve)
{
    if (!recordingTime || !kilobytes)
        return E_FAIL;
    const std::optional<platform::VolumeSpace> space = platform::SpaceOf(path);
    if (!space)
        return E_FAIL;
    uint64_t free = static_cast<uint64_t>(std::max<int64_t>(space->available, 0)) / 1024;
    if (keepReserve && CMTLIsFixedDrive(path))
        free = free > ReserveKilobytes() ? free - ReserveKilobytes() : 0;
    *kilobytes = free;
    *recordingTime = RecordingTime(free / kKilobytesPerFrame);
    return S_OK;
}

uint64_t CMTLGetDiskSpaceEx(const QString& path)
{
    CCMTimecode recordingTime;
    uint64_t kilobytes = 0;
    return SUCCEEDED(CMTLGetDiskSpace(path, &recordingTime, &kilobytes, true)) ? kilobytes : 0;
}
