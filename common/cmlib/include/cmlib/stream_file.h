#pragma once

#include <platform/compound_file.h>
#include <platform/export.h>
#include <platform/result.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

/// The stream "data" of a compound file, read or written as one file. The other streams of the file are kept.
/// Written data reaches the file when the object is closed, which replaces the file whole. One thread at a time.
class PICTAVO_API CCMStreamFile
{
public:
    /// How to open; the values are those of the suite's file classes.
    enum OpenFlags : uint32_t {
        kRead = 0x0000,
        kWrite = 0x0001,
        kCreate = 0x1000, ///< With `kWrite`: start a new compound file in place of any old one.
    };

    CCMStreamFile() = default;
    /// Opens the file; `GetLastError` tells how that went.
    CCMStreamFile(const QString& path, uint32_t flags);
    ~CCMStreamFile();
    Q_DISABLE_COPY_MOVE(CCMStreamFile)

    /// The outcome of opening by name: 0, or why no stream is attached. After `Close`, the outcome of writing.
    HRESULT GetLastError() const { return m_lastError; }
    bool isOpen() const { return m_data.has_value(); }
    const QString& fileName() const { return m_path; }

    /// All streams and storages of the file as it was opened; null when nothing is open.
    platform::Storage* GetStorage() { return isOpen() ? &m_storage : nullptr; }

    /// Reads at most `count` bytes from the present position; gives how many were read.
    int64_t Read(void* buffer, int64_t count);
    /// Writes at the present position, while a stream opened for writing is attached; does nothing otherwise.
    void Write(const void* buffer, int64_t count);
    /// Moves to `position`, counted from the start; gives the new position.
    int64_t Seek(int64_t position);
    int64_t GetPosition() const { return m_position; }
    int64_t GetLength() const { return m_data ? m_data->size() : 0; }

    /// Writes what was changed and lets go of the file. Closing twice does nothing more.
    void Close();

private:
    QString m_path;
    platform::Storage m_storage;
    std::optional<QByteArray> m_data;
    int64_t m_position = 0;
    bool m_writable = false;
    bool m_changed = false;
    HRESULT m_lastError = S_OK;
};
