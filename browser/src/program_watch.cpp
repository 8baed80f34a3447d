// The process manager's side of the started programs: starting them, the periodic check that follows them, and the
// shutdown that closes them.

#include "busy_dialog.h"
#include "process_manager.h"
#include "window_geometry.h"

#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/desktop_windows.h>
#include <platform/folders.h>
#include <platform/module.h>
#include <toolentries/printmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QWidget>

#include <thread>

#include <string.h>

namespace ovidra {
namespace {

const QString kExeState = QStringLiteral("ExeState");

int ExeStateValue(const QString& name, int fallback)
{
    return int(CMGetProfileInt(kExeState, name, fallback));
}

Rect WorkAreaOf(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return Rect::FromQRect(screen ? screen->availableGeometry() : window.frameGeometry());
}

platform::ShowState ShowStateOf(const QWidget& window)
{
    if (window.isMinimized())
        return platform::ShowState::Minimized;
    if (window.isMaximized())
        return platform::ShowState::Maximized;
    return platform::ShowState::Normal;
}

/// Why an ended program failed: its exit status or the signal that ended it; empty when it ended well.
QString FailureOf(platform::ChildProcess& process)
{
    if (const int signal = process.endSignal(); signal != 0)
        return ProcessManager::tr("it was ended by signal %1 (%2).")
            .arg(signal)
            .arg(QString::fromLocal8Bit(strsignal(signal)));
    if (const int status = process.wait(); status > 0)
        return ProcessManager::tr("it ended with exit status %1.").arg(status);
    return {};
}

/// Handles events for about `milliseconds`.
void Pause(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

HRESULT ProcessManager::StartProcess(int index, const QStringList& arguments)
{
    ChildProgram& program = m_table[size_t(index)];
    platform::StartRequest request = StartRequestFor(program.exePath, m_mainWindow, arguments);
    request.placement = program.placement;
    if (index > kToolBarWindow) {
        if (const HRESULT result = program.process.start(request); FAILED(result))
            return result;
        program.processOpen = true;
    }
    program.flags |= ChildProgram::kStarted;
    return S_OK;
}

HRESULT ProcessManager::LaunchEntry(int index, const QStringList& arguments)
{
    if (!entry(index))
        return E_FAIL;
    return StartProcess(index, arguments);
}

void ProcessManager::PrepareStartupInfo(int index, ChildProgram& program)
{
    program.placement.reset();
    QWidget* main = m_frame.mainWindow();
    if (!main)
        return;
    const Rect frame = Rect::FromQRect(main->frameGeometry());
    if (index == kSlideShowWindow)
        program.placement = platform::Placement{
            SlideShowStrip(frame, main->isMaximized(), main->width(), WorkAreaOf(*main)), platform::ShowState::Normal};
    else if (index == kRetouchWindow || index == kWebAlbumWindow)
        program.placement = platform::Placement{frame, ShowStateOf(*main)};
}

HRESULT ProcessManager::Launch(int mode, const QStringList& arguments)
{
    if (mode < kCloseRunning || mode > kStartWebAlbum)
        return E_INVALIDARG;
    GetState();
    if (mode == kCloseRunning) {
        const int index = m_state == kRetouch     ? kRetouchWindow
                          : m_state == kSlideShow ? kSlideShowWindow
                          : m_state == kWebAlbum  ? kWebAlbumWindow
                                                  : -1;
        if (index < 0 || !entry(index))
            return E_FAIL;
        platform::PostMessage(m_table[size_t(index)].window, {platform::WM_CLOSE, m_mainWindow, 0});
        return S_OK;
    }

    const int index = mode == kStartSlideShow  ? kSlideShowWindow
                      : mode == kStartWebAlbum ? kWebAlbumWindow
                                               : kRetouchWindow;
    if (m_state != kAlone || !entry(index)) {
        if (mode == kStartSlideShow)
            CloseBusy();
        return entry(index) ? S_OK : E_FAIL;
    }
    ChildProgram& program = m_table[size_t(index)];
    QStringList startArguments = arguments;
    if (mode == kStartSlideShow) {
        CMWriteProfileInt(kExeState, QStringLiteral("Slidora_Created"), 0);
        CMWriteProfileInt(kExeState, QStringLiteral("SlidoraNotClose"), 0);
        startArguments.prepend(QStringLiteral("/ptv"));
    }
    if (mode == kStartRetouchPlain)
        program.placement.reset();
    else
        PrepareStartupInfo(index, program);

    const HRESULT result = StartProcess(index, startArguments);
    if (FAILED(result)) {
        // Nothing will register: leave the browser as it was, and say why.
        CloseBusy();
        ShowMessage(m_frame.mainWindow(),
                    tr("%1 could not be started.\n%2").arg(program.exePath, SystemErrorText(result)));
        return S_OK;
    }
    if (mode == kStartRetouch || mode == kStartWebAlbum) {
        SetMainEnabled(false);
        m_pendingState = mode == kStartRetouch ? kRetouch : kWebAlbum;
    }
    if (mode == kStartWebAlbum)
        m_cardWatch.SetPaused(true);
    return S_OK;
}

void ProcessManager::StartChecks()
{
    m_checkTimer.start(150);
    m_cardStartTimer.start(500);
}

void ProcessManager::EndStart(int index)
{
    // A program that ended before it registered leaves nothing waiting for it.
    if (index == kSlideShowWindow)
        CloseBusy();
    if ((index == kRetouchWindow && m_pendingState == kRetouch) ||
        (index == kWebAlbumWindow && m_pendingState == kWebAlbum)) {
        m_pendingState = 0;
        CloseBusy();
        SetMainEnabled(true);
        SetPaneEnabled(kExportPaneWindow, true);
        m_cardWatch.SetPaused(false);
    }
}

void ProcessManager::ReturnFromProgram(int index)
{
    QWidget* main = m_frame.mainWindow();
    if (index == kRetouchWindow) {
        const int speed = int(CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("AnimationSpeed"), 5));
        CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("AnimationSpeed"), 10);
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_CGSETTING, m_mainWindow, -1});
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_RELOAD, m_mainWindow, 0});
        CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("AnimationSpeed"), speed);
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_CGSETTING, m_mainWindow, -1});
    }
    if ((index == kRetouchWindow || index == kWebAlbumWindow) && main) {
        if (m_workAreaWhenHidden && !main->isVisible()) {
            if (Rect::FromQRect(*m_workAreaWhenHidden) == WorkAreaOf(*main))
                main->setWindowState(m_stateWhenHidden);
            else
                main->setWindowState(m_stateWhenHidden & Qt::WindowMaximized);
            main->show();
        }
        m_workAreaWhenHidden.reset();
        main->show();
        main->raise();
        main->activateWindow();
        CloseBusy();
        m_cardWatch.SetPaused(false);
    }
    if (index == kSlideShowWindow) {
        if (ExeStateValue(QStringLiteral("Slidora_Created"), 0) == 1) {
            if (m_placementBeforeSlideShow && main)
                main->setGeometry(*m_placementBeforeSlideShow);
            m_frame.restoreColumnSizes();
            CMWriteProfileInt(kExeState, QStringLiteral("Slidora_Created"), 0);
        }
        m_placementBeforeSlideShow.reset();
    }
    if (index == kSlideShowWindow || index == kWebAlbumWindow)
        SetPaneEnabled(kExportPaneWindow, true);
}

