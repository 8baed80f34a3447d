#pragma once

// Which files an export, print, arrange or tool command reads, and whether the current folder holds any it can use.
// For the user-interface thread.

#include <QDialog>

#include <cstdint>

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

/// The `GetFileData` scope of a choice: the selection for 1 and 3, the expanded pictures for 2, else every file.
uint32_t ScopeOfReadChoice(int choice);

/// The kinds of files that an operation takes, a bit for each group of extensions.
enum FileKind : uint32_t {
    kKindBmp = 0x1,
    kKindJpeg = 0x2,
    kKindTiff = 0x4,
    kKindPng = 0x8,
    kKindDvStill = 0x10,
    kKindTitle = 0x20,
    kKindRetouch = 0x40,
    kKindAvi = 0x80,
    kKindMpeg = 0x100,
    kKindQuickTime = 0x200,
    kKindAsf = 0x400,
};

/// The kind bit of a path's extension, in any case; 0 for any other.
uint32_t KindOfPath(const QString& path);

/// Whether the view's folder holds a file that the suite supports and whose kind is in `mask`; with the mask 0, any
/// file at all.
bool HasFileOfKinds(ICGBrowser* browser, uint32_t mask);

} // namespace ovidra
