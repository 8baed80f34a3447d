#pragma once

// The DPOF auto-play file of a memory card, "MISC/AUTPLAY1.MRK" or "MISC/AUTPLAY0.MRK": a header, then one job for
// each picture to play with its number, its time and its place on the card. Paths on a card are the part below its
// mount point, from a "/" on. No widgets; any thread may call.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <vector>

namespace slidora {

/// Where a card keeps the pictures of its slide show, and its auto-play files.
inline constexpr char kSlideFolder[] = "/PRIVATE/TESS_DSC/SLIDE1/";
inline constexpr char kMiscFolder[] = "/MISC/";
/// The most jobs that an auto-play file lists.
inline constexpr int kMaxAutoPlayJobs = 999;

/// "AUTPLAY1.MRK" for name type 1, else "AUTPLAY0.MRK".
QString AutoPlayName(int nameType);
/// The backup's name beside it: "AUTPLAY1.bak".
QString AutoPlayBackupName(const QString& name);

/// The four header lines, each ended by CR LF.
QByteArray AutoPlayHeader();

/// The six lines of job `number` (1 on): its play number, its time in seconds, the format keyword of the picture's
/// JPEG kind (none for 0) and the picture's place on the card.
QByteArray AutoPlayJob(int number, int seconds, uint16_t jpegKind, const QString& cardPath);

/// The format keyword of a JPEG kind as the image checker reports it: "JFIF", "EXIF1 -J", "EXIF2 -J", or none.
QString FormatKeyword(uint16_t jpegKind);

/// One job read back: the picture's place on the card and its time.
struct AutoPlayEntry
{
    QString cardPath;
    int seconds = 5;

    bool operator==(const AutoPlayEntry&) const = default;
};

/// Reads one line: false at the end of the file with nothing read, or at a read error. CR LF ends a line; a line may
/// be of any length.
bool ReadFileLine(QIODevice& file, QByteArray* line);

/// Reads the jobs after the three header lines. A job takes the time and the picture of the job before where it has
/// none; a job whose number is not 1 to 999 is left out, and so is one whose picture path would lead off the card.
std::vector<AutoPlayEntry> ReadAutoPlayJobs(QIODevice& file);

/// The file or folder of `cardPath` below `mountPoint`, each of its names found in any case, since auto-play files
/// hold names in capitals. Names that are not there stay as written.
QString ResolveOnCard(const QString& mountPoint, const QString& cardPath);

} // namespace slidora
