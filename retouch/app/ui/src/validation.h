#pragma once

// How the retouch program's dialogs check their number edits: while typing, a value is only read and clamped; when
// the edit or page is left, on OK and on Enter, a value outside its range gets the range message and the focus goes
// back to the edit.

#include <QCoreApplication>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace retouch {

class Validation
{
    Q_DECLARE_TR_FUNCTIONS(Validation)

public:
    /// The range message for whole numbers from `minimum` to `maximum`.
    static QString RangeMessage(int minimum, int maximum);
    /// The edit's value when it is a whole number in range. Otherwise the range message is shown (unless one is
    /// already showing), the edit gets the focus with its text selected, and the result is false.
    static bool Check(QLineEdit* edit, int minimum, int maximum, int* value);
    /// Whether a range message is on the screen; a check meanwhile passes silently as failed.
    static bool IsShowing();
    /// The edit's text as a signed number while it is typed; `current` when it is not a number.
    static int Typed(const QLineEdit* edit, int current);
    /// Calls `left` with the widget that took the focus (null for none) whenever the edit loses the focus, after
    /// the focus change is complete.
    static void WhenLeft(QLineEdit* edit, std::function<void(QWidget* to)> left);
    /// Makes `edit` a short number edit: at most three characters, right-aligned, as wide as they need.
    static QLineEdit* ShortNumberEdit(QLineEdit* edit);
    /// Whether a line edit of `window` has the focus.
    static bool EditHasFocus(const QWidget* window);
};

} // namespace retouch