void ProcessManager::CheckProcesses()
{
    if (m_shutDown)
        return;
    QWidget* main = m_frame.mainWindow();
    GetState();

    // While a dialog of the browser or of one of its programs is open, it decides what may be used.
    QList<int64_t> children;
    for (const ChildProgram& program : m_table)
        if (program.process.processId() != 0)
            children.append(program.process.processId());
    if (!QApplication::activeModalWidget() && !platform::HasModalWindow(children) && main) {
        if (CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0) == 1 ||
            ExeStateValue(QStringLiteral("ForceDisableMainWindow"), 0) == 1) {
            main->setEnabled(false);
        } else if (m_state == kRetouch ||
                   (ExeStateValue(QStringLiteral("Pagorna_Created"), 0) == 1 && m_state == kWebAlbum)) {
            if (!m_workAreaWhenHidden) {
                m_workAreaWhenHidden = WorkAreaOf(*main).toQRect();
                m_stateWhenHidden = main->windowState();
            }
            main->hide();
        } else if (ExeStateValue(QStringLiteral("Pagorna_Created"), 1) == 0 && m_state == kWebAlbum) {
            if (!main->isVisible() && !(m_busy && m_busy->isVisible()))
                ShowBusy(tr("Closing.\nPlease wait..."));
        } else if (!main->isEnabled() && m_pendingState == 0) {
            main->setEnabled(true);
            if (m_state != kSlideShow && ExeStateValue(QStringLiteral("Slidora_Created"), 1) == 0) {
                main->raise();
                main->activateWindow();
            }
        }
    }

    if (m_state == kSlideShow) {
        QWidget* exportPane = m_frame.paneWidget(kExportPaneWindow);
        if (!exportPane || !entry(kExportPaneWindow))
            return;
        exportPane->setEnabled(false);
    }

    bool changed = false;
    for (int index = 0; index < entryCount(); ++index) {
        ChildProgram& program = m_table[size_t(index)];
        if (program.window == 0) {
            if (program.processOpen && !program.process.isRunning()) {
                program.processOpen = false;
                EndStart(index);
                changed = true;
                // A program that failed before its window came would otherwise leave the user with nothing.
                if (const QString why = FailureOf(program.process); !why.isEmpty())
                    QMetaObject::invokeMethod(
                        m_frame.mainWindow(),
                        [this, text = tr("%1 ended before it opened its window: %2").arg(program.exePath, why)] {
                            ShowMessage(m_frame.mainWindow(), text, {}, {QMessageBox::Warning});
                        },
                        Qt::QueuedConnection);
            }
            continue;
        }
        if (platform::IsPortAlive(program.window))
            continue;
        if ((program.flags & ChildProgram::kStartupProgram) &&
            !CMGetProfileBool(QStringLiteral("Common"), QStringLiteral("DontCheckStartupProcess"), 0)) {
            Shutdown();
            if (main)
                QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        // The window is gone; the main window comes back once its process has ended too.
        if (program.processOpen && program.process.isRunning())
            continue;
        program.processOpen = false;
        program.window = 0;
        ReturnFromProgram(index);
        changed = true;
    }
    for (ChildProgram& program : m_table)
        if (program.processOpen && !program.process.isRunning())
            program.processOpen = false;
    if (changed)
        GetState();
    m_checkTimer.start(500);
}

