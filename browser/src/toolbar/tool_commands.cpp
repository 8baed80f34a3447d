// The commands of the tool bar that run the tools, the suite's programs and the plug-ins on the thumbnail view's files.

#include "toolbar/tool_bar_pane.h"

#include "busy_dialog.h"

#include "folder_pane.h"
#include "folders/source_plugins.h"
#include "process_manager.h"

#include <browserdialogs/file_progress_dialog.h>

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <cmlibex/new_names.h>
#include <cmlibex/support.h>
#include <platform/field_escape.h>
#include <platform/files.h>
#include <platform/module.h>
#include <platform/named_lock.h>
#include <platform/volumes.h>
#include <tablink/database_use.h>
#include <tablinkex/thumbnails.h>
#include <toolentries/datemarkel.h>
#include <toolentries/labelora.h>
#include <toolentries/morphane.h>
#include <toolentries/pivotrix.h>
#include <toolentries/printmark.h>
#include <toolentries/rename.h>
#include <toolentries/scalora.h>
#include <toolentries/tonevane.h>
#include <toolentries/tool_results.h>

#include <QApplication>
#include <QFileInfo>

namespace ovidra {
namespace {

/// The entry of a tool that works file by file: (source, output, mode).

} // namespace

/// What a collection of files held, by extension.
struct ToolBarPane::FileCounts
{
    int jpeg = 0, bmp = 0, png = 0, tiff = 0, dvf = 0, ttl = 0, qrt = 0, other = 0;
    int kept = 0, removed = 0, readOnly = 0;
    bool removedSpecial = false; ///< DV stills, titles or retouch documents were taken out
};

namespace {

void Count(ToolBarPane::FileCounts& counts, const QString& path)
{
    switch (FileKindOf(path)) {
    case kJpegKind:
        ++counts.jpeg;
        break;
    case kBmpKind:
        ++counts.bmp;
        break;
    case kPngKind:
        ++counts.png;
        break;
    case kTiffKind:
        ++counts.tiff;
        break;
    case kDvfKind:
        ++counts.dvf;
        break;
    case kTitleKind:
        ++counts.ttl;
        break;
    case kQrtKind:
        ++counts.qrt;
        break;
    default:
        ++counts.other;
        break;
    }
}

QString FolderOf(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

/// Keeps the media database in step with a file that a tool wrote.
void UpdateDatabaseForOutput(const QString& source, const QString& output)
{
    if (output.isEmpty() || platform::VolumeOf(output).kind != platform::VolumeKind::Fixed)
        return;
    tablink::DatabaseUse database;
    if (FAILED(database.result()))
        return;
    if (source == output)
        OvDBWxGetThumbnail(source, nullptr, nullptr); // renews the row's thumbnail
    else if (!QFileInfo::exists(source))
        OvDBWMoveFile(source, output);
    else
        OvDBWCopyFile(source, output);
}

} // namespace

/// One run of a tool that works file by file.
struct ToolBarPane::ToolRun
{
    QString caption;
    QString library;
    const char* entry;
    /// The entry, bound by the declaration that the tool's header gives; the three tools share its form.
    decltype (&Pivotrix) (*bind)(const platform::Module& library);
    uint32_t kinds;
    QString section;
    bool keepSpecialKinds;
    SupportKind supportKind;
    bool rotation;
};

ICGBrowser* ToolBarPane::browser() const
{
    return m_browser ? m_browser : GetCGBrowser();
}

void ToolBarPane::Warn(const QString& text, const QString& caption)
{
    ShowMessage(this, text, caption, {QMessageBox::Warning});
}

bool ToolBarPane::HasKinds(uint32_t mask, const QString& caption)
{
    if (HasFileOfKinds(browser(), mask))
        return true;
    Warn(tr("There are no supported files in the selected folder. \nSelect a folder containing a supported file, "
            "then run the program."),
         caption);
    return false;
}

std::optional<uint32_t> ToolBarPane::ChooseFileScope()
{
    const std::optional<int> choice = m_chooser ? m_chooser(this, 1, 0) : std::optional<int>(1);
    if (!choice)
        return std::nullopt;
    return ScopeOfReadImageChoice(*choice);
}

void ToolBarPane::ShowFolderInBrowser(const QString& folder)
{
    QString trimmed = folder;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    if (!trimmed.endsWith(u'/'))
        trimmed += u'/';
    const QString text = QStringLiteral("0|Explorer|1|") + platform::EscapeField(trimmed) + QStringLiteral("||");
    platform::SendMessage(m_mainWindow, platform::TextBlock(port(), OVCD_CHANGE_FOLDER, text));
}

void ToolBarPane::RunLibraryTool(uint32_t id)
{
    switch (id) {
    case kRotate:
    case kRotateItem:
        RunPerFileTool({tr("Rotate"), QStringLiteral("Pivotrix"), "Pivotrix",
                        [](const platform::Module& library) { return PICTAVO_BIND(library, Pivotrix); },
                        kStillPictureKinds, QStringLiteral("Tool1\\Pivotrix"), false, SupportKind::Pictures, true});
        return;
    case kResize:
        RunPerFileTool({tr("Resize"), QStringLiteral("Scalora"), "Scalora",
                        [](const platform::Module& library) { return PICTAVO_BIND(library, Scalora); },
                        kStillPictureKinds, QStringLiteral("Tool1\\Scalora"), false, SupportKind::Pictures, false});
        return;
    case kInsertDate:
        RunDateStamping();
        return;
    case kBatchRename:
        RunBatchRename();
        return;
    case kImgCom:
    case kImgComItem:
        RunImageCompensation();
        return;
    case kFormatConversion:
        RunPerFileTool({tr("Format conversion"), QStringLiteral("Morphane"), "Morphane",
                        [](const platform::Module& library) { return PICTAVO_BIND(library, Morphane); },
                        kStillPictureKinds | kDvfKind | kTitleKind, QStringLiteral("Tool1\\Morphane"), true,
                        SupportKind::PicturesAndDvStills, false});
        return;
    case kDpof:
        RunDpofSetting();
        return;
    default:
        break;
    }
}

void ToolBarPane::GatherFiles(uint32_t scope, const std::function<void(const CGFILEINFO&)>& examine)
{
    BusyDialog busy(this);
    busy.SetText(tr("Please wait..."));
    busy.ShowCentred();
    QList<CGFILEINFO> files;
    if (ICGBrowser* view = browser())
        view->GetFileData(&files, scope);
    busy.SetRange(int(files.size()));
    for (const CGFILEINFO& file : files) {
        examine(file);
        busy.OffsetPos(1);
    }
}

std::optional<QStringList> ToolBarPane::CollectToolFiles(const QString& caption, bool keepSpecialKinds,
                                                         SupportKind supportKind, FileCounts* out)
{
    const std::optional<uint32_t> scope = ChooseFileScope();
    if (!scope)
        return std::nullopt;
    FileCounts counts;
    QStringList kept;
    GatherFiles(*scope, [&](const CGFILEINFO& file) {
        uint32_t reasons = 0;
        if (!IsSupport(file.path, &reasons, false)) {
            ++counts.removed;
            return;
        }
        Count(counts, file.path);
        const uint32_t kind = FileKindOf(file.path);
        if (!keepSpecialKinds && (kind == kDvfKind || kind == kTitleKind || kind == kQrtKind)) {
            ++counts.removed;
            counts.removedSpecial = true;
            return;
        }
        kept << file.path;
        if (reasons & kReasonReadOnly)
            ++counts.readOnly;
    });
    counts.kept = int(kept.size());
    *out = counts;

    if (counts.removedSpecial) {
        QStringList names;
        if (counts.dvf)
            names << tr("DVF File");
        if (counts.ttl)
            names << tr("Title File");
        if (counts.qrt)
            names << tr("QRT File");
        Warn(names.join(u',') + tr(" cannot perform %1. \nIn order to perform %1, convert the file to another format, "
                                   "\nthen, perform %1 for the saved file.")
                                    .arg(caption),
             caption);
        if (kept.isEmpty())
            return std::nullopt;
    } else if (kept.isEmpty()) {
        Warn(tr("No '%1' -supported files are selected. Select a supported file, then re-run the program. \nThe '%1' "
                "function supports files with the following extensions.\n        ( %2 )")
                 .arg(caption, CMTLxGetSupportString(supportKind)),
             caption);
        return std::nullopt;
    }
    if (counts.removed > 0)
        Warn(tr("Files not supported by the '%1' function are selected. Unsupported files will not be processed.")
                 .arg(caption),
             caption);
    return kept;
}

void ToolBarPane::RunPerFileTool(const ToolRun& run)
{
    if (!HasKinds(run.kinds, run.caption))
        return;
    const platform::Module library = platform::Module::Library(run.library);
    if (!library) {
        Warn(MissingPartText(run.caption, run.library, library.errorText()), CMTLGetAppName());
        return;
    }
    auto* tool = run.bind(library);
    if (!tool) {
        Warn(tr("%1 lacks the entry %2.").arg(run.library, QString::fromLatin1(run.entry)), CMTLGetAppName());
        return;
    }

    FileCounts counts;
    const std::optional<QStringList> collected =
        CollectToolFiles(run.caption, run.keepSpecialKinds, run.supportKind, &counts);
    if (!collected)
        return;
    const QStringList& kept = *collected;

    // The run's settings, which the tool reads back.
    int single = kept.size() == 1 ? 1 : 0;
    if (run.keepSpecialKinds) {
        const int n = counts.kept;
        single = counts.jpeg == n ? 1 : counts.bmp == n ? 2 : counts.png == n ? 3 : counts.tiff == n ? 4 : 0;
    }
    CMWriteProfileInt(run.section, QStringLiteral("Single"), single);
    CMWriteProfileInt(run.section, QStringLiteral("ReadOnly"), counts.readOnly == 1 ? 3 : 1);
    if (run.library == QLatin1String("Scalora"))
        CMWriteProfileInt(run.section, QStringLiteral("Slider"), counts.jpeg > 0 ? 1 : 0);
    // A run does not keep what the rotation dialog changed.
    const int saveMode = int(CMGetProfileInt(run.section, QStringLiteral("SaveMode"), 1));
    const int exif = int(CMGetProfileInt(run.section, QStringLiteral("Exif"), 1));
    const int rotation = int(CMGetProfileInt(run.section, QStringLiteral("Rotation"), 90));
    const auto restore = [&] {
        if (!run.rotation)
            return;
        CMWriteProfileInt(run.section, QStringLiteral("SaveMode"), saveMode);
        CMWriteProfileInt(run.section, QStringLiteral("Exif"), exif);
        CMWriteProfileInt(run.section, QStringLiteral("Rotation"), rotation);
    };
    if (run.library == QLatin1String("Scalora"))
        window()->setEnabled(false);

    QString source = kept.front();
    QString output;
    int32_t result = tool(source, &output, kToolFirstFile);
    if (result == kToolStopped) {
        restore();
        return;
    }
    if (result == kToolDone)
        UpdateDatabaseForOutput(source, output);
    if (result != kToolDone) {
        restore();
        return;
    }

    bool stopped = false;
    {
        CFileProgressDlg progress;
        // The run holds the user-interface thread: nothing but the progress window takes input meanwhile.
        progress.setWindowModality(Qt::ApplicationModal);
        progress.SetTitle(run.caption);
        progress.SetRange(int(kept.size()));
        progress.Create(window());
        progress.SetFileName(QFileInfo(source).fileName());
        progress.Step();
        for (qsizetype i = 1; i < kept.size(); ++i) {
            progress.SetFileName(QFileInfo(kept[i]).fileName());
            QApplication::processEvents();
            if (progress.IsCancelled()) {
                stopped = true;
                break;
            }
            QString next;
            result = tool(kept[i], &next, kToolNextFile);
            source = kept[i];
            output = next;
            if (result == kToolStopped) {
                stopped = true;
                break;
            }
            if (result == kToolDone)
                UpdateDatabaseForOutput(source, output);
            progress.Step();
        }
    }
    restore();
    platform::SendMessage(m_mainWindow, {OVM_REFRESH, int64_t(port()), 0});

    ShowResultFolder(source, output, stopped);
}

void ToolBarPane::ShowResultFolder(const QString& source, const QString& output, bool stopped)
{
    const QString outputFolder = FolderOf(output);
    const bool elsewhere =
        stopped ? !source.contains(outputFolder) : !output.isEmpty() && outputFolder != FolderOf(source);
    if (elsewhere)
        ShowFolderInBrowser(outputFolder);
    else
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_RELOAD, int64_t(port()), 0});
}

