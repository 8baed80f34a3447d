#include "library.h"
#include "thumbnail_row.h"

#include <tablinkex/disk_full.h>
#include <tablinkex/thumbnails.h>

#include <arcalog/facade.h>
#include <arcalog/update_time.h>
#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>
#include <cmlib/disks.h>
#include <cmlib/system_info.h>
#include <platform/files.h>
#include <platform/system_time.h>
#include <tablink/database_use.h>

#include <atomic>
#include <optional>

namespace tablinkex {

namespace {

/// Brings the picture just made from the row to the shape that `mode` asks for.
bool Shaped(const _tagIMAGEDATA& row, const QString& path, int mode, bool limitDecodeSize, CCMDIB* picture)
{
    if (mode != kThumbFit || row.nWidth <= 0 || row.nHeight <= 0 ||
        int64_t(row.nHeight) * row.nThumbnailWidth == int64_t(row.nWidth) * row.nThumbnailHeight)
        return true;
    const bool turned = IsQuarterTurned(picture->GetOrientationInfo(path));
    const int64_t width = turned ? row.nHeight : row.nWidth;
    const int64_t height = turned ? row.nWidth : row.nHeight;
    // The row's sizes come from the database file and may be anything: the shape is worked out in 64 bits.
    int64_t shapeWidth = row.nThumbnailWidth;
    int64_t shapeHeight = row.nThumbnailHeight;
    if (height * shapeWidth < width * shapeHeight)
        shapeWidth = width * row.nThumbnailHeight / height;
    else
        shapeHeight = height * row.nThumbnailWidth / width;
    // The picture between the bars is at least one pixel wide and high, so no real row stretches further than this.
    const int64_t stretch = _tagIMAGEDATA::kMaxSide;
    if (shapeWidth < 1 || shapeHeight < 1 || shapeWidth > stretch * row.nThumbnailWidth ||
        shapeHeight > stretch * row.nThumbnailHeight ||
        (limitDecodeSize && !CMTLFitsDecodeBudget(shapeWidth, shapeHeight))) {
        picture->Empty();
        return false;
    }
    const QSize shape{int(shapeWidth), int(shapeHeight)};
    return SUCCEEDED(picture->ResizeFilter(shape, nullptr, kScaleStretch));
}

} // namespace

bool FromRow(const _tagIMAGEDATA& row, const QString& path, int mode, bool limitDecodeSize, CCMDIB* picture)
{
    // A row without its pixels would otherwise become a blank picture of whatever size it claims.
    if (!row.hasThumbnail())
        return false;
    const auto* pixels = reinterpret_cast<const uint8_t*>(row.pThumbnail.constData());
    if (FAILED(picture->Init(QSize(row.nThumbnailWidth, row.nThumbnailHeight), _tagIMAGEDATA::kBitcount,
                             std::span(pixels, size_t(row.pThumbnail.size())))))
        return false;
    return Shaped(row, path, mode, limitDecodeSize, picture);
}

bool FromRow(_tagIMAGEDATA&& row, const QString& path, int mode, bool limitDecodeSize, CCMDIB* picture)
{
    if (!row.hasThumbnail())
        return false;
    if (FAILED(picture->Init(QSize(row.nThumbnailWidth, row.nThumbnailHeight), _tagIMAGEDATA::kBitcount,
                             std::move(row.pThumbnail))))
        return false;
    return Shaped(row, path, mode, limitDecodeSize, picture);
}

} // namespace tablinkex

using tablinkex::FromRow;

