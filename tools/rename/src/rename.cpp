// The batch rename of the tool bar: one dialog over the chosen files, which renames them on OK, and the finishing of
// a run that a killed program left.

#include "rename_dialog.h"
#include "rename_journal.h"

#include <cmlib/messages.h>
#include <toolentries/rename.h>
#include <toolpanel/tool_errors.h>

#include <QApplication>

namespace {

/// Finishes the run that a killed program left, and tells the user what became of its files.
void FinishInterruptedRun(QWidget* owner)
{
    const std::optional<FinishedRenameRun> run = FinishInterruptedRename();
    if (!run)
        return;
    QString text = run->completed ? CRenameDlg::tr("The last batch rename was interrupted. It has now been completed: "
                                                   "the files have their new names.")
                                  : CRenameDlg::tr("The last batch rename was interrupted before the files took their "
                                                   "new names. They have their earlier names again.");
    if (run->failed)
        text += u'\n' + CRenameDlg::tr("Some files could not be renamed.");
    if (!run->temporary.isEmpty())
        text += u'\n' + CRenameDlg::tr("These files keep a temporary name:") + u'\n' + run->temporary.join(u'\n');
    const bool incomplete = run->failed || !run->temporary.isEmpty();
    ShowMessage(owner, text, CRenameDlg::tr("Batch Rename"),
                {incomplete ? QMessageBox::Warning : QMessageBox::Information, QMessageBox::Ok});
}

} // namespace

int32_t Rename(const QList<CGFILEINFO>* files)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kRenameUnavailable;
    // The names that the dialog shows are those that the files have once an earlier run is finished.
    FinishInterruptedRun(ToolOwner());
    QStringList paths;
    if (files)
        for (const CGFILEINFO& file : *files)
            paths << file.path;
    CRenameDlg dialog(paths, ToolOwner());
    if (!dialog.Prepare())
        return kRenameCancelled;
    return dialog.exec() == QDialog::Accepted ? kRenameRan : kRenameCancelled;
}

void FinishRenames()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        FinishInterruptedRun(ToolOwner());
}
