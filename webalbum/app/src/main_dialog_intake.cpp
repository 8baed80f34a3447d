// The main window's picture intake: the browser's list, File/Read Image, the reading worker and its reports.

#include "main_dialog_worker.h"

#include <webalbum/notices.h>
#include <webalbum/template_list.h>
#include <webalbum/utilities.h>

#include <cmlib/damaged_question.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlibex/support.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace pagorna {
namespace {

/// Beyond this many bytes of pictures as they are, the reading warns that the album will not go on a CD-R.
constexpr int64_t kCdBytes = 650000000;

} // namespace

namespace {

/// Where the answers "for all" about damaged pictures hold for one reading.
const QString kDamagedSection = QStringLiteral("Pagorna");

} // namespace

void CPagornaDlg::ReceiveList(const QString& text)
{
    std::unique_ptr<CReadingDlg> notice;
    if (CReadingDlg::IsLongList(text.size())) {
        notice = std::make_unique<CReadingDlg>(this);
        notice->Create();
    }
    const ReceivedList list = ParseFileList(text);
    notice.reset();
    if (list.paths.isEmpty()) {
        // Told once the window has gone.
        m_exitReason |= list.movieMet ? kOnlyMovies : kNoUsableFile;
        done(QDialog::Rejected);
        return;
    }
    QString warning;
    if (list.sizeEstimate > kCdBytes)
        warning = tr("If the image read is outputted with the original size, the volume would be approx. %1 MB. \nIf "
                     "it is outputted to a CD-R as it is, it will fail. In order to output it to a CD-R, first reduce "
                     "its size.")
                      .arg(list.sizeEstimate / 1000000);
    if (list.movieMet)
        warning = tr("DVF files or TTL files cannot be used.\nIf you want to use them, convert them to another format "
                     "by format conversion and save them. \nThen, use the files saved.");
    else if (list.rejected > 0)
        warning = tr("Files not supported by the 'Home Page Creation' function are selected. Unsupported files will "
                     "not be processed.");
    if (list.overLimit)
        warning = tr("An album holds at most %1 pictures: only the first %1 are read.").arg(kMaxPictures);
    if (!warning.isEmpty())
        Warn(warning, false);

    m_title->setText(TitleProposal(list.paths.front()));
    m_album.settings.title = m_title->text();
    CMWriteProfileInt(QStringLiteral("ExeState"), QStringLiteral("Pagorna_Created"), 1);
    StartIntake(RecordsFor(list.paths, 1), 0);
}

void CPagornaDlg::ReadImages()
{
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Read Image"), {}, tr("Pictures (*.bmp *.jpg *.jpeg *.jpe *.tif *.tiff *.png)"));
    if (!paths.isEmpty())
        ReadImageFiles(paths);
}

void CPagornaDlg::ReadImageFiles(const QStringList& paths)
{
    m_backHint->hide();
    std::vector<PictureRecord> records = m_album.pictures;
    const int first = int(records.size());
    int next = m_album.MaxSeq() + 1;
    int unsupported = 0;
    for (const QString& path : paths) {
        if (m_album.settings.templateKind != kGroupTemplate && int(records.size()) >= kListTemplateLimit) {
            const auto answer =
                ShowMessage(this,
                            tr("The currently selected template only allows up to %1 images to be read. Do you wish "
                               "to read up to %1 images?\nIf you select 'No', then the image reading process will be "
                               "aborted. \nIf you wish to read %1 images or more, select another template supporting "
                               "at least %1 images.")
                                .arg(kListTemplateLimit),
                            MessageCaption(), {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No});
            if (answer != QMessageBox::Yes)
                return; // nothing of this choice is taken
            break;
        }
        if (int(records.size()) >= kMaxPictures) {
            Warn(tr("An album holds at most %1 pictures: only the first %1 are read.").arg(kMaxPictures));
            break;
        }
        if (!IsSupportExport(path)) {
            ++unsupported;
            continue;
        }
        records.push_back(RecordsFor({path}, next++).front());
    }
    if (unsupported > 0)
        Warn(tr("Files not supported by the 'Home Page Creation' function are selected. Unsupported files will not "
                "be processed."));
    if (int(records.size()) == first)
        return;
    StartIntake(std::move(records), first);
}

