#pragma once

// The objects that the user draws on the photo frames of a page: ellipses, straight lines and rectangles here, texts
// in text_object.h. Geometry is held in page coordinates; only the drawing operations work in the view's client
// pixels, through the mapping that they are given. Each object belongs to one frame of one document, or to an undo
// step while it is deleted; its holder deletes it. For the user-interface thread.

#include "retouchdoc/page_mapping.h"

#include <sketchel/shape_attributes.h>

#include <platform/rect.h>

#include <QPoint>
#include <QString>

#include <memory>

namespace basisel {
class CDib24;
}
class QPainter;
namespace platform {
class Archive;
}

namespace retouch {

class CPhotoDoc;

/// The classes that project files and snapshots name.
enum class ObjectClass { Comm, Line, Rect, Circle, Text };

/// The body of an object and the eight sizing handles of a box, then the tail of a callout.
enum ObjectHandle : int {
    kHandleBody = 0,
    kHandleTopLeft = 1,
    kHandleTop = 2,
    kHandleTopRight = 3,
    kHandleRight = 4,
    kHandleBottomRight = 5,
    kHandleBottom = 6,
    kHandleBottomLeft = 7,
    kHandleLeft = 8,
    kHandleTail = 9,
};

/// The smallest box and the shortest line that the user can make.
inline constexpr int kMinimumObjectSize = 16;

/// The base of the drawn objects; a plain base object draws nothing and has no handles.
class CObjComm
{
public:
    CObjComm() = default;
    explicit CObjComm(const Rect& rect) : m_rect(rect) {}
    CObjComm(const CObjComm&) = default;
    CObjComm& operator=(const CObjComm&) = default;
    virtual ~CObjComm() = default;

    virtual ObjectClass Class() const { return ObjectClass::Comm; }
    /// A copy of the same class.
    virtual std::unique_ptr<CObjComm> Clone() const { return std::make_unique<CObjComm>(*this); }
    /// Stores or loads the object's record: the rectangle, then what the class adds.
    virtual void Serialize(platform::Archive& archive);

    virtual void SetRect(const Rect& rect) { m_rect = rect; }
    /// The page extent of everything the object draws.
    virtual Rect GetBndRect() const { return m_rect; }
    /// The client extent for the object's rectangle already mapped to `client`.
    virtual Rect CalcViewBndRect(const Rect& client, const PageMapping& view) const;
    virtual Rect CalcShapeBndRect(const Rect& rect) const { return rect; }

    virtual int GetHandleCount() const { return 0; }
    virtual QPoint GetHandlePos(int handle, const PageMapping& view) const;
    virtual Qt::CursorShape GetHandleCursor(int handle) const;

    /// Paints the object into `image`, whose pixels are the view's client area, inside `clip`.
    virtual void Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const;
    /// Rubber-band feedback at the current geometry.
    virtual void DrawTracker(QPainter* painter, const PageMapping& view) const;

    /// Moves the rectangle; texts move their tail along when asked.
    virtual void Move(int dx, int dy, bool withTail);
    /// Drags a handle to `point`. With `painter`, draws the new outline on it; without `commit`, the geometry
    /// returns to what it was. False when the object has no such handle.
    virtual bool MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view);
    virtual bool HitTest(const Rect& rect) const;

    // Drag feedback of the move tool for each class.
    virtual void DrawOutline(QPainter* painter, const Rect& client) const;
    virtual void DrawMovedOutline(QPainter* painter, int dx, int dy, const PageMapping& view) const;
    virtual void DrawTextOutline(QPainter* painter, const Rect& textRect, const Rect& bounds,
                                 const PageMapping& view) const;

    /// The page rectangle of a handle: six client pixels square at every zoom.
    Rect GetHandleRect(int handle, const PageMapping& view) const;
    /// Moves by `delta` but no further than keeps the rectangle inside `bounds`; the delta used comes back, so that
    /// the rest of a selection moves alike. The view then scrolls the rectangle into sight.
    void MoveWithin(QPoint* delta, const Rect& bounds);

