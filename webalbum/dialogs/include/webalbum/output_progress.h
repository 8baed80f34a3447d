#pragma once
// The window "HTML Output" that an output run shows: a bar in per cent, the step with its percentage, and Cancel.
// It lives on the user-interface thread; the run reaches it through `GetObserver()` from its own thread.

#include <webalbum/run_observer.h>

#include <QDialog>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pagorna {

class CHtmlOutputDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CHtmlOutputDlg(QWidget* parent);
    ~CHtmlOutputDlg() override;

    /// Shows the window modelessly, centred over its parent.
    void Create();
    void SetText(const QString& text);
    /// The positions of the work; the bar shows their share in per cent.
    void SetRange(int lower, int upper);
    /// -1 while the range is empty, else the previous step.
    int SetStep(int step);
    /// Shows a position and returns its percentage.
    int SetPos(int position);
    bool IsCancelled() const { return m_cancelled; }
    /// For work that cannot be stopped: no Cancel, and Escape does nothing.
    void HideCancel();

    /// What a run calls from its thread: progress, the cancel state and its errors, each on this window's thread.
    RunObserver& GetObserver();

signals:
    /// The percentage changed; `text` is the step.
    void PercentChanged(int percent, const QString& text);
    /// The user pressed Cancel.
    void CancelRequested();

protected:
    void reject() override;

private:
    class Observer;

    void UpdateText();

    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool m_cancellable = true;
    QLabel* m_text;
    QString m_stepText;
    int m_percent = -1;
    int m_lower = 0;
    int m_upper = 0;
    int m_step = 1;
    std::atomic<bool> m_cancelled = false;
    std::unique_ptr<Observer> m_observer;
};

} // namespace pagorna
