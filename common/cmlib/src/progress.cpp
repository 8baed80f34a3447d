#include <cmlib/progress.h>

#include "dialogs_module.h"

void CPgBarData::report(const QString& text, int percent) const
{
    QWidget* const target = dialog.load();
    if (!target)
        return;
    // The dialog's library is loaded while the dialog runs.
    if (const cmlib::DialogEntries* dialogs = cmlib::Dialogs())
        dialogs->reportProgress(target, text, percent);
}

int CMTLProgressBar(const ProgressWorker& worker, const QString& title, bool showCancel, CPgBarData* data)
{
    const cmlib::DialogEntries* dialogs = cmlib::HasWidgets() ? cmlib::Dialogs() : nullptr;
    if (!dialogs)
        return kProgressUnavailable;
    dialogs->progressBar(worker, title, showCancel, data);
    return kProgressEnded;
}
