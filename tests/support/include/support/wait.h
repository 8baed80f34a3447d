#pragma once

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace support {

/// Handles events until `condition` holds; false once `limit` has passed. The limit only ends a test that has failed,
/// so it is generous; the caller's assertion names what it waited for.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(60));

/// Plays the user for modal dialogs, which block the test's own code. Each one that opens gets the next step, which
/// must close it. A dialog for which no step is left is rejected and fails the test, as does a step left over. A step
/// whose dialog has not come within its limit fails the test, naming what it waited for, and every dialog then
/// open is closed, so that code that waits in one goes on. So is a dialog that its step left open for as long.
class DialogScript
{
public:
    static constexpr std::chrono::seconds kStepLimit{30};

    explicit DialogScript(std::chrono::milliseconds stepLimit = kStepLimit);
    ~DialogScript();

    /// The next dialog is handed to `step`; `what` says which dialog the test waits for.
    DialogScript& then(std::function<void(QWidget& dialog)> step, const QString& what = QStringLiteral("a dialog"));
    /// The next dialog is a message box: its text is kept and `button` is pressed.
    DialogScript& answer(QMessageBox::StandardButton button = QMessageBox::Ok);
    /// In the next dialog, the button with this text (without "&") is pressed.
    DialogScript& press(const QString& buttonText);
    /// Dialogs for which `test` holds, such as a progress window, are left alone.
    DialogScript& ignore(std::function<bool(QWidget& dialog)> test);

    /// The texts of the message boxes so far.
    const QStringList& messages() const { return m_messages; }
    bool isDone() const { return m_steps.empty(); }

private:
    struct Step
    {
        std::function<void(QWidget&)> run;
        QString what;
    };

    void look();
    void giveUp();

    std::deque<Step> m_steps;
    int m_stepsDone = 0;
    std::chrono::milliseconds m_stepLimit;
    QElapsedTimer m_sinceLastStep;
    std::function<bool(QWidget&)> m_ignored;
    QStringList m_messages;
    /// The dialog that the last step was given, while it is still up: closing may take a moment.
    QPointer<QWidget> m_handled;
    QString m_handledWhat;
    QElapsedTimer m_handledFor;
    QTimer m_timer;
};

/// The visible button below `parent` with this text (without "&"), or null.
QAbstractButton* FindButton(const QWidget& parent, const QString& text);

} // namespace support
