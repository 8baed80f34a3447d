#include "entries.h"

#include <arcalog/records.h>
#include <platform/text_encoding.h>

namespace property {

QString JoinEntries(const QStringList& entries)
{
    QString stored;
    for (const QString& entry : entries)
        stored += u'|' + entry + u'|';
    return stored;
}

QString WithEntry(const QString& stored, const QString& entry)
{
    return JoinEntries(SplitKeywords(stored) << entry);
}

QString WithoutEntry(const QString& stored, const QString& entry)
{
    QStringList entries = SplitKeywords(stored);
    if (!entries.removeOne(entry))
        return stored;
    return JoinEntries(entries);
}

QString ForbiddenEntryCharacters()
{
    return QStringLiteral("\\?/\";:,<>!*|'^[]%_");
}

EntryProblem CheckEntry(const QString& entry, EntryKind kind, const QString& reserved, const QString& separator)
{
    if (entry.isEmpty())
        return EntryProblem::Empty;
    if (entry == reserved)
        return EntryProblem::Reserved;
    if (kind == EntryKind::Person && entry == separator)
        return EntryProblem::ReservedSeparator;
    const QString forbidden = ForbiddenEntryCharacters();
    for (const QChar character : entry) {
        if (forbidden.contains(character))
            return EntryProblem::ForbiddenCharacter;
    }
    if (platform::TextWidth(entry) > kMaxEntryWidth)
        return EntryProblem::TooLong;
    return EntryProblem::None;
}

} // namespace property
