#include <uictrl/edits.h>

#include <platform/qt_color.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

CQMEdit::CQMEdit(QWidget* parent) : QLineEdit(parent) {}

void CQMEdit::SetColor(COLORREF text, COLORREF background)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, platform::ToQColor(text));
    colors.setColor(QPalette::Base, platform::ToQColor(background));
    setPalette(colors);
}

void CQMEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const bool wasComposing = m_composing;
    m_composing = !event->preeditString().isEmpty();
    if (wasComposing && !m_composing) {
        // The Return that follows, if any, ended the conversion.
        m_returnBelongsToInputMethod = true;
    }
    QLineEdit::inputMethodEvent(event);
}

void CQMEdit::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    m_returnBelongsToInputMethod = isReturn && m_composing;
    QLineEdit::keyPressEvent(event);
}

void CQMEdit::keyReleaseEvent(QKeyEvent* event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && !event->isAutoRepeat()) {
        const bool report = !m_composing && !m_returnBelongsToInputMethod;
        m_returnBelongsToInputMethod = false;
        if (report) {
            emit returnReleased();
        }
    }
    QLineEdit::keyReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------------------------------------

namespace {

bool Accepts(int32_t mode, QChar character)
{
    const bool digit = character >= '0' && character <= '9';
    switch (mode) {
    case CNumEdit::kDecimal:
        return digit || character == '.';
    case CNumEdit::kDigits:
        return digit;
    case CNumEdit::kSigned:
        return digit || character == '-';
    default:
        return false;
    }
}

bool Beeps(int32_t mode)
{
    return mode == CNumEdit::kDecimal || mode == CNumEdit::kDigits || mode == CNumEdit::kSigned;
}

} // namespace

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent)
{
    // Numbers need no input method, and one would hand over text that bypasses the filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QString CNumEdit::filtered(const QString& text) const
{
    QString kept;
    bool refused = false;
    for (const QChar character : text) {
        if (Accepts(m_mode, character)) {
            kept.append(character);
        } else if (character != '\n' && character != '\r') {
            refused = true;
        }
    }
    if (refused && Beeps(m_mode)) {
        QApplication::beep();
    }
    return kept;
}

void CNumEdit::insertFiltered(const QString& text)
{
    const QString kept = filtered(text);
    if (!kept.isEmpty()) {
        insert(kept);
    }
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) {
            insertFiltered(QApplication::clipboard()->text());
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (Beeps(m_mode)) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();
        }
        return;
    }
    const QString text = event->text();
    const bool typed =
        !text.isEmpty() && text.at(0).isPrint() && (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0;
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!isReadOnly()) {
        insertFiltered(text);
    }
}

void CNumEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = menu->findChild<QAction*>("edit-paste")) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { insertFiltered(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void CNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        // The X11 selection is pasted like any other text.
        if (!isReadOnly()) {
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            insertFiltered(QApplication::clipboard()->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CNumEdit::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || event->mimeData() == nullptr || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertFiltered(event->mimeData()->text());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
