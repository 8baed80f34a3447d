// The homepage launcher: starts the homepage creator and tells it, through `Pagorna`/`Start`, where its files are.

#include <launchers/launcher.h>

#include <cmlib/profile.h>
#include <cmlibex/support.h>

#include <QCoreApplication>

namespace {

constexpr int32_t kTypeCount = 1;
constexpr int32_t kPriority = 1;

/// The values of `Pagorna`/`Start` that the homepage creator reads at its start.
enum StartState : int32_t {
    kStartSelectionAfterList = 0,    ///< a selection, after the kept list was used
    kStartSelectionAfterNothing = 1, ///< a selection, after a start without one
    kStartKeptList = 2,              ///< the files dropped on the button, from the main window's kept list
    kStartNothingSelected = 3,
};

const QString kSection = QStringLiteral("Pagorna");
const QString kStart = QStringLiteral("Start");

QString Text(const char* text)
{
    return QCoreApplication::translate("Pagerova", text);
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
    launcher::FillInfo(info, Text(QT_TRANSLATE_NOOP("Pagerova", "Home Page")),
                       Text(QT_TRANSLATE_NOOP("Pagerova", "Carry out home page output.")),
                       QStringLiteral(":/Pagerova/home-page.svg"), kPriority);
    return S_OK;
}

HRESULT GetErrorString(int32_t type, int32_t which, QString* text)
{
    if (!text)
        return E_INVALIDARG;
    text->clear();
    if (type != 0 || (which != 0 && which != 1))
        return E_FAIL;
    *text = which == 0
                ? Text(QT_TRANSLATE_NOOP("Pagerova", "Select an image, \nthen click the Home Page Output button."))
                : Text(QT_TRANSLATE_NOOP("Pagerova", "Select an image, \nthen select Home Page Output."));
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
    const int32_t selected = launcher::QuerySelectCount(mainWindow, notify);
    if (mode == exportplugin::kDroppedFilesMode) {
        CMWriteProfileInt(kSection, kStart, kStartKeptList);
        QStringList pictures;
        for (const CGFILEINFO& file : *files)
            if (IsSupport(file.path))
                pictures << file.path;
        if (pictures.isEmpty()) {
            launcher::Warn(
                Text(QT_TRANSLATE_NOOP(
                         "Pagerova",
                         "No 'Home Page Creation'-supported files are selected. Select a corresponding file, "
                         "then re-run the program. \nThe 'Home Page Creation' function supports files with the "
                         "following extensions.\n        ( %1 )"))
                    .arg(launcher::SupportedExtensions()),
                Text(QT_TRANSLATE_NOOP("Pagerova", "Output")));
            launcher::PostCanceled(notify);
            return E_FAIL;
        }
        if (!launcher::SendFileList(mainWindow, notify, launcher::FileListText(pictures))) {
            launcher::PostCanceled(notify);
            return E_FAIL;
        }
    } else if (selected < 1) {
        CMWriteProfileInt(kSection, kStart, kStartNothingSelected);
    } else {
        const int32_t stored = int32_t(CMGetProfileInt(kSection, kStart, 0));
        if (stored == kStartKeptList)
            CMWriteProfileInt(kSection, kStart, kStartSelectionAfterList);
        else if (stored == kStartNothingSelected)
            CMWriteProfileInt(kSection, kStart, kStartSelectionAfterNothing);
    }
    if (!launcher::SendStartRequest(mainWindow, notify, QStringLiteral("Pagorna"), {})) {
        // Nobody will start the program, so nobody would enable the pane again.
        launcher::PostCanceled(notify);
        return E_FAIL;
    }
    return S_OK;
}
