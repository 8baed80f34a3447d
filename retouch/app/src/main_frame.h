#pragma once

// The retouch program's one window: the view of the page in the middle, the editing panels below, the menus, and
// the message port through which the browser and a second start reach the program. It answers the document's
// questions as its main window. For the user-interface thread.

#include <retouchdoc/layout_definition.h>
#include <retouchdoc/photo_document.h>
#include <retouchview/photo_view.h>

#include <platform/message_port.h>

#include <QMainWindow>

#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTabWidget;

namespace retouch {

class CMainFrame : public QMainWindow, public DocumentHost
{
    Q_OBJECT

public:
    /// The port property by which a second start finds the first.
    static constexpr char kPortProperty[] = "Retouchio.MainFrame";
    /// The most files that File offers again.
    static constexpr int kRecentFiles = 4;

    CMainFrame();
    ~CMainFrame() override;

    CPhotoDoc& Document() { return m_document; }
    CPhotoView& View() { return *m_view; }
    platform::PortHandle Port() const { return m_port.handle(); }

    /// Makes the first, empty page and shows the window.
    void NewStartupDocument();
    /// Runs the lines of a command line; at start-up a failure ends the program.
    bool ProcessCommandLine(const QStringList& lines, bool startup);
    /// Opens a project; a failure is told and leaves the open page as it was.
    bool OpenDocumentFile(const QString& path);

    // What the document asks of its main window.
    bool AskOkCancel(const QString& text) override;
    Choice AskYesNoCancel(const QString& text) override;
    void ShowMessage(const QString& text) override;
    bool ChooseLayout(LAYOUTDEF& layout, const QString& folder) override;
    void SaveAs() override;
    void RecordStackingOrder(int frame, const CObjComm* object, const std::vector<const CObjComm*>& order) override;
    void SwitchToEditMode() override;
    void SwitchToLayoutMode() override;
    std::optional<QString> TemplateDocumentName() const override;
    bool HasActiveDocument() const override { return m_hasDocument; }
    void ResetTool() override {}
    void ShowBusy(bool busy) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QMenu* AddMenu(const QString& title);
    void OnFileOpen();
    void OpenPicturesOrProject(const QStringList& paths);
    int64_t OnMessage(const platform::Message& message);
    void OnCopyData(const platform::Message& message);
    void OnRetouchActivate(const QStringList& arguments);
    void PostToBrowser(uint32_t id, int64_t lParam);
    void AddRecentFile(const QString& path);
    void UpdateRecentFiles();
    void UpdateTitle();
    void UpdateCommands();

    CPhotoDoc m_document;
    CPhotoView* m_view = nullptr;
    QTabWidget* m_panels = nullptr;
    QLabel* m_zoomLabel = nullptr;
    platform::MessagePort m_port;
    std::vector<LAYOUTDEF> m_layouts;
    bool m_hasDocument = false;

    // What the command line and the browser's answers set.
    platform::PortHandle m_browser = 0;
    int m_exportRequestBit = 0;
    bool m_startedByBrowser = false;
    /// The file list blocks received since the last request; the first is placed, the second lists photos.
    int m_fileLists = 0;
    /// Until the first list is placed, a list that cannot be placed ends the program.
    bool m_awaitingStartupList = false;

    QMenu* m_recentMenu = nullptr;
    QActionGroup* m_zoomGroup = nullptr;
    QAction* m_fitWindow = nullptr;
    QAction* m_frameLines = nullptr;
    QAction* m_editMode = nullptr;
    QAction* m_layoutMode = nullptr;
    QAction* m_panelsVisible = nullptr;
};

} // namespace retouch
