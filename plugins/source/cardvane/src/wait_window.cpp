#include "wait_window.h"

#include "texts.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace cardvane {

WaitWindow::WaitWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("CardvaneWaitWindow"));
    setWindowTitle(Cardvane::tr("Memory Card"));
    auto* text = new QLabel(Cardvane::tr("Getting folder or file to be processed. \nPlease wait."), this);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(text);
    setMinimumWidth(280);
    show();
    // Centred on the owner, or on the screen without one.
    if (owner)
        move(owner->window()->frameGeometry().center() - rect().center());
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace cardvane
