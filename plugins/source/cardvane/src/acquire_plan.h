#pragma once

// Where each file of a card goes when it is acquired: the walks over the card's camera folders, the names of the date
// folders and of pictures named by their time of shooting, and the numbering of clashing names. Nothing is written.
// Any thread may call, one collection at a time per object.

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace cardvane {

/// `BackupMode`: whether pictures are sorted into folders by the time of shooting.
enum BackupMode : int { kNoSorting = 0, kSortByMonth = 1, kSortByDay = 2 };
/// `CopyMode`: what happens where a file of the same name exists in the destination.
enum CopyMode : int { kOverwrite = 0, kSkip = 1, kAddNumber = 2 };
/// `FileNameMode`.
enum FileNameMode : int { kNameByShootingTime = 0, kKeepName = 1 };

struct AcquireSettings
{
    QString card;        ///< the card's top folder
    QString destination; ///< without a trailing slash
    int backupMode = kNoSorting;
    int copyMode = kOverwrite;
    int fileNameMode = kKeepName;
    uint32_t treeType = 0;
    int dateOrder = 6; ///< a FieldOrder code
    int timeOrder = 6;
};

/// The files to copy, pair by pair.
struct AcquirePlan
{
    QStringList sources;
    QStringList targets;
    /// The card folders that could not be read; their files are missing from the plan.
    QStringList unreadable;
    /// Whether any file of the card's camera folders was looked at, whether or not it is to be copied.
    bool found = false;
};

/// The date "YYYYMMDD" and time "HHMMSS" at which a file was shot, in local time.
struct ShootingTime
{
    QString date;
    QString time;
};

/// The shooting time that the file itself records; with `requireExif`, only that of an Exif picture.
std::optional<ShootingTime> ShootingDate(const QString& path, bool requireExif);

/// Every file of the camera folders, each straight into the destination (no sorting).
AcquirePlan CollectPlain(const AcquireSettings& settings);
/// The same with pictures sorted into date folders by `backupMode`, and named by `fileNameMode`.
AcquirePlan CollectSorted(const AcquireSettings& settings);
/// What the acquire dialog lists: every file of `DCIM`, and of the `IM` and video folders where `treeType` asks.
AcquirePlan CollectPreview(AcquireSettings settings);

/// Resolves a clash of `candidate` with a file on disk by `copyMode` and with a `planned` target (compared in any
/// case) by numbering: "name(1).ext", "name(2).ext", ... Empty when the file is to be skipped. Adds the result to
/// `planned`.
QString ResolveTarget(QString candidate, int copyMode, QSet<QString>& planned);

} // namespace cardvane
