#include "process_manager.h"

#include "busy_dialog.h"
#include "startup_checks.h"

#include <cmlib/file_list.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/folders.h>
#include <platform/replacing_file.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

namespace ovidra {
namespace {

bool IsSent(uint32_t number)
{
    return number >= OVM_FIRST_SENT && number <= OVM_LAST_SENT;
}

bool IsPosted(uint32_t number)
{
    return number >= OVM_FIRST_POSTED && number <= OVM_LAST_POSTED;
}

/// "A|Slidora|2|-D": the kind, the program's name, a number and the arguments.
struct StartCommand
{
    QString kind;
    QString name;
    int number = 0;
    QString arguments;
};

StartCommand ParseStartCommand(const QString& text)
{
    StartCommand command;
    const QStringList fields = text.split(u'|');
    command.kind = platform::UnescapeField(fields.value(0));
    command.name = platform::UnescapeField(fields.value(1));
    command.number = fields.value(2).toInt();
    if (fields.size() > 3)
        command.arguments = platform::UnescapeField(text.section(u'|', 3));
    return command;
}

/// The state of a mask of the entries that have a window.
int StateOfMask(uint32_t mask)
{
    switch (mask) {
    case 0x0F:
        return ProcessManager::kAlone;
    case 0x1F:
        return ProcessManager::kRetouch;
    case 0x2F:
        return ProcessManager::kSlideShow;
    case 0x4F:
        return ProcessManager::kWebAlbum;
    default:
        return ProcessManager::kNoState;
    }
}

} // namespace

ProcessManager::ProcessManager(FrameHost& frame, QObject* parent) : QObject(parent), m_frame(frame)
{
    m_checkTimer.setSingleShot(true);
    connect(&m_checkTimer, &QTimer::timeout, this, &ProcessManager::CheckProcesses);
    m_cardStartTimer.setSingleShot(true);
    connect(&m_cardStartTimer, &QTimer::timeout, this, [this] { m_cardWatch.Start(m_mainWindow); });
}

ProcessManager::~ProcessManager()
{
    m_cardWatch.Stop();
    delete m_busy;
    if (m_lockWritten)
        QFile::remove(LockFilePath());
}

QString ProcessManager::LockFilePath()
{
    return platform::RuntimeFolder() + u'/' + QLatin1String(kProcessLockFileName);
}

HRESULT ProcessManager::Initialize()
{
    const QString path = LockFilePath();
    platform::ReplacingOptions options;
    options.flush = false; // the runtime folder does not outlive the session
    if (const HRESULT result = platform::WriteWholeFile(path, QFile::encodeName(path), options); FAILED(result))
        return result;
    m_lockWritten = true;
    m_table = ReadRegisteredPrograms();
    return S_OK;
}

const ChildProgram* ProcessManager::entry(int index) const
{
    return index >= 0 && index < entryCount() ? &m_table[size_t(index)] : nullptr;
}

HRESULT ProcessManager::SetWindow(int index, platform::PortHandle window)
{
    if (!entry(index))
        return E_FAIL;
    m_table[size_t(index)].window = window;
    if (index == kSlideShowWindow)
        CloseBusy();
    return S_OK;
}

platform::PortHandle ProcessManager::window(int index) const
{
    const ChildProgram* program = entry(index);
    return program ? program->window : 0;
}

HRESULT ProcessManager::GetState()
{
    uint32_t mask = 0;
    for (int index = 0; index < entryCount() && index < 32; ++index)
        if (m_table[size_t(index)].window != 0)
            mask |= 1u << index;
    const int state = StateOfMask(mask);
    if (state == kNoState)
        return E_FAIL;
    m_state = state;
    if (m_state == m_pendingState)
        m_pendingState = 0;
    return S_OK;
}

void ProcessManager::StartProgram(int index, const QString& name, const QStringList& arguments)
{
    Q_UNUSED(name);
    if (index == kSlideShowWindow) {
        ShowBusy(tr("Please wait..."));
        Launch(kStartSlideShow, arguments);
    } else if (index == kWebAlbumWindow) {
        Launch(kStartWebAlbum);
    }
}

bool ProcessManager::Deliver(const platform::Message& message, platform::PortHandle target, int64_t* result)
{
    const bool post = message.id != platform::WM_COPYDATA && IsPosted(message.id);
    if (post) {
        *result = platform::PostMessage(target, message) ? 1 : 0;
        return true;
    }
    *result = platform::SendMessage(target, message).value_or(0);
    return true;
}

int64_t ProcessManager::RouteMessage(const platform::Message& message)
{
    GetState();
    const bool block = message.id == platform::WM_COPYDATA;
    if (block && message.code == OVCD_CHANGE_FOLDER) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CCmFileInfoList files;
        if (SUCCEEDED(CMTLChangeFileInfo(message.text(), nullptr, &files)) && !files.empty())
            CMWriteProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("PhotoDir"), files.front().path);
        CMTLDeleteFileInfo(&files);
        QApplication::restoreOverrideCursor();
    } else if (block && message.code == OVCD_START_PROGRAM) {
        const StartCommand command = ParseStartCommand(message.text());
        if (command.kind != QLatin1String("A"))
            return 0;
        const QStringList arguments = QProcess::splitCommand(command.arguments);
        for (int index = 0; index < entryCount(); ++index)
            if (IsProgramNamed(m_table[size_t(index)].exePath, command.name))
                StartProgram(index, command.name, arguments);
        return 0;
    } else if (message.id == OVM_OPEN_MANUAL) {
        if (QWidget* main = m_frame.mainWindow(); main && !main->isMinimized())
            m_frame.openManual();
    }

    const auto sender = platform::PortHandle(message.wParam);
    int64_t result = 0;
    for (int index = 0; index < entryCount(); ++index) {
        const platform::PortHandle target = m_table[size_t(index)].window;
        if (!platform::IsPortAlive(target))
            continue;
        if (message.id == WM_DISPLAYCHANGE) {
            if (!IsDisplaySupported(QGuiApplication::primaryScreen())) {
                ShowMessage(m_frame.mainWindow(),
                            tr("Exiting because unsupported colours or resolution has been selected. \nUse a display "
                               "environment of 800*600, 16 bits or more."));
                CMWriteProfileInt(QStringLiteral("Pagorna"), QStringLiteral("EndMessage"), 0);
                if (QWidget* main = m_frame.mainWindow())
                    QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
                return 0;
            }
            result = platform::PostMessage(target, message) ? 1 : 0;
            continue;
        }
        // A message never goes back to its sender, and one without a sender goes nowhere.
        if (!platform::IsPortAlive(sender))
            return result;
        if (target == sender)
            continue;
        if (!block) {
            if (IsSent(message.id) || IsPosted(message.id)) {
                if (message.id == OVM_EXPORT_WND)
                    m_requester = sender;
                Deliver(message, target, &result);
            }
            continue;
        }
        if (!IsSent(message.code) && !IsPosted(message.code))
            return result;
        if (m_requester != 0 && message.code == OVCD_EXPORT_FILE_LIST) {
            // The answer to a request goes to the one that asked, and to nobody else.
            if (m_state == kSlideShow || target == m_requester) {
                const platform::PortHandle requester = std::exchange(m_requester, 0);
                result = platform::SendMessage(requester, message).value_or(0);
                return result;
            }
            continue;
        }
        result = platform::SendMessage(target, message).value_or(0);
    }
    return result;
}

void ProcessManager::ShowBusy(const QString& text)
{
    if (!m_busy)
        m_busy = new BusyDialog();
    m_busy->SetText(text);
    m_busy->ShowCentred();
}

void ProcessManager::CloseBusy()
{
    if (m_busy)
        m_busy->hide();
}

void ProcessManager::SetMainEnabled(bool enabled)
{
    if (QWidget* main = m_frame.mainWindow())
        main->setEnabled(enabled);
}

void ProcessManager::SetPaneEnabled(int index, bool enabled)
{
    if (QWidget* pane = m_frame.paneWidget(index))
        pane->setEnabled(enabled);
}

bool ProcessManager::IsMainWindowShown() const
{
    QWidget* main = m_frame.mainWindow();
    return main && main->isVisible();
}

} // namespace ovidra
