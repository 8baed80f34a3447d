// What the picture class tells about a file without decoding it, kept per question for the last file asked, and in
// the shared thumbnail cache where that is on. No lock is held while a plug-in answers.

#include "codec_registry.h"
#include "file_stamp.h"
#include "thumbnail_cache.h"

#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <cmlib/string_table.h>
#include <platform/files.h>

#include <QFile>

#include <limits>
#include <mutex>

using namespace cmlib;

namespace cmlib {

namespace {

struct UpdateTimeEntry
{
    bool locked = false;
    QString path;
    FileStamp stamp;
    std::optional<platform::FileFacts> facts;
    std::optional<bool> caching;
};

thread_local UpdateTimeEntry t_updateTime;

FileStamp StampFrom(const std::optional<platform::FileFacts>& facts)
{
    if (!facts || facts->kind != platform::FileKind::Regular)
        return {};
    return {facts->modifiedNs, facts->size};
}

} // namespace

FileStamp StampOf(const QString& path)
{
    UpdateTimeEntry& entry = t_updateTime;
    if (entry.locked && entry.path == path)
        return entry.stamp;
    std::optional<platform::FileFacts> facts = platform::Examine(path);
    const FileStamp stamp = StampFrom(facts);
    if (entry.locked) {
        entry.path = path;
        entry.stamp = stamp;
        entry.facts = std::move(facts);
    }
    return stamp;
}

std::optional<platform::FileFacts> KeptFacts(const QString& path)
{
    const UpdateTimeEntry& entry = t_updateTime;
    if (entry.locked && entry.path == path)
        return entry.facts;
    return std::nullopt;
}

namespace thumbnails {

bool IsEnabled()
{
    UpdateTimeEntry& entry = t_updateTime;
    if (!entry.locked)
        return IsThumbnailCacheEnabled();
    if (!entry.caching)
        entry.caching = IsThumbnailCacheEnabled();
    return *entry.caching;
}

} // namespace thumbnails

} // namespace cmlib

namespace {

// The answers below are read on many threads at once. They keep texts of their own and hand out copies of their own,
// so that no text is shared between threads: Qt is built without the thread sanitizer, which then cannot see that
// such a text is freed safely.
QString Unshared(const QString& text)
{
    return QString(text.constData(), text.size());
}

template <class Value>
Value Unshared(const Value& value)
{
    return value;
}

thumbnails::Info Unshared(const thumbnails::Info& info)
{
    thumbnails::Info copy = info;
    copy.description = Unshared(info.description);
    return copy;
}

/// The last answer to one question, under path and stamp.
template <class Value>
class LastAnswer
{
public:
    std::optional<Value> find(const QString& path, const FileStamp& stamp) const
    {
        std::lock_guard guard(m_mutex);
        if (m_valid && stamp.exists() && m_path == path && m_stamp == stamp)
            return Unshared(m_value);
        return std::nullopt;
    }

    void store(const QString& path, const FileStamp& stamp, const Value& value)
    {
        std::lock_guard guard(m_mutex);
        m_valid = true;
        m_path = Unshared(path);
        m_stamp = stamp;
        m_value = Unshared(value);
    }

private:
    mutable std::mutex m_mutex;
    bool m_valid = false;
    QString m_path;
    FileStamp m_stamp;
    Value m_value{};
};

struct TimeAnswer
{
    time_t shooting = 0;
    time_t written = 0;
    time_t created = 0;
    int source = kTimeFromFile;
    HRESULT result = S_OK;
};

LastAnswer<bool>& ExifAnswers()
{
    static LastAnswer<bool> answers;
    return answers;
}
LastAnswer<int>& OrientationAnswers()
{
    static LastAnswer<int> answers;
    return answers;
}
LastAnswer<thumbnails::Info>& InfoAnswers()
{
    static LastAnswer<thumbnails::Info> answers;
    return answers;
}
LastAnswer<TimeAnswer>& TimeAnswers()
{
    static LastAnswer<TimeAnswer> answers;
    return answers;
}

bool HasBmpExtension(const QString& path)
{
    return path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
}

/// The header of a BMP file; false when it is none.
bool ReadBmpHeader(const QString& path, BITMAPINFOHEADER& header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(14 + 40);
    if (bytes.size() < 14 + 40 || !bytes.startsWith("BM"))
        return false;
    std::memcpy(&header, bytes.constData() + 14, sizeof header);
    // Sizes that describe no picture tell nothing; a height of -2^31 has no size at all.
    return header.biWidth > 0 && header.biHeight != 0 && header.biHeight != std::numeric_limits<int32_t>::min();
}

} // namespace

