#include <tablinkex/metadata.h>

#include <arcalog/update_time.h>
#include <tablink/database_use.h>

#include <QDateTime>

#include <limits>

namespace {

bool IsStorableTime(time_t time)
{
    return time >= 0 && time <= std::numeric_limits<int32_t>::max();
}

QString Coordinate(const CoordinateParts& parts)
{
    return QString::asprintf("%03d/%03d/%05d", parts[0], parts[1], parts[2]);
}

SYSTEMTIME LocalTime(time_t time)
{
    return SYSTEMTIME::FromDateTime(QDateTime::fromSecsSinceEpoch(time).toLocalTime());
}

/// Appends the paths that a query finds, leaving out empty ones, and gives its result.
HRESULT QueryInto(const QString& query, QStringList* paths)
{
    QStringList found;
    const HRESULT result = OvDBWQuery(query, &found);
    if (SUCCEEDED(result)) {
        for (const QString& path : found) {
            if (!path.isEmpty())
                paths->append(path);
        }
    }
    return result;
}

const QString kCheckedFiles = QStringLiteral("SELECT * FROM MainTable WHERE MainTable.Marking=1");

} // namespace

HRESULT OvDBWxCreateDateTimeInfoList(MetaDataList* records, time_t shot, time_t written, time_t created)
{
    if (!records)
        return E_INVALIDARG;
    if (!IsStorableTime(shot) || !IsStorableTime(written) || !IsStorableTime(created))
        return E_FAIL;
    records->push_back(
        {ovdb::kDateTimeInfo, {{ovdb::kRecordedTime, int32_t(shot)}, {ovdb::kCreatedTime, int32_t(created)}}});
    return S_OK;
}

HRESULT OvDBWxCreateKeywordList(MetaDataList* records, const QString& keywords)
{
    if (!records)
        return E_INVALIDARG;
    records->push_back({ovdb::kKeywordsInfo, {{ovdb::kKeywords, u'|' + keywords + u'|'}}});
    return S_OK;
}

HRESULT OvDBWxCreateModelList(MetaDataList* records, const QString& maker, const QString& model)
{
    if (!records)
        return E_INVALIDARG;
    records->push_back({ovdb::kCameraInfo, {{ovdb::kMake, maker}, {ovdb::kModel, model}}});
    return S_OK;
}

HRESULT OvDBWxCreateLocationList(MetaDataList* records, int32_t postalCode, const QString& prefecture,
                                 const QString& city, const QString& town, const CoordinateParts& latitude,
                                 const CoordinateParts& longitude, int32_t altitude)
{
    if (!records)
        return E_INVALIDARG;
    _tagMETADATA record{ovdb::kLocation,
                        {{ovdb::kZipCode, QString::asprintf("%07d", postalCode)},
                         {ovdb::kLatitude, Coordinate(latitude)},
                         {ovdb::kLongitude, Coordinate(longitude)},
                         {ovdb::kAltitude, QString::asprintf("%5.2f", altitude * 0.001)}}};
    // A place name counts only below the one before it.
    if (!prefecture.isEmpty()) {
        record.TagList.push_back({ovdb::kPref, prefecture});
        if (!city.isEmpty()) {
            record.TagList.push_back({ovdb::kCity, city});
            if (!town.isEmpty())
                record.TagList.push_back({ovdb::kTown, town});
        }
    }
    records->push_back(std::move(record));
    return S_OK;
}

HRESULT OvDBWxFreeRegisterList(MetaDataList* records)
{
    if (!records || records->empty())
        return E_INVALIDARG;
    records->clear();
    return S_OK;
}

HRESULT OvDBWxAddTimeInfoInDatabase(const QString& path, time_t shot, time_t written, time_t created)
{
    MetaDataList records;
    if (const HRESULT result = OvDBWxCreateDateTimeInfoList(&records, shot, written, created); FAILED(result))
        return result;
    const tablink::DatabaseUse use;
    if (FAILED(use.result()))
        return use.result();
    HRESULT result = OvDBWEnrollFile(path, &records);
    if (result == OVDB_E_ALREADY_EXISTS)
        result = OvDBWUpdateFile(path, &records);
    if (FAILED(result))
        return result;

    // A thumbnail made before the file last changed is no longer the file's.
    const SYSTEMTIME updated = LocalTime(written);
    SYSTEMTIME stored;
    if (SUCCEEDED(OvDBWReadUpdateData(path, &stored)) && IsSameSecond(stored, updated))
        return S_OK;
    _tagIMAGEDATA cleared;
    cleared.stUpdateTM = updated;
    return OvDBWUpdateImage(path, &cleared);
}

HRESULT OvDBWxDeleteTable(const QString& path, const QString& table)
{
    MetaDataList records;
    const HRESULT read = OvDBWReadFile(path, &records);
    if (FAILED(read))
        return read;
    if (!FindMetaData(records, table))
        return read;
    const MetaDataList removal = {{table, {}}};
    return OvDBWUpdateFile(path, &removal);
}

HRESULT OvDBWxDeleteComment(const QString& path)
{
    return OvDBWUpdateComment(path, QString());
}

HRESULT OvDBWxGetFilesFromDates(time_t first, time_t last, QStringList* paths)
{
    if (last < first || !paths)
        return E_INVALIDARG;
    const QString query =
        first == last
            ? QStringLiteral("SELECT * FROM DateTimeInfo WHERE (DateTimeInfo.RecordedTime=%1)").arg(qint64(first))
            : QStringLiteral("SELECT * FROM DateTimeInfo WHERE (DateTimeInfo.RecordedTime>=%1) AND "
                             "(DateTimeInfo.RecordedTime<=%2)")
                  .arg(qint64(first))
                  .arg(qint64(last));
    return QueryInto(query, paths);
}

HRESULT OvDBWxClearAllCheck()
{
    const tablink::DatabaseUse use;
    QStringList paths;
    const HRESULT result = OvDBWQuery(kCheckedFiles, &paths);
    for (const QString& path : paths)
        OvDBWSetCheck(path, 0);
    return result;
}

HRESULT OvDBWxGetAllCheckedImage(QStringList* paths, int32_t* count)
{
    QStringList found;
    const HRESULT result = QueryInto(kCheckedFiles, &found);
    if (count)
        *count = SUCCEEDED(result) ? int32_t(found.size()) : 0;
    if (paths && SUCCEEDED(result))
        paths->append(found);
    return S_OK;
}
