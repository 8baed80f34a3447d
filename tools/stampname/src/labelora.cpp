// The file-name dialog of date stamping: asked once per run, it names the stamped copy of every picture.

#include "stamp_name_dialog.h"

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlibex/new_names.h>
#include <toolentries/labelora.h>
#include <toolpanel/read_only_question.h>
#include <toolpanel/save_destination.h>
#include <toolpanel/tool_errors.h>

#include <QFileInfo>

int32_t Labelora(const QString& source, QString* output, const QString& caption, int32_t /*flags*/)
{
    if (output)
        output->clear();
    const QString section = QString::fromLatin1(kStampNameSection);
    const QString asked = QString::fromLatin1(kStampNameAsked);
    if (CMGetProfileInt(section, asked, 0) == 0) {
        ResetReadOnlyQuestion(section);
        StampNameDialog dialog(caption, source, CMGetProfileInt(section, QStringLiteral("Single"), 0) == 1,
                               ToolOwner());
        if (dialog.exec() != QDialog::Accepted)
            return kToolStopped;
        CMWriteProfileInt(section, asked, 1);
    }

    const auto mode = NewNameMode(CMGetProfileInt(section, QStringLiteral("SaveMode"), 1));
    const QString folder = CMGetProfileString(section, QStringLiteral("FolderPath"));
    if (UsesFolder(mode) && !QFileInfo(folder).isDir()) {
        ShowMessage(ToolOwner(),
                    StampNameDialog::tr("The folder '%1' does not exist. \nThe dated pictures cannot be saved there.")
                        .arg(folder),
                    caption, {QMessageBox::Warning, QMessageBox::Ok});
        return kToolStopped;
    }
    if (mode == NewNameMode::Overwrite) {
        switch (AskAboutReadOnly(ToolOwner(), section, source, ReadOnlyAction::Overwrite, caption)) {
        case ReadOnlyAnswer::Change:
            break;
        case ReadOnlyAnswer::Leave:
            return kToolDone;
        case ReadOnlyAnswer::Cancel:
            return kToolStopped;
        }
    }
    if (output)
        *output = FileNewName(source, folder, mode);
    return kToolDone;
}
