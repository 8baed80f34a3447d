#pragma once

// A list of thumbnails in a classification dialog, and a drag source and drop target for the pictures of the other
// lists of the same dialog. The dialog does the work: the list reports what was dropped on it and when a drag that
// began in it has ended. User-interface thread only.

#include "picture_model.h"

#include <QListView>

#include <optional>

namespace arrange {

class PictureListView : public QListView
{
    Q_OBJECT

public:
    enum class Role { Files, Category };

    /// `dialog` is the window whose lists exchange pictures; `model` stays the caller's.
    PictureListView(Role role, PictureModel* model, QWidget* dialog, QWidget* parent = nullptr);

    Role role() const { return m_role; }
    PictureModel* pictures() const { return m_model; }
    /// The selected rows, in list order.
    QList<int> selectedRows() const;
    /// The paths of the selected rows, in list order.
    QStringList selectedPaths() const;

    /// Whether a drag that is running began in this list.
    bool isDragging() const { return m_dragging; }

    /// What a drop of a drag from `source` on `target` would do: nothing for the file list, the source itself or a
    /// list of another dialog; a move between category folders where `moveBetweenFolders`; otherwise a copy.
    static Qt::DropAction DropActionFor(const PictureListView* target, const QObject* source, bool moveBetweenFolders);

    /// Whether drags between category folders move the pictures.
    void setMoveBetweenFolders(bool move) { m_moveBetweenFolders = move; }

signals:
    /// Pictures of `source` were dropped here; the dialog copies them once the drag has ended.
    void picturesDropped(PictureListView* source, const QStringList& paths, Qt::DropAction action);
    /// A drag that began here has ended with `action`.
    void dragEnded(Qt::DropAction action);
    /// The Delete key, with a selection.
    void deletePressed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool acceptDrag(QDropEvent* event);

    const Role m_role;
    PictureModel* const m_model;
    QWidget* const m_dialog;
    /// Where the mouse move that may begin a drag went.
    std::optional<QPoint> m_dragPoint;
    bool m_dragging = false;
    bool m_moveBetweenFolders = false;
};

} // namespace arrange
