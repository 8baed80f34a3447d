// The format-conversion tool of the tool bar: its dialog for the first picture of a run, then the common library's
// conversion.

#include "conversion_dialog.h"

#include <cmlib/damaged_question.h>
#include <cmlib/profile.h>
#include <cmlib/progress.h>
#include <cmlibex/image_tools.h>
#include <toolentries/morphane.h>
#include <toolpanel/read_only_question.h>
#include <toolpanel/tool_errors.h>

#include <QCoreApplication>
#include <QFileInfo>

int32_t Morphane(const QString& source, QString* output, int32_t mode)
{
    if (output)
        output->clear();
    const QString caption = QCoreApplication::translate("ConversionDialog", "Format conversion");
    if (mode == kToolFirstFile) {
        ResetReadOnlyQuestion(kConversionSection);
        ResetDamagedQuestion(kConversionSection);
        ConversionDialog dialog(int(CMGetProfileInt(kConversionSection, QStringLiteral("Single"), 0)), ToolOwner());
        if (dialog.exec() != QDialog::Accepted)
            return kToolStopped;
    }

    // A damaged picture is converted only when the user says so, and then its source is never deleted: the copy
    // lacks what the file lacks.
    const bool deletes = CMGetProfileInt(kConversionSection, QStringLiteral("Delete"), 0) == 1;
    if (CCMDIB::IsCutShortFile(source)) {
        switch (AskAboutDamagedPicture(ToolOwner(), kConversionSection, source, deletes, caption)) {
        case DamagedAnswer::Process:
            break;
        case DamagedAnswer::Skip:
            return kToolDone;
        case DamagedAnswer::Cancel:
            return kToolStopped;
        }
    }
    if (deletes && AskAboutReadOnly(ToolOwner(), kConversionSection, source, ReadOnlyAction::Delete, caption) ==
                       ReadOnlyAnswer::Cancel)
        return kToolStopped;

    // A large picture takes seconds. The first file of a run is converted behind the suite's progress window; the
    // caller's own progress window stands over the further ones.
    QString name;
    HRESULT hr = E_FAIL;
    if (mode == kToolFirstFile)
        CMTLProgressBar(
            [&](CPgBarData* progress) {
                progress->report(QFileInfo(source).fileName(), 0);
                hr = CMTLxFormatEx(source, &name);
            },
            caption, false);
    else
        hr = CMTLxFormatEx(source, &name);
    if (FAILED(hr)) {
        ShowToolError(ToolOwner(), hr, source,
                      QCoreApplication::translate("ConversionDialog",
                                                  "An error has been encountered \nwhile converting file '%1'. The "
                                                  "file may be damaged or in an unsupported image format."),
                      caption);
        return kToolStopped;
    }
    // Every offered way of saving takes a free name, so a name that is still free means that the picture was in the
    // target format already and nothing was written.
    if (output && QFileInfo::exists(name))
        *output = name;
    return kToolDone;
}