void ProcessManager::PlaceAboveSlideWindow()
{
    QWidget* main = m_frame.mainWindow();
    const ChildProgram* slideShow = entry(kSlideShowWindow);
    if (!main || !slideShow || slideShow->window == 0)
        return;
    m_placementBeforeSlideShow = main->geometry();
    if (main->isMinimized())
        return;
    // The slide show's own window, where the window manager put it; the strip that was asked for only where that
    // cannot be seen.
    std::optional<QRect> shown;
    for (const platform::DesktopWindow window : platform::WindowsOfProcess(slideShow->process.processId()))
        if ((shown = platform::FrameOfWindow(window)))
            break;
    if (!shown && !slideShow->placement)
        return;
    const Rect strip = shown ? Rect::FromQRect(*shown) : slideShow->placement->frame;
    const Rect frame = Rect::FromQRect(main->frameGeometry());
    const Rect above = FrameAboveSlideShow(strip, frame, WorkAreaOf(*main));
    const QMargins border(main->geometry().left() - frame.left, main->geometry().top() - frame.top,
                          frame.right - main->geometry().right() - 1, frame.bottom - main->geometry().bottom() - 1);
    main->showNormal();
    main->setGeometry(above.toQRect().marginsRemoved(border));
}

std::optional<QRect> ProcessManager::savedPlacement() const
{
    if (window(kSlideShowWindow) != 0 && ExeStateValue(QStringLiteral("Slidora_Created"), 0) == 1)
        return m_placementBeforeSlideShow;
    return std::nullopt;
}

void ProcessManager::Shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    SetMainEnabled(false);
    m_checkTimer.stop();
    m_cardStartTimer.stop();
    m_cardWatch.Stop();
    if (m_lockWritten)
        QFile::remove(LockFilePath());
    m_lockWritten = false;

    bool closing = false;
    for (int index = kRetouchWindow; index < entryCount(); ++index)
        if (platform::IsPortAlive(m_table[size_t(index)].window)) {
            platform::PostMessage(m_table[size_t(index)].window, {platform::WM_CLOSE, m_mainWindow, 0});
            closing = true;
        }

    BusyDialog closingBox;
    closingBox.SetText(tr("Closing.\nPlease wait..."));
    closingBox.ShowCentred();

    if (QFile::exists(platform::ProgramFolder() + QStringLiteral("/libPrintmark.so"))) {
        const platform::Module printmark = platform::Module::Library(QStringLiteral("Printmark"));
        if (auto* update = PICTAVO_BIND(printmark, UpdateDPOF))
            update();
    }

    const auto stillOpen = [this](int index) {
        ChildProgram& program = m_table[size_t(index)];
        if (program.processOpen && !program.process.isRunning())
            program.processOpen = false;
        return program.window != 0 && program.processOpen;
    };
    for (int pass = 0; closing && pass < 60; ++pass) {
        bool anyEnded = false;
        bool anyOpen = false;
        for (int index = kRetouchWindow; index < entryCount(); ++index) {
            const bool hadWindow = m_table[size_t(index)].window != 0;
            if (!stillOpen(index)) {
                anyEnded = anyEnded || hadWindow;
                m_table[size_t(index)].window = 0;
            } else {
                anyOpen = true;
            }
        }
        if (anyEnded && !anyOpen)
            break;
        Pause(1000);
    }
    for (int index = kRetouchWindow; index < entryCount(); ++index) {
        ChildProgram& program = m_table[size_t(index)];
        for (int attempt = 0; stillOpen(index); ++attempt) {
            if (attempt > 20) {
                program.process.kill();
                program.processOpen = false;
                break;
            }
            platform::PostMessage(program.window, {platform::WM_CLOSE, m_mainWindow, 0});
            Pause(200);
        }
        program.window = 0;
    }
    closingBox.hide();
}

} // namespace ovidra
