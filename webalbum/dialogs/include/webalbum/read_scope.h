#pragma once
// "Read Image Setup": which of the browser's pictures go into the album. For the user-interface thread.

#include <QCoreApplication>
#include <QDialog>

#include <array>

class QRadioButton;

namespace pagorna {

class CReadScopeDlg : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CReadScopeDlg)

public:
    /// The choices, as the start mode stores them.
    enum Choice : int { kSelected = 0, kFolder = 1, kExpanded = 4 };

    explicit CReadScopeDlg(QWidget* parent = nullptr);

    /// Makes a choice available or not: 0 the selection, 1 the folder, 2 the expanded pictures.
    void EnableChoice(int which, bool on);
    /// Shows the expanded pictures as a choice, and picks it.
    void OfferExpanded();
    int GetChoice() const { return m_choice; }

    int exec() override;

protected:
    void accept() override;

private:
    int m_choice = kSelected;
    std::array<bool, 3> m_available{true, true, true};
    bool m_offerExpanded = false;
    QRadioButton* m_selected;
    QRadioButton* m_folder;
    QRadioButton* m_expanded;
};

} // namespace pagorna
