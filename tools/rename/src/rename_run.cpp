#include "rename_run.h"

#include "rename_journal.h"

#include <tablink/database_use.h>

#include <QDir>

namespace {

const QString kTemporaryStem = QStringLiteral("renameerror");
constexpr int kTemporaryNumbers = 99'999;

QString TemporaryPrefix(int number)
{
    return kTemporaryStem + QStringLiteral("%1-").arg(number, 5, 10, QLatin1Char('0'));
}

} // namespace

int FreeTemporaryNumber(const QSet<QString>& folders)
{
    QSet<int> taken;
    for (const QString& folder : folders) {
        const QStringList entries = QDir(folder).entryList(
            {kTemporaryStem + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            // "renameerror" and five digits, then "-".
            const QStringView digits = QStringView(entry).mid(kTemporaryStem.size(), 5);
            bool valid = false;
            const int number = digits.toInt(&valid);
            if (valid && digits.size() == 5 && entry.size() > kTemporaryStem.size() + 5 &&
                entry[kTemporaryStem.size() + 5] == u'-')
                taken.insert(number);
        }
    }
    for (int number = 1; number <= kTemporaryNumbers; ++number)
        if (!taken.contains(number))
            return number;
    return 0;
}

RenameOutcome RunRename(const std::vector<RenameFile>& files, const QStringList& names, RenameRunHost& host)
{
    RenameOutcome outcome;
    // Taken first, so that no other run picks the same temporary names meanwhile.
    RenameJournal journal;
    QSet<QString> folders;
    for (const RenameFile& file : files)
        folders.insert(file.parts.folder);
    const int number = FreeTemporaryNumber(folders);
    if (number == 0) {
        outcome.failed = true;
        return outcome;
    }
    // The program that loaded the tool keeps the database open; this use only saves opening it for every move.
    const tablink::DatabaseUse database;

    const auto newPathOf = [&](size_t j) {
        return files[j].parts.folder + names[qsizetype(j)] + files[j].parts.extension;
    };

    // Every question is asked before the first file moves, so that a program killed while it asks has changed nothing.
    std::vector<size_t> moving;
    int readOnlyFiles = 0;
    for (size_t j = 0; j < files.size(); ++j)
        if (newPathOf(j) != files[j].path && platform::IsReadOnly(files[j].path))
            ++readOnlyFiles;
    std::optional<RenameRunHost::ReadOnlyAnswer> forAll;
    for (size_t j = 0; j < files.size(); ++j) {
        const QString target = newPathOf(j);
        if (target == files[j].path)
            continue;
        if (platform::IsReadOnly(files[j].path)) {
            RenameRunHost::ReadOnlyAnswer answer;
            if (forAll) {
                answer = *forAll;
            } else {
                answer = host.askAboutReadOnly(files[j].path, target, readOnlyFiles > 1);
                if (answer == RenameRunHost::ReadOnlyAnswer::YesForAll ||
                    answer == RenameRunHost::ReadOnlyAnswer::NoForAll)
                    forAll = answer;
            }
            if (answer == RenameRunHost::ReadOnlyAnswer::No || answer == RenameRunHost::ReadOnlyAnswer::NoForAll)
                continue;
        }
        moving.push_back(j);
    }

    // The journal knows every name before the first move, so that a run that is killed can be finished.
    const auto temporaryOf = [&](size_t j) {
        return files[j].parts.folder + TemporaryPrefix(number) + QString::number(j) + files[j].parts.extension;
    };
    std::vector<RenameJournalEntry> entries;
    entries.reserve(moving.size());
    for (const size_t j : moving)
        entries.push_back({files[j].path, temporaryOf(j), newPathOf(j)});
    if (entries.empty())
        return outcome;
    if (const HRESULT written = journal.begin(entries); FAILED(written)) {
        outcome.failed = true;
        outcome.notStarted = written;
        return outcome;
    }

    // Phase 1: every file that changes its name takes its temporary one.
    std::vector<QString> temporary(files.size());
    for (const size_t j : moving) {
        const QString work = temporaryOf(j);
        if (SUCCEEDED(platform::RenameWithoutReplacing(files[j].path, work))) {
            temporary[j] = work;
            OvDBWMoveFile(files[j].path, work);
        } else {
            outcome.failed = true;
        }
        host.step();
    }
    if (FAILED(journal.enterSecondPhase())) {
        // The journal would undo a run killed from here on, so the run is undone now, before any file takes its new
        // name.
        outcome.failed = true;
        for (const size_t j : moving)
            if (!temporary[j].isEmpty()) {
                if (SUCCEEDED(platform::RenameWithoutReplacing(temporary[j], files[j].path)))
                    OvDBWMoveFile(temporary[j], files[j].path);
                else
                    outcome.temporary << temporary[j];
                temporary[j].clear();
            }
    }

    // Phase 2: each file that phase 1 moved takes its new name, or goes back to its old one.
    for (size_t j = 0; j < files.size(); ++j) {
        const QString& work = temporary[j];
        if (work.isEmpty())
            continue;
        const QString target = newPathOf(j);
        if (SUCCEEDED(platform::RenameWithoutReplacing(work, target))) {
            OvDBWMoveFile(work, target);
        } else {
            outcome.failed = true;
            if (SUCCEEDED(platform::RenameWithoutReplacing(work, files[j].path)))
                OvDBWMoveFile(work, files[j].path);
            else
                outcome.temporary << work;
        }
        host.step();
    }
    return outcome;
}
