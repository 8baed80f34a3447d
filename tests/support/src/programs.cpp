#include <support/programs.h>
#include <support/wait.h>

#include <platform/folders.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace support {
namespace {

constexpr int kToolLimitMs = 5 * 60 * 1000;
constexpr int kProgramLimitMs = 60 * 1000;
constexpr int kWindowLimitMs = 30 * 1000;

QString ProgramPath(const QString& program)
{
    return QFileInfo(program).isAbsolute() || program.contains(u'/') ? program
                                                                     : platform::ProgramFolder() + u'/' + program;
}

/// The descriptors that a started program gets: -1 sends its output nowhere.
struct Descriptors
{
    int output = -1;
    int errors = -1;
    int third = -1; ///< becomes descriptor 3
};

/// Starts a program without Qt's process class, which may not run yet and whose child would share our memory. `extra`
/// is put into the environment.
pid_t Spawn(const std::vector<QByteArray>& arguments, const std::vector<QByteArray>& extra,
            const Descriptors& descriptors = {})
{
    std::vector<QByteArray> environment;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const QByteArray name = text.left(text.indexOf('=') + 1);
        if (std::ranges::none_of(extra, [&](const QByteArray& added) { return added.startsWith(name); }))
            environment.push_back(text);
    }
    environment.insert(environment.end(), extra.begin(), extra.end());

    // The helper dies with the test, also when the test is killed for taking too long.
    static const QByteArray kDieWithParent[] = {"setpriv", "--pdeathsig", "KILL"};
    std::vector<char*> argv;
    for (const QByteArray& argument : kDieWithParent)
        argv.push_back(const_cast<char*>(argument.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    for (const auto& [from, to] : {std::pair(descriptors.output, 1), std::pair(descriptors.errors, 2)}) {
        if (from >= 0)
            posix_spawn_file_actions_adddup2(&actions, from, to);
        else
            posix_spawn_file_actions_addopen(&actions, to, "/dev/null", O_WRONLY, 0);
    }
    if (descriptors.third >= 0)
        posix_spawn_file_actions_adddup2(&actions, descriptors.third, 3);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

int ExitCode(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int WaitForChild(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return ExitCode(status);
}

void Stop(pid_t child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    for (int tries = 0; tries < 200; ++tries) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    WaitForChild(child);
}

/// The display number that Xvfb writes to its descriptor once it takes connections.
QString ReadDisplay(int descriptor)
{
    QByteArray text;
    char buffer[32];
    pollfd readable{descriptor, POLLIN, 0};
    while (!text.contains('\n') && poll(&readable, 1, 30000) > 0) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, got);
    }
    text = text.trimmed();
    return text.isEmpty() ? QString() : u':' + QString::fromLatin1(text);
}

/// Whether the display's window manager has taken a window of ours into a frame of its own within `limitMs`: proof
/// that it manages the windows that are shown from now on, not only that it has begun.
bool ManagesWindows(const QByteArray& display, int limitMs)
{
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t probe = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_map_window(connection, probe);
    xcb_flush(connection);

    bool framed = false;
    QElapsedTimer clock;
    clock.start();
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!framed && !xcb_connection_has_error(connection) && clock.elapsed() < limitMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY)
                framed = framed || reinterpret_cast<xcb_reparent_notify_event_t*>(event)->parent != screen->root;
            std::free(event);
        }
        if (!framed)
            poll(&readable, 1, 20);
    }
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    xcb_disconnect(connection);
    return framed;
}

} // namespace

