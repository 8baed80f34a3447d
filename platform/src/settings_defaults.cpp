#include "settings_defaults.h"

#include <platform/ini_file.h>

#include <QDir>

namespace platform::settings {

QString Fold(const QString& text)
{
    QString folded = text;
    for (QChar& character : folded) {
        if (character >= u'A' && character <= u'Z')
            character = QChar(character.unicode() + (u'a' - u'A'));
    }
    return folded;
}

void Defaults::load(const QString& folder)
{
    // The names are matched here rather than by a name filter: a filter is a regular expression, whose first use on a
    // thread waits while another thread loads a plug-in.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (!file.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            continue;
        const IniFile ini(folder + u'/' + file);
        for (const QString& section : ini.sections()) {
            Key& key = m_keys[Fold(section)];
            if (key.name.isEmpty())
                key.name = section;
            for (const IniFile::Entry& entry : ini.entries(section))
                key.values.try_emplace(Fold(entry.name), entry.name, Parse(entry.value));
        }
    }
}

Stored Defaults::Parse(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    bool ok = false;
    const qulonglong number = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                  ? text.mid(2).toULongLong(&ok, 16)
                                  : text.toULongLong(&ok, 10);
    if (ok && number <= 0xFFFFFFFFu)
        return static_cast<uint32_t>(number);
    if (const qlonglong negative = text.toLongLong(&ok); ok && negative < 0 && negative >= INT32_MIN)
        return static_cast<uint32_t>(static_cast<int32_t>(negative));
    return text;
}

Stored Defaults::value(const QString& key, const QString& name) const
{
    const auto found = m_keys.find(Fold(key));
    if (found == m_keys.end())
        return {};
    const auto value = found->second.values.find(Fold(name));
    return value == found->second.values.end() ? Stored() : value->second.second;
}

QStringList Defaults::names(const QString& key) const
{
    QStringList names;
    if (const auto found = m_keys.find(Fold(key)); found != m_keys.end()) {
        for (const auto& [folded, value] : found->second.values)
            names += value.first;
    }
    return names;
}

QStringList Defaults::subKeys(const QString& key) const
{
    QStringList keys;
    const QString prefix = Fold(key) + u'\\';
    for (auto found = m_keys.lower_bound(prefix); found != m_keys.end() && found->first.startsWith(prefix); ++found) {
        const QString below = found->second.name.mid(prefix.size());
        keys += below.left(below.indexOf(u'\\'));
    }
    return keys;
}

} // namespace platform::settings
