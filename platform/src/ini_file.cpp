#include <platform/ini_file.h>

#include <platform/replacing_file.h>
#include <platform/text_encoding.h>

#include <QFile>

namespace platform {
namespace {

bool IsComment(QStringView line)
{
    return line.startsWith(u';') || line.startsWith(u'#');
}

/// The name of a section line, or nothing.
std::optional<QString> SectionOf(QStringView line)
{
    line = line.trimmed();
    if (line.size() < 2 || !line.startsWith(u'[') || !line.endsWith(u']'))
        return std::nullopt;
    return line.mid(1, line.size() - 2).trimmed().toString();
}

/// The name and value of an entry line, or nothing.
std::optional<IniFile::Entry> EntryOf(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed) || SectionOf(trimmed))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    return IniFile::Entry{trimmed.left(equals).trimmed().toString(), trimmed.mid(equals + 1).trimmed().toString()};
}

QString WithoutQuotes(const QString& value)
{
    if (value.size() >= 2 &&
        ((value.startsWith(u'"') && value.endsWith(u'"')) || (value.startsWith(u'\'') && value.endsWith(u'\''))))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path)
{
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_readResult = file.error() == QFileDevice::PermissionsError ? E_ACCESSDENIED : E_FAIL;
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_readResult = E_FAIL;
        return;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = DecodeText(bytes);
    if (text.contains(QLatin1String("\r\n")))
        m_lineEnd = QStringLiteral("\r\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_lines = text.split(u'\n');
    // A final line break gives an empty last piece, which is no line.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

std::optional<IniFile::Lines> IniFile::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = SectionOf(m_lines[i]);
        if (!name || name->compare(section, Qt::CaseInsensitive) != 0)
            continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && !SectionOf(m_lines[end]))
            ++end;
        return Lines{i + 1, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> IniFile::findEntry(const QString& section, const QString& name) const
{
    const std::optional<Lines> lines = findSection(section);
    if (!lines)
        return std::nullopt;
    for (qsizetype i = lines->begin; i < lines->end; ++i) {
        if (const std::optional<Entry> entry = EntryOf(m_lines[i]);
            entry && entry->name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniFile::value(const QString& section, const QString& name) const
{
    const std::optional<qsizetype> line = findEntry(section, name);
    if (!line)
        return std::nullopt;
    return WithoutQuotes(EntryOf(m_lines[*line])->value);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const QString& line : m_lines) {
        if (const std::optional<QString> name = SectionOf(line))
            names += *name;
    }
    return names;
}

QList<IniFile::Entry> IniFile::entries(const QString& section) const
{
    QList<Entry> found;
    const std::optional<Lines> lines = findSection(section);
    if (!lines)
        return found;
    for (qsizetype i = lines->begin; i < lines->end; ++i) {
        if (std::optional<Entry> entry = EntryOf(m_lines[i]))
            found += std::move(*entry);
    }
    return found;
}

void IniFile::setValue(const QString& section, const QString& name, const QString& value)
{
    QString flat = value;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(u'\n', u' ');
    flat.replace(u'\r', u' ');
    if (const std::optional<qsizetype> line = findEntry(section, name)) {
        m_lines[*line] = EntryOf(m_lines[*line])->name + u'=' + flat;
        return;
    }
    const QString entry = name + u'=' + flat;
    if (const std::optional<Lines> lines = findSection(section)) {
        qsizetype at = lines->end;
        while (at > lines->begin && m_lines[at - 1].trimmed().isEmpty())
            --at;
        m_lines.insert(at, entry);
        return;
    }
    if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
        m_lines += QString();
    m_lines += u'[' + section + u']';
    m_lines += entry;
}

void IniFile::removeValue(const QString& section, const QString& name)
{
    if (const std::optional<qsizetype> line = findEntry(section, name))
        m_lines.removeAt(*line);
}

void IniFile::removeSection(const QString& section)
{
    if (const std::optional<Lines> lines = findSection(section))
        m_lines.remove(lines->begin - 1, lines->end - lines->begin + 1);
}

HRESULT IniFile::save() const
{
    if (FAILED(m_readResult))
        return m_readResult;
    QString text;
    for (const QString& line : m_lines)
        text += line + m_lineEnd;
    return WriteWholeFile(m_path, text.toUtf8());
}

} // namespace platform
