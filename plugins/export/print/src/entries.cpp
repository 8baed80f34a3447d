// The print plug-in: the Print button of the export pane and the browser's print commands open its print dialog on
// the chosen files.

#include "print_dialog.h"

#include <interfaces/export_plugin.h>

#include <cmlib/messages.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>

#include <QApplication>
#include <QCoreApplication>

namespace {

constexpr int32_t kPriority = 3;
constexpr int32_t kOwnFlag = 1;
/// More files than this are not read.
constexpr qsizetype kMostFiles = 1000;

/// The printer that the browser chose, kept from `SetPrintMode` to the next print.
QPrinter* g_printer = nullptr;

QString Text(const char* text)
{
    return QCoreApplication::translate("Printrova", text);
}

QString Caption()
{
    return Text(QT_TRANSLATE_NOOP("Printrova", "Output"));
}

void Warn(const QString& text)
{
    ShowMessage(nullptr, text, Caption(), {QMessageBox::Warning});
}

/// The frame that every print goes through: the checks of the list, the reading pass and the dialog.
HRESULT RunPrint(int32_t kind, int32_t type, platform::PortHandle notify, QList<CGFILEINFO>* files)
{
    const auto cancel = [notify] {
        platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
        return E_FAIL;
    };
    if (type != 0)
        return cancel();
    if (!files || files->isEmpty()) {
        Warn(Text(QT_TRANSLATE_NOOP("Printrova", "Could not start printing. \n Set a file.")));
        return cancel();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    files->removeIf([](const CGFILEINFO& file) { return !IsSupport(file.path); });
    QApplication::restoreOverrideCursor();
    if (files->isEmpty()) {
        Warn(Text(QT_TRANSLATE_NOOP("Printrova",
                                    "No 'Print' -supported files are selected. Select a supported file, then re-run "
                                    "the program. \nThe 'Print' function supports files with the following "
                                    "extensions.\n        ( %1 )"))
                 .arg(CMTLxGetSupportString(SupportKind::Exportable)));
        return cancel();
    }
    if (files->size() > kMostFiles &&
        ShowMessage(nullptr,
                    Text(QT_TRANSLATE_NOOP("Printrova", "The number of files exceeds 1000. \nThe 1001st file or after "
                                                        "cannot be sent. Do you want to continue anyway?")),
                    Caption(), {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return cancel();

    CExpPrintDialog dialog(g_printer, kind);
    bool read = false;
    CMTLProgressBar([&](CPgBarData* data) { read = dialog.ReadFiles(data, *files); },
                    Text(QT_TRANSLATE_NOOP("Printrova", "Reading...")), true);
    if (!read)
        return cancel();
    if (dialog.Prepare() != CExpPrintDialog::Start::Ready)
        return cancel();
    const int result = dialog.exec();
    platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
    if (dialog.printFailed())
        return E_FAIL;
    return result == QDialog::Accepted ? S_OK : E_FAIL;
}

} // namespace

HRESULT GetNumOfType(int32_t* count)
{
    *count = 1;
    return S_OK;
}

HRESULT GetInfo(int32_t type, EXPORTINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    if (type != 0)
        return S_OK;
    info->name = Text(QT_TRANSLATE_NOOP("Printrova", "Print"));
    info->toolTip = Text(QT_TRANSLATE_NOOP("Printrova", "Carry out the printing output."));
    info->pictures = exportplugin::ButtonPictures(QStringLiteral(":/Printrova/print.svg"));
    info->priority = kPriority;
    info->flag = kOwnFlag;
    return S_OK;
}

HRESULT GetErrorString(int32_t type, int32_t which, QString* text)
{
    if (!text)
        return E_INVALIDARG;
    text->clear();
    if (type != 0 || (which != 0 && which != 1))
        return E_FAIL;
    *text = which == 0 ? Text(QT_TRANSLATE_NOOP("Printrova", "Select an image to be printed, \nthen click the Print "
                                                             "button."))
                       : Text(QT_TRANSLATE_NOOP("Printrova", "Select an image to be printed, \nthen select Print."));
    return S_OK;
}

HRESULT GetFileMode(int32_t type, int32_t* mode)
{
    if (type == 0)
        *mode = 0;
    return S_OK;
}

HRESULT SetPrintMode(int32_t type, QPrinter* printer)
{
    if (type == 0)
        g_printer = printer;
    return S_OK;
}

HRESULT OpenWindow(int32_t type, platform::PortHandle notify, platform::PortHandle, QList<CGFILEINFO>* files, int32_t)
{
    return RunPrint(exportplugin::kEasyPrint, type, notify, files);
}

HRESULT PrintOpen(int32_t printKind, int32_t type, platform::PortHandle notify, platform::PortHandle,
                  QList<CGFILEINFO>* files)
{
    return RunPrint(printKind, type, notify, files);
}