namespace {

constexpr int kScaleMask = 15;
constexpr int kMaxSide = _tagIMAGEDATA::kMaxSide;

/// Holds the picture class's update-time lock for the calling thread.
class UpdateTimeLock
{
public:
    UpdateTimeLock() { CCMDIB::LockUpdateTime(); }
    ~UpdateTimeLock() { CCMDIB::UnlockUpdateTime(); }
    Q_DISABLE_COPY_MOVE(UpdateTimeLock)
};

struct Times
{
    time_t shot = 0;
    time_t written = 0;
    time_t created = 0;
};

/// The file's last write and creation, as the file system has them; 0 where it cannot tell.
Times FileTimes(const QString& path)
{
    Times times;
    if (const auto facts = platform::Examine(path)) {
        times.written = facts->modifiedNs / 1'000'000'000;
        times.created = facts->createdNs / 1'000'000'000;
    }
    return times;
}

void Deliver(const Times& times, time_t* shot, time_t* written, time_t* created)
{
    if (shot)
        *shot = times.shot;
    if (written)
        *written = times.written;
    if (created)
        *created = times.created;
}

/// The local time of a file time. Within a `platform::LocalTimeRun`, as every look-up is, the time zone is looked up
/// once for the run.
SYSTEMTIME LocalTime(time_t time)
{
    return time == 0 ? SYSTEMTIME{} : SYSTEMTIME::FromMSecsSinceEpoch(int64_t(time) * 1000);
}

/// Whether the row was made from the file as it is now.
bool IsCurrent(const _tagIMAGEDATA& row, time_t written)
{
    return written != 0 && IsSameSecond(row.stUpdateTM, LocalTime(written));
}

/// The width that a stored thumbnail must reach; in mode 2 the request narrows to the thumbnail's shape.
int NeededWidth(const _tagIMAGEDATA& row, QSize size, int mode)
{
    if (mode == kThumbFitHeight &&
        int64_t(size.height()) * row.nThumbnailWidth < int64_t(size.width()) * row.nThumbnailHeight)
        return int(int64_t(size.height()) * row.nThumbnailWidth / row.nThumbnailHeight);
    return size.width();
}

bool IsLargeEnough(const _tagIMAGEDATA& row, QSize size, int mode)
{
    return row.hasThumbnail() && row.nThumbnailWidth >= NeededWidth(row, size, mode) &&
           row.nThumbnailHeight >= size.height();
}

/// Decodes the file and turns it upright at `size`.
HRESULT Decode(const QString& path, QSize size, int flags, bool embeddedFirst, CCMDIB* picture)
{
    HRESULT result = E_FAIL;
    if (picture->IsEmpty()) {
        if (embeddedFirst)
            result = picture->Load(path, kLoadEmbedded);
        if (picture->IsEmpty()) {
            const int side = std::max(size.width(), size.height());
            result = picture->LoadReduced(path, QSize(side, side));
        }
        if (FAILED(result))
            return result;
    }
    if (const HRESULT recolored = picture->RecolorFilter(24); FAILED(recolored))
        return recolored;
    return picture->ResizeAndRotate(path, size, flags);
}

/// Brings the picture to the requested size. Pictures fitted between bars are not worth storing.
HRESULT FinalSizing(CCMDIB* picture, QSize* size, int mode, bool* writeBack)
{
    const QSize own = picture->GetDimensions();
    if (own == *size)
        return S_OK;
    switch (mode) {
    case kThumbStretch:
        return picture->ResizeFilter(*size, nullptr, kScaleStretch);
    case kThumbFit:
    case kThumbUntouched:
        *writeBack = false;
        return picture->ResizeFilter(*size, nullptr, kScaleFit);
    case kThumbFitHeight:
        if (int64_t(own.width()) * size->height() < int64_t(size->width()) * own.height())
            size->setWidth(int(int64_t(own.width()) * size->height() / own.height()));
        return picture->ResizeFilter(*size, nullptr, kScaleStretch);
    default:
        return S_OK;
    }
}

/// Stores the picture as the file's thumbnail for the next request, soon. A failure only costs a decode later.
void WriteBack(const QString& path, const CCMDIB& picture, QSize pictureSize, time_t written)
{
    if (picture.GetBitCount() != _tagIMAGEDATA::kBitcount)
        return;
    _tagIMAGEDATA row;
    const auto bits = picture.GetBits();
    row.pThumbnail = QByteArray(reinterpret_cast<const char*>(bits.data()), qsizetype(bits.size()));
    row.nThumbnailWidth = picture.GetWidth();
    row.nThumbnailHeight = picture.GetHeight();
    row.nWidth = pictureSize.width();
    row.nHeight = pictureSize.height();
    row.nBitcount = _tagIMAGEDATA::kBitcount;
    row.stUpdateTM = LocalTime(written);
    // The writer of the database stores it with others; a look-up meanwhile finds it on its way.
    OvDBWQueueImage(path, row, tablinkex::TellWhenDiskFull);
}

bool WithinSizeLimit(QSize size)
{
    return size.width() <= kMaxSide && size.height() <= kMaxSide;
}

/// Thumbnails stored before mirrored orientations were obeyed show those photos as they are stored, not upright.
constexpr int32_t kMirrorsUpright = 1;

/// Has the stored thumbnails that were made wrong made again: the database remembers that it was done. A database
/// that cannot take the change, read-only or damaged, is not looked through again by this process.
void DropUnmirroredThumbnails()
{
    static std::atomic<bool> failed = false;
    if (failed)
        return;
    const HRESULT result = OvDBWDropStaleThumbnails(
        kMirrorsUpright, [](const QString& path) { return IsMirrored(CCMDIB().GetOrientationInfo(path)); });
    if (result == E_ACCESSDENIED || result == E_INVALID_DATA)
        failed = true;
}

} // namespace

