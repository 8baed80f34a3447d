#pragma once

#include <platform/result.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <map>

namespace platform {

/// Names in a compound file match in any case.
struct StorageNameOrder
{
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// The contents of an OLE compound file, or of a storage in one, held in memory. To change a file, read it, change
/// this and write it back.
struct Storage
{
    std::map<QString, QByteArray, StorageNameOrder> streams;
    std::map<QString, Storage, StorageNameOrder> storages;
    std::array<uint8_t, 16> classId{};
};

/// The file exists but is no compound file.
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = MakeResult(0x80030050);
/// A name is empty, longer than 31 characters, or used twice.
inline constexpr HRESULT STG_E_INVALIDNAME = MakeResult(0x800300FC);
inline constexpr HRESULT STG_E_DOCFILECORRUPT = MakeResult(0x80030109);

/// Whether the file begins like a compound file.
PICTAVO_API bool IsCompoundFile(const QString& path);

/// A failure leaves `root` as it was.
PICTAVO_API HRESULT ReadCompoundFile(const QString& path, Storage& root);

/// Reads one stream of the root storage and nothing else; `E_FILE_NOT_FOUND` if it has none of that name.
PICTAVO_API HRESULT ReadCompoundStream(const QString& path, const QString& name, QByteArray& contents);

/// Replaces the file. A failure leaves it as it was.
PICTAVO_API HRESULT WriteCompoundFile(const QString& path, const Storage& root);

} // namespace platform
