#include <support/wait.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace support {
namespace {

constexpr int kLookIntervalMs = 20;

QString WithoutMnemonic(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

void Close(QWidget& dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(&dialog))
        modal->reject();
    else
        dialog.close();
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

DialogScript::DialogScript(std::chrono::milliseconds stepLimit) : m_stepLimit(stepLimit)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start(kLookIntervalMs);
    m_sinceLastStep.start();
}

DialogScript::~DialogScript()
{
    m_timer.stop();
    if (!m_steps.empty()) {
        ADD_FAILURE() << m_steps.size() << " dialogs that were expected did not come, the first of them "
                      << m_steps.front().what.toStdString();
    }
}

DialogScript& DialogScript::then(std::function<void(QWidget& dialog)> step, const QString& what)
{
    if (m_steps.empty())
        m_sinceLastStep.restart();
    m_steps.push_back({std::move(step), what});
    return *this;
}

DialogScript& DialogScript::answer(QMessageBox::StandardButton button)
{
    return then(
        [this, button](QWidget& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box) {
                ADD_FAILURE() << "a message box was expected, but " << dialog.metaObject()->className() << " came";
                Close(dialog);
                return;
            }
            m_messages += box->text();
            if (QAbstractButton* pressed = box->button(button))
                pressed->click();
            else {
                ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" has no such button";
                Close(dialog);
            }
        },
        QStringLiteral("a message box"));
}

DialogScript& DialogScript::press(const QString& buttonText)
{
    return then(
        [buttonText](QWidget& dialog) {
            if (QAbstractButton* button = FindButton(dialog, buttonText)) {
                button->click();
            } else {
                ADD_FAILURE() << "the dialog has no button \"" << buttonText.toStdString() << '"';
                Close(dialog);
            }
        },
        QStringLiteral("a dialog with the button \"%1\"").arg(buttonText));
}

DialogScript& DialogScript::ignore(std::function<bool(QWidget& dialog)> test)
{
    m_ignored = std::move(test);
    return *this;
}

void DialogScript::giveUp()
{
    ADD_FAILURE() << "step " << m_stepsDone + 1 << " waited " << m_stepLimit.count() << " ms for "
                  << m_steps.front().what.toStdString() << ", which did not come";
    m_steps.clear();
    // Whatever waits in a dialog that the script did not see as the one it wanted goes on, and the test ends.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (qobject_cast<QDialog*>(window) || window->isModal()))
            Close(*window);
    }
}

void DialogScript::look()
{
    if (!m_steps.empty() && m_sinceLastStep.elapsed() > m_stepLimit.count()) {
        giveUp();
        return;
    }
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog != m_handled)
        m_handled = nullptr;
    // A step that ended early, say on a failed assertion, must not leave the code under test waiting for ever.
    if (dialog && dialog == m_handled && dialog->isVisible() && m_handledFor.elapsed() > m_stepLimit.count()) {
        ADD_FAILURE() << "step " << m_stepsDone << " left " << m_handledWhat.toStdString() << " open for "
                      << m_stepLimit.count() << " ms";
        m_handled = nullptr;
        Close(*dialog);
        return;
    }
    // A dialog that its step has answered may stay up until its own events have run; it is not the next one.
    if (!dialog || dialog == m_handled || !dialog->isVisible() || (m_ignored && m_ignored(*dialog)))
        return;
    if (m_steps.empty()) {
        ADD_FAILURE() << "an unexpected dialog opened: " << dialog->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            ADD_FAILURE() << "its text: " << box->text().toStdString();
        Close(*dialog);
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    ++m_stepsDone;
    m_sinceLastStep.restart();
    m_handled = dialog;
    m_handledWhat = step.what;
    m_handledFor.start();
    step.run(*dialog);
}

QAbstractButton* FindButton(const QWidget& parent, const QString& text)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && WithoutMnemonic(button->text()) == text)
            return button;
    }
    return nullptr;
}

} // namespace support
