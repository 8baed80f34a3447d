#include "rename_run.h"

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
    int readOnlyFiles = 0;
    for (size_t j = 0; j < files.size(); ++j)
        if (newPathOf(j) != files[j].path && platform::IsReadOnly(files[j].path))
            ++readOnlyFiles;

    // Phase 1: every file that changes its name takes its temporary one.
    std::vector<QString> temporary(files.size());
    std::optional<RenameRunHost::ReadOnlyAnswer> forAll;
    for (size_t j = 0; j < files.size(); ++j) {
        const RenameFile& file = files[j];
        const QString target = newPathOf(j);
        if (target == file.path)
            continue;
        if (platform::IsReadOnly(file.path)) {
            RenameRunHost::ReadOnlyAnswer answer;
            if (forAll) {
                answer = *forAll;
            } else {
                answer = host.askAboutReadOnly(file.path, target, readOnlyFiles > 1);
                if (answer == RenameRunHost::ReadOnlyAnswer::YesForAll ||
                    answer == RenameRunHost::ReadOnlyAnswer::NoForAll)
                    forAll = answer;
            }
            if (answer == RenameRunHost::ReadOnlyAnswer::No || answer == RenameRunHost::ReadOnlyAnswer::NoForAll)
                continue;
        }
        const QString work = file.parts.folder + TemporaryPrefix(number) + QString::number(j) + file.parts.extension;
        if (SUCCEEDED(platform::RenameWithoutReplacing(file.path, work))) {
            temporary[j] = work;
            OvDBWMoveFile(file.path, work);
        } else {
            outcome.failed = true;
        }
        host.step();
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
