#pragma once

// The small windows of the batch rename: the busy window of a long preview, the progress window of the run, the
// question before a read-only file is renamed, and the shortening of a name for that question. For the
// user-interface thread.

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

/// A window without a caption that asks the user to wait, with a bar below its text.
class RenameBusyWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RenameBusyWindow(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetRange(int maximum);
    /// Moves the bar on by one; it is painted again only when it shows more.
    void Step();
    /// Shows it in the middle of the screen and paints it at once.
    void ShowCentred();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_text;
    QProgressBar* m_bar;
    int m_position = 0;
    int m_shown = -1;
};

/// The modeless progress window of a rename run, placed over its owner and painted every 200 ms meanwhile.
class CRenameProgressDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CRenameProgressDlg(QWidget* owner);

    void SetCaption(const QString& caption);
    void SetText(const QString& text);
    void SetRange(int maximum);
    /// The counter rises by one and the bar shows it.
    void Step();

    int position() const { return m_position; }

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QProgressBar* m_bar;
    QLineEdit* m_text;
    QPushButton* m_cancel; ///< kept hidden: a run is not stopped halfway
    int m_position = 0;
    int m_timer = 0;
};

/// The answers of the question before a read-only file is renamed.
enum RenameQuestionAnswer : int {
    kRenameQuestionClosed = 2,
    kRenameQuestionYes = 6,
    kRenameQuestionNo = 7,
    kRenameQuestionYesForAll = 10,
    kRenameQuestionNoForAll = 11,
};

/// Asks `text` with Yes and No, or with the answers "for all" besides when `several`.
RenameQuestionAnswer AskRenameQuestion(QWidget* owner, const QString& text, const QString& caption, bool several);

/// `text`, shortened in its middle with an ellipsis so that it fits `width` pixels in `window`'s font.
QString FitTextToWidth(const QWidget& window, const QString& text, int width);
