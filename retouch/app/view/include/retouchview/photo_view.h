#pragma once

// The retouch program's one view of its page: the whole page with every frame (layout mode) or one frame enlarged
// for editing (edit mode), at a zoom, scrolled, painted through a buffer of the view's size. It owns the mapping
// between page and client coordinates that the document and the objects draw with. For the user-interface thread.

#include <retouchdoc/photo_document.h>
#include <retouchview/undo_commands.h>

#include <letterel/text_attributes.h>

#include <QAbstractScrollArea>
#include <QCursor>

#include <functional>
#include <optional>
#include <vector>

namespace retouch {

class CEditText2D;
class CObjText;

class CPhotoView : public QAbstractScrollArea, public DocumentView
{
    Q_OBJECT

public:
    /// The zooms that the zoom commands set, in percent.
    static constexpr int kZooms[] = {25, 50, 100, 200, 300, 400, 500, 600};

    explicit CPhotoView(CPhotoDoc* document, QWidget* parent = nullptr);
    ~CPhotoView() override;

    CPhotoDoc* Document() const { return m_document; }
    /// Where the undoable steps go; without it nothing is recorded.
    void SetUndoKeeper(UndoKeeper* keeper) { m_undoKeeper = keeper; }

    // What the document asks of its view.
    PageMapping Mapping() const override;
    void SetExportMode(bool on) override;
    void FitZoomToSize(QSize size) override;
    void DeselectAll() override;
    int CurrentFrame() const override { return m_currentFrame; }
    void SetHighlightedFrame(int frame) override { m_highlightedFrame = frame; }
    void AutoScrollToRect(const Rect& page) override;
    /// New scroll sizes and a repaint of everything.
    void UpdateAllViews() override;

    int Zoom() const { return m_zoom; }
    bool IsExportMode() const { return m_exportMode; }
    int HighlightedFrame() const { return m_highlightedFrame; }
    /// The page in layout mode, the current frame in edit mode.
    Rect CurrentRect() const;

    // Display commands. None does anything in export mode.
    /// One of the zooms above; the views are updated when it changed.
    void SetZoomCommand(int zoom);
    /// The zoom that fits the current rectangle into the window; the present zoom for an empty rectangle.
    int FitZoom() const;
    void FitWindow();
    bool CanFitWindow() const;
    /// One zoom step in (direction 1) or out (−1), keeping the page point under the client point in the middle. A
    /// step never goes the wrong way.
    void ZoomStep(int direction, QPoint client);
    bool IsZoomMode() const { return m_zoomMode; }
    void SetZoomMode(bool on) { m_zoomMode = on; }
    bool FrameLines() const { return m_frameLines; }
    void SetFrameLines(bool on);

    /// Layout mode (all frames) or edit mode on the highlighted frame.
    void SwitchToEditMode();
    void SwitchToLayoutMode();

    // Invalidation, in page terms.
    void InvalidateFrame(int frame);
    void InvalidateObject(const CObjComm* object);

    /// Scrolls by `amount` client pixels; false when nothing scrolled, as at a fit zoom.
    bool ScrollStepHorz(bool forward, int amount);
    bool ScrollStepVert(bool forward, int amount);

    /// The selected objects of the current frame, in selection order; the input of later issues fills it.
    const std::vector<CObjComm*>& Selection() const { return m_selection; }
    void Select(CObjComm* object);
    /// Selects each object in turn.
    void SelectList(const std::vector<CObjComm*>& objects);

    // The editing commands, on the selection of the current frame. Each does nothing where it is not enabled.
    /// Copy, Cut and Delete: edit mode with a selection.
    bool HasEditableSelection() const;
    /// Paste: edit mode, with objects on the clipboard.
    bool CanPaste() const;
    /// Select All: edit mode, with an object in the frame.
    bool CanSelectAll() const;
    /// The stacking commands: edit mode, one object selected among two or more.
    bool CanArrange() const;
    /// Puts the selection on the clipboard; a failure is told.
    void OnEditCopy();
    /// Copy, then Delete. A failing copy is told and removes nothing.
    void OnEditCut();
    /// Takes the selection out of the frame; the step can be undone.
    void OnEditDelete();
    /// The clipboard's objects go into the current frame, centred in the window, and become the selection. The
    /// step can be undone.
    void OnEditPaste();
    void OnEditSelectAll();
    enum class Stacking { ToFront, ToBack, Forward, Backward };
    /// Moves the selected object in the stacking order; the step can be undone.
    void Arrange(Stacking where);
    /// The drawing attributes to show: those of the first selected line, rectangle or ellipse with its kind (0 line,
    /// 1 rectangle, 2 ellipse), else those for new objects with kind 0.
    void GetDrawAttr(sketchel::SHPATR* attributes, int* kind = nullptr) const;
    /// The whole record (offset −1, count 0) or `count` bytes of it at `offset` go to the selected lines, rectangles
    /// and ellipses, in a step that can be undone; without a selection, to the attributes for new objects.
    void SetDrawAttr(const sketchel::SHPATR& attributes, int offset, int count);