    CPhotoDoc* m_document = nullptr;
    Rect m_rect;
    bool m_hideMarks = false; ///< while set, the view draws no marks for the object
};

/// What the ellipse, the line and the rectangle share: their line and fill attributes.
class CObjShape : public CObjComm
{
public:
    CObjShape() = default;
    explicit CObjShape(const Rect& rect) : CObjComm(rect) {}

    void Serialize(platform::Archive& archive) override;

    void SetShpAtr(const sketchel::SHPATR* attributes);
    void GetShpAtr(sketchel::SHPATR* attributes) const;
    /// Copies `size` bytes at `offset` of the record, or all of it for offset −1 and size 0.
    void SetShpAtrPart(const sketchel::SHPATR* attributes, int offset, int size);

    sketchel::SHPATR m_shapeAttributes;
};

/// A box: the ellipse or the rectangle, kept normalised and at least 16 by 16.
class CObjBox : public CObjShape
{
public:
    CObjBox() = default;
    explicit CObjBox(const Rect& rect) : CObjShape(rect) {}

    void SetRect(const Rect& rect) override;
    int GetHandleCount() const override { return 8; }
    QPoint GetHandlePos(int handle, const PageMapping& view) const override;
    Qt::CursorShape GetHandleCursor(int handle) const override;
    bool MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view) override;
    void DrawTracker(QPainter* painter, const PageMapping& view) const override;
};

class CObjCircle : public CObjBox
{
public:
    CObjCircle() = default;
    explicit CObjCircle(const Rect& rect) : CObjBox(rect) {}

    ObjectClass Class() const override { return ObjectClass::Circle; }
    std::unique_ptr<CObjComm> Clone() const override { return std::make_unique<CObjCircle>(*this); }
    void Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const override;
    /// The whole inside of the ellipse is hit, whatever the fill.
    bool HitTest(const Rect& rect) const override;
    void DrawOutline(QPainter* painter, const Rect& client) const override;
};

class CObjRect : public CObjBox
{
public:
    CObjRect() = default;
    explicit CObjRect(const Rect& rect) : CObjBox(rect) {}

    ObjectClass Class() const override { return ObjectClass::Rect; }
    std::unique_ptr<CObjComm> Clone() const override { return std::make_unique<CObjRect>(*this); }
    void Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const override;
    bool HitTest(const Rect& rect) const override;
    void DrawOutline(QPainter* painter, const Rect& client) const override;
};

/// A straight line from end 1, (left, top), to end 2, (right, bottom); the rectangle is not normalised.
class CObjLine : public CObjShape
{
public:
    CObjLine() = default;
    explicit CObjLine(const Rect& rect) : CObjShape(rect) {}

    ObjectClass Class() const override { return ObjectClass::Line; }
    std::unique_ptr<CObjComm> Clone() const override { return std::make_unique<CObjLine>(*this); }
    void SetRect(const Rect& rect) override;
    Rect GetBndRect() const override;
    int GetHandleCount() const override { return 2; }
    QPoint GetHandlePos(int handle, const PageMapping& view) const override;
    Qt::CursorShape GetHandleCursor(int handle) const override;
    void Render(basisel::CDib24* image, const Rect& clip, const PageMapping& view) const override;
    void DrawTracker(QPainter* painter, const PageMapping& view) const override;
    bool MoveHandleTo(int handle, QPoint point, bool commit, QPainter* painter, const PageMapping& view) override;
    bool HitTest(const Rect& rect) const override;
    void DrawMovedOutline(QPainter* painter, int dx, int dy, const PageMapping& view) const override;

private:
    /// The bounding box of the thick line's band, rounded to whole pixels.
    Rect BandRect() const;
};

/// The object's rectangle, normalised. A line that runs straight across or straight down still covers one pixel
/// of height or width, so that a rubber band can hold it and a paste can centre it.
Rect NormalisedBounds(const CObjComm& object);

/// The class name that files store for `kind`.
QString ObjectClassName(ObjectClass kind);
/// A new object of the class that a file names; null for a name that is no object class.
std::unique_ptr<CObjComm> CreateObjectOfClass(const QString& name);

} // namespace retouch
