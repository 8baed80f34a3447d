#include "focus/adjust_warning.h"

#include "support/resources.h"

#include <cmlib/paths.h>

namespace trevant {

bool COvAdjustWarningDlg::OnInitDialog()
{
    SetTitle(CMTLGetAppName());
    SetText(LoadResString(text::kAdjustWarning));
    SetCheckText(LoadResString(text::kShowAgain));
    SetYesText(LoadResString(text::kSaveAdjusted));
    SetNoText(LoadResString(text::kDropAdjusted));
    SetCheck(true);
    return true;
}

void COvAdjustWarningDlg::StoreAttention()
{
    if (m_storeAttention)
        m_storeAttention(GetCheck());
}

void COvAdjustWarningDlg::OnYes()
{
    StoreAttention();
    CYesNoCheckDlg::OnYes();
}

void COvAdjustWarningDlg::OnNo()
{
    StoreAttention();
    CYesNoCheckDlg::OnNo();
}

} // namespace trevant
