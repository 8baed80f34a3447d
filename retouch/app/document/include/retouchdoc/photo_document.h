#pragma once

// The retouch program's one document: a page of a given size on a solid or gradient background with an ordered
// list of frames, each with a shape, at most one photo and its drawn objects. The document owns the photos and the
// objects, applies layouts, renders the page for the view and for saving, and reads and writes the project file.
// It reaches the view and the main window only through the two small interfaces below. For the user-interface
// thread; it takes no locks.

#include "retouchdoc/drawn_objects.h"
#include "retouchdoc/page_mapping.h"

#include <basisel/dib24.h>
#include <basisel/gradient.h>
#include <sketchel/shape_attributes.h>

#include <platform/color.h>
#include <platform/rect.h>
#include <platform/result.h>

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace retouch {

/// One page layout: the page, its background and its frames with their outline shapes.
struct LAYOUTDEF
{
    int16_t kind = 10;
    QString icon;
    int width = 800; ///< 0 by 0 for the single-frame layout, whose page takes its photo's size
    int height = 600;
    int16_t backgroundType = 0;
    COLORREF backgroundColour = 0;
    basisel::CLR_GRAD gradient;
    int frameCount = 1;
    std::vector<Rect> frameRects{{80, 60, 720, 540}};
    std::vector<sketchel::VECSHAPE> frameShapes;

    LAYOUTDEF();
};

/// How a frame's outline is drawn when a layout names no style: a plain rectangle without a line.
sketchel::VECSHAPE DefaultFrameStyle();

/// The background types of a page.
enum BackgroundType : int32_t { kBackgroundSolid = 0, kBackgroundGradient = 1 };

using ObjectList = std::vector<std::unique_ptr<CObjComm>>;

/// One frame of the page. Destroying it deletes its photo and its objects.
struct PHOTOFRAME
{
    PHOTOFRAME();

    Rect frameRect;
    sketchel::VECSHAPE shape; ///< outline and mask of the frame
    QString photoPath;        ///< where the photo came from; for the title and the Exif source
    std::unique_ptr<basisel::CDib24> photo;
    ObjectList objects; ///< the last one is drawn on top

    bool HoldsSomething() const { return (photo && !photo->IsEmpty()) || !objects.empty(); }
};

/// What the document asks of the photo view.
class DocumentView
{
public:
    virtual ~DocumentView() = default;

    /// The view's current mapping between page and client coordinates.
    virtual PageMapping Mapping() const = 0;
    /// On: zoom 100 % and origin 0, so that page and client coordinates coincide; off: as before.
    virtual void SetExportMode(bool on) = 0;
    virtual void FitZoomToSize(QSize page) = 0;
    virtual void DeselectAll() = 0;
    /// The frame being edited; −1 in layout mode.
    virtual int CurrentFrame() const = 0;
    virtual void SetHighlightedFrame(int frame) = 0;
    virtual void AutoScrollToRect(const Rect& page) = 0;
    virtual void UpdateAllViews() = 0;
};

/// What the document asks of the program around it: messages, the layout dialog, undo steps and the mode commands.
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    enum class Choice { Yes, No, Cancel };
    /// Message with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text) = 0;
    virtual Choice AskYesNoCancel(const QString& text) = 0;
    virtual void ShowMessage(const QString& text) = 0;
    /// The layout settings dialog on `layout`, starting in `folder`; false when cancelled.
    virtual bool ChooseLayout(LAYOUTDEF& layout, const QString& folder) = 0;
    /// Save As in the project format; false when it was cancelled or failed.
    virtual bool SaveAs() = 0;
    /// The stacking order of `frame` is about to change for `object`: a new undo step replaces the kept one.
    virtual void RecordStackingOrder(int frame, const CObjComm* object, const std::vector<const CObjComm*>& order) = 0;
    /// Edit Mode or Layout Mode of the main window.
    virtual void SwitchToEditMode() = 0;
    virtual void SwitchToLayoutMode() = 0;
    /// The document name of the program's template; nothing when there is no template.
    virtual std::optional<QString> TemplateDocumentName() const = 0;
    /// Whether the main window has an active document yet.
    virtual bool HasActiveDocument() const = 0;
    /// The tool that takes the mouse returns to the frame tool.
    virtual void ResetTool() = 0;
    /// The wait cursor while a file is read.
    virtual void ShowBusy(bool busy) = 0;
    /// Every frame and object went: no step may act on them any more.
    virtual void ContentsDeleted() {}
};

/// What a call of `CPhotoDoc::OnNewDocument` asks of the page.
enum class NewPage {
    Keep,       ///< nothing: the page stays as it is
    Fresh,      ///< a new page without a path: one frame on black at first, else in the layout that the user chooses
    ForFilling, ///< as `Fresh`, but an open page is kept as it is, for a caller that fills it itself
};

class CPhotoDoc
{
    Q_DECLARE_TR_FUNCTIONS(CPhotoDoc)

public:
    /// At most this many objects on the whole page, over all frames.
    static constexpr int kMaxObjects = 100;
    /// The page of a single-frame layout without photo.
    static constexpr QSize kDefaultPage{800, 600};

    CPhotoDoc();
    ~CPhotoDoc();
    CPhotoDoc(const CPhotoDoc&) = delete;
    CPhotoDoc& operator=(const CPhotoDoc&) = delete;

    void SetView(DocumentView* view) { m_view = view; }
    DocumentView* View() const { return m_view; }
    /// The view, under its historical name.
    DocumentView* FindPhotoView() const { return m_view; }
    void SetHost(DocumentHost* host) { m_host = host; }
    DocumentHost* Host() const { return m_host; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const QString& GetPathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }
    const QString& GetTitle() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    const PHOTOFRAME& Frame(int frame) const { return m_frames[size_t(frame)]; }
    /// The objects of all frames.
    int ObjectCount() const;

