#include <platform/process.h>

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

// Where the started program is to open its main window: "left,top,right,bottom,state".
constexpr char kPlacementVariable[] = "PICTAVO_PLACEMENT";

const char* StateName(ShowState state)
{
    switch (state) {
    case ShowState::Minimized:
        return "minimized";
    case ShowState::Maximized:
        return "maximized";
    case ShowState::Normal:
        break;
    }
    return "normal";
}

QByteArray PlacementText(const Placement& placement)
{
    const Rect& frame = placement.frame;
    return QByteArray::number(frame.left) + ',' + QByteArray::number(frame.top) + ',' +
           QByteArray::number(frame.right) + ',' + QByteArray::number(frame.bottom) + ',' + StateName(placement.state);
}

/// Strings that outlive the spawn, and the pointers to them that it takes.
class Strings
{
public:
    void add(QByteArray text) { m_texts.push_back(std::move(text)); }
    char** pointers()
    {
        m_pointers.clear();
        for (QByteArray& text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};

/// Waits for a program that nobody watches any longer, so that it leaves no zombie.
void ReapLater(int processId)
{
    std::thread([processId] {
        while (waitpid(processId, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_processId(std::exchange(other.m_processId, 0)), m_exitCode(std::exchange(other.m_exitCode, -1)),
      m_signal(std::exchange(other.m_signal, 0))
{}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept
{
    if (this != &other) {
        if (m_processId)
            ReapLater(m_processId);
        m_processId = std::exchange(other.m_processId, 0);
        m_exitCode = std::exchange(other.m_exitCode, -1);
        m_signal = std::exchange(other.m_signal, 0);
    }
    return *this;
}

ChildProcess::~ChildProcess()
{
    if (m_processId && !reap(WNOHANG))
        ReapLater(m_processId);
}

HRESULT ChildProcess::start(const StartRequest& request)
{
    if (m_processId && !reap(WNOHANG))
        ReapLater(m_processId);
    m_processId = 0;
    m_exitCode = -1;
    m_signal = 0;
    if (request.program.isEmpty())
        return E_INVALIDARG;

    Strings arguments;
    arguments.add(QFile::encodeName(request.program));
    for (const QString& argument : request.arguments)
        arguments.add(argument.toUtf8());

    // The placement is meant for this child alone, never for its own children.
    Strings environment;
    const QByteArray placementPrefix = QByteArray(kPlacementVariable) + '=';
    for (char** entry = environ; *entry; ++entry)
        if (!QByteArray(*entry).startsWith(placementPrefix))
            environment.add(*entry);
    if (request.placement)
        environment.add(placementPrefix + PlacementText(*request.placement));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray folder = QFile::encodeName(request.workingFolder);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

    // A program starts with the signals as the system gives them, whatever this process ignores or blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    posix_spawnattr_setsigmask(&attributes, &defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t processId = 0;
    char** argv = arguments.pointers();
    const auto spawn = std::strchr(argv[0], '/') ? posix_spawn : posix_spawnp;
    const int error = spawn(&processId, argv[0], &actions, &attributes, argv, environment.pointers());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return ResultFromErrno(error);
    m_processId = processId;
    return S_OK;
}

bool ChildProcess::isRunning()
{
    return m_processId && !reap(WNOHANG);
}

int ChildProcess::wait()
{
    if (m_processId)
        reap(0);
    return m_exitCode;
}

void ChildProcess::kill()
{
    if (!m_processId)
        return;
    ::kill(m_processId, SIGKILL);
    reap(0);
}

bool ChildProcess::reap(int waitOptions)
{
    int status = 0;
    pid_t result;
    do
        result = waitpid(m_processId, &status, waitOptions);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    if (result < 0)
        m_exitCode = -1;
    else if (WIFEXITED(status))
        m_exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) {
        m_signal = WTERMSIG(status);
        m_exitCode = 128 + m_signal;
    } else
        return false; // stopped or continued: it still runs
    m_processId = 0;
    return true;
}

std::optional<Placement> StartPlacement()
{
    const QList<QByteArray> fields = qgetenv(kPlacementVariable).split(',');
    if (fields.size() != 5)
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = fields[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    Placement placement{{numbers[0], numbers[1], numbers[2], numbers[3]}};
    if (fields[4] == StateName(ShowState::Minimized))
        placement.state = ShowState::Minimized;
    else if (fields[4] == StateName(ShowState::Maximized))
        placement.state = ShowState::Maximized;
    else if (fields[4] != StateName(ShowState::Normal))
        return std::nullopt;
    return placement;
}

namespace {

/// The turns of the calls that look into the heap itself.
std::mutex g_heapTurns;

} // namespace

void ReturnFreeMemory()
{
    const std::lock_guard lock(g_heapTurns);
    malloc_trim(0);
}

size_t HeapMappedBytes()
{
    const std::lock_guard lock(g_heapTurns);
    return mallinfo2().hblkhd;
}

void RunThisThreadAtLowestPriority()
{
    // A thread's own id: the nice value of a process's id would be the main thread's alone, not the process's.
    const auto thread = id_t(syscall(SYS_gettid));
    if (setpriority(PRIO_PROCESS, thread, 19) != 0)
        qWarning("a background thread keeps its priority: %s", std::strerror(errno));
}

} // namespace platform
