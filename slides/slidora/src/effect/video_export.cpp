#include "video_export.h"

#include "dialogs/show_settings_dialog.h"
#include "files/resource_files.h"

#include <slidecorex/slide_core.h>

#include <cmlib/disks.h>

#include <platform/dialog_folder.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRadioButton>

#include <cmath>

namespace slidora {

namespace {

constexpr int kAviButton = 4407, kMpegButton = 4408;
constexpr int kPollTimer = 1000;
constexpr int kStepPause = 300;

slidecorex::SlideCore& Core()
{
    return slidecorex::SlideCore::Get();
}

} // namespace

VideoKindDialog::VideoKindDialog(QWidget* parent) : ResourceDialog(kVideoKindDialog, parent)
{
    if (auto* mpeg = control<QRadioButton>(kMpegButton))
        mpeg->setChecked(true);
}

void VideoKindDialog::accepting()
{
    auto* avi = control<QRadioButton>(kAviButton);
    m_kind = avi && avi->isChecked() ? kVideoAvi : kVideoMpeg;
    accept();
}

int64_t VideoMegabytesNeeded(int64_t units, int kind)
{
    if (kind == kExportAvi) {
        const int64_t bytes = int64_t(double(units) * 126608 + 65548 + 0.5);
        return bytes / 1048576 + 1;
    }
    return 1 + int64_t(double(units) * 5.93) / 1024;
}

VideoExportDialog::VideoExportDialog(const QString& path, int kind, QWidget* parent)
    : ProgressBarDialog(parent), m_path(path), m_kind(kind)
{
    setModal(true);
    setText(kWritingSlideShow);
    setPos(0, 1);
    m_poll.setInterval(kPollTimer);
    connect(&m_poll, &QTimer::timeout, this, &VideoExportDialog::poll);
    connect(this, &ProgressBarDialog::cancelled, this, &VideoExportDialog::cancel);
}

void VideoExportDialog::showEvent(QShowEvent* event)
{
    ProgressBarDialog::showEvent(event);
    if (!m_begun) {
        m_begun = true;
        QTimer::singleShot(0, this, &VideoExportDialog::begin);
    }
}

void VideoExportDialog::begin()
{
    if (Core().startExport(this, m_path, ExportKind(m_kind)) != slidecorex::kCoreDone)
        return failed();
    m_poll.start();
}

void VideoExportDialog::poll()
{
    const auto [done, total] = Core().exportProgress();
    if (total > 0)
        setPos(done, total);
}

bool VideoExportDialog::event(QEvent* event)
{
    if (event->type() == SlideCoreNotifyEvent::eventType()) {
        const int code = static_cast<SlideCoreNotifyEvent*>(event)->code();
        if (code == kNotifyFinished)
            finish();
        else if (code == kNotifyError || code == kNotifyFailed)
            failed();
        return true;
    }
    return ProgressBarDialog::event(event);
}

void VideoExportDialog::finish()
{
    if (m_ending)
        return;
    m_ending = true;
    m_poll.stop();
    setPos(1, 1);
    QTimer::singleShot(kStepPause, this, [this] {
        Core().stopExport();
        QTimer::singleShot(kStepPause, this, [this] {
            Core().removePreview();
            QTimer::singleShot(kStepPause, this, [this] { accept(); });
        });
    });
}

void VideoExportDialog::failed()
{
    if (m_ending)
        return;
    m_poll.stop();
    QMessageBox::information(this, Text(kProgramCaption), Text(kVideoNotWritten));
    cancel();
}

void VideoExportDialog::cancel()
{
    if (m_ending && result() == QDialog::Accepted)
        return;
    m_ending = true;
    m_poll.stop();
    // The core writes beside the target: what stood under its name stays as it was.
    Core().stopExport();
    Core().removePreview();
    reject();
}

void ExportVideo(QWidget* owner, int kind, const QString& workedOn, const std::function<bool()>& ready)
{
    const bool avi = kind == kExportAvi;
    const QString extension = avi ? QStringLiteral("avi") : QStringLiteral("mpg");
    QFileDialog dialog(owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Text(avi ? kAviFilter : kMpegFilter));
    dialog.setDefaultSuffix(extension);
    dialog.setDirectory(platform::DialogStartFolder(workedOn));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    if (owner) {
        owner->update();
        owner->repaint();
    }
    // A name that already ends in the extension, in any case, keeps it as it stands.
    if (QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) != 0)
        path += u'.' + extension;
    if (path.size() >= kPathLimit)
        return Warn(owner, Text(kPathTooLong));
    // The question is asked about the name that is written.
    if (QFileInfo::exists(path) &&
        QMessageBox::question(owner, Text(kProgramCaption),
                              QCoreApplication::translate("Slidora", "%1 already exists. Do you want to replace it?")
                                  .arg(QFileInfo(path).fileName())) != QMessageBox::Yes)
        return;
    if (ready && !ready())
        return;
    const int64_t megabytes = VideoMegabytesNeeded(Core().length(), kind);
    const uint64_t free = CMTLGetDiskSpaceEx(QFileInfo(path).absolutePath());
    if (free <= uint64_t(megabytes) * 1024)
        return Warn(owner, Text(kDiskSpaceShort));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VideoExportDialog progress(path, kind, owner);
    QApplication::restoreOverrideCursor();
    progress.exec();
}

} // namespace slidora
