#include "commands/rename_command.h"

#include "support/file_utilities.h"
#include "support/resources.h"

#include <cmlib/paths.h>
#include <pagemodel/thumbnail.h>
#include <platform/files.h>

#include <QFile>

#include <cstdio>

namespace trevant {
namespace {

/// The characters that the rename edit refuses; a pasted name is checked for them as a whole.
constexpr QStringView kRefused = u"\\/:*?\"<>|";

bool IsUsableName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.'))
        return false;
    for (const QChar c : name)
        if (kRefused.contains(c) || c.unicode() < 0x20)
            return false;
    return name.toUtf8().size() <= kNameByteLimit;
}

} // namespace

QString KeptExtension(const QString& path, bool isFolder)
{
    if (isFolder)
        return {};
    const QString name = CMTLGetFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.mid(dot) : QString();
}

QString RenameEditText(const QString& path, bool isFolder)
{
    const QString name = CMTLGetFileName(path);
    return name.left(name.size() - KeptExtension(path, isFolder).size());
}

RenameResult CRenameCommand::Rename(const QString& path, const QString& typed, bool isFolder)
{
    QString name = typed;
    while (name.startsWith(u' '))
        name.remove(0, 1);
    if (path.isEmpty() || name.isEmpty())
        return {};
    if (isFolder && IsProtectedFolder(path)) {
        m_questions.showError(text::kCannotRename);
        return {RenameOutcome::Refused, {}};
    }
    const QString old = RenameEditText(path, isFolder);
    if (name == old)
        return {};

    const QString fullName = name + KeptExtension(path, isFolder);
    if (!IsUsableName(name) || !IsUsableName(fullName)) {
        m_questions.showError(text::kCannotRename);
        return {RenameOutcome::Refused, {}};
    }
    const QString newPath = JoinPath(CMTLGetDirectory(path), fullName);
    if (newPath == path)
        return {};

    if (!isFolder && platform::IsReadOnly(path) && !m_questions.confirmReadOnly(old, name))
        return {RenameOutcome::Declined, {}};

    HRESULT result = platform::RenameWithoutReplacing(path, newPath);
    // On a volume that ignores case, a new spelling of the same name finds the file itself in its way.
    if (result == E_ALREADY_EXISTS && platform::IsSameFile(path, newPath))
        result = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(newPath).constData()) == 0
                     ? S_OK
                     : platform::ResultFromErrno();
    if (FAILED(result)) {
        m_questions.showFailure(result);
        return {RenameOutcome::Refused, {}};
    }
    CThumbnail::MoveFileFromDatabase(path, newPath);
    return {RenameOutcome::Renamed, newPath};
}

} // namespace trevant
