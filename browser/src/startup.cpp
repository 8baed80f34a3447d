#include "startup.h"

#include "child_program.h"
#include "main_frame.h"
#include "single_instance.h"
#include "splash_window.h"
#include "startup_checks.h"

#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/application.h>
#include <platform/desktop_windows.h>
#include <platform/folders.h>
#include <platform/module.h>
#include <platform/process.h>
#include <tablink/tablink.h>
#include <toolentries/rename.h>

#if PICTAVO_HAS_TREVANT
#include <controller/first_folder.h>
#endif

#include <QAccessible>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <optional>

namespace ovidra {
namespace {

class Startup
{
    Q_DECLARE_TR_FUNCTIONS(Startup)

public:
    /// Tells the user why the browser does not start, on the error output too.
    static void Refuse(const QString& text, QMessageBox::Icon icon = QMessageBox::Critical)
    {
        qWarning("%s", qPrintable(text));
        ShowMessage(nullptr, text, {}, {icon});
    }

    /// The clock and the space of the data folder, which the browser needs before anything else is begun.
    static bool CheckClockAndSpace()
    {
        if (!IsYearSupported(QDate::currentDate().year())) {
            Refuse(tr("The system clock is set to year 2036 or later. \nThis application cannot run with dates of year "
                      "2036 or later. \nPlease set the clock to a year earlier than 2036."));
            return false;
        }
        if (const DataSpace space = MeasureDataSpace(); !IsDiskSpaceEnough(space.kilobytes)) {
            Refuse(tr("This software requires a minimum of 300 MB of free space on the %1 destination drive. \nDelete "
                      "unnecessary files, then reactivate it.")
                       .arg(space.mountPoint));
            return false;
        }
        return true;
    }

    static void RefuseWithoutOpenGL()
    {
        Refuse(tr("In order to use this application, OpenGL %1 must be available, in hardware or in software. "
                  "\nInstall the graphics drivers of this computer. Then, start this application.")
                       .arg(QStringLiteral("3.3")) +
                   tr("\n Application start has been aborted."),
               QMessageBox::Warning);
    }

    static bool CheckDisplay()
    {
        if (IsDisplaySupported(QGuiApplication::primaryScreen()))
            return true;
        Refuse(tr("Use a display environment of 800*600, 16 bits or more."), QMessageBox::Warning);
        return false;
    }
};

/// Flags that a browser which crashed may have left behind; the first instance starts without them.
void ResetLeftOverFlags()
{
    const QString exeState = QStringLiteral("ExeState");
    for (const char* flag : {"Slidora_Created", "SlidoraNotClose", "Pagorna_Created", "ForceDisableMainWindow",
                             "OvFolder_Created", "OvCubeview_Created", "OvExport_Created"})
        CMWriteProfileInt(exeState, QLatin1String(flag), 0);
    CMWriteProfileInt(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("Renewaling"), 0);
    CMWriteProfileInt(QString(), QStringLiteral("EnableCardChangeThread"), 1);
}

void PrepareDataFolders()
{
    const QString section = QStringLiteral("Retouchio\\DataDir");
    const QString folder = platform::ProgramFolder();
    CMWriteProfileString(section, QStringLiteral("TexDir"), folder + QStringLiteral("/texture/"));
    CMWriteProfileString(section, QStringLiteral("LayDir"), folder + QStringLiteral("/LayDef/"));
    CMWriteProfileString(section, QStringLiteral("PhotoDir"),
                         platform::UserFolderPath(platform::UserFolder::Pictures) + u'/');
    CMWriteProfileString(section, QStringLiteral("TxtstyDir"), folder + QStringLiteral("/TextAttr/"));
}

/// Starts a program of the program folder that need not be there, and forgets it.
platform::ChildProcess StartIfPresent(const QString& relativePath)
{
    platform::ChildProcess process;
    const QString path = JoinPath(platform::ProgramFolder(), relativePath);
    if (QFile::exists(path))
        process.start({path, {}, platform::ProgramFolder()});
    return process;
}

void RunFirstTime()
{
    const QString common = QStringLiteral("Common");
    CMWriteProfileInt(common, QStringLiteral("PromotionPID"), 0);
    if (CMGetProfileInt(common, QStringLiteral("First"), 1) != 1)
        return;
    CMWriteProfileInt(common, QStringLiteral("First"), 0);
    for (int index = 0;; ++index) {
        const QString section = ProgramSection(index);
        if (CMGetProfileString(section, QStringLiteral("ExePath")).isEmpty())
            break;
        if (CMGetProfileInt(section, QStringLiteral("Flag"), 0) & ChildProgram::kMarkOnFirstRun)
            CMWriteProfileInt(section, QStringLiteral("Status"), 1);
    }
    platform::ChildProcess promotion =
        StartIfPresent(CMGetProfileString(common, QStringLiteral("Promotion"), QStringLiteral("Manual/Promotion")));
    if (promotion.processId() != 0) {
        CMWriteProfileInt(common, QStringLiteral("PromotionPID"), promotion.processId());
        KeepWindowAboveOnceShown(promotion.processId(), kFirstRunWindowWaitMs);
    }
}

/// A batch rename that was killed with the browser is finished before any folder is shown. The tool is loaded only
/// when it left its journal.
void FinishInterruptedRename()
{
    if (!QFile::exists(RenameJournalPath()))
        return;
    const platform::Module library = platform::Module::Library(QStringLiteral("rename"));
    if (auto* finish = library ? PICTAVO_BIND(library, FinishRenames) : nullptr)
        finish();
}

/// What the main frame and its first pictures load anyway, loaded while the OpenGL check runs on its thread: the
/// accessibility bridge, the font list and the face of the suite's font, the picture codecs (on a thread of their own),
/// the splash's picture, the icon theme and, until the check has its answer, the plug-ins of the program folder in the
/// order in which the panes load them. The loader keeps each plug-in, so the pane that loads it then finds it loaded;
/// where the browser does not go on to its window, no more than the wait is spent on them.
void LoadWhileCheckingOpenGL()
{
    // The first widget shown asks for the accessibility bridge, which connects to the session bus first and, where no
    // bus is named, tries to start one: 8 to 16 ms that the splash's show waited for, while the first folder's decoders
    // took the cores.
    QAccessible::isActive();
    QFontDatabase::families();
    QFontMetrics(QApplication::font()).height();
    CCMDIB::LoadCodecsAhead();
    SplashWindow::ReadPictureAhead();
    // The theme's index is read at the first icon looked up in it, some 4 ms; the folder trees look theirs up there.
    QIcon::fromTheme(QStringLiteral("folder")).availableSizes();
    const std::vector<QStringList> plugIns = platform::FindModules(
        platform::ProgramFolder(), {QStringLiteral("kxf"), QStringLiteral("kxa"), QStringLiteral("kxe")});
    for (const QStringList& kind : plugIns)
        for (const QString& path : kind) {
            if (IsOpenGLCheckAnswered())
                return;
            platform::Module{path};
        }
}

} // namespace

void KeepWindowAboveOnceShown(int64_t processId, int limitMs)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, processId, limitMs] {
        const QList<platform::DesktopWindow> windows = platform::WindowsOfProcess(processId);
        if (!windows.isEmpty())
            platform::KeepAbove(windows.front());
        if (!windows.isEmpty() || waited.hasExpired(limitMs))
            timer->deleteLater();
    });
    timer->start();
}

