#include "show_file_maker.h"

#include "screen_saver_config.h"

#include "dialogs/progress_dialogs.h"
#include "files/resource_files.h"
#include "files/run_aside.h"

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <platform/dialog_folder.h>
#include <platform/files.h>
#include <platform/folders.h>
#include <platform/module.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>
#include <saverix/saverix.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace slidora {
namespace {

constexpr QSize kLargestPicture(3840, 2160);
/// Where the answers "for all" about damaged pictures hold for one build.
const QString kDamagedSection = QStringLiteral("Slidora");

uint32_t BackgroundColour(int background)
{
    switch (background) {
    case 1:
        return 0xFFFFFF;
    case 2:
        return 0xC0C0C0;
    case 3:
        return 0x808080;
    default:
        return 0x000000;
    }
}

bool HasFreeSpace(const QString& target)
{
    const std::optional<platform::VolumeSpace> space = platform::SpaceOf(QFileInfo(target).absolutePath());
    return space && space->available >= 1024;
}

/// The library's entries, from the library loaded for this one call; null, after its message, when it is missing.
struct Library
{
    Library() : module(platform::Module::Library(QStringLiteral("Saverix")))
    {
        create = module ? PICTAVO_BIND(module, CreateScfFile) : nullptr;
        addSound = module ? PICTAVO_BIND(module, AddSoundFile) : nullptr;
        if (!create || !addSound)
            ShowMessage(nullptr,
                        Text(module ? kLibraryLacksFunction : kLibraryNotLoaded).arg(QStringLiteral("libSaverix.so")),
                        Text(kLibraryCaption), {QMessageBox::Warning});
    }

    platform::Module module;
    decltype(&CreateScfFile) create = nullptr;
    decltype(&AddSoundFile) addSound = nullptr;
};

QString BuildFailure(int16_t result)
{
    return Text(result == kSaverixDiskFull ? kDiskSpaceShort : kFileNotWritten);
}

} // namespace

ShowFileMaker::ShowFileMaker(QWidget* owner, const SlideList& slides, const ShowSettings& settings, QString sound)
    : m_owner(owner), m_slides(slides), m_settings(settings), m_sound(std::move(sound))
{}

QString ShowFileMaker::ScreenSaverPath()
{
    return platform::DataFolder() + QStringLiteral("/PTV_SCR.SCR");
}

