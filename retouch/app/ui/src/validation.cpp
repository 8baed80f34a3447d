#include "validation.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace retouch {

namespace {

bool g_showing = false;

class LeaveWatcher : public QObject
{
public:
    LeaveWatcher(QLineEdit* edit, std::function<void(QWidget*)> left) : QObject(edit), m_left(std::move(left))
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && !g_showing) {
            QPointer<QObject> alive(watched);
            QTimer::singleShot(0, this, [this, alive] {
                if (!alive.isNull() && !g_showing)
                    m_left(QApplication::focusWidget());
            });
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_left;
};

} // namespace

QString Validation::RangeMessage(int minimum, int maximum)
{
    return tr("Enter a whole number from %1 to %2.").arg(minimum).arg(maximum);
}

bool Validation::IsShowing()
{
    return g_showing;
}

bool Validation::Check(QLineEdit* edit, int minimum, int maximum, int* value)
{
    bool ok = false;
    const int typed = edit->text().trimmed().toInt(&ok);
    if (ok && typed >= minimum && typed <= maximum) {
        *value = typed;
        return true;
    }
    if (g_showing)
        return false;
    g_showing = true;
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), RangeMessage(minimum, maximum),
                    QMessageBox::Ok, edit->window());
    box.exec();
    // The window manager need not give the focus back to the window of the edit when the box goes; without the
    // window's activation the edit would hold the focus in name only, and typing would go elsewhere.
    edit->window()->activateWindow();
    // The edit that the focus leaves now does not check itself: that would report this edit again.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    g_showing = false;
    return false;
}

int Validation::Typed(const QLineEdit* edit, int current)
{
    bool ok = false;
    const int typed = edit->text().trimmed().toInt(&ok);
    return ok ? typed : current;
}

void Validation::WhenLeft(QLineEdit* edit, std::function<void(QWidget* to)> left)
{
    new LeaveWatcher(edit, std::move(left));
}

QLineEdit* Validation::ShortNumberEdit(QLineEdit* edit)
{
    constexpr int kLength = 3;
    edit->setMaxLength(kLength);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    return edit;
}

bool Validation::EditHasFocus(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && qobject_cast<const QLineEdit*>(focus) != nullptr && window->isAncestorOf(focus);
}

} // namespace retouch