int RunBrowser(int& argc, char** argv)
{
    LoadOpenGLDriverAhead();
    platform::Application application(argc, argv);
#if PICTAVO_HAS_TREVANT
    // The first folder's thumbnails are begun beside the rest of the start, unless a batch rename that was killed
    // with the browser is still to be finished in some folder.
    std::optional<trevant::FirstFolderAhead> firstFolder;
    if (!QFile::exists(RenameJournalPath()))
        firstFolder.emplace();
#endif
    StartOpenGLCheck();
    QCoreApplication::setApplicationName(QStringLiteral("Ovidra2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ovidra2"));
    platform::Application::reportDamagedSettings();
    LoadWhileCheckingOpenGL();

    if (!Startup::CheckClockAndSpace())
        return 1;
    SingleInstance instance;
    if (!instance.TryBecomeFirst()) {
        instance.GiveWay();
        return 0;
    }
    if (!Startup::CheckDisplay())
        return 1;
#if PICTAVO_HAS_TREVANT
    // The first browser of this user on a screen that fits makes the first folder's pictures while the OpenGL check
    // may still be at work: on a busy machine the check takes its longest, and the user-interface thread, which only
    // waits for it, leaves its share of the cores to the pictures.
    if (firstFolder)
        firstFolder->Go();
#endif
    if (!CanRenderOpenGL33()) {
#if PICTAVO_HAS_TREVANT
        // Nothing more of the first folder is made or stored while the message is shown.
        firstFolder.reset();
#endif
        Startup::RefuseWithoutOpenGL();
        return 1;
    }
    ResetLeftOverFlags();
    PrepareDataFolders();
    StartIfPresent(QStringLiteral("runbarra"));
    RunFirstTime();

    // A failure here shows when the panes first use the database.
    OvDBWInitDatabase();
    if (const std::optional<QString> aside = OvDBWDamagedDatabasePath()) {
        ShowMessage(nullptr,
                    Startup::tr("The media database was damaged. It has been set aside as %1, and Pictavo starts "
                                "with a new one.")
                        .arg(*aside),
                    {}, {QMessageBox::Warning});
    }
    FinishInterruptedRename();
    int result = 0;
    {
        MainFrame frame;
        frame.ShowAsSaved();
        result = QApplication::exec();
    }
#if PICTAVO_HAS_TREVANT
    firstFolder.reset();
#endif
    OvDBWExitDatabase(kEndAllUses);
    return result;
}

} // namespace ovidra
