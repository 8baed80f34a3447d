#pragma once

// The retouch program's one window: the view of the page in the middle, the editing panels below, the menus, and
// the message port through which the browser and a second start reach the program. It answers the document's
// questions as its main window. For the user-interface thread.

#include "photo_list.h"
#include "window_restore.h"
#include <retouchui/drawing_pane.h>
#include <retouchui/general_tool_bar.h>
#include <retouchui/save_flags.h>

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
class QUrl;
class QDockWidget;

namespace retouch {

class CDlgBarEditing;
class CDlgPaneText;
class CDlgPaneTextStyle;
class CEffectCommands;
class CLayoutListPane;
class CPhotoListPane;
class CWndIconLst;

class CMainFrame : public QMainWindow, public DocumentHost, public UndoKeeper, public DrawingPaneHost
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
    CDlgBarGeneral& GeneralBar() { return *m_generalBar; }
    CDlgBarEditing& EditingBar() { return *m_editingBar; }
    PhotoList& Photos() { return m_photoList; }
    CLayoutListPane& LayoutPane() { return *m_layoutPane; }
    CEffectCommands& Effects() { return *m_effects; }
    CPhotoListPane& PhotoPane() { return *m_photoPane; }
    CDlgPaneDrawing& DrawingPane() { return *m_drawingPane; }
    platform::PortHandle Port() const { return m_port.handle(); }
    /// The one step that Undo or Redo runs; null for none.
    const CUndoCmd* UndoCommand() const { return m_undoCommand.get(); }

    /// Makes the first, empty page and shows the window.
    void NewStartupDocument();
    /// Puts the window where the program that started it asked.
    void ApplyStartPlacement(const QRect& frame);
    /// Runs the lines of a command line; at start-up a failure ends the program.
    bool ProcessCommandLine(const QStringList& lines, bool startup);
    /// Opens a project, or places a picture into the highlighted frame of the page; a failure is told and leaves
    /// the open page as it was.
    bool OpenDocumentFile(const QString& path);
    /// Repaints both bars at once; the view's first paint asks for it.
    void UpdateBars();
    /// Gives the bars and the view the sizes that the shown pages need, at once.
    void LayOutBars();

    // Texts (main_frame_text.cpp).
    CDlgPaneText& TextPane() { return *m_textPane; }
    CDlgPaneTextStyle& TextStylePane() { return *m_textStylePane; }
    /// Text Property: the text property sheet for the target of the text panes.
    void OnTextProperty();
    /// Ends the typing in the page first, so that a command that saves, replaces or rescales it sees the text.
    void EndTextEditing();

    /// A new page, laid out in the Layout Settings dialog, after the save question.
    void OnFileNew();

    // Saving. Each gives false when nothing was saved.
    /// Save: in place for the project that the page came from, a file it was saved to, or the photo that is the
    /// whole page; otherwise Save As.
    bool OnFileSave();
    bool OnFileSaveAs();
    /// Writes the page to `path` with the answers of `flags`, or to the file that the user chooses, with the
    /// dialog's answers, when it is empty.
    bool DoSave(const QString& path, SaveFlags flags = {});
    /// The name that Save As proposes.
    QString ProposedSaveName() const;
    /// Asks whether to save a modified page; false when the user cancelled or the save failed.
    bool SaveModified();

    // What the document asks of its main window.
    bool AskOkCancel(const QString& text) override;
    Choice AskYesNoCancel(const QString& text) override;
    void ShowMessage(const QString& text) override;
    bool ChooseLayout(LAYOUTDEF& layout, const QString& folder) override;
    bool SaveAs() override;
    void RecordStackingOrder(int frame, const CObjComm* object, const std::vector<const CObjComm*>& order) override;
    void SwitchToEditMode() override;
    void SwitchToLayoutMode() override;
    std::optional<QString> TemplateDocumentName() const override;
    bool HasActiveDocument() const override { return m_hasDocument; }
    void ResetTool() override {}
    void ShowBusy(bool busy) override;
    void ContentsDeleted() override { DropUndoStep(); }

    // What the drawing pane asks of the view.
    bool HasView() const override { return m_view != nullptr; }
    bool HasCurrentFrame() const override { return m_view->CurrentFrame() >= 0; }
    void GetDrawAttr(sketchel::SHPATR* attributes, int* kind) const override { m_view->GetDrawAttr(attributes, kind); }
    void SetDrawAttr(const sketchel::SHPATR& attributes, int offset, int count) override;
    void ShowDrawingProperty() override { OnDrawingProperty(); }