    /// The object that the in-place editor shows itself, left out of the paint.
    void SetSkippedObject(const CObjComm* object) { m_skipped = object; }

    /// Loads a picture file into the frame, upright; each failure is told to the user and changes nothing. A page
    /// of one frame takes the photo's size. A picture whose file ends early is asked about first, and left out
    /// unless the user says otherwise.
    bool PlacePhotoInFrame(int frame, const QString& path);
    /// Turns the current frame's photo by a quarter turn (−90 left, 90 right); a page of one frame turns with it.
    /// A failure is told and changes nothing. Only in edit mode, with a photo. A turn can be undone.
    bool RotatePhoto(int degrees);
    bool CanRotate() const;
    /// A picture dropped on the page goes into the frame under the client point (in edit mode only the current
    /// frame takes it); a drop beside every frame beeps. The drop can be undone.
    bool DropPhoto(QPoint client, const QString& path);
    /// Lays the pictures out: one fills a one-frame page in edit mode, several get the first of `layouts` with room
    /// for them (or the largest, with a message for those left out). The page is then unmodified when
    /// `keepUnmodified` is set. Placing cannot be undone: on success the main window drops its undo step.
    bool PlacePhotos(const QStringList& paths, bool keepUnmodified, const std::vector<LAYOUTDEF>& layouts);

    // Texts.
    /// The in-place text editor, made at the first call; its box shows only while a text is being edited.
    CEditText2D& TextEditor();
    bool IsTextEditing() const;
    /// Ends the typing, if any, and commits it: the text object that was changed or made, else null.
    CObjText* EndTextEdit();
    /// The attributes being typed with, else those of the first selected text, else those for new texts.
    void GetTextAttr(letterel::ATR_TXT_2D* attributes, sketchel::VECSHAPE* shape) const;
    /// Gives the attributes to the text being typed, else to every selected text that differs (one undoable
    /// step), else to new texts.
    void SetTextAttr(const letterel::ATR_TXT_2D& attributes, const sketchel::VECSHAPE& shape);
    /// Changes one group of fields of every selected text (one undoable step); only in edit mode.
    void SetSelTextAttrField(const letterel::ATR_TXT_2D* attributes, const sketchel::VECSHAPE* shape, int part);
    bool HasSelectedText() const;
    /// A new text at the client point, with the attributes for new texts and the shape of entry `shapeIndex` of
    /// the shape list, opened for typing. False in layout mode or when the frame holds no more objects.
    bool DropTextShape(QPoint client, int shapeIndex);
    /// A new text with a ready-made style at the client point, opened for typing; null attributes beep.
    bool DropTextStyle(QPoint client, const letterel::ATR_TXT_2D* attributes, const sketchel::VECSHAPE* shape);
    /// Reopens the text object under the client point for typing; false when there is none.
    bool EditTextAt(QPoint client);

    // Effects on the current frame's photo in edit mode (photo_effects.cpp). Each checks its values, records one
    // undo step, changes the photo in place, marks the page modified and repaints; false when nothing was applied.
    // An effect that fails after its step was recorded keeps that step.
    bool ApplyBrightContr(int brightness, int contrast, int gamma, int channel);
    bool ApplyHueSat(int hue, int saturation);
    bool ApplySharpness(int level);
    bool ApplySepia();
    bool ApplyNegative();
    bool ApplyGreyScale();
    bool ApplyAutoEnhance();
    /// Takes the red out of the eyes inside the ellipse in `rect`, photo pixels, and shows the effect panel the
    /// result.
    bool ApplyRedeyeRem(const Rect& rect);
    /// Keeps the part `rect` of the photo; a rectangle that is empty or leaves the photo is refused. A page of one
    /// frame takes the new size.
    bool CropPhoto(const Rect& rect);
    /// The photo of the current frame in edit mode; null in layout mode or without one.
    basisel::CDib24* CurrentPhoto() const;

    /// The next zoom from `zoom` for one step; 0 when there is none in that direction.
    static int NextZoom(int zoom, int direction);