time_t CCMDIB::GetUpdateTime(const QString& path)
{
    if (path.isEmpty()) {
        t_updateTime.path.clear();
        return 0;
    }
    const FileStamp stamp = StampOf(path);
    return stamp.exists() ? stamp.seconds() : 0;
}

void CCMDIB::LockUpdateTime()
{
    t_updateTime.locked = true;
}

void CCMDIB::UnlockUpdateTime()
{
    t_updateTime = {};
}

HRESULT CCMDIB::GetInfo(const QString& path, BITMAPINFOHEADER* header, QString& description, int* ratio) const
{
    if (path.isEmpty())
        return E_INVALIDARG;
    const FileStamp stamp = StampOf(path);
    const auto answer = [&](const thumbnails::Info& info) {
        if (header)
            *header = info.header;
        if (!info.description.isEmpty())
            description = info.description;
        if (ratio)
            *ratio = info.ratio;
        return S_OK;
    };
    if (const auto known = InfoAnswers().find(path, stamp))
        return answer(*known);
    if (const auto shared = thumbnails::ReadInfo(path, stamp)) {
        InfoAnswers().store(path, stamp, *shared);
        return answer(*shared);
    }

    std::optional<thumbnails::Info> found;
    if (HasBmpExtension(path)) {
        thumbnails::Info local;
        if (!ReadBmpHeader(path, local.header))
            return E_FAIL;
        local.description = CMTLLoadString(CMTLGetInstance(), kStringUncompressedBmp);
        found = local;
    }
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->getStillImageInfo || !codec->accepts(path))
            continue;
        PictureInfoList records;
        if (FAILED(codec->getStillImageInfo(path, &records, kInfoMainImage)))
            continue;
        const ImageFormatInfo* format = FindInfo<ImageFormatInfo>(records, kInfoMainImage);
        if (!format)
            continue;
        thumbnails::Info info;
        info.header.biWidth = format->width;
        info.header.biHeight = format->height;
        info.header.biBitCount = format->bitCount;
        info.header.biCompression = BI_RGB;
        info.description = format->description.left(127);
        info.ratio = format->ratio;
        found = info;
        break;
    }
    if (!found)
        return E_NOT_SUPPORTED;
    InfoAnswers().store(path, stamp, *found);
    thumbnails::WriteInfo(path, stamp, *found);
    return answer(*found);
}

HRESULT CCMDIB::GetInfo(const QString& path, tagPICTINFO* info, uint32_t kind, int* count) const
{
    PictureInfoList list;
    const HRESULT hr = GetInfo(path, &list, kind, count);
    if (FAILED(hr))
        return hr;
    if (info && !list.empty())
        *info = std::move(list.front());
    return S_OK;
}

HRESULT CCMDIB::GetInfo(const QString& path, PictureInfoList* list, uint32_t kinds, int* count) const
{
    if (count)
        *count = 0;
    if (path.isEmpty() || !list)
        return E_INVALIDARG;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->getStillImageInfo || !codec->accepts(path))
            continue;
        PictureInfoList records;
        if (FAILED(codec->getStillImageInfo(path, &records, kinds)) || records.empty())
            continue;
        if (count)
            *count = static_cast<int>(records.size());
        for (tagPICTINFO& record : records)
            list->push_back(std::move(record));
        return S_OK;
    }
    return E_NOT_SUPPORTED;
}

HRESULT CCMDIB::DeletePCINFO(tagPICTINFO* info)
{
    if (!info)
        return S_OK;
    if (info->kind == 0 || (info->kind & ~kInfoAllStill) != 0 || (info->kind & (info->kind - 1)) != 0)
        return E_FAIL;
    info->data = std::monostate();
    return S_OK;
}

HRESULT CCMDIB::DeleteInfo(PictureInfoList* list)
{
    if (!list)
        return S_OK;
    for (tagPICTINFO& info : *list)
        DeletePCINFO(&info);
    list->clear();
    return S_OK;
}

