#include "rename_plan.h"

#include <QDir>
#include <QHash>

namespace platform {

size_t qHash(const FileIdentity& identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.device, identity.inode);
}

} // namespace platform

namespace {

/// The names of one folder's entries, by their case-folded form.
using FolderNames = QHash<QString, QStringList>;

FolderNames ReadFolder(const QString& folder)
{
    FolderNames names;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.reserve(entries.size());
    for (const QString& entry : entries)
        names[entry.toCaseFolded()].append(entry);
    return names;
}

} // namespace

std::vector<RenameFile> DescribeRenameFiles(const QStringList& paths)
{
    std::vector<RenameFile> files;
    files.reserve(size_t(paths.size()));
    for (const QString& path : paths) {
        RenameFile file{path, SplitPath(path), std::nullopt};
        if (const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow))
            file.identity = facts->identity;
        files.push_back(std::move(file));
    }
    return files;
}

RenamePlan PlanRename(const std::vector<RenameFile>& files, const RenameSettings& settings, const NumberFrame& frame,
                      const std::function<void()>& step)
{
    QSet<platform::FileIdentity> renamed;
    for (const RenameFile& file : files)
        if (file.identity)
            renamed.insert(*file.identity);
    QHash<QString, FolderNames> folders;
    QHash<QString, int> limits;

    // Whether another file than those being renamed bears `name` in `folder`, in any letter case.
    const auto takenByAnother = [&](const QString& folder, const FolderNames& names, const QString& name) {
        const auto bearers = names.constFind(name.toCaseFolded());
        if (bearers == names.constEnd())
            return false;
        for (const QString& bearer : *bearers) {
            const std::optional<platform::FileFacts> facts =
                platform::Examine(folder + bearer, platform::Links::DoNotFollow);
            if (!facts || !renamed.contains(facts->identity))
                return true;
        }
        return false;
    };

    RenamePlan plan;
    plan.names.reserve(qsizetype(files.size()));
    int64_t r = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const NameParts& parts = files[i].parts;
        auto folder = folders.find(parts.folder);
        if (folder == folders.end()) {
            folder = folders.insert(parts.folder, ReadFolder(parts.folder));
            limits.insert(parts.folder, NameLimitOf(parts.folder));
        }
        const int limit = limits.value(parts.folder);
        for (;; ++r) {
            const QString name = NewName(settings, frame, parts.name, r);
            const QString fileName = name + parts.extension;
            if (fileName.toUtf8().size() > limit) {
                plan.refused = int(i);
                return plan;
            }
            if (!takenByAnother(parts.folder, *folder, fileName)) {
                plan.names << name;
                break;
            }
            plan.skipped = true;
        }
        ++r;
        if (step)
            step();
    }
    return plan;
}