    // Selecting and changing objects with the mouse and the keys.
    /// Takes the object out of the selection.
    void Deselect(CObjComm* object);
    bool IsSelected(const CObjComm* object) const;
    /// Selects the current frame's objects that lie wholly inside the page rectangle, which need not be normalised;
    /// with `toggle`, those already selected are deselected instead.
    void SelectInRect(const Rect& page, bool toggle);
    /// The topmost selected object whose handle or body lies at the page point, with the handle (0 for the body);
    /// null for none. The reach is at least two client pixels.
    CObjComm* HitTestSelected(QPoint page, int* handle) const;
    /// A new line (kind 0), rectangle (1) or ellipse (2) of 100 × 80 page pixels with the current drawing
    /// attributes, centred on the client point in the current frame and selected. Only in edit mode.
    bool DropShape(QPoint client, int kind);
    UndoKeeper* Keeper() const { return m_undoKeeper; }
    /// Whether the left button went down in the view and has not come up yet.
    bool HasCapture() const { return m_capture; }
    /// Whether the editing panels show the red-eye effect, whose region tool then comes before the select tool.
    bool IsRedEyeShown() const { return m_redEyeShown && m_redEyeShown(); }
    void SetRedEyeQuery(std::function<bool()> shown) { m_redEyeShown = std::move(shown); }
    void SetViewCursor(const QCursor& cursor);
    /// While a tool drags, the page stands still: it is drawn once and the tool's feedback is painted over it.
    void FreezePage(bool frozen);
    /// Repaints the client rectangle of a tool's feedback.
    void UpdateOverlay(const Rect& client);
    /// Repaints the outline of a frame.
    void InvalidateFrameLine(int frame);

signals:
    void ZoomChanged(int zoom);
    /// The mode changed; the main window switches its panes and tools and lays them out at once, since the zoom
    /// is then fitted to the view's new size.
    void ModeChanged(bool editMode);
    /// A photo went into the frame; the effect panel shows it.
    void PhotoPlaced(int frame);
    /// Objects were selected or deselected.
    void SelectionChanged();
    /// The first paint of the program's run: the bars around the view are painted at once with it.
    void FirstPainted();
    /// The mouse or the keys changed objects of the page.
    void Edited();
    /// A double click in layout mode asks to edit the highlighted frame.
    void OpenFrameRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Runs `effect` on the current photo after recording the undo step.
    bool ApplyEffect(const std::function<bool(basisel::CDib24*)>& effect);
    /// The zoom as a multiple of 100 when it is 200 % or more, else 1: scroll positions keep to its multiples.
    int PixelStep() const;
    bool IsStepZoom() const;
    void SetZoom(int zoom);
    void UpdateScrollBars();
    void SnapScrollBar(QScrollBar* bar);
    bool ScrollStep(QScrollBar* bar, bool forward, int amount, int zoomedLength, int clientLength);
    void DrawMarks(QPainter& painter, const PageMapping& view) const;
    void DrawFrameLine(QPainter& painter, int frame, const Rect& clip, const PageMapping& view) const;
    /// Keeps the step that undoes a change of the selected objects' attributes.
    void RecordSelectionChange();
    /// What the tools show over the page: rubber bands, drag outlines, the red-eye region.
    void PaintToolOverlay(QPainter& painter);
    /// When a line, rectangle or ellipse is selected, the current drawing attributes return to the defaults, as
    /// the drawing pane showed the selection's own.
    void ResetDrawAttrForSelection();
    /// Moves the selection by one arrow-key step, within the current rectangle.
    void MoveSelectionByKey(QPoint step);

    CPhotoDoc* m_document;
    UndoKeeper* m_undoKeeper = nullptr;
    bool m_exportMode = false;
    /// While several pictures are placed at once, the question about damaged ones has answers "for all".
    bool m_damagedRun = false;
    bool m_damagedCancelled = false;
    bool m_zoomMode = false;
    int m_zoom = 100;
    int m_savedZoom = 100;
    std::vector<CObjComm*> m_selection;
    int m_highlightedFrame = 0;
    int m_currentFrame = -1;
    basisel::CDib24 m_backBuffer;
    bool m_frameLines = true;
    const CObjComm* m_skipped = nullptr;
    bool m_snapping = false;
    CEditText2D* m_textEditor = nullptr;
    bool m_capture = false;
    std::function<bool()> m_redEyeShown;
    bool m_frozen = false;
    /// The mapping that the buffer holds the whole page for while frozen; unset when it must be drawn again.
    std::optional<PageMapping> m_frozenMapping;
};

} // namespace retouch