void ToolBarPane::RunDateStamping()
{
    const QString caption = tr("Insert date");
    if (!HasKinds(kJpegKind | kDvfKind, caption))
        return;
    const platform::Module stamper = platform::Module::Library(QStringLiteral("Datemarkel"));
    const platform::Module namer = platform::Module::Library(QStringLiteral("Labelora"));
    for (const auto& [library, name] :
         {std::pair{&stamper, QStringLiteral("Datemarkel")}, std::pair{&namer, QStringLiteral("Labelora")}})
        if (!*library) {
            Warn(MissingPartText(caption, name, library->errorText()), CMTLGetAppName());
            return;
        }
    auto* isDateTime = PICTAVO_BIND(stamper, IsDateTime);
    auto* stamp = PICTAVO_BIND(stamper, DatemarkelTimeImage);
    auto* name = PICTAVO_BIND(namer, Labelora);
    if (!isDateTime || !stamp || !name) {
        const QString entry = !isDateTime ? QStringLiteral("IsDateTime")
                              : !stamp    ? QStringLiteral("DatemarkelTimeImage")
                                          : QStringLiteral("Labelora");
        Warn(tr("%1 lacks the entry %2.").arg(name ? QStringLiteral("Datemarkel") : QStringLiteral("Labelora"), entry),
             CMTLGetAppName());
        return;
    }

    const std::optional<uint32_t> scope = ChooseFileScope();
    if (!scope)
        return;
    int unsupported = 0, undated = 0, dvf = 0, readOnly = 0;
    QStringList kept;
    GatherFiles(*scope, [&](const CGFILEINFO& file) {
        uint32_t reasons = 0;
        const uint32_t kind = FileKindOf(file.path);
        if (!IsSupport(file.path, &reasons, false) || (kind != kJpegKind && kind != kDvfKind)) {
            ++unsupported;
            return;
        }
        if (!isDateTime(file.path)) {
            ++undated;
            return;
        }
        kept << file.path;
        dvf += kind == kDvfKind ? 1 : 0;
        readOnly += (reasons & kReasonReadOnly) ? 1 : 0;
    });
    if (kept.isEmpty()) {
        if (unsupported > 0 || undated == 0)
            Warn(tr("'No Date Insertion'-supported files are selected. Select a supported file, then re-run the "
                    "program. \n(JPEG files and DVF files that have shooting date information are supported.)"),
                 caption);
        else
            Warn(tr("You have selected an image file from which the shot date cannot be obtained. \n Select an image "
                    "file that contains the shooting information."),
                 caption);
        return;
    }
    QStringList notes;
    if (unsupported > 0 || undated > 0)
        notes << tr("Some of the selected files are not supported or have no shooting date. \nThe date is inserted "
                    "only into the other files.");
    if (dvf > 0)
        notes << tr("DVF files are saved in BITMAP format.");
    if (!notes.isEmpty())
        Warn(notes.join(u'\n'), caption);

    const QString section = QString::fromLatin1(kStampNameSection);
    CMWriteProfileInt(section, QStringLiteral("Single"), dvf == kept.size() ? 1 : 0);
    CMWriteProfileInt(section, QStringLiteral("ReadOnly"), readOnly == 1 ? 3 : 1);
    // The name dialog asks once in each run.
    CMWriteProfileInt(section, QString::fromLatin1(kStampNameAsked), 0);
    ResetDamagedQuestion(section);

    QString source, output;
    bool stopped = false;
    {
        CFileProgressDlg progress;
        progress.setWindowModality(Qt::ApplicationModal);
        progress.SetTitle(caption);
        progress.SetRange(int(kept.size()));
        for (qsizetype i = 0; i < kept.size(); ++i) {
            QApplication::processEvents();
            if (progress.IsCancelled()) {
                stopped = true;
                break;
            }
            QString named;
            // Unlike the other per-file tools, date stamping refreshes the view however its run ends.
            if (name(kept[i], &named, tr("Insert date"), 1) == kToolStopped) {
                stopped = true;
                break;
            }
            if (named.isEmpty())
                continue;
            // The window comes up once the name dialog has been answered.
            if (!progress.isVisible() && !progress.IsCancelled())
                progress.Create(window());
            progress.SetFileName(QFileInfo(kept[i]).fileName());
            if (FileKindOf(kept[i]) == kDvfKind) {
                // The still becomes a BMP file; the new name must not be another picture's.
                named = QFileInfo(named).path() + u'/' + QFileInfo(named).completeBaseName() + QStringLiteral(".bmp");
                if (QFileInfo::exists(named))
                    named = FileNewName(named, {}, NewNameMode::Numbered);
            }
            // A picture whose data end early would carry grey where they are missing, and never replaces itself.
            if (CCMDIB::IsCutShortFile(kept[i])) {
                const DamagedAnswer damaged =
                    AskAboutDamagedPicture(this, section, kept[i], platform::IsSameFile(kept[i], named), caption);
                if (damaged == DamagedAnswer::Cancel) {
                    stopped = true;
                    break;
                }
                if (damaged == DamagedAnswer::Skip) {
                    progress.Step();
                    continue;
                }
            }
            const HRESULT hr = stamp(kept[i], named);
            if (FAILED(hr)) {
                const uint32_t code = uint32_t(hr);
                QString text;
                if (code == 0x82000001 || code == 0x80070008 || code == 0x82000003)
                    text = tr("There is insufficient free memory. \nThe operation cannot continue.");
                else if (code == 0x80070013 || code == 0x8200000E)
                    text = tr("This disc is write-protected.");
                else if (code == 0x80070070 || code == 0x82000005)
                    text = tr("Disk space is insufficient. \nThe operation cannot continue.");
                else
                    text = tr("An error has been encountered \nwhen saving the file '%1'.The file may be in an "
                              "unsupported image format or damaged.")
                               .arg(kept[i]);
                Warn(text, caption);
                stopped = true;
                break;
            }
            source = kept[i];
            output = named;
            UpdateDatabaseForOutput(source, output);
            progress.Step();
        }
    }
    platform::SendMessage(m_mainWindow, {OVM_REFRESH, int64_t(port()), 0});
    ShowResultFolder(source.isEmpty() ? kept.front() : source, output, stopped);
}

