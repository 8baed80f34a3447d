#include "widgets/rename_edit.h"

#include "commands/rename_command.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace trevant {
namespace {

constexpr QStringView kRefusedKeys = u"\\/:*?\"<>|";
constexpr int kWidthMargin = 5;
/// The frame and the inner margins of the edit, on both sides together.
constexpr int kFramePadding = 8;

} // namespace

CRenameEdit::CRenameEdit(QWidget* parent, const QString& path, bool isFolder, const QRect& nameRect, const QFont& font)
    : QLineEdit(parent), m_extension(KeptExtension(path, isFolder))
{
    setFont(font);
    setGeometry(nameRect);
    setText(RenameEditText(path, isFolder));
    m_accepted = text();
    connect(this, &QLineEdit::textChanged, this, [this] {
        KeepWithinLimit();
        FitWidth();
    });
    FitWidth();
    show();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void CRenameEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_cancelled = true;
        parentWidget()->setFocus(Qt::OtherFocusReason);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        parentWidget()->setFocus(Qt::OtherFocusReason);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && kRefusedKeys.contains(typed.front()))
        return;
    if (typed == QLatin1String(".") && text().isEmpty())
        return;
    QLineEdit::keyPressEvent(event);
}

void CRenameEdit::KeepWithinLimit()
{
    const QString now = text();
    if (now == QLatin1String(".") || (now + m_extension).toUtf8().size() > kNameByteLimit) {
        setText(m_accepted);
        selectAll();
        return;
    }
    m_accepted = now;
}

void CRenameEdit::FitWidth()
{
    const int wanted = fontMetrics().horizontalAdvance(text()) + kWidthMargin + kFramePadding;
    if (wanted <= width())
        return;
    const int room = parentWidget()->width() - x();
    resize(std::min(wanted, std::max(room, width())), height());
}

void CRenameEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_finished)
        return;
    m_finished = true;
    emit finished(text(), m_cancelled);
    deleteLater();
}

} // namespace trevant
