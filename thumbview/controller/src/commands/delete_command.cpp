#include "commands/delete_command.h"

#include "support/file_utilities.h"

#include <alertora/alertora.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <pagemodel/thumbnail.h>
#include <platform/files.h>
#include <platform/trash.h>

#include <QCoreApplication>

#include <optional>

namespace trevant {
namespace {

/// The thread's last error after the user cancelled.
constexpr int32_t kErrorOperationAborted = 995;

bool Exists(const QString& path)
{
    return platform::Examine(path, platform::Links::DoNotFollow).has_value();
}

bool IsRealFolder(const QString& path)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(path, platform::Links::DoNotFollow);
    return facts && facts->kind == platform::FileKind::Folder;
}

} // namespace

DeleteResult CDeleteCommand::Delete(const QStringList& paths)
{
    DeleteResult result;
    QStringList requested;
    QStringList checked;
    for (const QString& path : paths) {
        if (!Exists(path))
            continue;
        requested << path;
        checked << path;
    }
    QStringList folders;
    for (const QString& path : std::as_const(requested))
        if (IsRealFolder(path)) {
            folders << path;
            ListFilesRecursive(path, checked);
        }
    if (requested.isEmpty())
        return result;

    if (!m_questions.confirmTrash(requested)) {
        result.cancelled = true;
        platform::SetLastError(kErrorOperationAborted);
        return result;
    }

    std::optional<bool> permanent;
    for (const QString& path : std::as_const(requested)) {
        HRESULT hr = platform::MoveToTrash(path);
        if (hr == E_NOT_SUPPORTED) {
            if (!permanent)
                permanent = m_questions.confirmPermanent(path);
            hr = *permanent ? platform::RemoveTree(path) : S_OK;
        }
        if (FAILED(hr)) {
            result.failure = hr;
            m_questions.showFailure(path, hr);
            break;
        }
    }

    for (const QString& path : std::as_const(checked)) {
        if (Exists(path))
            continue;
        result.gone << path;
        CThumbnail::DeleteFileFromDatabase(path);
    }
    for (const QString& folder : std::as_const(folders))
        result.foldersGone = result.foldersGone || result.gone.contains(folder);
    return result;
}

bool CDeleteBoxes::confirmTrash(const QStringList& paths)
{
    const QString text =
        paths.size() == 1
            ? QCoreApplication::translate("DeleteCommand", "Are you sure you want to move \"%1\" to the trash?")
                  .arg(CMTLGetFileName(paths.front()))
            : QCoreApplication::translate("DeleteCommand", "Are you sure you want to move these %1 items to the trash?")
                  .arg(paths.size());
    return Alertora(m_owner, text, kAlertYesNo, kAlertIconQuestion) == kAlertAnswerYes;
}

bool CDeleteBoxes::confirmPermanent(const QString& path)
{
    const QString text = QCoreApplication::translate(
                             "DeleteCommand", "\"%1\" cannot be moved to the trash, since its volume has none.\n"
                                              "Do you want to delete it and the other selected items permanently?")
                             .arg(CMTLGetFileName(path));
    return Alertora(m_owner, text, kAlertYesNo, kAlertIconWarning) == kAlertAnswerYes;
}

void CDeleteBoxes::showFailure(const QString& path, HRESULT result)
{
    const QString text =
        QCoreApplication::translate("DeleteCommand", "\"%1\" cannot be deleted: %2").arg(path, SystemErrorText(result));
    Alertora(m_owner, text, kAlertOk, kAlertIconError);
}

} // namespace trevant