void ToolBarPane::RunBatchRename()
{
    const QString caption = tr("Batch renaming");
    if (!HasKinds(0, caption))
        return;
    const platform::Module library = platform::Module::Library(QStringLiteral("rename"));
    if (!library) {
        Warn(MissingPartText(caption, QStringLiteral("rename"), library.errorText()), CMTLGetAppName());
        return;
    }
    auto* rename = PICTAVO_BIND(library, Rename);
    if (!rename) {
        Warn(tr("%1 lacks the entry %2.").arg(QStringLiteral("rename"), QStringLiteral("Rename")), CMTLGetAppName());
        return;
    }
    const std::optional<uint32_t> scope = ChooseFileScope();
    if (!scope)
        return;
    QList<CGFILEINFO> files;
    if (ICGBrowser* view = browser())
        view->GetFileData(&files, *scope);
    if (rename(&files) != kRenameRan)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SendMessage(m_mainWindow, {OVM_REFRESH, int64_t(port()), 0});
    platform::SendMessage(m_mainWindow, {OVM_BROWSER_RELOAD, int64_t(port()), 0});
    QApplication::restoreOverrideCursor();
}

void ToolBarPane::RunDpofSetting()
{
    const QString caption = tr("DPOF Setting");
    if (CMGetProfileInt(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("MemoryCard"), 0) == 0) {
        Warn(tr("Cannot open the DPOF setting.\nSelect the memory card from the folder view and activate the DPOF "
                "setting again.\n"),
             caption);
        return;
    }
    if (!HasKinds(kJpegKind, caption))
        return;
    const platform::Module library = platform::Module::Library(QStringLiteral("Printmark"));
    if (!library) {
        Warn(MissingPartText(caption, QStringLiteral("Printmark"), library.errorText()), CMTLGetAppName());
        return;
    }
    auto* setting = PICTAVO_BIND(library, PrintmarkDlg);
    if (!setting) {
        Warn(tr("%1 lacks the entry %2.").arg(QStringLiteral("Printmark"), QStringLiteral("PrintmarkDlg")),
             CMTLGetAppName());
        return;
    }
    setting(browser());
}

