// The main window's publishing: the site sent to a web server, the record of the upload, and the site written to a
// CD-R through the disc writer.

#include <webalbum/main_dialog.h>

#include "main_dialog_worker.h"

#include <webalbum/cd_name_dialog.h>
#include <webalbum/home_page_info_dialog.h>
#include <webalbum/notices.h>
#include <webalbum/output_progress.h>
#include <webalbum/output_target.h>
#include <webalbum/upload_keeping.h>
#include <webalbum/utilities.h>

#include <burnlink/burnlink.h>
#include <uplinkra/uplinkra.h>

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/files.h>
#include <platform/module.h>
#include <platform/volumes.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace pagorna {
namespace {

/// The thresholds of what a disc can take, in bytes of the staged site and what the disc holds already.
constexpr int64_t kCd650 = 650999999;
constexpr int64_t kCd700 = 700999999;
constexpr int64_t kCd800 = 800999999;

/// The "WritingMode" of the settings. The desktop's own way of burning asks neither the picture size nor the disc's
/// name and has no settings window, but checks first that the disc has room.
enum WritingMode : int { kWriteThroughBurnlink = 1, kWriteAsDesktopBurning = 2 };

platform::Module DiscWriter()
{
    return platform::Module::Library(QStringLiteral("Burnlink"));
}

/// What the disc writer tells, passed on to the window on the user-interface thread.
class DiscReport : public burnlink::Report
{
public:
    explicit DiscReport(QPointer<CHtmlOutputDlg> window) : m_window(std::move(window)) {}

    void text(int32_t, const QString& text) override
    {
        m_last = text;
        onWindow([text](CHtmlOutputDlg& window) { window.SetText(text); });
    }
    void range(int32_t lower, int32_t upper) override
    {
        onWindow([lower, upper](CHtmlOutputDlg& window) { window.SetRange(lower, upper); });
    }
    void position(int32_t position) override
    {
        onWindow([position](CHtmlOutputDlg& window) { window.SetPos(position); });
    }
    const QString& last() const { return m_last; }

private:
    void onWindow(std::function<void(CHtmlOutputDlg&)> call)
    {
        QMetaObject::invokeMethod(
            qApp,
            [window = m_window, call = std::move(call)] {
                if (window)
                    call(*window);
            },
            Qt::QueuedConnection);
    }

    QPointer<CHtmlOutputDlg> m_window;
    QString m_last;
};

void RemoveStagedSite(const QString& folder)
{
    DeleteFolderTree(folder + QStringLiteral("/picture"));
    QFile::remove(folder + QStringLiteral("/index.html"));
    QFile::remove(folder + QStringLiteral("/autorun.inf"));
}

} // namespace

HRESULT CPagornaDlg::TakePreviewSite(const QString& folder)
{
    m_workOutputReady = false;
    // The folder is emptied before the site moves in, never after.
    DeleteFolderTree(folder);
    QString from = m_album.settings.outputWorkFolder;
    while (from.endsWith(u'/'))
        from.chop(1);
    return platform::RenameWithoutReplacing(from, folder);
}

void CPagornaDlg::WebOutput()
{
    const QString folder = m_album.settings.webWorkFolder;
    bool writePictures = true;
    if (m_workOutputReady)
        writePictures = FAILED(TakePreviewSite(folder));
    else
        DeleteFolderTree(folder);
    StartOutput(OutputMode::Web, writePictures);
}

