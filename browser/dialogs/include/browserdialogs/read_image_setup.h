#pragma once

// Which files an export, print, arrange or tool command reads. For the user-interface thread.

#include <QDialog>

#include <cstdint>
#include <optional>

class ICGBrowser;
class QButtonGroup;

namespace ovidra {

/// The answers of the read-image setup dialog.
enum ReadImageChoice : int {
    kReadNoChoice = -1,
    kReadAllImages = 0,
    kReadSelectedImages = 1,
    kReadExpandedImages = 2,
};

/// What the caller lets the user choose.
enum ReadImageInput : int {
    kChooseFreely = 0,             ///< the selection, the whole folder and, in the focus view, the expanded pictures
    kChooseSelectedOrExpanded = 1, ///< outside the focus view, the selection without asking
};

/// Asks which pictures an operation reads. Where nothing is left to choose, `exec` answers at once, without showing.
class CReadImageSetupDlg : public QDialog
{
    Q_OBJECT

public:
    /// `browser` counts the selection; null counts none.
    explicit CReadImageSetupDlg(ICGBrowser* browser, QWidget* parent = nullptr);

    /// Stores what the caller allows and which shown choice is checked first; returns the view mode that it read.
    int Setup(int inputMode, int defaultChoice);
    int exec() override;
    /// A `ReadImageChoice`.
    int GetResult() const { return m_result; }

    void accept() override;

private:
    ICGBrowser* m_browser;
    bool m_focusMode = false;
    int m_defaultChoice = 0;
    int m_inputMode = kChooseFreely;
    int m_result = kReadAllImages;
    QButtonGroup* m_choices = nullptr;
};

/// Runs the dialog for `inputMode` with `defaultChoice` checked first: the choice, or nothing when the user
/// cancelled. This is what the panes take as their way to ask.
std::optional<int> ChooseReadImages(ICGBrowser* browser, QWidget* parent, int inputMode, int defaultChoice);

} // namespace ovidra