void ToolBarPane::RunImageCompensation()
{
    const QString caption = tr("ImgCom");
    if (!HasKinds(kStillPictureKinds, caption))
        return;
    const platform::Module library = platform::Module::Library(QStringLiteral("Tonevane"));
    if (!library) {
        Warn(MissingPartText(caption, QStringLiteral("Tonevane"), library.errorText()), CMTLGetAppName());
        return;
    }
    auto* compensate = PICTAVO_BIND(library, Tonevane);
    auto* written = PICTAVO_BIND(library, GetAdjustFileList);
    auto* sourcesOf = PICTAVO_BIND(library, GetAdjustFileSources);
    auto* close = PICTAVO_BIND(library, CloseAdjustFileList);
    if (!compensate || !written || !sourcesOf || !close) {
        const QString entry = !compensate  ? QStringLiteral("Tonevane")
                              : !written   ? QStringLiteral("GetAdjustFileList")
                              : !sourcesOf ? QStringLiteral("GetAdjustFileSources")
                                           : QStringLiteral("CloseAdjustFileList");
        Warn(tr("%1 lacks the entry %2.").arg(QStringLiteral("Tonevane"), entry), CMTLGetAppName());
        return;
    }
    FileCounts counts;
    const std::optional<QStringList> kept = CollectToolFiles(caption, false, SupportKind::Pictures, &counts);
    if (!kept)
        return;
    TonevaneResult* result = nullptr;
    if (compensate(*kept, &result) != 1)
        return;
    QStringList outputs, sources;
    written(result, &outputs);
    sourcesOf(result, &sources);
    close(result);
    // Each output is paired with the picture that it came from; a list that does not say so renews each output as it
    // stands rather than give it another picture's record.
    const bool paired = sources.size() == outputs.size();
    for (qsizetype i = 0; i < outputs.size(); ++i)
        UpdateDatabaseForOutput(paired ? sources[i] : outputs[i], outputs[i]);
    platform::SendMessage(m_mainWindow, {OVM_REFRESH, int64_t(port()), 0});
    if (outputs.isEmpty())
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_RELOAD, int64_t(port()), 0});
    else
        ShowResultFolder(paired ? sources.back() : outputs.back(), outputs.back(), false);
}