HRESULT CCMDIB::IsExif(const QString& path, bool* isExif) const
{
    bool answer = false;
    if (isExif)
        *isExif = false;
    const FileStamp stamp = StampOf(path);
    if (const auto known = ExifAnswers().find(path, stamp)) {
        if (isExif)
            *isExif = *known;
        return S_OK;
    }
    if (const auto shared = thumbnails::ReadIsExif(path, stamp)) {
        ExifAnswers().store(path, stamp, *shared);
        if (isExif)
            *isExif = *shared;
        return S_OK;
    }
    HRESULT hr = E_FAIL;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->isExifFile || !codec->accepts(path))
            continue;
        if (SUCCEEDED(codec->isExifFile(path, &answer))) {
            hr = S_OK;
            break;
        }
        answer = false;
    }
    ExifAnswers().store(path, stamp, answer);
    if (SUCCEEDED(hr))
        thumbnails::WriteIsExif(path, stamp, answer);
    if (isExif)
        *isExif = answer;
    return hr;
}

int CCMDIB::GetOrientationInfo(const QString& path, HRESULT* result) const
{
    if (result)
        *result = S_OK;
    const FileStamp stamp = StampOf(path);
    if (const auto known = OrientationAnswers().find(path, stamp))
        return *known;
    if (const auto shared = thumbnails::ReadOrientation(path, stamp)) {
        OrientationAnswers().store(path, stamp, *shared);
        return *shared;
    }
    int code = kOrientationUnknown;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->getOrientation || !codec->accepts(path))
            continue;
        int found = 0;
        if (SUCCEEDED(codec->getOrientation(path, &found)) && found >= 1 && found <= 8) {
            code = found;
            break;
        }
    }
    OrientationAnswers().store(path, stamp, code);
    thumbnails::WriteOrientation(path, stamp, code);
    return code;
}

HRESULT CCMDIB::GetTime(const QString& path, time_t* shooting, time_t* written, time_t* created, int* source) const
{
    const FileStamp stamp = StampOf(path);
    const auto give = [&](const TimeAnswer& answer) {
        if (shooting)
            *shooting = answer.shooting;
        if (written)
            *written = answer.written;
        if (created)
            *created = answer.created;
        if (source)
            *source = answer.source;
        return answer.result;
    };
    if (const auto known = TimeAnswers().find(path, stamp))
        return give(*known);
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    if (!facts)
        return platform::ResultFromErrno();
    TimeAnswer answer;
    answer.written = answer.shooting = static_cast<time_t>(facts->modifiedNs / 1'000'000'000);
    answer.created = static_cast<time_t>(facts->createdNs / 1'000'000'000);
    if (!shooting)
        return give(answer);
    answer.result = S_FALSE;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->getDateTimeOriginal || !codec->accepts(path))
            continue;
        SYSTEMTIME time;
        if (FAILED(codec->getDateTimeOriginal(path, &time)) || time.wYear < 1 || time.wYear > 2037)
            continue;
        const QDateTime moment = time.toDateTime();
        if (!moment.isValid())
            continue;
        answer.shooting = static_cast<time_t>(moment.toSecsSinceEpoch());
        answer.source = kTimeFromPicture;
        answer.result = S_OK;
        break;
    }
    TimeAnswers().store(path, stamp, answer);
    return give(answer);
}

HRESULT CCMDIB::AppendExif(const QString& destination, const QString& source, const PictureInfoList* data,
                           int option) const
{
    HRESULT last = E_FAIL;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->accepts(source))
            continue;
        if (!codec->appendExif) {
            last = E_NOT_SUPPORTED;
            continue;
        }
        last = codec->appendExif(destination, source, data, option);
        if (SUCCEEDED(last))
            return S_OK;
    }
    return last;
}

HRESULT CCMDIB::ReplaceExifImage(const QString& destination, const QString& source, int quality, int option) const
{
    if (IsEmpty())
        return E_FAIL;
    HRESULT last = E_FAIL;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->accepts(source))
            continue;
        if (!codec->replaceExifImage) {
            last = E_NOT_SUPPORTED;
            continue;
        }
        last = codec->replaceExifImage(destination, source, *this, quality, option);
        if (SUCCEEDED(last))
            return last;
    }
    return last;
}

HRESULT CCMDIB::ReplaceThumbImage(const QString& destination, const QString& source, int quality, int option) const
{
    if (IsEmpty())
        return E_FAIL;
    HRESULT last = E_FAIL;
    for (const Codec* codec : CodecsForLevel(usePlugins())) {
        if (!codec->accepts(source))
            continue;
        if (!codec->replaceThumbImage) {
            last = E_NOT_SUPPORTED;
            continue;
        }
        last = codec->replaceThumbImage(destination, source, *this, quality, option);
        if (SUCCEEDED(last))
            return last;
    }
    return last;
}
