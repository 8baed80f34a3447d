#include "commands/delete_warning.h"

#include "support/registry_key.h"
#include "support/resources.h"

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
    SetText(LoadResString(text::kArrangementDeleteWarning));
    SetCheckText(LoadResString(text::kShowAgain));
    return true;
}

void COvDeleteWarningDlg::OnOK()
{
    if (!GetCheck())
        CRegistryKey(keys::kCubeview).SetDword(kWarningName, 0);
    COkCheckDlg::OnOK();
}

} // namespace trevant