    /// The frame's rectangle; the whole page for −1.
    Rect GetFrameRect(int frame) const;
    sketchel::VECSHAPE GetFrameShape(int frame) const;
    void SetPhotoPath(int frame, const QString& path);
    /// Loads the picture upright into the frame. A failure keeps the old photo and path.
    bool SetPhoto(int frame, const QString& path);
    /// Takes `photo` for the frame, as a loaded picture would come.
    void SetPhoto(int frame, const QString& path, std::unique_ptr<basisel::CDib24> photo);
    /// Where the frame's photo is drawn, in page coordinates: fitted into the frame, never enlarged, centred.
    Rect GetPhotoRect(int frame) const;

    /// The object goes on top of the frame's objects, and the document becomes its owner.
    void AddObject(int frame, std::unique_ptr<CObjComm> object);
    void AddObjects(int frame, ObjectList objects);
    /// Hands the object back to the caller; null when the frame does not hold it.
    std::unique_ptr<CObjComm> RemoveObject(int frame, const CObjComm* object);
    ObjectList RemoveObjects(int frame, const std::vector<const CObjComm*>& objects);
    /// To the back of the frame (direction > 0) or to the front; always true.
    bool MoveToEnd(int frame, const CObjComm* object, int direction);
    /// One place toward the front (direction > 0) or the back; false without a neighbour there.
    bool MoveOneStep(int frame, const CObjComm* object, int direction);
    /// The topmost object within `margin` page pixels of `point`, or null.
    CObjComm* HitTestObject(int frame, QPoint point, int margin = 1) const;
    /// Whether `count` more objects fit on the page. If not, the message goes to `message` or, without it, to the
    /// user.
    bool CanAddObjects(int count, QString* message) const;

    /// Applies a layout; the objects move and scale with their frames. False for no frames, or when the user keeps
    /// the page rather than lose what lies in the frames that go: then nothing changed. The modified flag is left
    /// to the caller.
    bool Relayout(QSize page, const std::vector<Rect>& rects, const std::vector<sketchel::VECSHAPE>& shapes, int count,
                  int backgroundType, const void* background);
    bool Relayout(QSize page, const std::vector<Rect>& rects, const std::vector<sketchel::VECSHAPE>& shapes, int count);
    bool IsLayoutChanged(const LAYOUTDEF& layout) const;
    /// The document's page as a layout record, as the layout dialog starts from it.
    LAYOUTDEF CurrentLayout() const;

    // Rendering into pictures of the view's client size, in the view's client coordinates; a null clip is the
    // whole picture. The same page rendered in tiles equals the page rendered whole.
    bool RenderBackground(basisel::CDib24* image, const Rect* clip) const;
    bool RenderFramePhoto(basisel::CDib24* image, int frame, const Rect* clip) const;
    bool RenderFrame(basisel::CDib24* image, int frame, const Rect* clip, const CObjComm* skip) const;
    /// The whole page at 100 %, whatever the view shows.
    bool RenderPage(basisel::CDib24* image) const;

    QString DefaultTitle() const;

    // The framework's part: a new page, opening a project, emptying, and the Layout command.
    bool OnNewDocument(NewPage request = NewPage::Keep);
    bool OnOpenDocument(const QString& path);
    void DeleteContents();
    bool CanChangeLayout() const;
    void OnChangeLayout();
    /// Takes a layout that the user chose: nothing for the page's own; a modified page asks first whether to save
    /// it as a project, and a save that fails or is cancelled keeps the page. True when the layout changed.
    bool ChangeLayout(const LAYOUTDEF& layout);

    /// Reads a project. A failure, for a file that is missing, short, foreign or damaged, leaves the document as
    /// it was.
    HRESULT ReadProject(const QString& path);
    /// Writes the page as a project with its preview.
    HRESULT WriteProject(const QString& path) const;
    /// The project's document archive, and the page read back from one.
    QByteArray StoreContents() const;
    HRESULT LoadContents(const QByteArray& contents);
    /// The preview stream: a 160 × 120 BMP file of the page; empty when the page cannot be rendered.
    QByteArray RenderPreview() const;

    QSize m_pageSize;
    int32_t m_backgroundType = kBackgroundSolid;
    COLORREF m_backgroundColour = 0;
    basisel::CLR_GRAD m_gradient;
    std::vector<PHOTOFRAME> m_frames;
    bool m_projectFormat = false; ///< came from a project: Save As proposes the project format
    bool m_savable = true;        ///< false after reading an old project, which is never saved over

private:
    struct Page;
    PageMapping CurrentMapping() const;
    bool RenderBackground(basisel::CDib24* image, const Rect* clip, const PageMapping& view) const;
    bool RenderFramePhoto(basisel::CDib24* image, int frame, const Rect* clip, const PageMapping& view) const;
    bool RenderFrame(basisel::CDib24* image, int frame, const Rect* clip, const CObjComm* skip,
                     const PageMapping& view) const;
    void EmptyFrame(PHOTOFRAME& frame);
    ObjectList* ObjectsOf(int frame);
    /// The frames' objects in stacking order, for an undo step.
    std::vector<const CObjComm*> StackingOrder(int frame) const;

    DocumentView* m_view = nullptr;
    DocumentHost* m_host = nullptr;
    bool m_modified = false;
    QString m_pathName;
    QString m_title;
};

} // namespace retouch