void ToolBarPane::RunRetouch()
{
    const QString caption = tr("Retouch");
    if (!HasKinds(kStillPictureKinds | kQrtKind, caption))
        return;
    const std::optional<int> choice = m_chooser ? m_chooser(this, 1, 0) : std::optional<int>(1);
    if (!choice)
        return;
    const uint32_t scope = ScopeOfReadImageChoice(*choice);
    QList<CGFILEINFO> files;
    if (ICGBrowser* view = browser())
        view->GetFileData(&files, scope);
    int kept = 0, removed = 0;
    bool dvf = false, ttl = false;
    for (const CGFILEINFO& file : files) {
        if (!IsSupport(file.path, nullptr, true)) {
            ++removed;
            continue;
        }
        const uint32_t kind = FileKindOf(file.path);
        if (kind == kDvfKind || kind == kTitleKind) {
            dvf = dvf || kind == kDvfKind;
            ttl = ttl || kind == kTitleKind;
            ++removed;
            continue;
        }
        ++kept;
    }
    if (dvf || ttl) {
        QStringList names;
        if (dvf)
            names << tr("DVF File");
        if (ttl)
            names << tr("Title File");
        Warn(names.join(u',') + tr(" cannot perform %1. \nIn order to perform %1, convert the file to another format, "
                                   "\nthen, perform %1 for the saved file.")
                                    .arg(caption),
             caption);
        if (kept == 0)
            return;
    } else if (kept == 0) {
        Warn(tr("No '%1' -supported files are selected. Select a supported file, then re-run the program. \nThe '%1' "
                "function supports files with the following extensions.\n        ( %2 )")
                 .arg(caption, CMTLxGetSupportString(SupportKind::ProjectsAndPictures)),
             caption);
        return;
    } else if (removed > 0) {
        Warn(tr("Files not supported by the '%1' function are selected. Unsupported files will not be processed.")
                 .arg(caption),
             caption);
    }
    // The retouch program asks for the files itself, by the scope that its switch names.
    if (scope == FILEDATA_SELECTED)
        m_processes.Launch(ProcessManager::kStartRetouch, {QStringLiteral("-l31")});
    else if (scope == FILEDATA_EXPANDED)
        m_processes.Launch(ProcessManager::kStartRetouch, {QStringLiteral("-l30")});
}