void CPagornaDlg::Upload(const Album& site)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Uplinkra"));
    auto* entry = library ? PICTAVO_BIND(library, Uplinkra) : nullptr;
    if (!entry) {
        ShowMessage(this, MissingPartText(tr("Web output"), QStringLiteral("Uplinkra"), library.errorText()),
                    tr("Error"), {QMessageBox::NoIcon, QMessageBox::Ok});
        emit PublishEnded(false);
        return;
    }
    uplinkra::UploadSettings used;
    if (entry(m_album.settings.webWorkFolder, &used) != kUplinkraUploaded) {
        emit PublishEnded(false);
        return;
    }
    switch (RecordUpload(used, site)) {
    case RecordOutcome::Recorded:
        break;
    case RecordOutcome::Full:
        Warn(tr("The home page was uploaded, but it was not recorded: the record holds %1 home pages already. \nIts "
                "counts and comments cannot be shown until a home page of the record is removed from the server.")
                 .arg(kMostUploadRecords));
        break;
    case RecordOutcome::NotWritten:
        Warn(tr("The home page was uploaded, but it was not recorded, since the record could not be written. \nIts "
                "counts and comments cannot be shown."));
        break;
    }
    m_album.settings.title = m_title->text();
    emit PublishEnded(true);
}

void CPagornaDlg::PrepareDisc()
{
    m_writingMode =
        int(CMGetProfileInt(QStringLiteral("Pagorna\\CDR"), QStringLiteral("WritingMode"), kWriteThroughBurnlink));
    const platform::Module library = DiscWriter();
    auto* check = library ? PICTAVO_BIND(library, CheckRecoder) : nullptr;
    m_cdrAvailable = check && check() != 0;
    if (m_writingMode == kWriteAsDesktopBurning && m_cdrSettingsAction) {
        delete m_cdrSettingsAction;
        m_cdrSettingsAction = nullptr;
    }
    m_cdrAction->setEnabled(m_commandsEnabled && m_cdrAvailable);
    m_cdrButton->setEnabled(m_commandsEnabled && m_cdrAvailable);
}

void CPagornaDlg::CdrSettings()
{
    const platform::Module library = DiscWriter();
    auto* check = library ? PICTAVO_BIND(library, CheckRecoder) : nullptr;
    auto* open = library ? PICTAVO_BIND(library, OpenWnd) : nullptr;
    if (!check || !open || check() == 0) {
        Warn(tr("Cannot set writing on CD-R. \nCurrently no recorder allowing writing onto a CD-R is not connected. "
                "\"Or the status does not allow writing."));
        return;
    }
    m_cdrAvailable = true;
    m_cdrAction->setEnabled(m_commandsEnabled);
    m_cdrButton->setEnabled(m_commandsEnabled);
    open(1);
}

void CPagornaDlg::OutputToCdr()
{
    AlbumSettings& s = m_album.settings;
    bool originalSize = false;
    if (m_writingMode != kWriteAsDesktopBurning) {
        if (COutputSizeDlg::ShouldAsk(s.imageSize) && COutputSizeDlg(this).Run() == COutputSizeDlg::kNo)
            originalSize = true; // for this run only; the setting stays
        const QString title = m_title->text();
        CCdNameDlg name(title.isEmpty() ? tr("Photo Album") : title, this);
        if (name.exec() != QDialog::Accepted)
            return;
        s.cdName = name.name();
        setWindowTitle(tr("%1%Outputting HTML").arg(0));
        s.targetFolder = m_work.path() + QStringLiteral("/~hptcdr");
    } else {
        s.targetFolder = m_work.path() + QStringLiteral("/~hptburn");
        s.cdName = CutToBytes(m_title->text().isEmpty() ? tr("Photo Album") : m_title->text(), 32);
        if (!platform::HasRoom(m_work.path(), platform::kRoomForWorkFiles)) {
            Warn(tr("The drive space is insufficient for a temporary file to be created. \nIncrease the capacity of "
                    "the drive that holds the temporary folder, then try again."));
            return;
        }
    }
    // The Preview's pictures are of the reduced size: a run at the original size writes its own.
    if (originalSize) {
        m_workOutputReady = false;
        DeleteFolderTree(s.targetFolder);
        StartOutput(OutputMode::CdR, true, true);
        return;
    }
    bool writePictures = true;
    if (m_workOutputReady) {
        const HRESULT moved = TakePreviewSite(s.targetFolder);
        writePictures = FAILED(moved);
        if (writePictures && m_writingMode != kWriteAsDesktopBurning)
            ShowMessage(this, SystemErrorText(moved), tr("Error"), {QMessageBox::NoIcon, QMessageBox::Ok});
    } else {
        DeleteFolderTree(s.targetFolder);
    }
    StartOutput(OutputMode::CdR, writePictures);
}

