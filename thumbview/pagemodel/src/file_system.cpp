#include <pagemodel/file_system.h>

#include <platform/native_path.h>

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

FindRecord::Type TypeOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return FindRecord::Type::Link;
    if (S_ISDIR(mode))
        return FindRecord::Type::Folder;
    if (S_ISREG(mode))
        return FindRecord::Type::File;
    return FindRecord::Type::System;
}

void Describe(const struct stat& facts, FindRecord& find)
{
    find.type = TypeOf(facts.st_mode);
    find.size = find.type == FindRecord::Type::File ? uint64_t(facts.st_size) : 0;
    find.lastWrite =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(facts.st_mtim.tv_sec) + std::chrono::nanoseconds(facts.st_mtim.tv_nsec)));
}

QString Tested(const QString& path)
{
    QString tested = path;
    if (const qsizetype wildcard = tested.indexOf(QStringLiteral("/*.*")); wildcard >= 0)
        tested.truncate(wildcard + 1);
    while (tested.size() > 1 && tested.endsWith(u'/'))
        tested.chop(1);
    return tested;
}

bool IsUtf8(const char* name)
{
    const QByteArray bytes(name);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

bool IsValidPath(const QString& path, FindRecord* find)
{
    if (path.isEmpty())
        return false;
    const QString tested = Tested(path);
    struct stat facts
    {
    };
    if (::lstat(platform::NativePath(tested).c_str(), &facts) != 0) {
        if (find)
            *find = FindRecord();
        return false;
    }
    if (find) {
        // The name stays as it was, as in a record that a listing filled.
        Describe(facts, *find);
        if (find->name.isEmpty())
            find->name = tested.mid(tested.lastIndexOf(u'/') + 1);
    }
    return true;
}

bool GetTargetFileName(const QString& shortcut, QString& target, FindRecord& find)
{
    target.clear();
    if (shortcut.isEmpty())
        return false;
    const platform::NativePath link(shortcut);
    struct stat facts
    {
    };
    if (::lstat(link.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode))
        return false;
    char resolved[PATH_MAX];
    if (!::realpath(link.c_str(), resolved) || ::stat(resolved, &facts) != 0)
        return false;
    target = QString::fromUtf8(resolved);
    find = FindRecord();
    find.name = target.mid(target.lastIndexOf(u'/') + 1);
    Describe(facts, find);
    return true;
}

std::optional<std::vector<FindRecord>> ListFolderEntries(const QString& folder)
{
    DIR* directory = ::opendir(platform::NativePath(folder.isEmpty() ? QStringLiteral("/") : folder).c_str());
    if (!directory)
        return std::nullopt;
    std::vector<FindRecord> entries;
    const int descriptor = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 || !IsUtf8(name))
            continue;
        struct stat facts
        {
        };
        if (::fstatat(descriptor, name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        FindRecord record;
        record.name = QString::fromUtf8(name);
        Describe(facts, record);
        entries.push_back(std::move(record));
    }
    ::closedir(directory);
    std::sort(entries.begin(), entries.end(), [](const FindRecord& a, const FindRecord& b) { return a.name < b.name; });
    return entries;
}

namespace {

bool Matches(QStringView name, QStringView mask)
{
    while (!mask.isEmpty()) {
        const QChar m = mask.front();
        if (m == u'*') {
            mask = mask.mid(1);
            if (mask.isEmpty())
                return true;
            for (qsizetype start = 0; start <= name.size(); ++start) {
                if (Matches(name.mid(start), mask))
                    return true;
            }
            return false;
        }
        if (name.isEmpty())
            return false;
        if (m != u'?' && m.toCaseFolded() != name.front().toCaseFolded())
            return false;
        name = name.mid(1);
        mask = mask.mid(1);
    }
    return name.isEmpty();
}

} // namespace

bool MatchesWildcard(const QString& name, const QString& mask)
{
    if (mask == QStringLiteral("*.*"))
        return true;
    return Matches(name, mask);
}
