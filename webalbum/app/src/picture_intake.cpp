#include <webalbum/picture_intake.h>

#include <webalbum/utilities.h>

#include <arcalog/names.h>
#include <cmlib/dib.h>
#include <cmlib/file_list.h>
#include <cmlib/profile.h>
#include <cmlibex/support.h>
#include <tablink/database_use.h>
#include <tablink/tablink.h>

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace pagorna {

namespace {

/// Bytes that the pages of one picture add to the estimate.
constexpr int64_t kPageBytesPerPicture = 16000;
const QSize kThumbnailBox(80, 60);
constexpr int kPreviewQuality = 94;

QString Text(const QString& path, const QString& table, const QString& column)
{
    _tagMETATAG tag{column};
    if (OvDBWReadFilePartially(path, table, &tag) != S_OK)
        return {};
    return tag.text();
}

HRESULT FitAndSave(CCMDIB& picture, QSize box, const QString& path)
{
    const QSize size = picture.GetDimensions();
    const QSize fitted = FitSizeToBox(size, box, kFitShrinkOnly).expandedTo({1, 1});
    if (fitted != size)
        if (const HRESULT hr = picture.ResizeFilter(fitted, nullptr, kScaleStretch); FAILED(hr))
            return hr;
    return picture.Save(path, kPreviewQuality, nullptr);
}

void SetShotTime(PictureRecord& record, const QDateTime& moment)
{
    record.info.date =
        QStringLiteral("%1/%2/%3").arg(moment.date().year()).arg(moment.date().month()).arg(moment.date().day());
    record.shotTime = SYSTEMTIME::FromDateTime(moment);
}

} // namespace

ReceivedList ParseFileList(const QString& text)
{
    ReceivedList received;
    CCmFileInfoList entries;
    CMTLChangeFileInfo(text, nullptr, &entries);
    for (const CCmFileInfo& entry : entries) {
        bool movie = false;
        if (entry.path.size() <= 3 || !IsSupportExport(entry.path, nullptr, &movie)) {
            ++received.rejected;
            received.movieMet = received.movieMet || movie;
            continue;
        }
        if (received.paths.size() >= kMaxPictures) {
            received.overLimit = true;
            continue;
        }
        received.paths.append(entry.path);
        received.sizeEstimate += QFileInfo(entry.path).size() + kPageBytesPerPicture;
    }
    return received;
}

std::vector<PictureRecord> RecordsFor(const QStringList& paths, int firstNumber)
{
    std::vector<PictureRecord> records;
    for (const QString& path : paths) {
        PictureRecord record;
        record.path = path;
        record.title = QFileInfo(path).completeBaseName();
        record.sequence = firstNumber++;
        records.push_back(record);
    }
    return records;
}

QString TitleProposal(const QString& firstPath)
{
    const QString folder = QFileInfo(firstPath).absolutePath();
    QString name = QFileInfo(folder).fileName();
    name.remove(u':');
    return name.left(kMaxTitleLength);
}

QString PreviewFiles::pictureFile(int number) const
{
    return folder + (flat ? QString() : QStringLiteral("picture/")) +
           QStringLiteral("IMGA%1.jpg").arg(number, 4, 10, QChar(u'0'));
}

QString PreviewFiles::thumbnailFile(int number) const
{
    return folder + (flat ? QString() : QStringLiteral("picture/")) +
           QStringLiteral("thumb%1.jpg").arg(number, 4, 10, QChar(u'0'));
}

void ReadDatabaseInfo(PictureRecord& record, const QString& noPrefName)
{
    const QString& path = record.path;
    QString comment;
    if (SUCCEEDED(OvDBWReadComment(path, &comment)))
        record.comment = comment;

    // The album dates a picture as its page does: by the media database, else by the shooting date in its Exif data.
    _tagMETATAG recorded{ovdb::kRecordedTime};
    time_t shooting = 0;
    int source = 0;
    if (OvDBWReadFilePartially(path, ovdb::kDateTimeInfo, &recorded) == S_OK && recorded.nType() == MetaType::Integer)
        SetShotTime(record, QDateTime::fromSecsSinceEpoch(recorded.integer()));
    else if (CCMDIB reader;
             SUCCEEDED(reader.GetTime(path, &shooting, nullptr, nullptr, &source)) && source == kTimeFromPicture)
        SetShotTime(record, QDateTime::fromSecsSinceEpoch(shooting));
    if (const QString keywords = Text(path, ovdb::kKeywordsInfo, ovdb::kKeywords); !keywords.isEmpty())
        record.info.keywords = keywords;
    if (const QString persons = Text(path, ovdb::kKeywordsInfo, ovdb::kPerson); !persons.isEmpty())
        record.info.persons = persons;
    const QString prefecture = Text(path, ovdb::kLocation, ovdb::kPref);
    QString city = Text(path, ovdb::kLocation, ovdb::kCity);
    const QString town = Text(path, ovdb::kLocation, ovdb::kTown);
    if (!noPrefName.isEmpty() && city == noPrefName)
        city.clear();
    if (!prefecture.isEmpty() || !city.isEmpty() || !town.isEmpty())
        record.info.place = prefecture + QStringLiteral("//") + city + QStringLiteral("//") + town;
}

PictureRead WritePreviewFiles(PictureRecord& record, const PreviewFiles& files, const DamagedCheck& damaged)
{
    CCMDIB picture;
    if (FAILED(picture.Load(record.path, kLoadMain)))
        return PictureRead::Unreadable;
    // What a damaged file lacks would be grey in the album.
    if (picture.IsCutShort()) {
        switch (damaged ? damaged(record.path) : DamagedAnswer::Skip) {
        case DamagedAnswer::Process:
            break;
        case DamagedAnswer::Skip:
            return PictureRead::Skipped;
        case DamagedAnswer::Cancel:
            return PictureRead::Stopped;
        }
    }
    const int orientation = picture.GetOrientationInfo(record.path);
    if (IsTurnedOrMirrored(orientation))
        picture.RotationFilter2(orientation);
    const QSize box(int(files.scale * 792), int(files.scale * 594));
    if (const HRESULT hr = FitAndSave(picture, box, files.pictureFile(record.sequence)); FAILED(hr))
        return hr == E_DISK_FULL ? PictureRead::DiskFull : PictureRead::Unreadable;
    if (const HRESULT hr = FitAndSave(picture, kThumbnailBox, files.thumbnailFile(record.sequence)); FAILED(hr))
        return hr == E_DISK_FULL ? PictureRead::DiskFull : PictureRead::Unreadable;
    record.thumbWidth = picture.GetWidth();
    record.thumbHeight = picture.GetHeight();
    return PictureRead::Read;
}

IntakeResult ReadPictures(std::vector<PictureRecord> pictures, const PreviewFiles& files, const std::stop_token& stop,
                          const std::function<bool()>& cancelled, const std::function<void(int, int)>& progress,
                          int first, const DamagedCheck& damaged)
{
    const tablink::DatabaseUse database;
    const QString noPrefName = CMGetProfileString(QStringLiteral("Placepile"), QStringLiteral("NoPrefName"));
    IntakeResult result;
    int skipped = 0;
    const int count = int(pictures.size());
    first = std::clamp(first, 0, count);
    result.pictures.assign(std::make_move_iterator(pictures.begin()),
                           std::make_move_iterator(pictures.begin() + first));
    for (int i = first; i < count; ++i) {
        if (stop.stop_requested() || (cancelled && cancelled())) {
            result.stopped = true;
            break;
        }
        PictureRecord& record = pictures[size_t(i)];
        const PictureRead read = WritePreviewFiles(record, files, damaged);
        if (read == PictureRead::DiskFull) {
            result.diskFull = true;
            result.pictures.clear();
            return result;
        }
        if (read == PictureRead::Stopped) {
            result.stopped = true;
            break;
        }
        if (read == PictureRead::Unreadable) {
            ++result.failures;
        } else if (read == PictureRead::Skipped) {
            ++skipped;
        } else {
            ReadDatabaseInfo(record, noPrefName);
            result.pictures.push_back(std::move(record));
        }
        const int leftOut = result.failures + skipped;
        if (progress)
            progress(i + 1 - first - leftOut, count - first - leftOut);
    }
    return result;
}

} // namespace pagorna
