#pragma once

#include "card_watch.h"
#include "child_program.h"

#include <platform/message_port.h>
#include <platform/result.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace ovidra {

class BusyDialog;

/// What the process manager needs of the main window.
class FrameHost
{
public:
    virtual ~FrameHost() = default;

    virtual QWidget* mainWindow() = 0;
    /// The pane at a table index from 0 to 3; null for the others.
    virtual QWidget* paneWidget(int index) = 0;
    virtual void saveColumnSizes() = 0;
    virtual void restoreColumnSizes() = 0;
    /// Opens the manual, or tells the user that no viewer was found.
    virtual void openManual() = 0;
};

/// The main window's table of panes and programs, and the router that carries their messages between them. It also
/// starts the suite's programs, watches them, and closes them when the browser closes. User-interface thread only.
class ProcessManager : public QObject
{
    Q_OBJECT

public:
    /// What runs beside the browser, as `GetState` computes it.
    enum State : int {
        kNoState = 0,
        kAlone = 1,     ///< only the panes
        kRetouch = 2,   ///< the retouch program has registered
        kSlideShow = 4, ///< the slide show program has registered
        kWebAlbum = 5,  ///< the homepage creator has registered
    };

    /// The ways of `Launch`.
    enum Mode : int {
        kCloseRunning = 1,
        kStartRetouch = 2,
        kStartSlideShow = 3,
        kStartRetouchPlain = 4,
        kStartWebAlbum = 5,
    };

    explicit ProcessManager(FrameHost& frame, QObject* parent = nullptr);
    ~ProcessManager() override;

    void SetMainWindow(platform::PortHandle mainWindow) { m_mainWindow = mainWindow; }
    platform::PortHandle mainWindowPort() const { return m_mainWindow; }

    /// Writes the lock file and reads the table. A lock file that cannot be written is a failure, and the table is
    /// then not read.
    HRESULT Initialize();
    static QString LockFilePath();

    int entryCount() const { return int(m_table.size()); }
    const ChildProgram* entry(int index) const;
    /// `E_FAIL` for an index without entry.
    HRESULT SetWindow(int index, platform::PortHandle window);
    platform::PortHandle window(int index) const;

    /// Computes the state from the entries that have a window, or `E_FAIL` for a mix that is none of them.
    HRESULT GetState();
    int state() const { return m_state; }
    int pendingState() const { return m_pendingState; }

    /// Carries one message of the routed ranges, or a block, to the table's windows. Returns the result of the last
    /// delivery.
    int64_t RouteMessage(const platform::Message& message);

    /// Starts the entry at `index` with these arguments, without waiting for it.
    HRESULT LaunchEntry(int index, const QStringList& arguments = {});
    /// `E_INVALIDARG` for a mode outside 1 to 5.
    HRESULT Launch(int mode, const QStringList& arguments = {});

    /// Starts the periodic check and, half a second later, the card-change thread.
    void StartChecks();
    /// One periodic check; the timer's own step.
    void CheckProcesses();
    CardWatch& cardWatch() { return m_cardWatch; }

    /// Moves the main window above the slide show program's strip.
    void PlaceAboveSlideWindow();
    /// The main window's normal frame from before the slide show moved it, while the slide show runs.
    std::optional<QRect> savedPlacement() const;

    /// Closes the started programs and the card-change thread and removes the lock file. Programs that do not close
    /// within a minute are ended.
    void Shutdown();
    bool isShutDown() const { return m_shutDown; }

    /// The window that asked for the view's file list, until the answer has gone to it.
    platform::PortHandle requester() const { return m_requester; }

private:
    HRESULT StartProcess(int index, const QStringList& arguments);
    void PrepareStartupInfo(int index, ChildProgram& program);
    void StartProgram(int index, const QString& name, const QStringList& arguments);
    void ShowBusy(const QString& text);
    void CloseBusy();
    bool Deliver(const platform::Message& message, platform::PortHandle target, int64_t* result);
    void ReturnFromProgram(int index);
    void EndStart(int index);
    void SetMainEnabled(bool enabled);
    void SetPaneEnabled(int index, bool enabled);
    bool IsMainWindowShown() const;

    FrameHost& m_frame;
    std::vector<ChildProgram> m_table;
    int m_state = kNoState;
    int m_pendingState = 0;
    platform::PortHandle m_mainWindow = 0;
    platform::PortHandle m_requester = 0;
    std::optional<QRect> m_placementBeforeSlideShow;
    std::optional<QRect> m_workAreaWhenHidden;
    Qt::WindowStates m_stateWhenHidden = Qt::WindowMaximized;
    QPointer<BusyDialog> m_busy;
    CardWatch m_cardWatch;
    QTimer m_checkTimer;
    QTimer m_cardStartTimer;
    bool m_shutDown = false;
    bool m_lockWritten = false;
};

} // namespace ovidra
