#include "commands/delete_warning.h"

#include "support/registry_key.h"

#include <cmlib/paths.h>

namespace trevant {
namespace {

const QString kWarningName = QStringLiteral("ArrangementFileDeleteWarning");

} // namespace

bool COvDeleteWarningDlg::OnInitDialog()
{
    if (CRegistryKey(keys::kCubeview).GetDword(kWarningName, 1) != 1) {
        EndDialog(kAlertAnswerYes);
        return true;
    }
    SetCheck(true);
    SetTitle(CMTLGetAppName());
    SetText(tr("The files are deleted from their folders on the disk too, not only from the arrangement.\n"
               "Deleted files are moved to the trash."));
    SetCheckText(tr("Show this message again"));
    return true;
}

void COvDeleteWarningDlg::OnOK()
{
    if (!GetCheck())
        CRegistryKey(keys::kCubeview).SetDword(kWarningName, 0);
    COkCheckDlg::OnOK();
}

} // namespace trevant
