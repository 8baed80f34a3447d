#pragma once

#include "process_manager.h"

#include <platform/message_port.h>
#include <platform/urgent_call.h>
#include <platform/volumes.h>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <memory>

class QAction;
class QMenu;

namespace ovidra {

class BrowserPane;
class CollapseSplitter;
class ExportPane;
class FolderPane;
class ProgressStatusBar;
class ToolBarPane;
class ViewPane;

/// The browser's main window: the four panes between three splitters, the menus, the status bar, and the port
/// through which the panes and the suite's programs talk to each other. User-interface thread only.
class MainFrame : public QMainWindow, public FrameHost
{
    Q_OBJECT

public:
    /// The window property by which a second start finds the first.
    static constexpr char kInstanceProperty[] = " 3kovel:ni ";
    /// How long the window refuses to close while its panes are not all ready.
    static constexpr int kReadyWaitMs = 10'000;

    MainFrame();
    ~MainFrame() override;

    /// Shows the window as it was saved, and publishes it for a second start.
    void ShowAsSaved();

    platform::PortHandle port() const { return m_port->handle(); }
    ProcessManager& processes() { return *m_processes; }
    FolderPane& folderPane() { return *m_folderPane; }
    ViewPane& viewPane() { return *m_viewPane; }
    CollapseSplitter& innerSplitter() { return *m_inner; }
    CollapseSplitter& middleSplitter() { return *m_middle; }
    ProgressStatusBar& progressStatusBar() { return *m_statusBar; }
    bool panesReady() const { return m_panesReady; }
    /// The last file list that the export pane handed over for the slide show or the homepage creator.
    const QString& keptPluginList() const { return m_keptPluginList; }

    void SaveColumnSizes();
    void RestoreColumnSizes();
    void RefreshFolderPane();

    // FrameHost
    QWidget* mainWindow() override { return this; }
    QWidget* paneWidget(int index) override;
    void saveColumnSizes() override { SaveColumnSizes(); }
    void restoreColumnSizes() override { RestoreColumnSizes(); }
    void openManual() override;
    /// Opens a page of the help beside the manual, or says that there is no program for it.
    void openHelpPage(const QString& page);

    /// Carries out a menu command as the menu bar does.
    void RunCommand(uint32_t id);
    /// Runs the options dialog; after OK the panes read their settings again.
    void ShowOptions();
    /// Checks now whether all panes are ready, as the pane timer does.
    void CheckPanesReady();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int64_t OnPortMessage(const platform::Message& message);
    void FirstSize();
    void FitColumns();
    void BuildMenus();
    QAction* AddCommand(QMenu& menu, uint32_t id, const QString& text, const QString& prompt,
                        const QKeySequence& shortcut = {});
    void PrepareMenu(QMenu& menu, int position);
    BrowserPane* activePane() const;
    void ShowViewFormat();
    void OnVolumeArrived(const platform::Volume& volume);
    void OnVolumeRemoved(const platform::Volume& volume);
    void OnFolderRefreshTimer();
    void OnSlideShowTimer();
    void Destroy();

    std::unique_ptr<platform::MessagePort> m_port;
    std::unique_ptr<ProcessManager> m_processes;
    ProgressStatusBar* m_statusBar;
    CollapseSplitter* m_outer;
    CollapseSplitter* m_middle;
    CollapseSplitter* m_inner;
    ToolBarPane* m_toolBarPane;
    FolderPane* m_folderPane;
    ViewPane* m_viewPane;
    ExportPane* m_exportPane;
    QList<QMenu*> m_menus;
    QString m_keptPluginList;
    QElapsedTimer m_sinceCreation;
    QElapsedTimer m_sinceFirstSize;
    QTimer m_paneTimer;
    /// The splash goes as soon as the event that found the panes ready is done: posted, it waited behind the layouts
    /// and paints of the start, and the folder's first sheet, which comes as soon as it is drawn, was shown under it.
    platform::UrgentCall m_hideSplash;
    QTimer m_slideShowTimer;
    QTimer m_folderRefreshTimer;
    /// Keeps the view format in the status bar in step with the view, whoever changed it.
    QTimer m_formatTimer;
    platform::VolumeWatcher m_volumes;
    bool m_firstSizeDone = false;
    /// The panes have all been ready once and the folder pane has opened its first folder.
    bool m_foldersOpened = false;
    bool m_panesReady = false;
    bool m_deviceArrived = true;
    bool m_destroyed = false;
    int m_lastWidth = -1;
    QWidget* m_activePane = nullptr;
};

} // namespace ovidra
