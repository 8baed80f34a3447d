// The rotation tool of the tool bar: its dialog for the first picture of a run, then the common library's rotation.

#include "rotation_dialog.h"
#include "rotation_settings.h"

#include <cmlib/damaged_question.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <cmlibex/new_names.h>
#include <toolentries/pivotrix.h>
#include <toolpanel/read_only_question.h>
#include <toolpanel/tool_errors.h>

#include <QCoreApplication>

int32_t Pivotrix(const QString& source, QString* output, int32_t mode)
{
    if (output)
        output->clear();
    const QString caption = QCoreApplication::translate("RotationDialog", "Rotate");
    if (mode == kToolFirstFile) {
        ResetReadOnlyQuestion(kRotationSection);
        ResetDamagedQuestion(kRotationSection);
        if (CMGetProfileInt(kRotationSection, QStringLiteral("PanelON/OFF"), 0) == 1) {
            RotationDialog dialog(source, ToolOwner());
            if (dialog.exec() != QDialog::Accepted)
                return kToolStopped;
        }
    }

    const RotationSettings settings = RotationSettings::read();
    // Turning the pixels writes the picture anew, with grey where a damaged file's data end; turning an Exif file by
    // its tag keeps its data as they are.
    bool isExif = false;
    const bool byTag = settings.method == kRotateTag && SUCCEEDED(CCMDIB().IsExif(source, &isExif)) && isExif;
    if (!byTag && CCMDIB::IsCutShortFile(source)) {
        switch (AskAboutDamagedPicture(ToolOwner(), kRotationSection, source,
                                       settings.saveMode == int(NewNameMode::Overwrite), caption)) {
        case DamagedAnswer::Process:
            break;
        case DamagedAnswer::Skip:
            return kToolDone;
        case DamagedAnswer::Cancel:
            return kToolStopped;
        }
    }
    if (settings.saveMode == int(NewNameMode::Overwrite)) {
        switch (AskAboutReadOnly(ToolOwner(), kRotationSection, source, ReadOnlyAction::Overwrite, caption)) {
        case ReadOnlyAnswer::Change:
            break;
        case ReadOnlyAnswer::Leave:
            return kToolDone;
        case ReadOnlyAnswer::Cancel:
            return kToolStopped;
        }
    }

    QString written;
    const HRESULT hr = CMTLxRotationEx(source, kRotateAsSet, &written, nullptr, nullptr);
    if (FAILED(hr)) {
        ShowToolError(ToolOwner(), hr, source,
                      QCoreApplication::translate("RotationDialog",
                                                  "An error has been encountered \nwhile rotating file '%1'. The file "
                                                  "may be damaged or in an unsupported image format."),
                      caption);
        return kToolStopped;
    }
    if (output)
        *output = written;
    return kToolDone;
}
