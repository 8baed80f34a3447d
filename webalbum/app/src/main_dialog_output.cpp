// The main window's output: File Output, Preview in the browser, and the page writer's worker.

#include "main_dialog_worker.h"

#include <webalbum/output_progress.h>
#include <webalbum/output_target.h>
#include <webalbum/utilities.h>

#include <cmlib/messages.h>
#include <cmlib/system_info.h>
#include <platform/files.h>
#include <platform/volumes.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

namespace pagorna {

void CPagornaDlg::FileOutput()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save folder"), ProposedOutputFolder(documents, m_title->text()),
                                     tr("Folder") + QStringLiteral(" (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    switch (CheckOutputTarget(path, m_album)) {
    case TargetCheck::TooLittleSpace:
        Warn(ErrorMessageText(E_DISK_FULL));
        return;
    case TargetCheck::PathTooLong:
        Warn(tr("The file name is too long. Unable to save the file. \nShorten the file name to be saved or save it in "
                "a folder with a short name."));
        return;
    case TargetCheck::HoldsSources:
        Warn(tr("The folder holds pictures of the album, which the home page could write over. \nChoose another "
                "folder."));
        return;
    case TargetCheck::NotEmpty:
        if (ShowMessage(this,
                        tr("The folder already holds other files. They are kept, and files of the home page "
                           "with the same names are replaced. \nDo you wish to write the home page into it?"),
                        MessageCaption(),
                        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
            return;
        break;
    case TargetCheck::Usable:
        break;
    }
    m_album.settings.targetFolder = path;
    bool writePictures = true;
    // The site of a finished Preview moves into a new folder whole; a folder that exists is never replaced.
    if (m_workOutputReady && !platform::IsNameTaken(path) &&
        SUCCEEDED(platform::RenameWithoutReplacing(m_album.settings.outputWorkFolder, path)))
        writePictures = false;
    m_workOutputReady = false;
    StartOutput(OutputMode::File, writePictures);
}

void CPagornaDlg::PreviewInBrowser()
{
    const QString index = m_album.settings.outputWorkFolder + QStringLiteral("index.html");
    if (m_workOutputReady) {
        m_openSite(QUrl::fromLocalFile(index));
        return;
    }
    if (!platform::HasRoom(m_work.path(), platform::kRoomForWorkFiles)) {
        Warn(tr("The drive space is insufficient for a temporary file to be created. \nIncrease the capacity of the "
                "drive that holds the temporary folder, then try again."));
        return;
    }
    StartOutput(OutputMode::Preview, true);
}

bool CPagornaDlg::StartOutput(OutputMode mode, bool writePictures, bool originalSize)
{
    EnableCommands(false);
    m_output.reset();
    m_progressWindow = std::make_unique<CHtmlOutputDlg>(this);
    m_progressWindow->SetText(tr("Creating HTML file..."));
    m_progressWindow->Create();
    connect(m_progressWindow.get(), &CHtmlOutputDlg::PercentChanged, this,
            [this](int percent) { setWindowTitle(tr("%1%Outputting HTML").arg(percent)); });
    Album album = m_album;
    if (originalSize)
        album.settings.imageSize = kImageAsFile;
    auto worker = std::make_unique<Worker>();
    WorkerState& state = worker->state;
    RunObserver* observer = &m_progressWindow->GetObserver();
    worker->thread =
        std::jthread([this, &state, observer, mode, writePictures, album = std::move(album)](std::stop_token) {
            CPageGenerator run(album, observer);
            const RunResult result = run.Generate(mode, writePictures);
            QMetaObject::invokeMethod(
                this, [this, mode, result, site = run.GetAlbum()] { OutputFinished(mode, result, site); },
                Qt::QueuedConnection);
            state.finished = true;
        });
    m_output = std::move(worker);
    return true;
}

void CPagornaDlg::OutputFinished(OutputMode mode, RunResult result, const Album& site)
{
    setWindowTitle(MessageCaption());
    m_progressWindow.reset();
    // Only a complete run goes on to the browser, the server or the disc.
    if (result != RunResult::Complete) {
        EnableCommands(true);
        if (mode == OutputMode::Web || mode == OutputMode::CdR)
            emit PublishEnded(false);
        return;
    }
    if (mode == OutputMode::Web) {
        Upload(site); // the commands stay locked while the uploader's windows are up
    } else if (mode == OutputMode::CdR) {
        if (DiscHasRoom()) {
            WriteDisc(); // unlocks the commands when the disc is written
            emit OutputEnded(result);
            return;
        }
        emit PublishEnded(false);
    }
    EnableCommands(true);
    if (mode == OutputMode::Preview) {
        m_workOutputReady = true;
        m_openSite(QUrl::fromLocalFile(m_album.settings.outputWorkFolder + QStringLiteral("index.html")));
    } else if (mode == OutputMode::File) {
        m_openSite(QUrl::fromLocalFile(m_album.settings.targetFolder + QStringLiteral("/index.html")));
    }
    emit OutputEnded(result);
}

} // namespace pagorna
