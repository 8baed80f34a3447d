#include "commands/paste_command.h"

#include "support/resources.h"

#include <alertora/alertora.h>
#include <cmlib/disks.h>
#include <cmlib/messages.h>
#include <cmlibex/file_operation.h>
#include <platform/volumes.h>

namespace trevant {
namespace {

namespace paste_text {
inline constexpr uint32_t kNoFolder = 2104;
inline constexpr uint32_t kNoSpace = 2110;
} // namespace paste_text

} // namespace

void CPasteBoxes::tell(uint32_t textId)
{
    Alertora(m_owner, LoadResString(textId), kAlertOk, kAlertIconError);
}

void CPasteBoxes::showFailure(HRESULT result)
{
    Alertora(m_owner, SystemErrorText(result), kAlertOk, kAlertIconError);
}

PasteResult CPasteCommand::PasteFiles(uint32_t effect, const QStringList& sources, const QString& targetFolder)
{
    if (targetFolder.isEmpty()) {
        m_messages.tell(paste_text::kNoFolder);
        return {};
    }
    if (CMTLIsFixedDrive(targetFolder)) {
        const std::optional<platform::VolumeSpace> space = platform::SpaceOf(targetFolder);
        if (!space) {
            m_messages.showFailure(platform::ResultFromErrno());
            return {};
        }
        if (space->available < kPasteReserveBytes) {
            m_messages.tell(paste_text::kNoSpace);
            return {};
        }
    }
    if (sources.isEmpty())
        return {true, {}};

    FileOperation operation;
    operation.owner = m_owner;
    operation.kind = effect == kDropEffectMove ? FileOperation::Kind::Move : FileOperation::Kind::Copy;
    operation.sources = sources;
    operation.destination = targetFolder;
    operation.wantMappings = true;
    if (FAILED(CMTLxFileOperation(&operation)))
        return {};
    PasteResult result{true, {}};
    if (operation.mappings)
        result.newPaths = operation.mappings->destinations;
    return result;
}

PasteResult CPasteCommand::PasteFromClipboard(CFileClipboard& clipboard, const QString& targetFolder)
{
    const std::optional<ClipboardFiles> files = clipboard.GetFiles();
    if (!files)
        return {};
    PasteResult result = PasteFiles(files->effect, files->paths, targetFolder);
    if (!result.done || files->effect != kDropEffectMove)
        return result;
    // The moved files now stand at their new place, which the clipboard offers as a copy.
    CFileClipboard::ClearSystemClipboard();
    if (!result.newPaths.isEmpty())
        clipboard.SetFiles(kDropEffectCopy, {}, result.newPaths);
    return result;
}

} // namespace trevant