void ToolBarPane::StartHomepageCreator()
{
    platform::NamedLock instance(QStringLiteral("Tessavo Pagorna Instance"));
    if (!instance.try_lock())
        return; // it runs
    instance.unlock();
    m_processes.LaunchEntry(kWebAlbumWindow);
}

void ToolBarPane::Acquire(int entry)
{
    if (entry < 0 || entry >= int(m_acquireEntries.size()))
        return;
    // A folder of an earlier import must not count as this one's.
    m_sources->currentFolder.clear();
    m_sources->OpenWindow(m_acquireEntries[size_t(entry)], entry, this);
    const QString folder = m_sources->currentFolder;
    if (folder.isEmpty())
        return;
    m_folders.RefreshFoldersWithWait(m_mainWindow, 0);
    ShowFolderInBrowser(folder);
    m_folders.ExpandCaretItem();
    platform::SendMessage(m_mainWindow, {OVM_BROWSER_RELOAD, int64_t(port()), 0});
}

void ToolBarPane::Organize(int entry)
{
    if (entry < 0 || entry >= int(m_organizeEntries.size()))
        return;
    if (!HasKinds(kStillPictureKinds | kDvfKind | kAviKind | kMpegKind | kMovKind | kAsfKind, tr("Organize")))
        return;
    m_arrange->OpenWindow(m_organizeEntries[size_t(entry)], entry, this);
    window()->update();
    platform::SendMessage(m_mainWindow, {OVM_REFRESH, int64_t(port()), 0});
}

} // namespace ovidra
