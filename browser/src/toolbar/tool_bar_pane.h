#pragma once

#include "browser_pane.h"
#include "plugins/arrange_plugins.h"
#include "plugins/file_scope.h"

#include <cmlibex/support.h>

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;

namespace ovidra {

class BusyDialog;
class CLauncherMenuWnd;
class CToolPopupWnd;

class FolderPane;
class ProcessManager;
class SourcePlugInList;
struct SourcePlugIn;

/// The strip across the top of the main window: the buttons of the folder history, of the acquire, organize, file,
/// retouch and rotation tools and of the refresh, with their captions beneath, and the lists of view format, sort
/// order and file kind. It turns its controls into commands for the thumbnail view, the folder pane, the tools and
/// the plug-ins, keeps their enabled state in step with the programs that run, and hands the thumbnail view's file
/// list to a window that asks for it. User-interface thread only.
class ToolBarPane : public QWidget, public BrowserPane
{
    Q_OBJECT

public:
    /// Command ids of the controls, of the popup items and of the lists.
    enum Command : uint32_t {
        kAcquire = 27500,
        kFileOp = 27501,
        kRetouch = 27502,
        kRotate = 27503,
        kOrganize = 27504,
        kRefresh = 27505,
        kViewFormat = 27506,
        kSort = 27507,
        kViewType = 27508,
        kLauncher = 27511,
        kImgCom = 27512,
        kUp = 27513,
        kBack = 27514,
        kForward = 27515,
        kRotateItem = 27841,
        kResize = 27842,
        kFormatConversion = 27843,
        kBatchRename = 27844,
        kRetouchItem = 27845,
        kInsertDate = 27846,
        kDpof = 27847,
        kImgComItem = 27848,
        kFirstAcquireItem = 27851,
        kFirstOrganizeItem = 27861,
    };
    /// At this width of the main window and above, the bar is laid out wide; below it, compact.
    static constexpr int kWideFrom = 1018;
    static constexpr int kPopupEntries = 9;

    ToolBarPane(ProcessManager& processes, FolderPane& folders, QWidget* parent = nullptr);
    ~ToolBarPane() override;

    /// Shows the controls and starts keeping their state.
    void InitialUpdate(platform::PortHandle mainWindow);

    platform::PortHandle port() const override { return m_port->handle(); }
    bool HandleCommand(uint32_t id) override;
    void PrepareMenu(QMenu&, int) override {}

    /// Asks which files a command takes; the read-image setup dialog.
    void setReadImageChooser(ReadImageChooser chooser) { m_chooser = std::move(chooser); }
    /// The thumbnail view whose files the tools take; by default the one of this process.
    void setBrowser(ICGBrowser* browser) { m_browser = browser; }

    /// The control of a command, or null when the bar has none.
    QWidget* control(uint32_t id) const;
    /// The launcher's list of programs.
    CLauncherMenuWnd* launcher() const { return m_launcher; }
    /// The popup of a button, or null.
    CToolPopupWnd* popup(uint32_t id) const;
    /// 1 wide, -1 compact, 0 before the first layout.
    int layoutMode() const { return m_layoutMode; }
    /// Lays the bar out for a main window of this width.
    void ApplyWidth(int mainWindowWidth);
    /// Brings the enabled state of the controls up to date, as the pane's timer does every 100 ms.
    void UpdateControls();

    /// Runs a command of a control or of a popup item.
    void RunCommand(uint32_t id);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item;
    struct ToolRun;

public:
    struct FileCounts;

private:
    int64_t OnMessage(const platform::Message& message);
    void AddButton(uint32_t id, const QString& caption, const QString& toolTip, const QString& art, int group);
    void AddList(uint32_t id, const QString& caption, const std::vector<std::pair<QString, int>>& entries, int group);
    /// `icons`, where given, go row by row with `entries`.
    void AddPopup(uint32_t id, const std::vector<std::pair<uint32_t, QString>>& entries,
                  const std::vector<QIcon>& icons = {});
    QFont CaptionFont(int mode) const;
    void ComputeLayout();
    void PlacePopups();
    void SelectValue(uint32_t list, int value);
    void OnListChosen(uint32_t list);
    void OnBusyTimer();
    /// Hides the launcher's list that a drag opened once the drag is over and the pointer is off the button, or when
    /// the menu key is held.
    void OnLauncherWatch();
    Item* find(uint32_t id) const;

    // The commands.
    ICGBrowser* browser() const;
    bool HasKinds(uint32_t mask, const QString& caption);
    std::optional<uint32_t> ChooseFileScope();
    void Warn(const QString& text, const QString& caption);
    void ShowFolderInBrowser(const QString& folder);
    /// Takes the view's files of `scope` and hands each to `examine`, under a box that asks the user to wait and
    /// counts the files. The box is gone again when this returns.
    void GatherFiles(uint32_t scope, const std::function<void(const CGFILEINFO&)>& examine);
    /// Asks which files, takes those that the tool can work on and tells the user what was left out; nothing when no
    /// file is left or the user cancelled.
    std::optional<QStringList> CollectToolFiles(const QString& caption, bool keepSpecialKinds, SupportKind supportKind,
                                                FileCounts* counts);
    void RunPerFileTool(const ToolRun& run);
    void RunDateStamping();
    void RunBatchRename();
    void RunDpofSetting();
    void RunImageCompensation();
    /// After a run: shows the folder of the results when it is another one, else reloads the view.
    void ShowResultFolder(const QString& source, const QString& output, bool stopped);
    void RunLibraryTool(uint32_t id);
    void RunRetouch();
    void StartHomepageCreator();
    void Acquire(int entry);
    void Organize(int entry);

    ProcessManager& m_processes;
    FolderPane& m_folders;
    std::unique_ptr<platform::MessagePort> m_port;
    platform::PortHandle m_mainWindow = 0;
    std::unique_ptr<ArrangePlugInList> m_arrange;
    std::unique_ptr<SourcePlugInList> m_sources;
    std::vector<const ArrangePlugIn*> m_organizeEntries;
    std::vector<SourcePlugIn*> m_acquireEntries;
    std::vector<std::unique_ptr<Item>> m_items;
    CLauncherMenuWnd* m_launcher = nullptr;
    QTimer m_stateTimer;
    QTimer m_busyTimer;
    QTimer m_launcherWatch;
    std::unique_ptr<BusyDialog> m_busyDialog;
    ReadImageChooser m_chooser;
    ICGBrowser* m_browser = nullptr;
    int m_layoutMode = 0;
    int m_previousState = -1;
    bool m_listsEnabled = true;
    bool m_imgComEnabled = true;
    platform::PortHandle m_fileListRequester = 0;
};

} // namespace ovidra
