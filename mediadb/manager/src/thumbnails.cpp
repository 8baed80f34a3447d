#include "connection.h"
#include "thumbnail_rows.h"

#include <arcalog/update_time.h>
#include <platform/records.h>

namespace arcalog {

namespace {

/// What a file's row holds of its thumbnail.
enum class ImageRow { Missing, Untimed, Timed };

/// The thumbnail column of the row that `row` is on: its bytes are copied once, straight from the database's pages,
/// while the statement still holds the state of the database that found the row. They come with room for a picture's
/// header in front, where a packed picture of them puts it without copying them again.
QByteArray ReadThumbnail(Database& db, const platform::sqlite::Statement& row, int typeColumn, int rowIdColumn)
{
    const QString type = row.text(typeColumn);
    if (type == QLatin1String("null"))
        return QByteArray();
    const int64_t rowId = row.integer(rowIdColumn);
    if (type == QLatin1String("blob") || type == QLatin1String("text"))
        return db.sql().bytes("MainTable", "Thumbnail", rowId, sizeof(BITMAPINFOHEADER));
    // A number has no bytes of its own to copy: it is read as a statement gives it.
    auto number = db.sql().query(R"(SELECT "Thumbnail" FROM "MainTable" WHERE "FieldID" = ?)", Value(rowId));
    return number.step() ? number.blob(0) : QByteArray();
}

/// Reads the thumbnail part of the file's row in one statement, which sees one state of the database without a
/// transaction of its own. The folder and the file within it are found as `findFile` finds them.
ImageRow ReadImageRow(Database& db, const FilePath& file, _tagIMAGEDATA* image)
{
    // The thumbnail's type, unlike its bytes, is known without reading the pages that hold them.
    auto row = db.sql().query(R"(SELECT "Width", "Height", "Bitcount", "ThumbnailWidth", "ThumbnailHeight",
                                        typeof("Thumbnail"), "UpdateTM", "FieldID" FROM "MainTable"
                                 WHERE "PathID" = (SELECT "PathID" FROM "PathTable" WHERE "Pathname" = ?)
                                       AND "Filename" = ?)",
                              Value(file.folder), Value(file.name));
    if (!row.step())
        return ImageRow::Missing;
    const auto number = [&](int column) {
        const Value value = row.value(column);
        const auto* integer = std::get_if<int64_t>(&value);
        return integer ? static_cast<int32_t>(*integer) : 0;
    };
    image->nWidth = number(0);
    image->nHeight = number(1);
    image->nBitcount = number(2);
    image->nThumbnailWidth = number(3);
    image->nThumbnailHeight = number(4);
    image->pThumbnail = ReadThumbnail(db, row, 5, 7);
    const Value time = row.value(6);
    if (const auto* text = std::get_if<QString>(&time)) {
        STRtoSYSTEMTIME(&image->stUpdateTM, *text);
        return ImageRow::Timed;
    }
    image->stUpdateTM = {};
    return ImageRow::Untimed;
}

} // namespace

HRESULT ReadImageItem(HAVDB db, _tagIMAGEITEM* item)
{
    return Guard("Failed To OvAVDBReadImage", [&]() -> HRESULT {
        item->ImageData = {};
        const auto file = SplitFilePath(item->szPath);
        if (!file)
            return S_FALSE;
        return ReadImageRow(*db, *file, &item->ImageData) == ImageRow::Missing ? S_FALSE : S_OK;
    });
}

} // namespace arcalog

using namespace arcalog;

HRESULT OvAVDBReadImage(HAVDB db, const QString& path, _tagIMAGEDATA* image)
{
    const auto file = SplitFilePath(path);
    if (!db || !file || !image)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBReadImage", [&]() -> HRESULT {
        _tagIMAGEDATA read;
        const ImageRow found = ReadImageRow(*db, *file, &read);
        if (found == ImageRow::Missing)
            return OVDB_E_NOT_FOUND;
        *image = std::move(read);
        return found == ImageRow::Timed ? S_OK : E_FAIL;
    });
}

HRESULT OvAVDBReadImageEx(HAVDB, const QString&, const void*, _tagIMAGEDATA*)
{
    return S_OK;
}

