#pragma once

// The retouch program's one undoable step. Executing a step restores what it recorded and gives back the step that
// reverses it, so that one kept step serves Undo and Redo in turn. For the user-interface thread.

#include <retouchdoc/photo_document.h>

#include <platform/rect.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace retouch {

class CObjComm;
class CPhotoDoc;
class CPhotoView;

class CUndoCmd
{
public:
    CUndoCmd(CPhotoDoc* document, CPhotoView* view);
    virtual ~CUndoCmd() = default;
    CUndoCmd(const CUndoCmd&) = delete;
    CUndoCmd& operator=(const CUndoCmd&) = delete;

    /// Restores the recorded state and returns the step that reverses it; null when the document no longer fits
    /// the record or the restore failed. This base only marks the document modified.
    virtual std::unique_ptr<CUndoCmd> Execute();
    /// True for an undo step, false for a redo step.
    bool IsUndo() const { return m_undo; }

protected:
    /// The step that reverses an undo step is a redo step, and the other way round.
    static void Reverse(CUndoCmd& inverse, bool wasUndo)
    {
        if (wasUndo)
            inverse.m_undo = false;
    }

    CPhotoDoc* m_document;
    CPhotoView* m_view;
    bool m_undo = true;
    int m_frame = -1;
    Rect m_frameRect;
};

/// A frame's photo, its path and the document's path and title. The pixels wait in a snapshot file that only the user
/// may read, removed with the step; when no file can be written they are kept in memory.
class CUndoPhotoCmd : public CUndoCmd
{
public:
    CUndoPhotoCmd(CPhotoDoc* document, CPhotoView* view, int frame);
    ~CUndoPhotoCmd() override;

    std::unique_ptr<CUndoCmd> Execute() override;
    bool IsRecorded() const { return !m_file.isEmpty() || !m_memory.isEmpty(); }
    /// The snapshot file; empty while the snapshot is in memory.
    const QString& SnapshotFile() const { return m_file; }

private:
    void Reset();

    QString m_file;
    QByteArray m_memory;
    QString m_title;
    QString m_pathName;
};

/// The stacking order of the current frame's objects, around the one object whose place changes.
class CUndoOrderCmd : public CUndoCmd
{
public:
    /// Records nothing unless `frame` is the view's current frame.
    CUndoOrderCmd(CPhotoDoc* document, CPhotoView* view, int frame, const CObjComm* object,
                  std::vector<const CObjComm*> order);

    std::unique_ptr<CUndoCmd> Execute() override;

private:
    bool IsValid() const;

    std::vector<const CObjComm*> m_order;
    const CObjComm* m_object = nullptr;
};

/// The geometry and attributes of some objects of the current frame, as they were before a change. The records
/// wait in a snapshot file that only the user may read, removed with the step; when no file can be written they are
/// kept in memory. Executing it puts every object back exactly and selects them.
class CUndoModifyCmd : public CUndoCmd
{
public:
    /// Records nothing unless `frame` is the view's current frame and every object is one of its objects.
    CUndoModifyCmd(CPhotoDoc* document, CPhotoView* view, int frame, std::vector<CObjComm*> objects);
    CUndoModifyCmd(CPhotoDoc* document, CPhotoView* view, int frame, CObjComm* object);
    ~CUndoModifyCmd() override;

    std::unique_ptr<CUndoCmd> Execute() override;
    bool IsRecorded() const { return !m_objects.empty() && (!m_file.isEmpty() || !m_memory.isEmpty()); }
    /// The snapshot file; empty while the snapshot is in memory.
    const QString& SnapshotFile() const { return m_file; }
    const std::vector<CObjComm*>& Objects() const { return m_objects; }

private:
    bool IsValid() const;
    void Reset();

    std::vector<CObjComm*> m_objects;
    QString m_file;
    QByteArray m_memory;
};

/// Objects that went into the current frame; undone, they leave it for the step that brings them back.
class CUndoAddCmd : public CUndoCmd
{
public:
    /// Records nothing unless `frame` is the view's current frame.
    CUndoAddCmd(CPhotoDoc* document, CPhotoView* view, int frame, std::vector<const CObjComm*> objects);

    std::unique_ptr<CUndoCmd> Execute() override;

private:
    bool IsValid() const;

    std::vector<const CObjComm*> m_objects;
};

/// Objects taken out of the current frame, which the step owns until it brings them back to their places in the
/// stacking order, or deletes them when it goes.
class CUndoDeleteCmd : public CUndoCmd
{
public:
    /// Records `objects` and the frame's whole stacking order; nothing unless `frame` is the view's current frame.
    CUndoDeleteCmd(CPhotoDoc* document, CPhotoView* view, int frame, std::vector<const CObjComm*> objects);

    /// Takes the recorded objects out of the frame into the step; false when it recorded nothing.
    bool RemoveFromFrame();
    std::unique_ptr<CUndoCmd> Execute() override;

private:
    bool IsValid() const;

    std::vector<const CObjComm*> m_order;   ///< the frame's objects before the removal, the back one first
    std::vector<const CObjComm*> m_leaving; ///< the objects to take out
    ObjectList m_removed;                   ///< in stacking order
};

/// Where the main window keeps the one step: a new step replaces the kept one.
class UndoKeeper
{
public:
    virtual ~UndoKeeper() = default;
    virtual void KeepUndoStep(std::unique_ptr<CUndoCmd> step) = 0;
    virtual void DropUndoStep() = 0;
};

} // namespace retouch
