#pragma once

// What cameras write on a memory card, judged by name in any case where cameras differ, and the cards that are
// mounted now. Folders are read once each and matched in memory. Any thread may call.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace cardvane {

/// The `TreeType` bits: which folders of a card are shown and acquired.
enum TreeTypeBit : uint32_t {
    kShowRootImageFolders = 0x1, ///< the `IM` folders at a card's top, and the "Image Folder" group
    kShowVideoFolders = 0x100,
    kShowVoiceFolders = 0x10000,
    kShowTitleFolders = 0x1000000,
};

/// `Cardvane\Settings`/`TreeType`.
uint32_t TreeType();

/// One name in a folder. Links are neither files nor folders here, and are never followed.
struct CardEntry
{
    QString name;
    bool folder = false;
    bool file = false; ///< a regular file
};

/// The entries of `folder` but "." and "..", sorted by name; nothing when it cannot be listed.
std::optional<QList<CardEntry>> ListCardFolder(const QString& folder);

/// The folder directly in `folder` named `name` in any case, or empty.
QString FindChildFolder(const QString& folder, const QString& name);

bool IsNameCharacter(QChar c);
/// "101PHOTO": a number from 100 to 999 and five name characters.
bool IsDcfFolderName(QStringView name);
/// The DCF number of such a folder.
int DcfFolderNumber(QStringView name);
/// "IM01ABCD": IM in any case, a number from 01 to 99 and four name characters.
bool IsRootImageFolderName(QStringView name);
/// "SD_VC001": SD_VC in capitals and a number from 001 to 999; what follows is not looked at.
bool IsVoiceFolderName(QStringView name);
/// "PRG001": PR, G or L, and three hexadecimal digits that are not all 0, in any case.
bool IsProgramFolderName(QStringView name);
/// "MOL001.ASF", in any case, directly in a program folder.
bool IsMovieFileName(QStringView name);
/// "P1000001": four name characters and a number from 0001 to 9999.
bool IsDcfStem(QStringView stem);

/// A card's top folder, with the volume's kind.
struct CardVolume
{
    QString mountPoint;
    bool local = true; ///< neither a network nor an optical volume
};

/// The volumes that hold a camera card now, in mount-point order: each folder of `PICTAVO_CARDS` and every other
/// mounted volume but "/".
QList<CardVolume> CardVolumes();

/// The mount points of the cards that may be acquired from: those of `CardVolumes` that are local.
QStringList AcquireCards();

} // namespace cardvane