void CPagornaDlg::StartIntake(std::vector<PictureRecord> records, int first)
{
    m_intake.reset();
    EnableCommands(false);
    m_progress->show();
    // Only the reading of the browser's list can be cancelled; the pictures of File/Read Image are read whole.
    const bool fromList = first == 0;
    m_cancel->setVisible(fromList);
    m_cancel->setEnabled(true);
    m_intakeGate = kIntakeReading;
    ResetDamagedQuestion(kDamagedSection);
    auto worker = std::make_unique<Worker>();
    WorkerState& state = worker->state;
    worker->thread = std::jthread([this, &state, records = std::move(records), files = GetPreviewFiles(), first,
                                   fromList](std::stop_token stop) {
        const auto cancelled = [this, &stop] {
            while (m_intakeGate == kIntakePaused && !stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return m_intakeGate == kIntakeCancelled;
        };
        const auto progress = [this](int done, int total) {
            QMetaObject::invokeMethod(
                this,
                [this, done, total] {
                    m_progress->setRange(0, total);
                    m_progress->setValue(done);
                    m_progressText->setText(tr("Reading image...( %1 / %2 )").arg(done).arg(total));
                },
                Qt::QueuedConnection);
        };
        // Asked from this worker: the window shows the box while the reading waits.
        const auto damaged = [this](const QString& path) {
            return AskAboutDamagedPicture(this, kDamagedSection, path, false, MessageCaption());
        };
        IntakeResult result = ReadPictures(records, files, stop, cancelled, progress, first, damaged);
        if (!stop.stop_requested())
            QMetaObject::invokeMethod(
                this,
                [this, result = std::move(result), fromList]() mutable { IntakeFinished(std::move(result), fromList); },
                Qt::QueuedConnection);
        state.finished = true;
    });
    m_intake = std::move(worker);
}

void CPagornaDlg::IntakeFinished(IntakeResult result, bool fromList)
{
    m_progress->hide();
    m_cancel->hide();
    m_progressText->clear();
    if (result.diskFull) {
        Warn(tr("The free disk space is insufficient. \n'Home Page Creation' is aborted."));
        m_exitReason |= kDiskFull;
        done(QDialog::Rejected);
        return;
    }
    m_album.pictures = std::move(result.pictures);
    RebuildPageKinds();
    if (m_album.GetPictureCount() == 0 && fromList) {
        Warn(tr("Could not read the image file. The file attempted to be read \n may not be used for 'Home Page "
                "Creation' or may be damaged."));
        done(QDialog::Rejected);
        return;
    }
    if (result.failures > 0)
        Warn(tr("Could not read some images. The images that could not be read \n may be those which could not be "
                "used \nfor 'Home Page Creation' or damaged."));
    if (m_album.GetPictureCount() > kListTemplateLimit && m_album.settings.templateKind == kListTemplate)
        for (int i = 0; i < m_templates->GetCount(); ++i)
            if (int(m_templates->GetAt(i).header[kWordKind]) == kGroupTemplate) {
                m_templateBox->setCurrentIndex(i);
                SelectTemplate(i);
                break;
            }
    EnableCommands(true);
    RefreshPreview();
    emit IntakeEnded();
}

void CPagornaDlg::CancelIntake()
{
    m_intakeGate = kIntakePaused;
    const auto answer = ShowMessage(this,
                                    tr("Do you wish to abort reading the image? If reading images is aborted, \nonly "
                                       "those read can be used for 'Homepage Creation'."),
                                    MessageCaption(), {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No});
    if (answer == QMessageBox::Yes) {
        m_cancel->setEnabled(false);
        m_intakeGate = kIntakeCancelled;
    } else {
        m_intakeGate = kIntakeReading;
    }
}

void CPagornaDlg::ReadReport(uint32_t kind, int64_t value)
{
    if (!m_painted) {
        m_exitReason |= kind;
        return;
    }
    switch (kind) {
    case kNothingSupported:
        Warn(tr("No 'Home Page Creation' -supported files are selected. \n'Home Page Creation' is aborted."));
        done(QDialog::Rejected);
        break;
    case kUnsupportedFile:
        Warn(tr("The file you attempted to read is not supported by the 'Home Page Creation' function. \n'Home Page "
                "Creation' is aborted."));
        done(QDialog::Rejected);
        break;
    case kLargeVolume:
        Warn(tr("If the image read is outputted with the original size, the volume would be approx. %1 MB. \nIf it "
                "is outputted to a CD-R as it is, it will fail. In order to output it to a CD-R, first reduce its "
                "size.")
                 .arg(value));
        break;
    default:
        break;
    }
}

} // namespace pagorna
