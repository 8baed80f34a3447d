// The batch rename of the tool bar: one dialog over the chosen files, which renames them on OK.

#include "rename_dialog.h"

#include <toolentries/rename.h>
#include <toolpanel/tool_errors.h>

#include <QApplication>

int32_t Rename(const QList<CGFILEINFO>* files)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kRenameUnavailable;
    QStringList paths;
    if (files)
        for (const CGFILEINFO& file : *files)
            paths << file.path;
    CRenameDlg dialog(paths, ToolOwner());
    if (!dialog.Prepare())
        return kRenameCancelled;
    return dialog.exec() == QDialog::Accepted ? kRenameRan : kRenameCancelled;
}
