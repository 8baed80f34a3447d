#include <cmlibui/dialogs.h>

#include <QApplication>
#include <QGridLayout>

namespace {

/// What a title bar needs besides the title: the window's icon, its buttons and the margins between them.
constexpr int kTitleBarExtras = 140;

/// The window manager cuts a title that is wider than its window: the box grows to hold it beside the frame's
/// buttons.
void KeepTitleWhole(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

QMessageBox::StandardButton CMUIMessageBox(QWidget* owner, const QString& text, const QString& title,
                                           const MessageStyle& style)
{
    QMessageBox box(style.icon, title, text, style.buttons, owner ? owner : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    KeepTitleWhole(box, title);
    if (style.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(style.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