void OvDBWxReadSettings()
{
    tablinkex::PrefersEmbeddedThumbnails();
}

HRESULT OvDBWxGetThumbnail(const QString& path, CCMDIB* image, time_t* shot)
{
    QSize size(80, 60);
    return OvDBWxGetThumbnailEx(path, 16, &size, image, shot, nullptr, nullptr, nullptr);
}

HRESULT OvDBWxGetThumbnailEx(const QString& path, int32_t flags, QSize* size, CCMDIB* image, time_t* shot,
                             time_t* written, time_t* created, ThumbnailSource* source)
{
    if (!size || path.isEmpty())
        return E_INVALIDARG;
    const int mode = flags & kScaleMask;
    // From here to its read of the row, other threads' reads keep their read transaction open for this one.
    std::optional<arcalog::ReadsAhead> ahead(std::in_place);
    // A thread that looks up one thumbnail after another looks at the time zone once a second.
    const platform::LocalTimeRun localTimes(std::chrono::seconds(1));
    const UpdateTimeLock timeLock;
    if (source)
        *source = ThumbnailSource::None;

    CCMDIB picture;
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(picture.GetInfo(path, &header, description))) {
        if (image)
            image->Empty();
        return E_FAIL;
    }
    const bool prefersEmbedded = tablinkex::PrefersEmbeddedThumbnails();
    const bool isProject = platform::HasExtension(path, {QLatin1String("qrt")});

    // The embedded picture serves only a file with Exif data. Whether it has any is asked after the picture is
    // found: that takes a full reading of the metadata, and most photos carry no picture at all. A project always
    // has its preview, which is no Exif thumbnail, so there the question comes first.
    const auto hasExif = [&] {
        bool isExif = false;
        return SUCCEEDED(picture.IsExif(path, &isExif)) && isExif;
    };
    const auto loadEmbedded = [&] { return SUCCEEDED(picture.Load(path, kLoadEmbedded)); };
    bool embedded = false;
    if (prefersEmbedded)
        embedded = isProject ? hasExif() && loadEmbedded() : loadEmbedded() && hasExif();
    else if (isProject)
        embedded = loadEmbedded();
    if (!embedded)
        picture.Empty();

    const QSize pictureSize(header.biWidth, header.biHeight);
    const bool storable = WithinSizeLimit(*size) && CMTLIsFixedDrive(path) && header.biWidth > 0 &&
                          header.biHeight > 0 && header.biHeight / header.biWidth < kMaxSide &&
                          header.biWidth / header.biHeight < kMaxSide;
    const auto readTimes = [&](bool fromFileSystem) {
        Times times;
        if (shot)
            picture.GetTime(path, &times.shot, &times.written, &times.created);
        else if ((written && created) || fromFileSystem)
            times = FileTimes(path);
        else
            times.written = CCMDIB::GetUpdateTime(path);
        return times;
    };

    HRESULT result = S_OK;
    bool writeBack = false;
    Times times;
    if (!embedded && storable) {
        _tagIMAGEDATA row;
        {
            const tablink::DatabaseUse use;
            DropUnmirroredThumbnails();
            result = OvDBWReadImage(path, &row);
        }
        if (SUCCEEDED(result) && IsLargeEnough(row, *size, mode)) {
            times = readTimes(false);
            if (IsCurrent(row, times.written) && FromRow(std::move(row), path, mode, true, &picture)) {
                if (source)
                    *source = ThumbnailSource::Database;
            } else {
                picture.Empty();
            }
        }
    }
    ahead.reset();
    if (picture.IsEmpty() || embedded) {
        result = Decode(path, *size, flags, !prefersEmbedded, &picture);
        if (FAILED(result)) {
            if (image)
                image->Empty();
            return result;
        }
        if (source)
            *source = ThumbnailSource::File;
        times = readTimes(true);
        writeBack = mode != kThumbFit;
    }
    result = FinalSizing(&picture, size, mode, &writeBack);
    Deliver(times, shot, written, created);
    if (SUCCEEDED(result) && !(embedded && prefersEmbedded) && writeBack && storable) {
        WriteBack(path, picture, pictureSize, times.written);
        result = S_OK;
    }
    if (image)
        *image = std::move(picture);
    return embedded && prefersEmbedded ? S_OK : result;
}

