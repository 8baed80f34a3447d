// The slide show launcher: hands the chosen files to the slide show program through the main window.

#include <launchers/launcher.h>

#include <cmlibex/support.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int32_t kTypeCount = 1;
constexpr int32_t kPriority = 2;

QString Text(const char* text)
{
    return QCoreApplication::translate("Slidrova", text);
}

/// A DPOF auto-play file of a memory card, which the slide show plays too.
bool IsAutoPlayFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("mrk"), Qt::CaseInsensitive) == 0;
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
    if (type != 0)
        return S_OK;
    launcher::FillInfo(info, Text(QT_TRANSLATE_NOOP("Slidrova", "Slidora")),
                       Text(QT_TRANSLATE_NOOP("Slidrova", "Carry out the slide show.")),
                       QStringLiteral(":/Slidrova/slide-show.svg"), kPriority);
    return S_OK;
}

HRESULT GetErrorString(int32_t type, int32_t which, QString* text)
{
    if (!text)
        return E_INVALIDARG;
    text->clear();
    if (type != 0 || (which != 0 && which != 1))
        return E_FAIL;
    *text = which == 0 ? Text(QT_TRANSLATE_NOOP("Slidrova", "Select an image, \nthen click the Slide Show button."))
                       : Text(QT_TRANSLATE_NOOP("Slidrova", "Select an image, \nthen click Slide Show."));
    return S_OK;
}

HRESULT GetFileMode(int32_t type, int32_t* mode)
{
    if (type == 0)
        *mode = exportplugin::kNoFileChoice;
    return S_OK;
}

HRESULT OpenWindow(int32_t, platform::PortHandle notify, platform::PortHandle mainWindow, QList<CGFILEINFO>* files,
                   int32_t mode)
{
    if (!files || files->isEmpty()) {
        launcher::PostCanceled(notify);
        return E_FAIL;
    }
    QStringList dropped;
    int droppedUsable = 0;
    int otherUsable = 0;
    for (const CGFILEINFO& file : *files) {
        const bool usable = IsSupportExport(file.path) || IsAutoPlayFile(file.path);
        if (file.state == exportplugin::kDroppedFilesMode) {
            dropped << file.path;
            droppedUsable += usable ? 1 : 0;
        } else {
            otherUsable += usable ? 1 : 0;
        }
    }
    const int32_t selected = launcher::QuerySelectCount(mainWindow, notify);

    QString argument;
    if (mode == exportplugin::kDroppedFilesMode && droppedUsable > 0) {
        // The slide show program asks the main window for the kept list.
        if (!launcher::SendFileList(mainWindow, notify, launcher::FileListText(dropped))) {
            launcher::PostCanceled(notify);
            return E_FAIL;
        }
        argument = QStringLiteral("-D");
    } else if (selected > 0) {
        // It asks the thumbnail view for the selection.
        argument = QStringLiteral("-S");
    } else if (otherUsable == 0) {
        launcher::Warn(
            Text(QT_TRANSLATE_NOOP(
                     "Slidrova", "No 'Slidora' -supported files are selected. Select a supported file, then re-run the "
                                 "program. \nThe 'Slidora' function supports files with the following extensions.\n"
                                 "        ( %1 )"))
                .arg(launcher::SupportedExtensions()),
            Text(QT_TRANSLATE_NOOP("Slidrova", "Output")));
        launcher::PostCanceled(notify);
        return E_FAIL;
    }
    // Without an argument it takes all files of the thumbnail view.
    if (!launcher::SendStartRequest(mainWindow, notify, QStringLiteral("Slidora"), argument)) {
        // Nobody will start the program, so nobody would enable the pane again.
        launcher::PostCanceled(notify);
        return E_FAIL;
    }
    return S_OK;
}
