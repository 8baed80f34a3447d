#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <variant>

namespace platform::settings {

/// What a key and name hold: nothing, a number, a text or bytes.
using Stored = std::variant<std::monostate, uint32_t, QString, QByteArray>;

/// Keys and names match in any case, as SQLite's NOCASE matches them: A to Z only.
QString Fold(const QString& text);

/// The values that the deliverables' defaults files give, which show wherever the store holds nothing.
class Defaults
{
public:
    /// Reads every `*.ini` in `folder`. Where two files give one value, the first in name order wins.
    void load(const QString& folder);

    Stored value(const QString& key, const QString& name) const;
    QStringList names(const QString& key) const;
    QStringList subKeys(const QString& key) const;

    /// A value as a defaults file writes it: `12`, `0x0C` or `"twelve"`.
    static Stored Parse(const QString& text);

private:
    struct Key
    {
        QString name;
        std::map<QString, std::pair<QString, Stored>> values; ///< by folded name: the name as written, and the value
    };
    std::map<QString, Key> m_keys; ///< by folded key
};

} // namespace platform::settings
