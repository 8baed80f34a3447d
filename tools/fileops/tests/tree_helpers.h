#pragma once

// Files for the tests of copies and moves, made and read by their native names.

#include <platform/files.h>
#include <platform/native_path.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileops {

inline void WriteNative(const QByteArray& path, const QByteArray& contents, int64_t modifiedSeconds = 0)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(file, contents.constData(), size_t(contents.size()));
    if (modifiedSeconds) {
        const timespec times[2] = {{modifiedSeconds, 0}, {modifiedSeconds, 123456789}};
        ::futimens(file, times);
    }
    ::close(file);
}

inline QByteArray ReadNative(const QByteArray& path)
{
    QByteArray contents;
    platform::ReadWholeFile(platform::NativePath(path), contents);
    return contents;
}

inline int64_t ModifiedNs(const QByteArray& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    return facts ? facts->modifiedNs : -1;
}

/// Every path below `folder`, relative to it, with what it is: the sorted result of a walk that enters no link.
inline QStringList Inventory(const QByteArray& folder)
{
    QProcess find;
    find.start(QStringLiteral("find"), {QString::fromUtf8(folder), QStringLiteral("-mindepth"), QStringLiteral("1"),
                                        QStringLiteral("-printf"), QStringLiteral("%P %y %m\\0")});
    find.waitForFinished();
    QStringList lines = QString::fromUtf8(find.readAllStandardOutput()).split(QChar(0), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

/// What `diff -r --no-dereference` says of the two trees; empty when they are alike.
inline QString TreeDifference(const QByteArray& first, const QByteArray& second)
{
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-r"), QStringLiteral("--no-dereference"),
                                        QString::fromUtf8(first), QString::fromUtf8(second)});
    diff.waitForFinished();
    if (diff.exitCode() == 0)
        return {};
    return QString::fromUtf8(diff.readAllStandardOutput() + diff.readAllStandardError()) + QStringLiteral("(exit ") +
           QString::number(diff.exitCode()) + QLatin1Char(')');
}

} // namespace fileops