bool ShowFileMaker::makeProgram()
{
    if (m_slides.count() > kMaxPictures &&
        ShowMessage(m_owner, Text(kShowFileSlideLimit).arg(kMaxPictures + 1).arg(kMaxPictures), Text(kProgramCaption),
                    {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return false;
    QFileDialog dialog(m_owner, QString(), QString(), Text(kSelfRunningShowFilter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("run"));
    dialog.setDirectory(platform::DialogStartFolder(m_slides.workedOnPath()));
    dialog.selectFile(QStringLiteral("*.run"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().value(0).isEmpty())
        return false;
    const QString target = dialog.selectedFiles().value(0);
    if (target.size() >= 256) {
        Warn(m_owner, Text(kPathTooLong));
        return false;
    }
    return build(target);
}

bool ShowFileMaker::makeScreenSaver(int minutes)
{
    if (m_slides.count() > kMaxPictures &&
        ShowMessage(m_owner, Text(kShowFileSlideLimit).arg(kMaxPictures + 1).arg(kMaxPictures), Text(kProgramCaption),
                    {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return false;
    const QString target = ScreenSaverPath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!build(target))
        return false;
    if (!HasScreenSaverDaemon()) {
        Warn(m_owner, Text(kSaverNotInstalled).arg(target));
        return true;
    }
    if (FAILED(InstallScreenSaver(target, minutes))) {
        Warn(m_owner, TextWithPath(kFileNotWritten, ScreenSaverSettingsPath()));
        return false;
    }
    return true;
}

bool ShowFileMaker::build(const QString& target)
{
    if (!HasFreeSpace(target)) {
        Warn(m_owner, Text(kDiskSpaceShort));
        return false;
    }
    // The file is built under a hidden name beside the target, which it replaces only once it is complete.
    platform::ReplacingOptions options;
    options.named = true;
    platform::ReplacingFile out(target, options);
    if (FAILED(out.status())) {
        Warn(m_owner, TextWithPath(kFileNotWritten, target));
        return false;
    }
    const QString building = out.temporaryPath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBarDialog progress(m_owner);
    progress.setText(kWritingSlideShow);
    progress.setPos(0, m_slides.count());
    progress.start();

    const int count = std::min(m_slides.count(), kMaxPictures);
    ResetDamagedQuestion(kDamagedSection);
    const uint32_t colour = BackgroundColour(m_settings.background);
    int built = 0;
    bool complete = true;
    QString failure;
    for (int u = 0; u < count; ++u) {
        if (progress.isCancelled()) {
            complete = false;
            break;
        }
        const CSlideItem& slide = m_slides.at(u);
        // Slides without a time are not shown, and pictures that cannot be read are left out.
        if (slide.time > 0 && QFileInfo::exists(slide.path)) {
            if (!HasFreeSpace(target)) {
                failure = Text(kDiskSpaceShort);
                complete = false;
                break;
            }
            const Library library;
            if (!library.create) {
                complete = false;
                break;
            }
            const QString path = slide.path;
            const int size = m_settings.size;
            const int milliseconds = slide.time * 1000;
            CCMDIB picture;
            const bool loaded = RunAside([&] {
                const HRESULT read = size == 0 ? picture.Load(path, 0) : picture.LoadReduced(path, kLargestPicture);
                return SUCCEEDED(read) && !picture.IsEmpty();
            });
            // A damaged picture would show grey where its data are missing.
            if (loaded && picture.IsCutShort()) {
                const DamagedAnswer answer =
                    AskAboutDamagedPicture(m_owner, kDamagedSection, path, false, Text(kProgramCaption));
                if (answer == DamagedAnswer::Cancel) {
                    complete = false;
                    break;
                }
                if (answer == DamagedAnswer::Skip) {
                    progress.setPos(u + 1, m_slides.count());
                    continue;
                }
            }
            const std::optional<int16_t> result = !loaded ? std::nullopt : RunAside([&]() -> std::optional<int16_t> {
                const int orientation = picture.GetOrientationInfo(path);
                if (orientation > 1)
                    picture.RotationFilter2(orientation);
                return library.create(building, picture.RemapToGlobalMemoryAddress(), milliseconds, size, colour, 0);
            });
            if (result && *result != kSaverixDone) {
                failure = BuildFailure(*result);
                complete = false;
                break;
            }
            if (result)
                ++built;
        }
        progress.setPos(u + 1, m_slides.count());
        const int64_t kilobytes = QFileInfo(building).size() / 1024;
        if (kilobytes > kMaxKilobytes) {
            complete = ShowMessage(m_owner, Text(kShowFileFull).arg(built), Text(kProgramCaption),
                                   {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
            break;
        }
    }
    if (complete && built > 0 && !m_sound.isEmpty()) {
        const Library library;
        const int16_t result = library.addSound ? RunAside([&] { return library.addSound(building, m_sound); })
                                                : int16_t(kSaverixNotWritten);
        if (result != kSaverixDone) {
            complete = false;
            if (library.addSound)
                failure = BuildFailure(result);
        }
    }
    HRESULT committed = E_ABORT;
    if (complete && built > 0)
        committed = out.commit();
    progress.close();
    QApplication::restoreOverrideCursor();
    if (SUCCEEDED(committed))
        return true;
    if (!failure.isEmpty())
        Warn(m_owner, failure);
    else if (complete && built == 0)
        Warn(m_owner, Text(kNoSlideToShow));
    else if (complete)
        Warn(m_owner, TextWithPath(kFileNotWritten, target));
    return false;
}

} // namespace slidora