ToolResult RunTool(const QString& program, const QStringList& arguments)
{
    ToolResult result;
    int output[2];
    int errors[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return result;
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        return result;
    }
    std::vector<QByteArray> argv{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        argv.push_back(argument.toUtf8());
    const pid_t child = Spawn(argv, {}, {output[1], errors[1]});
    ::close(output[1]);
    ::close(errors[1]);

    QElapsedTimer clock;
    clock.start();
    pollfd open[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    QByteArray* into[2] = {&result.output, &result.errors};
    while (child && (open[0].fd >= 0 || open[1].fd >= 0) && clock.elapsed() < kToolLimitMs) {
        if (poll(open, 2, 20) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (open[i].fd < 0 || !(open[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[65536];
                const ssize_t got = ::read(open[i].fd, buffer, sizeof buffer);
                if (got > 0)
                    into[i]->append(buffer, got);
                else if (got == 0 || errno != EINTR)
                    open[i].fd = -1;
            }
        }
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    ::close(output[0]);
    ::close(errors[0]);
    if (!child) {
        result.errors = "Cannot start " + QFile::encodeName(program);
        return result;
    }
    if (clock.elapsed() >= kToolLimitMs)
        ::kill(child, SIGKILL);
    result.exitCode = WaitForChild(child);
    return result;
}

RunningProgram::RunningProgram(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment)
        variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    m_process.setProcessEnvironment(variables);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Like the helpers started by `Spawn`, the program dies with the test, also when the test is killed.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(ProgramPath(program), arguments);
    if (!m_process.waitForStarted())
        ADD_FAILURE() << "Cannot start " << program.toStdString() << ": " << m_process.errorString().toStdString();
}

RunningProgram::~RunningProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString RunningProgram::readLine()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running && clock.elapsed() < kProgramLimitMs)
        m_process.waitForReadyRead(100);
    if (!m_process.canReadLine() && m_process.state() == QProcess::Running)
        ADD_FAILURE() << m_process.program().toStdString() << " wrote no line within " << kProgramLimitMs / 1000
                      << " s";
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

int RunningProgram::waitForExit()
{
    if (!hasEnded(kProgramLimitMs)) {
        ADD_FAILURE() << m_process.program().toStdString() << " did not end within " << kProgramLimitMs / 1000 << " s";
        return -1;
    }
    const bool ran = m_process.error() != QProcess::FailedToStart;
    return ran && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool RunningProgram::hasEnded(int limitMs)
{
    // Qt's wait gives false for a process that has ended already.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(limitMs) ||
           m_process.state() == QProcess::NotRunning;
}

bool HoldsLock(qint64 pid, const QString& path)
{
    const QString descriptors = QStringLiteral("/proc/%1/fd").arg(pid);
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString& descriptor :
         QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(descriptors + u'/' + descriptor).symLinkTarget() != target)
            continue;
        // The kernel lists under each descriptor the locks of its process and of its open file.
        QFile facts(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(descriptor));
        if (facts.open(QIODevice::ReadOnly) && facts.readAll().contains("\nlock:"))
            return true;
    }
    return false;
}

namespace desktop {
namespace {

QString Run(const QStringList& arguments)
{
    const ToolResult result = RunTool(QStringLiteral("xdotool"), arguments);
    return result.text();
}

QString Number(int value)
{
    return QString::number(value);
}

} // namespace

qulonglong FindWindow(const QString& title)
{
    const QString found = Run({"search", "--onlyvisible", "--name", title});
    return found.section(u'\n', 0, 0).toULongLong();
}

qulonglong WaitForWindow(const QString& title)
{
    qulonglong window = 0;
    if (!WaitFor([&] { return (window = FindWindow(title)) != 0; }, std::chrono::milliseconds(kWindowLimitMs)))
        ADD_FAILURE() << "no window whose title matches \"" << title.toStdString() << "\" came within "
                      << kWindowLimitMs / 1000 << " s";
    return window;
}

QRect WindowRect(qulonglong window)
{
    // xdotool tells where the frame is, not the window; the X server itself knows where the window's origin lies.
    if (const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        xcb_connection_t* connection = x11->connection();
        const auto id = xcb_window_t(window);
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        if (geometry) {
            xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr);
            const QRect rect =
                origin ? QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height) : QRect();
            std::free(origin);
            std::free(geometry);
            if (rect.isValid())
                return rect;
        }
    }
    QRect rect;
    for (const QString& line : Run({"getwindowgeometry", "--shell", QString::number(window)}).split(u'\n')) {
        const QString name = line.section(u'=', 0, 0);
        const int value = line.section(u'=', 1).toInt();
        if (name == u"X")
            rect.moveLeft(value);
        else if (name == u"Y")
            rect.moveTop(value);
        else if (name == u"WIDTH")
            rect.setWidth(value);
        else if (name == u"HEIGHT")
            rect.setHeight(value);
    }
    return rect;
}

void Click(QPoint point, int button)
{
    Run({"mousemove", "--sync", Number(point.x()), Number(point.y()), "click", Number(button)});
}

void DoubleClick(QPoint point)
{
    Run({"mousemove", "--sync", Number(point.x()), Number(point.y()), "click", "--repeat", "2", "--delay", "80", "1"});
}

void PressKeys(const QString& keys)
{
    Run(QStringList{"key", "--clearmodifiers"} + keys.split(u' ', Qt::SkipEmptyParts));
}

void TypeText(const QString& text)
{
    Run({"type", "--delay", "20", text});
}

QString Xdotool(const QStringList& arguments)
{
    return Run(arguments);
}

namespace {

/// Counts the drag events that reach a widget.
class DragSeen : public QObject
{
public:
    explicit DragSeen(QWidget& target) : m_target(&target) { target.installEventFilter(this); }
    ~DragSeen() override
    {
        if (m_target)
            m_target->removeEventFilter(this);
    }
    Q_DISABLE_COPY_MOVE(DragSeen)

    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
            ++moves;
        return false;
    }

private:
    QPointer<QWidget> m_target;
};

} // namespace

