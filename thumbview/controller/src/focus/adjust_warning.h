#pragma once

// The notice before the automatic adjustment of the pictures whose effect button is on is saved. Its check box says
// whether it is shown next time; the caller stores that with the adjustment tool. For the user-interface thread.

#include <alertora/check_dialogs.h>

#include <functional>

namespace trevant {

class COvAdjustWarningDlg : public CYesNoCheckDlg
{
    Q_OBJECT

public:
    /// `storeAttention` is called with the state of the check box when the user answers Yes or No.
    COvAdjustWarningDlg(QWidget* owner, std::function<void(bool)> storeAttention)
        : CYesNoCheckDlg(owner), m_storeAttention(std::move(storeAttention))
    {}

protected:
    bool OnInitDialog() override;
    void OnYes() override;
    void OnNo() override;

private:
    void StoreAttention();

    std::function<void(bool)> m_storeAttention;
};

} // namespace trevant
