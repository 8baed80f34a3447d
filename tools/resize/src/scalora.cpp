// The resize tool of the tool bar: its dialog for the first picture of a run, then the common library's resizer with
// the choices that the dialog stored.

#include "resize_dialog.h"
#include "resize_settings.h"
#include "resize_work.h"

#include <cmlib/damaged_question.h>
#include <cmlib/profile.h>
#include <toolentries/scalora.h>
#include <toolpanel/read_only_question.h>
#include <toolpanel/tool_errors.h>

int32_t Scalora(const QString& source, QString* output, int32_t mode)
{
    if (output)
        output->clear();
    if (mode == kToolFirstFile) {
        // A "for all" answer of an earlier run must not decide for this one.
        ResetReadOnlyQuestion(kResizeSection);
        ResetDamagedQuestion(kResizeSection);
        if (CMGetProfileInt(kResizeSection, QStringLiteral("PanelON/OFF"), 1) == 1) {
            ResizeDialog dialog(source, ToolOwner());
            if (dialog.exec() != QDialog::Accepted)
                return kToolStopped;
            if (output)
                *output = dialog.written();
            return kToolDone;
        }
    }
    if (!CheckResizeDiskSpace(ToolOwner(), source) || !CheckResizeNameLength(ToolOwner(), source))
        return kToolStopped;
    QString written;
    bool cancelled = false;
    const HRESULT result = ResizeWithQuestion(ToolOwner(), source, &written, &cancelled);
    if (cancelled)
        return kToolStopped;
    if (FAILED(result)) {
        ShowResizeError(ToolOwner(), result, source);
        return kToolStopped;
    }
    if (output)
        *output = written;
    return kToolDone;
}