    // The kept step.
    void KeepUndoStep(std::unique_ptr<CUndoCmd> step) override;
    void DropUndoStep() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    QMenu* AddMenu(const QString& title);
    void OnFileOpen();
    /// The project or a picture of the page, or of the Photo tab: where the file dialogs start when they
    /// remember no folder.
    QString WorkedOn() const;
    bool SavesInPlace() const;
    bool HasExifSource() const;
    bool OnSaveDocument(const QString& path, const SaveFlags& flags);
    /// Whether the page may be saved at `path` although a photo on it comes from a file that ends early: asked for
    /// each such photo, and never where the page would replace that file.
    bool MaySaveFromDamagedPhotos(const QString& path);
    bool ExportImage(const QString& extension, const QString& path, const SaveFlags& flags);
    void TellBrowserSaved(const QString& path);
    bool AskYesNo(const QString& text);
    bool OpenProject(const QString& path);
    bool OpenPicture(const QString& path);
    void OnToolCommand(ToolCommand command);
    void ExecuteUndoCommand();
    void OnWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now);
    void FollowPlacement();
    /// Moves the window, frame included, to `outer` and follows up the window manager's moves for a while.
    void FollowUp(const QRect& outer);
    /// The window manager's frame round the window; none before it framed the window.
    QMargins Decoration() const;
    /// An icon of a pane's list, dropped on the page at a client point of the view.
    void DropIcon(const QByteArray& data, CWndIconLst* list, QPoint client);
    /// Files dropped from a file manager at a client point of the view: the first is placed as a photo, opened as a
    /// project, or told to be of no kind that the program takes.
    void DropFiles(const QList<QUrl>& files, QPoint client);
    void BuildEditCommands(QMenu* edit);
    void BuildObjectMenu();
    /// The drawing property dialog on the selected shapes, or on the attributes for new objects.
    void OnDrawingProperty();
    int64_t OnMessage(const platform::Message& message);
    void OnCopyData(const platform::Message& message);
    void OnRetouchActivate(const QStringList& arguments);
    void PostToBrowser(uint32_t id, int64_t lParam);
    /// The page is now the project or picture file `path`: its name, its title and the recent files say so.
    void TakeFileName(const QString& path);
    void AddRecentFile(const QString& path);
    void UpdateRecentFiles();
    void UpdateTitle();
    void UpdateCommands();
    void SetUpTextPanes();
    /// Undo or Redo of the text being typed; false when no text is being typed.
    bool TextEditUndo(bool redo);
    /// Cut, Copy, Paste, Delete or Select All of the text being typed; false when no text is being typed.
    bool TextEditCommand(void (CPhotoView::*command)());
    /// The Edit commands as the text being typed allows them.
    void UpdateTextEditCommands();
    /// A text shape or style dropped on the page.
    void DropTextIcon(int kind, int index, QPoint client);

    CPhotoDoc m_document;
    CPhotoView* m_view = nullptr;
    CDlgBarEditing* m_editingBar = nullptr;
    CDlgBarGeneral* m_generalBar = nullptr;
    QDockWidget* m_editingDock = nullptr;
    QDockWidget* m_generalDock = nullptr;
    QLabel* m_zoomLabel = nullptr;
    PhotoList m_photoList;
    /// The project that the page came from, or the file it was last saved to.
    QString m_savedPath;
    QAction* m_save = nullptr;
    QAction* m_layoutCommand = nullptr;
    RestoreRules m_restoreRules;
    /// Where a restored or placed window goes, frame included, while the window manager may still move it.
    QRect m_placement;
    /// Set while the program itself changes the window's state.
    bool m_quietStateChanges = false;
    int m_placementTries = 0;
    /// Written by the in-place text editor: -1 no step of its own, 1 it can undo, 0 it can redo.
    int m_textEditUndoState = -1;
    platform::MessagePort m_port;
    CLayoutListPane* m_layoutPane = nullptr;
    CPhotoListPane* m_photoPane = nullptr;
    CDlgPaneText* m_textPane = nullptr;
    CDlgPaneTextStyle* m_textStylePane = nullptr;
    CDlgPaneDrawing* m_drawingPane = nullptr;
    CEffectCommands* m_effects = nullptr;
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
    QAction* m_undo = nullptr;
    std::unique_ptr<CUndoCmd> m_undoCommand;
    QAction* m_redo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_selectAll = nullptr;
    std::vector<QAction*> m_stacking;
    QAction* m_drawingProperty = nullptr;
    /// Whether the clipboard offers drawn objects, as it last said.
    bool m_clipboardObjects = false;
    QAction* m_generalVisible = nullptr;
    QAction* m_panelsVisible = nullptr;
};

} // namespace retouch
