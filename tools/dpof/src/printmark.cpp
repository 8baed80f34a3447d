// The print order of a memory card: the DPOF Setting dialog of the tool bar, and the refresh of every card's order
// when the browser ends.

#include "print_order_dialog.h"

#include <cmlibex/cards.h>
#include <toolentries/printmark.h>
#include <toolpanel/tool_errors.h>

#include <QApplication>

int32_t PrintmarkDlg(ICGBrowser* browser)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kPrintmarkUnavailable;
    printmark::CPrintOrderDlg dialog(browser, ToolOwner());
    if (!dialog.Prepare())
        return kPrintmarkCancelled;
    return dialog.exec() == QDialog::Accepted ? kPrintmarkSaved : kPrintmarkCancelled;
}

void UpdateDPOF()
{
    QStringList cards;
    CMTLxGetCardDrives(cards);
    printmark::CDpofOrder order;
    for (const QString& card : cards) {
        order.SetRoot(card);
        order.RefreshOrder();
    }
    order.ClearOrder();
}
