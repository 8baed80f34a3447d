#include "connection.h"
#include "thumbnail_rows.h"

#include <arcalog/update_time.h>
#include <platform/files.h>

#include <cerrno>

namespace arcalog {

namespace {

struct StoredRow
{
    int64_t fieldId = 0;
    QString path;
    Value updateTime;
};

enum class Change { None, Delete, DropThumbnail };

struct Decision
{
    Change change = Change::None;
    QString newTime;
};

/// Compares a row with its file. Only a file that is surely gone counts as missing; one that cannot be examined for
/// another reason is left alone.
Decision Decide(const StoredRow& row, RefreshMode mode)
{
    errno = 0;
    const auto facts = platform::Examine(row.path);
    if (!facts) {
        const bool gone = errno == ENOENT || errno == ENOTDIR;
        return {gone ? Change::Delete : Change::None, {}};
    }
    const SYSTEMTIME now = SYSTEMTIME::FromDateTime(facts->modified().toLocalTime());
    if (const auto* text = std::get_if<QString>(&row.updateTime); text && !text->isEmpty()) {
        SYSTEMTIME stored;
        STRtoSYSTEMTIME(&stored, *text);
        if (IsSameSecond(stored, now))
            return {};
    }
    return {mode == RefreshMode::DeleteRow ? Change::Delete : Change::DropThumbnail, SYSTEMTIMEtoSTR(now)};
}

/// Looks at the disk outside any transaction, then applies the changes to the rows that are still as they were read.
void Refresh(Database& db, const std::vector<StoredRow>& rows, RefreshMode mode)
{
    std::vector<std::pair<const StoredRow*, Decision>> changes;
    for (const StoredRow& row : rows) {
        if (Decision decision = Decide(row, mode); decision.change != Change::None)
            changes.emplace_back(&row, std::move(decision));
    }
    if (changes.empty())
        return;
    Transaction transaction(db.sql());
    for (const auto& [row, decision] : changes) {
        auto unchanged = db.sql().query(R"(SELECT 1 FROM "MainTable" WHERE "FieldID" = ? AND "UpdateTM" IS ?)",
                                        Value(row->fieldId), row->updateTime);
        if (!unchanged.step())
            continue;
        if (decision.change == Change::Delete) {
            db.deleteFileRow(row->fieldId);
        } else {
            db.sql().run(R"(UPDATE "MainTable" SET "Thumbnail" = NULL, "UpdateTM" = ? WHERE "FieldID" = ?)",
                         Value(decision.newTime), Value(row->fieldId));
        }
    }
    transaction.commit();
}

bool IsMode(RefreshMode mode)
{
    return mode == RefreshMode::DeleteRow || mode == RefreshMode::DropThumbnail;
}

} // namespace

} // namespace arcalog

using namespace arcalog;

HRESULT OvAVDBRefreshFolder(HAVDB db, const QString& folder, RefreshMode mode)
{
    if (!db || folder.isEmpty() || !IsMode(mode))
        return E_INVALIDARG;
    const auto text = FolderText(folder);
    if (!text)
        return E_FAIL;
    return Guard("Failed To OvAVDBRefreshFolder", [&]() -> HRESULT {
        std::vector<StoredRow> rows;
        {
            Transaction transaction(db->sql(), Transaction::Kind::Read);
            const auto pathId = db->findFolder(*text);
            if (!pathId)
                return OVDB_E_NOT_FOUND;
            auto select = db->sql().query(
                R"(SELECT "FieldID", "Filename", "UpdateTM" FROM "MainTable" WHERE "PathID" = ? ORDER BY "FieldID")",
                Value(*pathId));
            while (select.step())
                rows.push_back({select.integer(0), *text + select.text(1), select.value(2)});
        }
        Refresh(*db, rows, mode);
        return S_OK;
    });
}

HRESULT OvAVDBRefreshFiles(HAVDB db, const QStringList* paths, RefreshMode mode)
{
    if (!db || !paths || !IsMode(mode))
        return E_INVALIDARG;
    for (const QString& path : *paths) {
        const auto file = SplitFilePath(path);
        if (!file)
            return E_FAIL;
        const HRESULT result = Guard("Failed To OvAVDBRefreshFiles", [&]() -> HRESULT {
            std::vector<StoredRow> rows;
            {
                Transaction transaction(db->sql(), Transaction::Kind::Read);
                const auto fieldId = db->findFile(*file);
                if (!fieldId)
                    return E_FAIL;
                auto select =
                    db->sql().query(R"(SELECT "UpdateTM" FROM "MainTable" WHERE "FieldID" = ?)", Value(*fieldId));
                select.step();
                rows.push_back({*fieldId, path, select.value(0)});
            }
            Refresh(*db, rows, mode);
            return S_OK;
        });
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

HRESULT OvAVDBRefreshAll(HAVDB db, RefreshMode mode)
{
    if (!db || !IsMode(mode))
        return E_INVALIDARG;
    QStringList folders;
    const HRESULT listed = Guard("Failed To ovGetPathData", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        auto select = db->sql().query(R"(SELECT "Pathname" FROM "PathTable" ORDER BY "PathID")");
        while (select.step())
            folders.append(select.text(0));
        return S_OK;
    });
    if (FAILED(listed))
        return listed;
    for (const QString& folder : folders) {
        const HRESULT result = OvAVDBRefreshFolder(db, folder, mode);
        if (FAILED(result) && result != OVDB_E_NOT_FOUND)
            return result;
    }
    return S_OK;
}

HRESULT OvAVDBDropStaleThumbnails(HAVDB db, int32_t generation, const std::function<bool(const QString& path)>& isStale)
{
    return arcalog::DropStaleThumbnails(db, generation, isStale, nullptr);
}

HRESULT arcalog::DropStaleThumbnails(HAVDB db, int32_t generation,
                                     const std::function<bool(const QString& path)>& isStale,
                                     const std::function<bool(int32_t generation)>& recordLater)
{
    if (!db || !isStale)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBDropStaleThumbnails", [&]() -> HRESULT {
        // The generation lies in the file's header (SQLite's user version), which no table and no reader sees.
        const auto swept = [&] {
            auto version = db->sql().query("PRAGMA user_version");
            return version.step() ? version.integer(0) : 0;
        };
        std::vector<StoredRow> rows;
        {
            Transaction transaction(db->sql(), Transaction::Kind::Read);
            if (swept() >= generation)
                return S_FALSE;
            auto select = db->sql().query(R"(SELECT "FieldID", "Pathname" || "Filename", "UpdateTM" FROM "MainTable"
                                             JOIN "PathTable" USING ("PathID") WHERE "Thumbnail" IS NOT NULL
                                             ORDER BY "FieldID")");
            while (select.step())
                rows.push_back({select.integer(0), select.text(1), select.value(2)});
        }
        std::vector<const StoredRow*> stale;
        for (const StoredRow& row : rows) {
            if (isStale(row.path))
                stale.push_back(&row);
        }
        // With nothing to drop, only the generation is left to write, which the caller may have done later.
        if (stale.empty() && recordLater && recordLater(generation))
            return S_OK;
        Transaction transaction(db->sql());
        if (swept() >= generation)
            return S_FALSE;
        for (const StoredRow* row : stale) {
            db->sql().run(R"(UPDATE "MainTable" SET "Thumbnail" = NULL WHERE "FieldID" = ? AND "UpdateTM" IS ?)",
                          Value(row->fieldId), row->updateTime);
        }
        db->sql().execute(("PRAGMA user_version = " + std::to_string(generation)).c_str());
        transaction.commit();
        return S_OK;
    });
}
