#pragma once

#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

/// The text of an INI file. Names match in any case and the first match wins; commas and backslashes are literal;
/// lines that are not changed, comments included, are written back as they were.
class PICTAVO_API IniFile
{
public:
    struct Entry
    {
        QString name;
        QString value; ///< without blanks around it, but with its quotes
    };

    /// Reads `path`, which may be a resource. A missing file gives an empty one.
    explicit IniFile(const QString& path);

    /// The value without the blanks, and the one pair of quotes, around it.
    std::optional<QString> value(const QString& section, const QString& name) const;

    QStringList sections() const;
    QList<Entry> entries(const QString& section) const;

    /// A line break in `value` becomes a blank.
    void setValue(const QString& section, const QString& name, const QString& value);
    void removeValue(const QString& section, const QString& name);
    void removeSection(const QString& section);

    /// Replaces the file. Fails, and changes nothing, if it exists but could not be read.
    HRESULT save() const;

private:
    struct Lines
    {
        qsizetype begin;
        qsizetype end;
    };
    std::optional<Lines> findSection(const QString& section) const;
    std::optional<qsizetype> findEntry(const QString& section, const QString& name) const;

    QString m_path;
    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\n");
    HRESULT m_readResult = S_OK;
};

} // namespace platform
