// The entry of the file tool: a copy or move of files and folders into one folder, first through the card pass for
// pictures and movies bound for a memory card's camera folders, then through the progress window for the rest.

#include "card_dialog.h"
#include "operation_run.h"
#include "progress_dialog.h"

#include <cmlib/disks.h>
#include <cmlib/messages.h>
#include <cmlibex/file_operation.h>

#include <QClipboard>
#include <QGuiApplication>

using namespace fileops;

HRESULT Fileshift(FileOperation* operation)
{
    if (!operation)
        return E_INVALIDARG;
    const Kind kind = operation->kind;
    const QString destination = WithoutFinalSlashes(operation->destination);
    QWidget* const owner = operation->owner;

    if (CMTLGetDiskSpaceEx(destination) == 0) {
        ShowMessage(owner, Texts::diskFull(), Texts::errorCaption(kind), {QMessageBox::Critical, QMessageBox::Ok});
        operation->mappings.reset();
        return E_FAIL;
    }

    DonePairs done;
    QStringList remaining = operation->sources;
    if (const std::optional<CardMode> mode = CardModeFor(destination, operation->sources)) {
        CCardCopyDlg pass(owner, kind, *mode, destination, operation->sources);
        if (pass.exec() != CCardCopyDlg::kCardPassFinished) {
            // What reached the card stays there, but the caller learns of nothing: the operation failed.
            operation->mappings.reset();
            return E_FAIL;
        }
        done = pass.done();
        remaining = pass.remaining();
    }

    if (!remaining.isEmpty()) {
        CFileOpProgressDlg progress(owner, kind, remaining, destination);
        progress.exec();
        done.sources += progress.done().sources;
        done.destinations += progress.done().destinations;
    }

    if (operation->wantMappings)
        operation->mappings = FILEOP_MAPPINGS{done.sources, done.destinations};
    else
        operation->mappings.reset();

    if (kind == Kind::Move) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->clear();
    }
    return S_OK;
}
