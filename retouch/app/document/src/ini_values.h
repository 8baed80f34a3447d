#pragma once

// Values of the program's small INI files: numbers as "%d, %d" scans them, colours as three numbers "r, g, b".

#include <platform/color.h>
#include <platform/ini_file.h>

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace retouch::ini {

/// Reads numbers as "%d, %d, ..." does: each after optional blanks, with a comma straight after each but the last.
/// Nothing when fewer than `count` could be read.
inline std::optional<std::vector<int>> ScanNumbers(QStringView text, int count)
{
    std::vector<int> numbers;
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (at >= text.size() || text[at] != u',')
                return std::nullopt;
            ++at;
        }
        while (at < text.size() && text[at].isSpace())
            ++at;
        const qsizetype start = at;
        if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
            ++at;
        const qsizetype digits = at;
        while (at < text.size() && text[at].isDigit())
            ++at;
        if (at == digits)
            return std::nullopt;
        bool ok = false;
        const qlonglong value = text.mid(start, at - start).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        numbers.push_back(static_cast<int>(value));
    }
    return numbers;
}

/// A whole number as the INI readers take one: the leading digits of the value, 0 when there are none, the default
/// when the key is missing.
inline int ReadInteger(const platform::IniFile& ini, const QString& section, const QString& key, int defaultValue)
{
    const std::optional<QString> value = ini.value(section, key);
    if (!value)
        return defaultValue;
    const std::optional<std::vector<int>> number = ScanNumbers(*value, 1);
    return number ? number->front() : 0;
}

inline QString ReadString(const platform::IniFile& ini, const QString& section, const QString& key)
{
    return ini.value(section, key).value_or(QString());
}

/// "r, g, b" from the low eight bits of each number.
inline std::optional<COLORREF> ReadColour(const platform::IniFile& ini, const QString& section, const QString& key)
{
    const std::optional<std::vector<int>> rgb = ScanNumbers(ReadString(ini, section, key), 3);
    if (!rgb)
        return std::nullopt;
    return RGB((*rgb)[0], (*rgb)[1], (*rgb)[2]);
}

} // namespace retouch::ini
