// The mail plug-in: its Mail and Mobile Phone buttons open the mail dialog on the chosen pictures.

#include "mail_dialog.h"

#include <mailrova/mailrova.h>

#include <interfaces/export_plugin.h>

#include <cmlib/messages.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int32_t kTypeCount = 2;
constexpr int32_t kOwnFlag = 1;
/// The most pictures of each type.
constexpr int kMostFiles[kTypeCount] = {20, 1};

QString Text(const char* text)
{
    return QCoreApplication::translate("Mailrova", text);
}

QString Caption()
{
    return Text(QT_TRANSLATE_NOOP("Mailrova", "Output"));
}

int Ask(const QString& text)
{
    return ShowMessage(nullptr, text, Caption(), {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No});
}

void Warn(const QString& text)
{
    ShowMessage(nullptr, text, Caption(), {QMessageBox::Warning});
}

QString NothingSupported(int32_t type)
{
    const QString text =
        type == 0 ? Text(QT_TRANSLATE_NOOP("Mailrova",
                                           "No 'Mail' -supported files are selected. Select a supported file, then "
                                           "re-run the program. \nThe 'Mail' function supports files with the "
                                           "following extensions.\n        ( %1 )"))
                  : Text(QT_TRANSLATE_NOOP("Mailrova",
                                           "No 'Mobile Phone' -supported files are selected. Select a supported file, "
                                           "then re-run the program. \nThe 'Mobile Phone' function supports files "
                                           "with the following extensions.\n        ( %1 )"));
    return text.arg(CMTLxGetSupportString(SupportKind::Exportable));
}

QString UnusableFiles()
{
    return Text(QT_TRANSLATE_NOOP("Mailrova",
                                  "DVF files or TTL files cannot be used.\nIf you want to use them, convert "
                                  "them to another format by format conversion and save them. \nThen, use "
                                  "the files saved."));
}

} // namespace

HRESULT GetNumOfType(int32_t* count)
{
    *count = kTypeCount;
    return S_OK;
}

HRESULT GetInfo(int32_t type, EXPORTINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    info->flag = kOwnFlag;
    if (type != 0 && type != 1)
        return S_OK;
    info->name =
        type == 0 ? Text(QT_TRANSLATE_NOOP("Mailrova", "Mail")) : Text(QT_TRANSLATE_NOOP("Mailrova", "Mobile Phone"));
    info->toolTip = type == 0 ? Text(QT_TRANSLATE_NOOP("Mailrova", "Carry out mail transmission."))
                              : Text(QT_TRANSLATE_NOOP("Mailrova", "Carry out mobile phone mail transmission."));
    info->pictures = exportplugin::ButtonPictures(type == 0 ? QStringLiteral(":/Mailrova/mail.svg")
                                                            : QStringLiteral(":/Mailrova/mobile-phone.svg"));
    info->priority = type == 0 ? 4 : 5;
    return S_OK;
}

HRESULT GetErrorString(int32_t type, int32_t which, QString* text)
{
    if (!text)
        return E_INVALIDARG;
    text->clear();
    if ((type != 0 && type != 1) || (which != 0 && which != 1))
        return E_FAIL;
    if (type == 0)
        *text = which == 0 ? Text(QT_TRANSLATE_NOOP("Mailrova", "Select an image to be sent, \nthen click the Mail "
                                                                "button."))
                           : Text(QT_TRANSLATE_NOOP("Mailrova", "Select an image to be sent, \nthen select Mail."));
    else
        *text = which == 0
                    ? Text(QT_TRANSLATE_NOOP("Mailrova", "Select an image to be sent, \nthen click the Mobile "
                                                         "Phone button."))
                    : Text(QT_TRANSLATE_NOOP("Mailrova", "Select an image to be sent, \nthen select Mobile Phone."));
    return S_OK;
}

HRESULT GetFileMode(int32_t type, int32_t* mode)
{
    if (type == 0 || type == 1)
        *mode = 1;
    return S_OK;
}

HRESULT SetPrintMode(int32_t, QPrinter*)
{
    return S_OK;
}

uint64_t GetFileSizeN(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() ? uint64_t(file.size()) : 0;
}

HRESULT OpenWindow(int32_t type, platform::PortHandle notify, platform::PortHandle browser, QList<CGFILEINFO>* files,
                   int32_t mode)
{
    const auto cancel = [notify] {
        QApplication::restoreOverrideCursor();
        platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
        return E_FAIL;
    };
    if (type != 0 && type != 1) {
        platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
        return E_FAIL;
    }
    QList<CGFILEINFO> none;
    QList<CGFILEINFO>& list = files ? *files : none;
    const qsizetype given = list.size();
    if (mode != exportplugin::kDroppedFilesMode)
        mode = 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const qsizetype removed = list.removeIf(IsUnusableForExport);
    // The limits count the files as they were given.
    if (given == 0) {
        QApplication::restoreOverrideCursor();
        Warn(NothingSupported(type));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return cancel();
    }
    if (given > kMostFiles[type]) {
        QApplication::restoreOverrideCursor();
        const QString question =
            type == 0 ? Text(QT_TRANSLATE_NOOP("Mailrova", "The number of files exceeds 20. \nThe 21st file or after "
                                                           "cannot be sent. Do you want to continue anyway?"))
                      : Text(QT_TRANSLATE_NOOP("Mailrova", "The number of files exceeds one. \nThe 2nd file or after "
                                                           "cannot be sent. Do you want to continue anyway?"));
        const bool goOn = Ask(question) == QMessageBox::Yes;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!goOn)
            return cancel();
    }
    CMailDlg dialog(type);
    const HRESULT read = dialog.ReadImageFiles(Text(QT_TRANSLATE_NOOP("Mailrova", "Reading...")), notify, browser, type,
                                               list, mode, kMostFiles[type]);
    QApplication::restoreOverrideCursor();
    if (read == kReadingStopped) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return cancel();
    }
    if (FAILED(read)) {
        Warn(removed > 0 ? UnusableFiles() : NothingSupported(type));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return cancel();
    }
    if (removed > 0)
        Warn(UnusableFiles());
    const int result = dialog.exec();
    platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
    return result == QDialog::Accepted ? S_OK : E_FAIL;
}
