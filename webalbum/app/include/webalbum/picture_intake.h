#pragma once
// Taking pictures into the album: the browser's file list, and the reading of each picture, which fills in what the
// media database knows of it and writes its preview copy and thumbnail into the preview folder. The reading runs on
// a worker thread of its own, on a copy of the records that it hands back at the end.

#include <webalbum/album.h>

#include <cmlib/damaged_question.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

namespace pagorna {

/// What the browser's list gave.
struct ReceivedList
{
    QStringList paths;        ///< the usable ones, at most kMaxPictures
    int rejected = 0;         ///< entries that are no usable picture
    bool movieMet = false;    ///< one of them was a DVF or TTL movie
    bool overLimit = false;   ///< usable entries beyond kMaxPictures were left out
    int64_t sizeEstimate = 0; ///< bytes of the pictures as they are, with 16000 a picture for the pages
};

/// Reads a file-list text of the browser ("n|x|y|path|a|b||..."). Paths travel whole, "|" and line breaks included.
ReceivedList ParseFileList(const QString& text);
/// The album's records for the paths, numbered from `firstNumber`.
std::vector<PictureRecord> RecordsFor(const QStringList& paths, int firstNumber);
/// The title that the folder of the first picture proposes: its last component, at most 64 characters.
QString TitleProposal(const QString& firstPath);

/// Where the preview files go and how large they are.
struct PreviewFiles
{
    QString folder;      ///< the preview folder, with a trailing slash
    bool flat = false;   ///< the files lie in the folder itself, else in its "picture" folder
    double scale = 0.54; ///< the preview pictures fit into scale × 792 by scale × 594

    QString pictureFile(int number) const;
    QString thumbnailFile(int number) const;
};

/// How the reading of one picture ended.
enum class PictureRead { Read, Unreadable, DiskFull, Skipped, Stopped };

/// What the user says about a picture whose file ends early: whether the album takes it all the same.
using DamagedCheck = std::function<DamagedAnswer(const QString& path)>;

/// Fills in the comment, the grouping text and the shooting time from the media database; where it has no shooting
/// time, the date and time come from the picture's Exif data, as its page shows them. `noPrefName` is the name
/// under which the place arrange plug-in files places without a prefecture; such a city is left out.
void ReadDatabaseInfo(PictureRecord& record, const QString& noPrefName);
/// Writes the preview copy and the thumbnail of one picture, turned upright, and notes the thumbnail's size. A picture
/// whose file ends early is taken only where `damaged` says so; without `damaged` it is skipped.
PictureRead WritePreviewFiles(PictureRecord& record, const PreviewFiles& files, const DamagedCheck& damaged = {});

/// The outcome of reading a list.
struct IntakeResult
{
    std::vector<PictureRecord> pictures; ///< those that were read, in album order
    int failures = 0;                    ///< pictures that could not be read, and were left out
    bool diskFull = false;               ///< the preview folder's disk is full: nothing is kept
    bool stopped = false;                ///< asked to stop: the rest was not read
};

/// Reads `pictures` in order from `first` on; those before it were read already and are kept as they are.
/// `cancelled` is asked before each picture; once it says yes, the pictures not yet read are left out and those read
/// are kept. `progress` hears (pictures done, pictures to read). `damaged` decides on each picture whose file ends
/// early; its Cancel stops the reading as `cancelled` does.
IntakeResult ReadPictures(std::vector<PictureRecord> pictures, const PreviewFiles& files, const std::stop_token& stop,
                          const std::function<bool()>& cancelled = {},
                          const std::function<void(int, int)>& progress = {}, int first = 0,
                          const DamagedCheck& damaged = {});

} // namespace pagorna
