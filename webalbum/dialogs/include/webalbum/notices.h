#pragma once
// The homepage creator's three small boxes: the question before reduced pictures go to a CD, the warning about the
// web browser, and the notice while a long picture list is read. For the user-interface thread.

#include <QDialog>

class QCheckBox;

namespace pagorna {

/// Asks whether the pictures go out at the reduced size. Yes keeps the setting, No uses the original size; the check
/// box stops the question for good ("Pagorna\Message"/"001").
class COutputSizeDlg : public QDialog
{
    Q_OBJECT

public:
    enum Answer { kYes = 6, kNo = 7 };

    explicit COutputSizeDlg(QWidget* parent = nullptr);
    /// Whether the question is to be asked for a size choice.
    static bool ShouldAsk(int imageSize);
    /// kYes or kNo.
    int Run();

private:
    void Choose(int result);

    QCheckBox* m_silence;
};

/// Warns that pages may look otherwise in another web browser, unless "Pagorna"/"Warning" says not to.
class CBrowserWarningDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CBrowserWarningDlg(QWidget* parent = nullptr);
    /// Shows the warning modally, if it is to be shown at all.
    void run();

protected:
    void accept() override;

private:
    QCheckBox* m_silence;
};

/// "Reading the file.", without a caption, centred over its owner, while a long list is read.
class CReadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CReadingDlg(QWidget* owner);
    /// Whether a list text of this many characters is long enough for the notice.
    static bool IsLongList(qsizetype characters) { return characters > 65535; }
    /// Shows the notice modelessly.
    void Create();
};

} // namespace pagorna
