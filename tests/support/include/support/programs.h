#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <chrono>

class QWidget;

namespace support {

struct ToolResult
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;

    QString text() const { return QString::fromUtf8(output).trimmed(); }
};

/// Runs a program to its end, handling events meanwhile.
ToolResult RunTool(const QString& program, const QStringList& arguments);

/// A real program that runs beside the test and is killed when the object goes. `program` is a full path or a name in
/// the program folder; `environment` holds further "NAME=value" entries.
class RunningProgram
{
public:
    explicit RunningProgram(const QString& program, const QStringList& arguments = {},
                            const QStringList& environment = {});
    ~RunningProgram();

    QProcess& process() { return m_process; }

    /// Waits for the next line of its standard output.
    QString readLine();

    /// Waits for its end and gives the exit code; -1 if it crashed or runs on.
    int waitForExit();
    /// Waits at most `limitMs` for its end; true once it has ended, also when the end was seen before, while events
    /// were handled.
    bool hasEnded(int limitMs);

private:
    QProcess m_process;
};

/// Whether the process holds a lock on the file through one of its descriptors, of the process or of the open file.
bool HoldsLock(qint64 pid, const QString& path);

/// The mouse, keyboard and screen of a test declared with `X11`. Points are on the screen.
namespace desktop {

/// Waits for a visible window whose title matches the regular expression and gives its id; if none comes within
/// 30 s, fails the test, naming the title, and gives 0.
qulonglong WaitForWindow(const QString& title);
/// The same without waiting.
qulonglong FindWindow(const QString& title);
/// Where the window is, without its frame.
QRect WindowRect(qulonglong window);

void Click(QPoint point, int button = 1);
void DoubleClick(QPoint point);
/// Presses keys by xdotool's names, such as "ctrl+n" or "Return".
void PressKeys(const QString& keys);
void TypeText(const QString& text);
/// Any other xdotool command; gives its output.
QString Xdotool(const QStringList& arguments);
/// Drags with the real mouse, as a user does, from `from` to `to`, a point over `target`, a widget of this program
/// that takes drops (for a list, its viewport): the button goes down, the pointer moves past the drag distance and on
/// to `to`, and lets go only once `target` has been told of the drag there, however long a busy machine takes. While
/// it has not been told, the pointer moves by a pixel now and then, as a hand does. False, with the button let go,
/// when the drag never reached `target` within `limit`.
[[nodiscard]] bool DragWithTheMouse(QPoint from, QPoint to, QWidget& target,
                                    std::chrono::milliseconds limit = std::chrono::seconds(30));
/// What another program reads from the clipboard in the format `target`, while this process may be the one that
/// serves it.
QByteArray ReadClipboard(const QString& target);

/// What the whole screen shows.
QImage GrabScreen();

} // namespace desktop

/// An X server with a window manager. Tests declared with `X11` have one of 1280 x 1024; a test makes its own to
/// start a program on another size of screen.
class XServer
{
public:
    explicit XServer(QSize screen);
    ~XServer();
    Q_DISABLE_COPY_MOVE(XServer)

    /// The value for `DISPLAY`.
    const QString& display() const { return m_display; }

private:
    QString m_display;
    int m_server = 0;
    int m_windowManager = 0;
};

} // namespace support