bool DragWithTheMouse(QPoint from, QPoint to, QWidget& target, std::chrono::milliseconds limit)
{
    DragSeen seen(target);
    // The way there: past the drag distance first, then over the target, with the pauses of a hand.
    QProcess hand;
    hand.start(QStringLiteral("xdotool"), {"mousemove",
                                           "--sync",
                                           Number(from.x()),
                                           Number(from.y()),
                                           "mousedown",
                                           "1",
                                           "sleep",
                                           "0.2",
                                           "mousemove",
                                           Number(from.x() + 6),
                                           Number(from.y() + 2),
                                           "sleep",
                                           "0.1",
                                           "mousemove",
                                           Number(from.x() + 30),
                                           Number(from.y() + 10),
                                           "sleep",
                                           "0.3",
                                           "mousemove",
                                           Number(to.x() - 20),
                                           Number(to.y()),
                                           "sleep",
                                           "0.3",
                                           "mousemove",
                                           Number(to.x()),
                                           Number(to.y())});
    // Once there, the button goes up only after the target has been told of the drag at that point and the answer
    // has had time to come back. The drag runs an event loop of its own, in which only timers reach this code.
    enum class Step { Moving, Waiting, Released } step = Step::Moving;
    int movesThere = 0; // drag events before the pointer came to rest at `to`
    int ticks = 0;      // since then, or since the target was told
    int nudges = 0;
    bool told = false, busy = false;
    QElapsedTimer clock;
    clock.start();
    const auto release = [&] {
        Run({"mouseup", "1"});
        step = Step::Released;
    };
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The xdotool calls below handle events, in which this timer may fire again.
        if (busy || step == Step::Released)
            return;
        busy = true;
        if (step == Step::Moving) {
            if (hand.state() == QProcess::NotRunning) {
                step = Step::Waiting;
                movesThere = seen.moves;
            }
        } else if (!told && seen.moves > movesThere) {
            told = true;
            ticks = 0;
        } else if (told) {
            if (++ticks >= 4)
                release();
        } else if (clock.elapsed() >= limit.count()) {
            release();
        } else if (++ticks % 10 == 0) {
            ++nudges;
            Run({"mousemove", Number(to.x() + nudges % 2), Number(to.y())});
        }
        busy = false;
    });
    tick.start();
    const bool released = WaitFor([&] { return step == Step::Released; }, limit + std::chrono::seconds(5));
    tick.stop();
    if (!released)
        Run({"mouseup", "1"});
    return released && told;
}

QByteArray ReadClipboard(const QString& target)
{
    return RunTool(QStringLiteral("xclip"), {"-selection", "clipboard", "-o", "-t", target}).output;
}

QImage GrabScreen()
{
    // Read from the X server over this program's own connection: another program would cost a start and a PNG of the
    // whole screen each time, which a journey that looks at the screen hundreds of times cannot afford.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace desktop

XServer::XServer(QSize screen)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return;
    const QByteArray size = QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
    m_server = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", size, "-nolisten", "tcp", "-dpi", "96"}, {},
                     {-1, -1, pipe[1]});
    ::close(pipe[1]);
    m_display = m_server ? ReadDisplay(pipe[0]) : QString();
    ::close(pipe[0]);
    if (m_display.isEmpty())
        return;

    const QByteArray display = "DISPLAY=" + m_display.toLatin1();
    // With many servers starting at once, the window manager now and then fails to open a display that its server
    // has just announced, and exits; it is started again.
    for (int starts = 0; starts < 5; ++starts) {
        m_windowManager = Spawn({"openbox", "--sm-disable"}, {display});
        // The window manager is ready once it frames a window: its own first windows exist before it handles those
        // of others, and a test's window shown in between waits on the rest of its start, or is lost if it fails.
        for (int tries = 0; tries < 50 && m_windowManager; ++tries) {
            if (waitpid(m_windowManager, nullptr, WNOHANG) == m_windowManager) {
                m_windowManager = 0;
                break;
            }
            if (ManagesWindows(m_display.toLatin1(), 200))
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

XServer::~XServer()
{
    Stop(m_windowManager);
    Stop(m_server);
}

} // namespace support
