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

DialogScript::DialogScript()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start(kLookIntervalMs);
}

DialogScript::~DialogScript()
{
    m_timer.stop();
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " dialogs that were expected did not come";
}

DialogScript& DialogScript::then(std::function<void(QWidget& dialog)> step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

DialogScript& DialogScript::answer(QMessageBox::StandardButton button)
{
    return then([this, button](QWidget& dialog) {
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
    });
}

DialogScript& DialogScript::press(const QString& buttonText)
{
    return then([buttonText](QWidget& dialog) {
        if (QAbstractButton* button = FindButton(dialog, buttonText)) {
            button->click();
        } else {
            ADD_FAILURE() << "the dialog has no button \"" << buttonText.toStdString() << '"';
            Close(dialog);
        }
    });
}

DialogScript& DialogScript::ignore(std::function<bool(QWidget& dialog)> test)
{
    m_ignored = std::move(test);
    return *this;
}

void DialogScript::look()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog != m_handled)
        m_handled = nullptr;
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
    std::function<void(QWidget&)> step = std::move(m_steps.front());
    m_steps.pop_front();
    m_handled = dialog;
    step(*dialog);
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