bool CPagornaDlg::DiscHasRoom()
{
    if (m_writingMode != kWriteAsDesktopBurning)
        return true;
    const int64_t size = int64_t(FolderTotalSize(m_album.settings.targetFolder));
    int64_t used = 0;
    const platform::Module library = DiscWriter();
    if (auto* holds = library ? PICTAVO_BIND(library, DiscUsedBytes) : nullptr)
        used = std::max<int64_t>(holds(), 0);
    const int64_t total = size + used;
    if (total > kCd800) {
        Warn(tr("CD-R space is insufficient. Outputting to the CD-R cannot continue as it is. \nA free space of %1 "
                "bytes or more is necessary for successful output.")
                 .arg(size));
        return false;
    }
    QString question;
    if (total > kCd700)
        question = tr("The home page takes %1 bytes: more than a CD-R of 700 MB holds. \nA CD-R of 800 MB is needed. "
                      "Do you wish to go on writing?")
                       .arg(size);
    else if (total > kCd650)
        question = tr("The home page takes %1 bytes: more than a CD-R of 650 MB holds. \nA CD-R of 700 MB or 800 MB "
                      "is needed. Do you wish to go on writing?")
                       .arg(size);
    return question.isEmpty() ||
           ShowMessage(this, question, MessageCaption(),
                       {QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel}) == QMessageBox::Ok;
}

void CPagornaDlg::WriteDisc()
{
    m_progressWindow = std::make_unique<CHtmlOutputDlg>(this);
    m_progressWindow->setWindowTitle(tr("Write onto CD-R"));
    m_progressWindow->SetText(tr("Preparing for writing..."));
    m_progressWindow->HideCancel();
    m_progressWindow->SetRange(0, 100);
    m_progressWindow->SetStep(1);
    m_progressWindow->Create();
    connect(m_progressWindow.get(), &CHtmlOutputDlg::PercentChanged, this, [this] {
        // The title counts dots while the disc is written.
        const QString writing = tr("Writing onto CD-R");
        QString title = windowTitle();
        if (!title.contains(writing))
            title = writing;
        else if (title.endsWith(QStringLiteral("...")))
            title.chop(3);
        else
            title += u'.';
        setWindowTitle(title);
    });
    m_discRun.reset();
    auto worker = std::make_unique<Worker>();
    WorkerState& state = worker->state;
    worker->thread =
        std::jthread([this, &state, window = QPointer<CHtmlOutputDlg>(m_progressWindow.get()),
                      folder = m_album.settings.targetFolder, name = m_album.settings.cdName](std::stop_token) {
            DiscReport report(window);
            int32_t result = kBurnlinkWritten;
            {
                const platform::Module library = DiscWriter();
                auto* create = library ? PICTAVO_BIND(library, CreateCDR) : nullptr;
                result = create ? create(folder, name, &report) : -1;
            }
            RemoveStagedSite(folder);
            QMetaObject::invokeMethod(
                this, [this, result, reason = report.last()] { DiscWritten(result, reason); }, Qt::QueuedConnection);
            state.finished = true;
        });
    m_discRun = std::move(worker);
}

void CPagornaDlg::DiscWritten(int32_t result, const QString& reason)
{
    setWindowTitle(MessageCaption());
    m_progressWindow.reset();
    EnableCommands(true);
    if (result != kBurnlinkWritten)
        Warn(result < 0 ? MissingPartText(tr("Output to CD-R"), QStringLiteral("Burnlink"))
                        : tr("Could not write on CD-R.") + QStringLiteral("\n") + reason);
    emit PublishEnded(result == kBurnlinkWritten);
}

void CPagornaDlg::ShowHomePageInfo()
{
    CHomePageInfoDlg dialog(this);
    dialog.run();
}

} // namespace pagorna
