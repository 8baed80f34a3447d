#pragma once

#include "browser_pane.h"
#include "plugins/export_plugins.h"
#include "plugins/file_scope.h"

#include <QWidget>

#include <memory>
#include <vector>

class QPrinter;

namespace ovidra {

class CExportButton;
class ProcessManager;

/// The column of export buttons at the right of the main window: one button for each type of each export plug-in,
/// in ascending priority. A press, a drop on a button, the thumbnail view's export menu and the File menu's print
/// commands hand the chosen files to a plug-in. The pane also keeps the print settings that all exports share.
/// User-interface thread only.
class ExportPane : public QWidget, public BrowserPane
{
    Q_OBJECT

public:
    /// The command of the first button; the buttons that can be pressed go up to kLastButtonCommand.
    static constexpr uint32_t kFirstButtonCommand = 1124;
    static constexpr uint32_t kLastButtonCommand = 1153;
    /// A button's size, and the step from one button to the next.
    static constexpr int kButtonWidth = 77;
    static constexpr int kButtonHeight = 67;
    static constexpr int kButtonStep = 68;

    /// `processes` tells whether the slide show or the homepage creator runs.
    explicit ExportPane(ProcessManager* processes, QWidget* parent = nullptr);
    ~ExportPane() override;

    /// Loads the plug-ins, publishes them for the thumbnail view's export menu and makes the buttons.
    void InitialUpdate(platform::PortHandle mainWindow);

    platform::PortHandle port() const override { return m_port->handle(); }
    /// The File menu's print commands.
    bool HandleCommand(uint32_t id) override;
    void PrepareMenu(QMenu&, int) override {}

    /// Asks which files an export takes; the read-image setup dialog.
    void setReadImageChooser(ReadImageChooser chooser) { m_chooser = std::move(chooser); }
    /// The thumbnail view whose files are exported; by default the one of this process.
    void setBrowser(ICGBrowser* browser) { m_browser = browser; }

    /// The button of the export type at `index` in priority order, or null.
    CExportButton* button(int index) const;
    int buttonCount() const { return int(m_buttons.size()); }
    const ExportPlugInList& plugIns() const { return m_plugIns; }

    /// Runs the export of the button with command `command`.
    void Press(uint32_t command);
    /// Runs the export of the button at `index` on files dropped on it.
    void Drop(int index, const QStringList& paths);
    /// Prints through the print plug-in in one of the ways of `exportplugin::PrintKind`.
    HRESULT PrintWithPlugIn(int32_t kind);
    /// Lets the user choose the printer and its settings.
    void ShowPrinterSetup();
    /// The print settings that every export shares: landscape, made when first needed.
    QPrinter& printer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Button
    {
        CExportButton* widget;
        uint32_t command;
        int32_t priority;
        int plugIn;
    };

    int64_t OnMessage(const platform::Message& message);
    void RebuildButtons();
    ICGBrowser* browser() const;
    QList<CGFILEINFO> FileData(uint32_t scope) const;
    bool HasStillPictures();
    /// Shows what the check found; false when the export stops.
    bool ShowCheck(ExportCheck check, const QString& name);
    void Warn(const QString& text, const QString& caption = {});
    /// Whether a program runs that enables the pane again when it ends.
    bool ProgramKeepsPaneDisabled() const;

    ProcessManager* m_processes;
    std::unique_ptr<platform::MessagePort> m_port;
    platform::PortHandle m_mainWindow = 0;
    ExportPlugInList m_plugIns;
    std::vector<Button> m_buttons;
    std::unique_ptr<QPrinter> m_printer;
    ReadImageChooser m_chooser;
    ICGBrowser* m_browser = nullptr;
    int m_lastChoice = 0;
};

} // namespace ovidra
