#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <optional>

/// Reads a file of keys and values that are separated by white space. A value may be quoted, and "//" ends a key.
class PICTAVO_API CTextLoader
{
public:
    /// Reads the file; does nothing when one is loaded already. `E_FAIL` when it cannot be read.
    HRESULT Open(const QString& path);

    /// Gives the word after the first `key`, which matches in any case. `E_POINTER` while no file is loaded and
    /// `E_FAIL` when the key is missing.
    HRESULT LoadToken(const QString& key, QString& value) const;

private:
    std::optional<QStringList> m_tokens;
};
