// The plug-in's command: the acquire dialog, for the card that the user picks.

#include "acquire_dialog.h"
#include "card_layout.h"
#include "texts.h"

#include <cmlib/messages.h>
#include <interfaces/source_plugin.h>

#include <QApplication>

HRESULT OpenWindow(int32_t, QWidget* parent, QString* path)
{
    const QStringList cards = cardvane::AcquireCards();
    if (cards.isEmpty()) {
        ShowMessage(QApplication::activeWindow(), Cardvane::tr("Check that a memory card is connected."),
                    Cardvane::tr("Acquire from Memory Card"), {QMessageBox::Warning});
        return kEntryMissing;
    }
    cardvane::CAcquireDialog dialog(parent, cards);
    dialog.exec();
    if (path)
        *path = dialog.destination();
    return S_OK;
}