namespace {

enum class Pixels { KeepUnlessGiven, Replace };

HRESULT WriteImage(HAVDB db, const QString& path, const _tagIMAGEDATA* image, Pixels pixels)
{
    const auto file = SplitFilePath(path);
    if (!db || !file || !image)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBWriteImage", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const auto fieldId = db->findFile(*file);
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        auto& sql = db->sql();
        const Value row(*fieldId);
        const bool hasThumbnail = image->hasThumbnail();
        if (pixels == Pixels::Replace) {
            if (image->nWidth != 0 && image->nHeight != 0) {
                sql.run(R"(UPDATE "MainTable" SET "Width" = ?, "Height" = ? WHERE "FieldID" = ?)",
                        Value(int64_t(image->nWidth)), Value(int64_t(image->nHeight)), row);
            }
            sql.run(R"(UPDATE "MainTable" SET "Bitcount" = ?, "ThumbnailWidth" = ?, "ThumbnailHeight" = ?,
                                              "Thumbnail" = ? WHERE "FieldID" = ?)",
                    hasThumbnail ? Value(int64_t(image->nBitcount)) : Value(),
                    hasThumbnail ? Value(int64_t(image->nThumbnailWidth)) : Value(),
                    hasThumbnail ? Value(int64_t(image->nThumbnailHeight)) : Value(),
                    hasThumbnail ? Value(image->pThumbnail) : Value(), row);
        } else {
            if (image->nWidth != 0 && image->nHeight != 0 && image->nBitcount != 0 && image->nThumbnailWidth != 0 &&
                image->nThumbnailHeight != 0) {
                sql.run(R"(UPDATE "MainTable" SET "Width" = ?, "Height" = ?, "Bitcount" = ?, "ThumbnailWidth" = ?,
                                                  "ThumbnailHeight" = ? WHERE "FieldID" = ?)",
                        Value(int64_t(image->nWidth)), Value(int64_t(image->nHeight)), Value(int64_t(image->nBitcount)),
                        Value(int64_t(image->nThumbnailWidth)), Value(int64_t(image->nThumbnailHeight)), row);
            }
            if (hasThumbnail)
                sql.run(R"(UPDATE "MainTable" SET "Thumbnail" = ? WHERE "FieldID" = ?)", Value(image->pThumbnail), row);
        }
        sql.run(R"(UPDATE "MainTable" SET "UpdateTM" = ? WHERE "FieldID" = ?)",
                Value(SYSTEMTIMEtoSTR(image->stUpdateTM)), row);
        transaction.commit();
        return S_OK;
    });
}

} // namespace

HRESULT OvAVDBWriteImage(HAVDB db, const QString& path, const _tagIMAGEDATA* image)
{
    return WriteImage(db, path, image, Pixels::KeepUnlessGiven);
}

HRESULT OvAVDBReplaceImage(HAVDB db, const QString& path, const _tagIMAGEDATA* image)
{
    return WriteImage(db, path, image, Pixels::Replace);
}

HRESULT OvAVDBReadImages(HAVDB db, intptr_t value, const QStringList* paths, const IMAGEITEMPROC& proc)
{
    if (!db || !paths || !proc)
        return E_INVALIDARG;
    for (qsizetype i = 0; i < paths->size(); ++i) {
        _tagIMAGEITEM item{paths->at(i), int32_t(i + 1), {}};
        const HRESULT found = ReadImageItem(db, &item);
        if (FAILED(found))
            return found;
        if (proc(found == S_OK ? ImageItemKind::Found : ImageItemKind::NotFound, value, &item) != 0)
            break;
    }
    return S_OK;
}

HRESULT OvAVDBReadImageBatch(HAVDB db, const QStringList* paths, ImageDataList* images)
{
    if (!db || !paths || !images)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBReadImage", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        ImageDataList read;
        for (const QString& path : *paths) {
            _tagIMAGEDATA image;
            if (const auto file = SplitFilePath(path))
                ReadImageRow(*db, *file, &image);
            read.push_back(std::move(image));
        }
        images->insert(images->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        return S_OK;
    });
}
