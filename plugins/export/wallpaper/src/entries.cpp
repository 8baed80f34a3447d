// The wallpaper plug-in: its Wallpaper button opens the wallpaper window on the first chosen picture.

#include "wallpaper_dialog.h"

#include <interfaces/export_plugin.h>

#include <cmlib/messages.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>

#include <QApplication>
#include <QCoreApplication>

namespace {

constexpr int32_t kOwnFlag = 1;
constexpr int32_t kPriority = 7;
/// Only the first picture is set.
constexpr int kMostFiles = 1;

QString Text(const char* text)
{
    return QCoreApplication::translate("Wallrova", text);
}

void Warn(const QString& text)
{
    ShowMessage(nullptr, text, Text(QT_TRANSLATE_NOOP("Wallrova", "Output")), {QMessageBox::Warning});
}

QString NothingSupported()
{
    return Text(QT_TRANSLATE_NOOP("Wallrova", "No 'Wallpaper'-supported files are selected. Select a supported file, "
                                              "then re-run the program. \nThe 'Wallpaper' function supports files "
                                              "with the following extensions.\n        ( %1 )"))
        .arg(CMTLxGetSupportString(SupportKind::Exportable));
}

QString UnusableFiles()
{
    return Text(QT_TRANSLATE_NOOP("Wallrova", "DVF files or TTL files cannot be used.\nIf you want to use them, "
                                              "convert them to another format by format conversion and save them. "
                                              "\nThen, use the files saved."));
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
    info->name = Text(QT_TRANSLATE_NOOP("Wallrova", "Wallpaper"));
    info->toolTip = Text(QT_TRANSLATE_NOOP("Wallrova", "Carry out wallpaper settings."));
    info->pictures = exportplugin::ButtonPictures(QStringLiteral(":/Wallrova/wallpaper.svg"));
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
    *text = which == 0 ? Text(QT_TRANSLATE_NOOP("Wallrova", "Select an image to be set for wallpaper, \nthen click "
                                                            "the Wallpaper button."))
                       : Text(QT_TRANSLATE_NOOP("Wallrova", "Select an image to be set for wallpaper, \nthen click "
                                                            "Wallpaper."));
    return S_OK;
}

HRESULT GetFileMode(int32_t type, int32_t* mode)
{
    if (type == 0)
        *mode = 1;
    return S_OK;
}

HRESULT SetPrintMode(int32_t, QPrinter*)
{
    return S_OK;
}

HRESULT OpenWindow(int32_t type, platform::PortHandle notify, platform::PortHandle browser, QList<CGFILEINFO>* files,
                   int32_t mode)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cancel = [notify] {
        QApplication::restoreOverrideCursor();
        platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
        return E_FAIL;
    };
    // The messages wait for the user without the wait cursor.
    const auto tell = [](const auto& ask) {
        QApplication::restoreOverrideCursor();
        const auto answer = ask();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return answer;
    };
    QList<CGFILEINFO> none;
    QList<CGFILEINFO>& list = files ? *files : none;
    if (list.isEmpty()) {
        tell([] {
            Warn(Text(QT_TRANSLATE_NOOP("Wallrova", "No 'Wallpaper' -supported files are selected. Select a supported "
                                                    "file, then re-run the program. \nThe 'Wallpaper'  function "
                                                    "supports files with the following extensions.\n        ( %1 )"))
                     .arg(CMTLxGetSupportString(SupportKind::Exportable)));
            return 0;
        });
        return cancel();
    }
    if (list.size() > kMostFiles) {
        const QMessageBox::StandardButton answer = tell([] {
            return ShowMessage(nullptr,
                               Text(QT_TRANSLATE_NOOP("Wallrova", "The number of files exceeds 1. \nThe 2nd file or "
                                                                  "after cannot be set. Do you want to continue "
                                                                  "anyway?")),
                               Text(QT_TRANSLATE_NOOP("Wallrova", "Output")),
                               {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No});
        });
        if (answer != QMessageBox::Yes)
            return cancel();
    }
    if (type != 0)
        return cancel();
    const qsizetype removed = list.removeIf(IsUnusableForExport);
    if (mode != exportplugin::kDroppedFilesMode)
        mode = 1;
    CWallpaperDlg dialog;
    const HRESULT read = dialog.ReadImageFiles(Text(QT_TRANSLATE_NOOP("Wallrova", "Reading...")), notify, browser, 0,
                                               list, mode, kMostFiles);
    if (read == kReadingStopped)
        return cancel();
    if (FAILED(read)) {
        tell([&] {
            Warn(removed > 0 ? UnusableFiles() : NothingSupported());
            return 0;
        });
        return cancel();
    }
    QApplication::restoreOverrideCursor();
    if (removed > 0)
        Warn(UnusableFiles());
    const int result = dialog.exec();
    platform::PostMessage(notify, {OVM_EXPORT_CANCELED, 0, 0});
    return result == QDialog::Accepted ? S_OK : E_FAIL;
}
