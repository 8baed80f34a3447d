#include "connection.h"

#include <arcalog/update_time.h>

namespace arcalog {

namespace {

/// Runs `work` on the file's row; `OVDB_E_NOT_FOUND` when it has none.
HRESULT OnFileRow(HAVDB db, const QString& path, Transaction::Kind kind, const char* step,
                  const std::function<HRESULT(int64_t fieldId)>& work)
{
    const auto file = SplitFilePath(path);
    if (!db || !file)
        return E_INVALIDARG;
    return Guard(step, [&]() -> HRESULT {
        Transaction transaction(db->sql(), kind);
        const auto fieldId = db->findFile(*file);
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        const HRESULT result = work(*fieldId);
        if (SUCCEEDED(result) && kind == Transaction::Kind::Write)
            transaction.commit();
        return result;
    });
}

QString ReadText(Database& db, const char* column, int64_t fieldId)
{
    auto row = db.sql().query(std::string("SELECT \"") + column + "\" FROM \"MainTable\" WHERE \"FieldID\" = ?",
                              Value(fieldId));
    return row.step() && !row.isNull(0) ? row.text(0) : QString();
}

} // namespace

} // namespace arcalog

using namespace arcalog;

HRESULT OvAVDBReadComment(HAVDB db, const QString& path, QString* comment)
{
    if (!comment)
        return E_INVALIDARG;
    return OnFileRow(db, path, Transaction::Kind::Read, "Failed To OvAVDBReadComment", [&](int64_t fieldId) {
        *comment = ReadText(*db, "Comment", fieldId);
        return S_OK;
    });
}

HRESULT OvAVDBWriteComment(HAVDB db, const QString& path, const QString& comment)
{
    return OnFileRow(db, path, Transaction::Kind::Write, "Failed To OvAVDBWriteComment", [&](int64_t fieldId) {
        db->sql().run(R"(UPDATE "MainTable" SET "Comment" = ? WHERE "FieldID" = ?)", Value(comment), Value(fieldId));
        return S_OK;
    });
}

HRESULT OvAVDBReadUpdateData(HAVDB db, const QString& path, QString* text)
{
    if (!text)
        return E_INVALIDARG;
    return OnFileRow(db, path, Transaction::Kind::Read, "Failed To OvAVDBReadUpdateData",
                     [&](int64_t fieldId) -> HRESULT {
                         const QString stored = ReadText(*db, "UpdateTM", fieldId);
                         if (stored.isEmpty())
                             return E_FAIL;
                         *text = stored;
                         return S_OK;
                     });
}

HRESULT OvAVDBWriteUpdateData(HAVDB db, const QString& path, const QString& text)
{
    return OnFileRow(db, path, Transaction::Kind::Write, "Failed To OvAVDBWriteUpdateData", [&](int64_t fieldId) {
        db->sql().run(R"(UPDATE "MainTable" SET "UpdateTM" = ? WHERE "FieldID" = ?)", Value(text), Value(fieldId));
        return S_OK;
    });
}

namespace {

/// Finds the file's row after enrolling its folder, as the marks have always done.
HRESULT WithMarkRow(HAVDB db, const QString& path, const std::function<HRESULT(std::optional<int64_t>)>& work)
{
    const auto file = SplitFilePath(path);
    if (!db || !file)
        return E_INVALIDARG;
    return Guard("Failed To ovSetData", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const int64_t pathId = db->findOrAddFolder(file->folder);
        const HRESULT result = work(db->findFile(pathId, file->name));
        transaction.commit();
        return result;
    });
}

} // namespace

HRESULT OvAVDBSetCheck(HAVDB db, const QString& path, int32_t mark)
{
    return WithMarkRow(db, path, [&](std::optional<int64_t> fieldId) -> HRESULT {
        if (!fieldId)
            return E_FAIL;
        db->sql().run(R"(UPDATE "MainTable" SET "Marking" = ? WHERE "FieldID" = ?)", Value(int64_t(mark)),
                      Value(*fieldId));
        return S_OK;
    });
}

HRESULT OvAVDBGetCheck(HAVDB db, const QString& path, int32_t* mark)
{
    if (!mark)
        return E_INVALIDARG;
    return WithMarkRow(db, path, [&](std::optional<int64_t> fieldId) -> HRESULT {
        *mark = 0;
        if (fieldId) {
            auto row = db->sql().query(R"(SELECT "Marking" FROM "MainTable" WHERE "FieldID" = ?)", Value(*fieldId));
            if (row.step() && !row.isNull(0))
                *mark = static_cast<int32_t>(row.integer(0));
        }
        return S_OK;
    });
}
