#pragma once

// Warnings with a check box ("show this again"), from which callers derive their own: they override the handlers to
// read or store the check box, and may end the dialog in `OnInitDialog` before it is shown. For the user-interface
// thread; a dialog lives on its caller's stack for the time of `DoModal`.

#include <alertora/alertora.h>

#include <QDialog>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QHBoxLayout;

class PICTAVO_API CCheckDlgBase : public QDialog
{
    Q_OBJECT

public:
    void SetTitle(const QString& title);
    void SetText(const QString& text);
    void SetCheckText(const QString& text);
    void SetCheck(bool checked);
    bool GetCheck() const;

    /// Runs `OnInitDialog`, then shows the dialog unless that has ended it already. Returns the answer.
    int DoModal();
    /// Ends the dialog with `answer`, also before it is shown.
    void EndDialog(int answer);

    /// Escape and the close box.
    void reject() override;

protected:
    explicit CCheckDlgBase(QWidget* owner);

    /// Called once before the dialog is shown; the texts may be set here.
    virtual bool OnInitDialog();
    /// Escape or the close box: ends with kAlertAnswerAbort.
    virtual void OnAbort();

    /// A button of the answer row, which calls `handler` when it is pressed.
    QAbstractButton* AddButton(const QString& text, std::function<void()> handler, bool isDefault);

private:
    QLabel* m_text;
    QCheckBox* m_check;
    QHBoxLayout* m_buttons;
    bool m_ended = false;
    int m_answer = kAlertAnswerAbort;
};

/// A warning with the one button OK.
class PICTAVO_API COkCheckDlg : public CCheckDlgBase
{
    Q_OBJECT

public:
    explicit COkCheckDlg(QWidget* owner);

    void SetOkText(const QString& text);

protected:
    /// The user confirms: ends with kAlertAnswerOk.
    virtual void OnOK();

private:
    QAbstractButton* m_ok;
};

/// A question with the buttons Yes and No.
class PICTAVO_API CYesNoCheckDlg : public CCheckDlgBase
{
    Q_OBJECT

public:
    explicit CYesNoCheckDlg(QWidget* owner);

    void SetYesText(const QString& text);
    void SetNoText(const QString& text);

protected:
    /// Ends with kAlertAnswerYes.
    virtual void OnYes();
    /// Ends with kAlertAnswerNo.
    virtual void OnNo();

private:
    QAbstractButton* m_yes;
    QAbstractButton* m_no;
};
