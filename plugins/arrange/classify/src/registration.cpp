#include <classify/registration.h>

#include <classify/names.h>

#include <arcalog/names.h>
#include <cmlib/paths.h>
#include <cmlib/progress.h>
#include <tablink/database_use.h>

#include <optional>

namespace arrange {

namespace {

enum class Stored { Done, Failed, NameLimit };

bool Enrolled(const QString& path)
{
    const HRESULT result = OvDBWEnrollFile(path, nullptr);
    return SUCCEEDED(result) || result == OVDB_E_ALREADY_EXISTS;
}

/// The stored names of `column`; an empty text when nothing is stored, nothing when they could not be read.
std::optional<QString> ReadNames(ClassifyKind kind, const QString& path, const QString& column)
{
    if (kind == ClassifyKind::Keyword) {
        MetaDataList records;
        const HRESULT result = OvDBWReadFile(path, &records);
        if (result == OVDB_E_NOT_FOUND)
            return QString();
        if (FAILED(result))
            return std::nullopt;
        const _tagMETADATA* record = FindMetaData(records, ovdb::kKeywordsInfo);
        const _tagMETATAG* tag = record ? FindMetaTag(record->TagList, column) : nullptr;
        return tag ? tag->text() : QString();
    }
    _tagMETATAG tag{column};
    const HRESULT result = OvDBWReadFilePartially(path, ovdb::kKeywordsInfo, &tag);
    if (result == OVDB_E_NOT_FOUND)
        return QString();
    if (FAILED(result))
        return std::nullopt;
    return tag.text();
}

Stored StoreName(ClassifyKind kind, const ClassifyEntry& entry)
{
    const QString column = kind == ClassifyKind::Keyword ? ovdb::kKeywords : ovdb::kPerson;
    if (!Enrolled(entry.path))
        return Stored::Failed;
    const std::optional<QString> stored = ReadNames(kind, entry.path, column);
    if (!stored)
        return Stored::Failed;
    if (CountStoredNames(*stored) >= kMostNamesPerPicture)
        return Stored::NameLimit;
    const _tagMETATAG tag{column, AddStoredName(*stored, entry.name)};
    return SUCCEEDED(OvDBWUpdateFilePartially(entry.path, ovdb::kKeywordsInfo, &tag)) ? Stored::Done : Stored::Failed;
}

Stored StorePlace(const ClassifyEntry& entry, const QString& noCity)
{
    _tagMETATAG stored{ovdb::kPref};
    const HRESULT read = OvDBWReadFilePartially(entry.path, ovdb::kLocation, &stored);
    if (FAILED(read) && read != OVDB_E_NOT_FOUND)
        return Stored::Failed;
    // A picture that has the prefecture keeps its city and coordinates.
    if (SUCCEEDED(read) && stored.text() == entry.name)
        return Stored::Done;
    if (!Enrolled(entry.path))
        return Stored::Failed;
    // One update replaces the whole location row, so a failure leaves the old one.
    const MetaDataList records{{ovdb::kLocation,
                                {{ovdb::kPref, entry.name},
                                 {ovdb::kCity, noCity},
                                 {ovdb::kLatitude, entry.latitude},
                                 {ovdb::kLongitude, entry.longitude}}}};
    return SUCCEEDED(OvDBWUpdateFile(entry.path, &records)) ? Stored::Done : Stored::Failed;
}

} // namespace

RegisterOutcome RegisterEntries(ClassifyKind kind, const std::vector<ClassifyEntry>& entries, const QString& noCity,
                                const QString& progressText, CPgBarData* progress)
{
    RegisterOutcome outcome;
    const tablink::DatabaseUse use;
    if (FAILED(use.result())) {
        outcome.notStored = int(entries.size());
        return outcome;
    }
    const int total = int(entries.size());
    for (int i = 0; i < total; ++i) {
        if (progress && progress->cancelled)
            break;
        const ClassifyEntry& entry = entries[size_t(i)];
        if (progress)
            progress->report(
                progressText.arg(QString::number(i + 1), QString::number(total), CMTLGetFileName(entry.path)),
                100 * (i + 1) / total);
        const Stored stored = kind == ClassifyKind::Place ? StorePlace(entry, noCity) : StoreName(kind, entry);
        if (stored == Stored::NameLimit) {
            outcome.nameLimit = true;
            break;
        }
        if (stored == Stored::Failed)
            ++outcome.notStored;
    }
    return outcome;
}

} // namespace arrange
