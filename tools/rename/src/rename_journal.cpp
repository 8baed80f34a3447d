#include "rename_journal.h"

#include <platform/files.h>
#include <platform/replacing_file.h>
#include <tablink/database_use.h>
#include <toolentries/rename.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Held by the run under way, so that no other process finishes its journal meanwhile.
const QString kLockName = QStringLiteral("rename-run");

enum Phase : int { kTemporaryNames = 1, kNewNames = 2 };

QByteArray Encode(const std::vector<RenameJournalEntry>& entries, Phase phase)
{
    QJsonArray files;
    for (const RenameJournalEntry& entry : entries)
        files.append(QJsonObject{{"old", entry.old}, {"temporary", entry.temporary}, {"new", entry.target}});
    return QJsonDocument(QJsonObject{{"phase", phase}, {"files", files}}).toJson(QJsonDocument::Compact);
}

/// A journal that cannot be read gives no entries: it was written whole or not at all, so there is nothing to undo.
std::vector<RenameJournalEntry> Decode(const QByteArray& text, Phase* phase)
{
    const QJsonObject journal = QJsonDocument::fromJson(text).object();
    *phase = journal.value("phase").toInt() == kNewNames ? kNewNames : kTemporaryNames;
    std::vector<RenameJournalEntry> entries;
    for (const QJsonValue& value : journal.value("files").toArray()) {
        const QJsonObject file = value.toObject();
        RenameJournalEntry entry{file.value("old").toString(), file.value("temporary").toString(),
                                 file.value("new").toString()};
        if (!entry.old.isEmpty() && !entry.temporary.isEmpty() && !entry.target.isEmpty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

RenameJournal::RenameJournal() : m_lock(kLockName)
{
    m_lock.lock();
}

RenameJournal::~RenameJournal()
{
    if (m_written)
        QFile::remove(RenameJournalPath());
    m_lock.unlock();
}

HRESULT RenameJournal::begin(const std::vector<RenameJournalEntry>& entries)
{
    m_entries = entries;
    const HRESULT written = platform::WriteWholeFile(RenameJournalPath(), Encode(m_entries, kTemporaryNames));
    m_written = SUCCEEDED(written);
    return written;
}

HRESULT RenameJournal::enterSecondPhase()
{
    return platform::WriteWholeFile(RenameJournalPath(), Encode(m_entries, kNewNames));
}

std::optional<FinishedRenameRun> FinishInterruptedRename()
{
    const QString path = RenameJournalPath();
    if (!QFile::exists(path))
        return std::nullopt;
    platform::NamedLock lock(kLockName);
    if (!lock.try_lock())
        return std::nullopt;
    QByteArray text;
    platform::ReadWholeFile(path, text);
    Phase phase = kTemporaryNames;
    const std::vector<RenameJournalEntry> entries = Decode(text, &phase);

    const tablink::DatabaseUse database;
    FinishedRenameRun run;
    run.completed = phase == kNewNames;
    for (const RenameJournalEntry& entry : entries) {
        // A file that no longer bears its temporary name has either not moved yet or already taken its last one.
        if (!platform::IsNameTaken(entry.temporary))
            continue;
        const QString& wanted = run.completed ? entry.target : entry.old;
        if (SUCCEEDED(platform::RenameWithoutReplacing(entry.temporary, wanted))) {
            OvDBWMoveFile(entry.temporary, wanted);
            ++run.moved;
        } else if (run.completed && SUCCEEDED(platform::RenameWithoutReplacing(entry.temporary, entry.old))) {
            // As in a run that ends by itself, a file that cannot take its new name goes back to its old one.
            OvDBWMoveFile(entry.temporary, entry.old);
            run.failed = true;
        } else {
            run.temporary << entry.temporary;
        }
    }
    QFile::remove(path);
    lock.unlock();
    if (run.moved == 0 && !run.failed && run.temporary.isEmpty())
        return std::nullopt;
    return run;
}
