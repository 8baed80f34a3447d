#include "slidora_view.h"

#include "card/card_writer.h"
#include "dialogs/card_dialogs.h"
#include "dialogs/list_choice_dialog.h"
#include "dialogs/progress_dialogs.h"
#include "dialogs/show_settings_dialog.h"
#include "dialogs/small_dialogs.h"
#include "effect/effect_show.h"
#include "files/image_files.h"
#include "files/resource_files.h"
#include "saver/screen_saver_config.h"
#include "saver/show_file_maker.h"
#include "show/slide_show.h"
#include "show/slide_window.h"
#include "slides/slide_maker.h"
#include "slides/strip_geometry.h"

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>
#include <tablink/database_use.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <thread>

#include <unistd.h>

namespace slidora {
namespace {

constexpr int kReadyPollMs = 100;
constexpr int kImportDelayMs = 500;
constexpr qsizetype kLongListBytes = 8192;

QString ExeState()
{
    return QStringLiteral("ExeState");
}

bool HasSuffix(const QString& path, QLatin1StringView suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

/// The local files of a drop, in drop order.
QStringList DroppedFiles(const QMimeData* data)
{
    QStringList paths;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                paths.append(url.toLocalFile());
    return paths;
}

/// What the window of "/h" hears after a picture file was turned and written again.
constexpr uint32_t kCommandMessage = 0x0111;
constexpr int64_t kPictureTurnedCommand = 12036;

TextId WriteFailureText(HRESULT result)
{
    if (result == E_DISK_FULL)
        return kDiskFull;
    if (result == E_WRITE_PROTECT)
        return kDiskWriteProtected;
    return kFileNotWritten;
}

} // namespace

/// One run of the import: the files, and where each new slide goes.
struct CSlidoraView::ImportJob
{
    QStringList paths;
    std::vector<int> times;  ///< each slide's time, where they are given
    bool fromList = false;   ///< the browser's list: refused files are reported, an empty path ends it
    std::optional<int> cell; ///< a drop on a cell: the slides go there, in drop order
};

CSlidoraView::CSlidoraView(Session& session, QWidget* parent)
    : QWidget(parent), m_session(session), m_settings(ShowSettings::Load()),
      m_effectShow(std::make_unique<EffectShow>(*this))
{
    // The stored sound plays from the first show on, whether or not the settings dialog was opened.
    m_playbackSound = m_settings.sound;
    m_port = std::make_unique<platform::MessagePort>(
        [this](const platform::Message& message) { return onMessage(message); });
    setAcceptDrops(true);
    m_readyPoll.setSingleShot(true);
    connect(&m_readyPoll, &QTimer::timeout, this, &CSlidoraView::onReadyPoll);
    m_importTimer.setSingleShot(true);
    connect(&m_importTimer, &QTimer::timeout, this, &CSlidoraView::onImportTimer);
    makeStrip();
}

CSlidoraView::~CSlidoraView()
{
    m_show.reset();
    if (!m_cardDefaults)
        m_settings.save();
}

int64_t CSlidoraView::onMessage(const platform::Message& message)
{
    if (message.id == platform::WM_COPYDATA)
        receiveFileList(message);
    return 0;
}

void CSlidoraView::endProcess(int code)
{
    if (m_session.endProcess) {
        m_session.endProcess(code);
        return;
    }
    ::_exit(code);
}

void CSlidoraView::startConversation()
{
    const CommandLine& line = m_session.commandLine;
    platform::PostMessage(m_session.caller, {OVM_REGISTER_WINDOW, int64_t(m_session.mainWindow), kSlideShowWindow});
    if (line.has(u"-D")) {
        platform::PostMessage(m_session.caller, {OVM_REQUEST_PLUGIN_LIST, int64_t(port()), 0});
        m_session.listMode = kListSelected;
        m_kind = kKindEffect;
        m_listRequested = true;
        m_readyPoll.start(kReadyPollMs);
        return;
    }

    const bool selection = line.has(u"-S");
    platform::PostMessage(m_session.caller, {OVM_EXPORT_WND, int64_t(port()), 0});
    if (selection)
        platform::SendMessage(m_session.caller, {OVM_QUERY_SELECT_COUNT, int64_t(port()), 0});
    ListChoiceDialog choice(nullptr);
    choice.selectedPreset = selection;
    choice.options = selection ? 0u : uint32_t(ListChoiceDialog::kNoSelection);
    if (choice.exec() != QDialog::Accepted) {
        endProcess(kCancelledExitCode);
        return;
    }
    m_listRequested = true;
    m_kind = choice.kind();
    m_session.listMode = choice.listMode();
    if (m_session.listMode == kListCardFile0 || m_session.listMode == kListCardFile1)
        m_listReceived = true;

    // A list that came while the user chose is checked now: the process ends when it holds nothing to show.
    if (m_listReceived &&
        (m_session.listMode == kListAll || m_session.listMode == kListSelected || m_session.listMode == kListFocus)) {
        int accepted = 0;
        int movies = 0;
        for (const FileListEntry& entry : m_session.files) {
            if (!IsInListMode(entry, m_session.listMode))
                continue;
            bool isMovie = false;
            if (IsSupportExport(entry.path, nullptr, &isMovie))
                ++accepted;
            else if (isMovie)
                ++movies;
        }
        if (movies > 0)
            Warn(nullptr, Text(kMoviesLeftOut));
        if (accepted == 0) {
            if (movies == 0)
                Warn(nullptr, Text(kNothingShowable) + u'\n' + Text(kChooseShowablePictures));
            endProcess(kCancelledExitCode);
            return;
        }
    }
    m_readyPoll.start(kReadyPollMs);
}

bool CSlidoraView::receiveFileList(const platform::Message& block)
{
    const std::optional<QString> text = FileListText(block);
    if (!text)
        return false;
    std::unique_ptr<ListProgressDialog> progress;
    if (block.data.size() >= kLongListBytes) {
        progress = std::make_unique<ListProgressDialog>(window());
        progress->setMessage(Text(kReadingPictures));
    }
    ParseFileList(*text, m_session.files, [&](int percent) {
        if (progress)
            progress->setPercent(percent);
    });
    m_listReceived = true;
    return true;
}

void CSlidoraView::onReadyPoll()
{
    if (!m_listRequested || !m_listReceived) {
        m_readyPoll.start(kReadyPollMs);
        return;
    }
    window()->raise();
    window()->activateWindow();
    CMWriteProfileInt(ExeState(), QStringLiteral("Slidora_Created"), 1);
    m_importTimer.start(kImportDelayMs);
}

void CSlidoraView::onImportTimer()
{
    const int mode = m_session.listMode;
    if (mode == kListAll || mode == kListSelected || mode == kListFocus) {
        CMWriteProfileInt(ExeState(), QStringLiteral("SlidoraNotClose"), 1);
        importList();
        CMWriteProfileInt(ExeState(), QStringLiteral("SlidoraNotClose"), 0);
    } else {
        if (m_session.commandLine.has(u"/l0") || mode == kListCardFile0)
            readCardFile(AutoPlayName(0));
        if (m_session.commandLine.has(u"/l1") || mode == kListCardFile1)
            readCardFile(AutoPlayName(1));
    }
    emit imported();
}

void CSlidoraView::importList()
{
    ImportJob job;
    job.fromList = true;
    for (const FileListEntry& entry : m_session.files)
        if (IsInListMode(entry, m_session.listMode))
            job.paths.append(entry.path);
    runImport(job);
}

void CSlidoraView::importDropped(const QStringList& paths, std::optional<int> cell)
{
    const tablink::DatabaseUse database;
    ImportJob job;
    job.paths = paths;
    job.cell = cell;
    runImport(job);
}

void CSlidoraView::runImport(ImportJob& job)
{
    m_importing = true;
    ProgressBarDialog progress(window());
    progress.setText(kReadingPictures);
    progress.start();
    m_cancelImport = false;
    connect(&progress, &ProgressBarDialog::cancelled, this, [this] { m_cancelImport = true; });

    int range = 0;
    int done = 0;
    const int firstVisible = m_slides.firstVisible();
    // Runs on the user-interface thread for each file, in order, while the worker waits.
    auto take = [&](int position, const QString& path, bool accepted, uint32_t reasons, HRESULT made,
                    CSlideItem* made_slide) {
        SlidePointer slide(made_slide);
        if (!accepted) {
            if (!job.fromList)
                return;
            if (HasSuffix(path, QLatin1StringView(".dcf")))
                Warn(this, FileMessage(path, kDcfFileNotShown));
            else if (!(reasons & kReasonOtherExtension))
                Warn(this, TextWithPath(kPictureUnreadable, path));
            return;
        }
        progress.setPos(++done, range);
        if (FAILED(made)) {
            Warn(this, TextWithPath(kPictureUnreadable, path));
            return;
        }
        m_slides.append(std::move(slide));
        if (job.cell)
            m_slides.moveLastTo(firstVisible + *job.cell + position);
        changed();
    };

    QEventLoop loop;
    std::jthread worker([&] {
        int accepted = 0;
        for (const QString& path : job.paths)
            if (IsSupportExport(path))
                ++accepted;
        QMetaObject::invokeMethod(
            this,
            [&, accepted] {
                range = accepted;
                progress.setPos(0, range);
            },
            Qt::BlockingQueuedConnection);
        for (int position = 0; position < job.paths.size() && !m_cancelImport; ++position) {
            const QString& path = job.paths[position];
            if (job.fromList && path.isEmpty())
                break;
            uint32_t reasons = 0;
            const bool supported = IsSupportExport(path, &reasons);
            auto slide = std::make_unique<CSlideItem>();
            const int time = size_t(position) < job.times.size() ? job.times[size_t(position)] : kDefaultSlideTime;
            const HRESULT made = supported ? MakeSlide(path, time, slide.get()) : E_FAIL;
            CSlideItem* handed = slide.release();
            QMetaObject::invokeMethod(
                this,
                [&, position, supported, reasons, made, handed] {
                    take(position, path, supported, reasons, made, handed);
                },
                Qt::BlockingQueuedConnection);
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    progress.close();
    m_slides.setFirstVisible(0);
    m_importing = false;
    changed();
    emit importEnded();
}

void CSlidoraView::changed()
{
    m_effect.scenarioMade = false;
    updateScrollRange();
    updateButtons();
    emit slidesChanged();
    update();
}

void CSlidoraView::cut()
{
    if (m_slides.cut())
        changed();
}

void CSlidoraView::paste()
{
    if (m_slides.paste())
        changed();
}

void CSlidoraView::remove()
{
    if (!m_slides.isSlideSelected() || !Ask(this, Text(kRemoveSelectedSlide)))
        return;
    if (m_slides.remove())
        changed();
}

void CSlidoraView::undo()
{
    if (m_slides.undo())
        changed();
}

bool CSlidoraView::rotate(int degrees)
{
    if (!m_slides.isSlideSelected())
        return false;
    CSlideItem& slide = m_slides.at(m_slides.selected());
    const QString path = slide.path;
    const bool isBmp = HasSuffix(path, QLatin1StringView(".bmp"));
    if (!isBmp && !HasSuffix(path, QLatin1StringView(".jpg")))
        return false;

    CCMDIB picture;
    HRESULT result = isBmp ? ReadBmp(path, &picture) : DecodeJpeg(path, &picture);
    if (SUCCEEDED(result) && !isBmp) {
        // The turn starts from the picture as it is shown.
        const int orientation = CCMDIB().GetOrientationInfo(path);
        if (IsTurnedOrMirrored(orientation))
            result = picture.RotationFilter2(orientation);
    }
    if (FAILED(result)) {
        Warn(this, TextWithPath(kPictureUnreadable, path));
        return false;
    }
    const Turn turn = degrees == 90 ? Turn::Right : degrees == 270 ? Turn::Left : Turn::Half;
    CCMDIB turned;
    if (FAILED(RotatePicture(picture, turn, &turned))) {
        Warn(this, TextWithPath(kPictureUnreadable, path));
        return false;
    }
    result = isBmp ? WriteBmp(path, turned, true, nullptr) : WriteJpegKeepingExif(path, turned);
    if (FAILED(result)) {
        Warn(this, TextWithPath(WriteFailureText(result), path));
        return false;
    }
    SetThumbnail(turned.ToImage(), &slide);
    m_slides.emptyBuffer();
    changed();
    if (m_session.notifyWindow != 0)
        platform::SendMessage(m_session.notifyWindow, {kCommandMessage, kPictureTurnedCommand, 0});
    return true;
}

void CSlidoraView::choose()
{
    ListChoiceDialog dialog(window());
    dialog.selectedPreset = m_session.listMode == kListSelected;
    if (dialog.exec() == QDialog::Accepted)
        m_session.listMode = dialog.listMode();
}

void CSlidoraView::editSettings()
{
    ShowSettingsDialog dialog(m_settings, window());
    m_playbackSound = m_settings.sound;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ShowSettings chosen = dialog.settings();
    const int repeat = chosen.time == 1 ? chosen.repeat : 1;
    m_settings = chosen;
    m_settings.repeat = repeat;
    m_cardDefaults = false;
    m_playbackSound = chosen.sound;
    if (m_settings.time == 1 && m_settings.allApply == 1) {
        for (int i = 0; i < m_slides.count(); ++i)
            m_slides.at(i).time = m_settings.playTime;
        changed();
    }
}

void CSlidoraView::editTime(int index)
{
    if (index < 0 || index >= m_slides.count())
        return;
    SecondsDialog dialog(m_slides.at(index).time, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.appliesToAll()) {
        for (int i = 0; i < m_slides.count(); ++i)
            m_slides.at(i).time = dialog.seconds();
    } else {
        m_slides.at(index).time = dialog.seconds();
    }
    changed();
}

void CSlidoraView::write()
{
    if (m_kind != kKindPlain || m_show || m_importing)
        return;
    if (m_slides.count() == 0) {
        ShowMessage(this, Text(kNoSlideToWrite), Text(kMemoryCardCaption), {QMessageBox::Warning});
        return;
    }
    SaveOptionsDialog dialog(m_saveOption, ScreenSaverMinutes(), SaveDialogType(), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_saveOption = dialog.option();
    m_importing = true;
    switch (m_saveOption) {
    case SaveOptionsDialog::kCardShow:
        CardWriter(window(), m_slides, m_playbackSound, DpofFileNameType()).writeShow();
        break;
    case SaveOptionsDialog::kCardAutoPlay:
        CardWriter(window(), m_slides, m_playbackSound, DpofFileNameType()).writeAutoPlayOnly();
        break;
    case SaveOptionsDialog::kShowProgram:
        ShowFileMaker(window(), m_slides, m_settings, m_playbackSound).makeProgram();
        break;
    case SaveOptionsDialog::kScreenSaver:
        ShowFileMaker(window(), m_slides, m_settings, m_playbackSound).makeScreenSaver(dialog.minutes());
        break;
    default:
        break;
    }
    m_importing = false;
    update();
}

void CSlidoraView::readCardShow()
{
    if (m_show || m_importing)
        return;
    readCardFile(AutoPlayName(DpofFileNameType()));
}

bool CSlidoraView::readCardFile(const QString& name)
{
    const QString card = CardWriter::ChooseCard(window());
    if (card.isEmpty())
        return false;
    if (m_slides.count() > 0 &&
        ShowMessage(this, Text(kCardSlidesReplaceSlides), Text(kProgramCaption),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return false;
    const std::optional<std::vector<AutoPlayEntry>> entries = CardWriter::ReadShow(window(), card, name);
    if (!entries)
        return false;
    m_slides.clear();
    changed();
    ImportJob job;
    for (const AutoPlayEntry& entry : *entries) {
        job.paths.append(entry.cardPath);
        job.times.push_back(entry.seconds);
    }
    runImport(job);
    // A card show plays by the card's rules; they become the user's only once the settings dialog confirms them.
    m_settings = ShowSettings::CardDefaults();
    m_playbackSound.clear();
    m_cardDefaults = true;
    emit documentRead(name);
    return true;
}

void CSlidoraView::play()
{
    if (m_show)
        return;
    if (SlideShow::PlayableCount(m_slides) == 0) {
        Warn(this, Text(kNoSlideToShow));
        return;
    }
    if (!m_playbackSound.isEmpty() && !QFileInfo(m_playbackSound).isFile()) {
        ShowMessage(this, Text(kSoundFileMissing), Text(kProgramCaption), {QMessageBox::Warning});
        return;
    }
    m_show = std::make_unique<SlideShow>(m_slides, m_settings, window());
    connect(m_show.get(), &SlideShow::ended, this, [this] {
        // The window is still closing: the show goes once its events are done.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_show.reset();
                updateButtons();
                emit playingChanged(false);
            },
            Qt::QueuedConnection);
    });
    emit playingChanged(true);
    updateButtons();
    m_show->start(m_playbackSound);
}

void CSlidoraView::dragEnterEvent(QDragEnterEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    if (std::any_of(paths.begin(), paths.end(), [](const QString& path) { return IsSupportExport(path); })) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CSlidoraView::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedFiles(event->mimeData());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Any visible cell takes the drop, also one past the last slide; elsewhere the slides go to the end.
    const int first = m_slides.firstVisible();
    const std::optional<int> cell = strip::CellAt(event->position().toPoint(), m_cells, first + m_cells, first);
    // The file manager waits for the drop to return, so the import runs afterwards.
    QMetaObject::invokeMethod(
        this, [this, paths, cell] { importDropped(paths, cell); }, Qt::QueuedConnection);
}

} // namespace slidora