namespace {

/// Decodes one file for the many-file forms.
HRESULT DecodeForList(const QString& path, QSize size, int flags, CCMDIB* picture)
{
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(picture->GetInfo(path, &header, description)))
        return E_FAIL;
    bool isExif = false;
    const bool embedded = tablinkex::PrefersEmbeddedThumbnails() && SUCCEEDED(picture->IsExif(path, &isExif)) && isExif;
    if (embedded) {
        if (const HRESULT result = picture->Load(path, kLoadEmbedded); FAILED(result))
            return result;
    }
    return Decode(path, size, flags, false, picture);
}

/// The thumbnail of one file from its row when that is current and large enough, else decoded and stored back.
HRESULT ThumbnailOf(const QString& path, const _tagIMAGEDATA* row, int32_t flags, QSize* size, CCMDIB* picture,
                    ThumbnailSource* source, bool narrowsWithMode)
{
    const int mode = flags & kScaleMask;
    const time_t written = FileTimes(path).written;
    bool writeBack = false;
    QSize needed = *size;
    const bool large = row && (narrowsWithMode ? IsLargeEnough(*row, needed, mode)
                                               : row->hasThumbnail() && row->nThumbnailWidth >= needed.width() &&
                                                     row->nThumbnailHeight >= needed.height());
    QSize pictureSize(row ? row->nWidth : 0, row ? row->nHeight : 0);
    if (large && IsCurrent(*row, written) && FromRow(*row, path, mode, false, picture)) {
        *source = ThumbnailSource::Database;
    } else {
        picture->Empty();
        if (const HRESULT result = DecodeForList(path, *size, flags, picture); FAILED(result))
            return result;
        BITMAPINFOHEADER header;
        QString description;
        if (SUCCEEDED(picture->GetInfo(path, &header, description)))
            pictureSize = QSize(header.biWidth, header.biHeight);
        *source = ThumbnailSource::File;
        writeBack = true;
    }
    const HRESULT result = FinalSizing(picture, size, mode, &writeBack);
    if (SUCCEEDED(result) && writeBack && WithinSizeLimit(*size))
        WriteBack(path, *picture, pictureSize, written);
    return result;
}

} // namespace

HRESULT OvDBWxGetThumbnailExBatch(const QStringList* paths, int32_t flags, QSize* size, ThumbnailList* images,
                                  ThumbnailSource* source)
{
    if (!paths || !size || !images)
        return E_INVALIDARG;
    if (source)
        *source = ThumbnailSource::None;
    ImageDataList rows;
    {
        const tablink::DatabaseUse use;
        DropUnmirroredThumbnails();
        OvDBWReadImageBatch(paths, &rows);
    }
    const platform::LocalTimeRun localTimes;
    HRESULT result = S_OK;
    for (qsizetype i = 0; i < paths->size(); ++i) {
        auto picture = std::make_unique<CCMDIB>();
        ThumbnailSource from = ThumbnailSource::None;
        result = ThumbnailOf(paths->at(i), size_t(i) < rows.size() ? &rows[size_t(i)] : nullptr, flags, size,
                             picture.get(), &from, true);
        if (source)
            *source = from;
        if (FAILED(result))
            return result;
        images->push_back(std::move(picture));
    }
    return result;
}

HRESULT OvDBWxFreeThumbnailExBatch(ThumbnailList* images)
{
    if (images)
        images->clear();
    return S_OK;
}

HRESULT OvDBWxGetThumbnailEx2(const QStringList* paths, int32_t flags, QSize* size, const ThumbnailProc& proc)
{
    if (!paths || !size || !proc)
        return E_INVALIDARG;
    const tablink::DatabaseUse use;
    if (FAILED(use.result()))
        return use.result();
    DropUnmirroredThumbnails();
    const platform::LocalTimeRun localTimes;
    HRESULT stopped = S_OK;
    const HRESULT walked =
        OvDBSVReadImages(0, paths, [&](ImageItemKind kind, intptr_t, _tagIMAGEITEM* item) -> int32_t {
            CCMDIB picture;
            ThumbnailSource from = ThumbnailSource::None;
            const HRESULT result = ThumbnailOf(item->szPath, kind == ImageItemKind::Found ? &item->ImageData : nullptr,
                                               flags, size, &picture, &from, false);
            stopped = FAILED(result) ? result : HRESULT(proc(&picture, item->nIndex));
            return stopped;
        });
    return FAILED(walked) ? walked : stopped;
}
