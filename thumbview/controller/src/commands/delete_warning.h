#pragma once

// The warning before files of an arrangement are deleted, which the user may switch off for good
// (`Cubeview`/`ArrangementFileDeleteWarning`). For the user-interface thread.

#include <alertora/check_dialogs.h>

namespace trevant {

class COvDeleteWarningDlg : public COkCheckDlg
{
    Q_OBJECT

public:
    explicit COvDeleteWarningDlg(QWidget* owner) : COkCheckDlg(owner) {}

protected:
    /// Ends at once with kAlertAnswerYes while the warning is switched off.
    bool OnInitDialog() override;
    /// A cleared check box switches the warning off.
    void OnOK() override;
};

} // namespace trevant
