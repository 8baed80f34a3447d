#include "picture_list_view.h"

#include <classify/drag_payload.h>

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace arrange {

namespace {

constexpr QSize kGrid(104, 92);

} // namespace

PictureListView::PictureListView(Role role, PictureModel* model, QWidget* dialog, QWidget* parent)
    : QListView(parent), m_role(role), m_model(model), m_dialog(dialog)
{
    setModel(model);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(80, 60));
    setGridSize(kGrid);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(500);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QList<int> PictureListView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList PictureListView::selectedPaths() const
{
    QStringList paths;
    const QList<PictureRow>& rows = m_model->rows();
    for (const int row : selectedRows())
        paths.append(rows[row].path);
    return paths;
}

Qt::DropAction PictureListView::DropActionFor(const PictureListView* target, const QObject* source,
                                              bool moveBetweenFolders)
{
    const auto* list = qobject_cast<const PictureListView*>(source);
    if (!target || target->role() == Role::Files || !list || list == target || list->m_dialog != target->m_dialog)
        return Qt::IgnoreAction;
    return moveBetweenFolders && list->role() == Role::Category ? Qt::MoveAction : Qt::CopyAction;
}

void PictureListView::mouseMoveEvent(QMouseEvent* event)
{
    // The drag begins where this move went, which the pointer may have left by the time a busy machine handles it.
    m_dragPoint = event->globalPosition().toPoint();
    QListView::mouseMoveEvent(event);
}

void PictureListView::startDrag(Qt::DropActions)
{
    const QStringList paths = selectedPaths();
    const QPoint point = m_dragPoint.value_or(QCursor::pos());
    m_dragPoint.reset();
    if (paths.isEmpty() || !rect().contains(mapFromGlobal(point)))
        return;
    auto* data = new QMimeData;
    data->setData(kDragFormat, EncodeDragPaths(paths, point));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QModelIndex current = currentIndex().isValid() ? currentIndex() : m_model->index(selectedRows().first());
    if (const QImage image = current.data(Qt::DecorationRole).value<QImage>(); !image.isNull()) {
        drag->setPixmap(QPixmap::fromImage(image));
        drag->setHotSpot(QPoint(image.width() / 2, image.height() / 2));
    }
    m_dragging = true;
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    m_dragging = false;
    emit dragEnded(action);
}

bool PictureListView::acceptDrag(QDropEvent* event)
{
    const Qt::DropAction action = event->mimeData()->hasFormat(kDragFormat)
                                      ? DropActionFor(this, event->source(), m_moveBetweenFolders)
                                      : Qt::IgnoreAction;
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return false;
    }
    event->setDropAction(action);
    event->accept();
    return true;
}

void PictureListView::dragEnterEvent(QDragEnterEvent* event)
{
    acceptDrag(event);
}

void PictureListView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptDrag(event);
}

void PictureListView::dropEvent(QDropEvent* event)
{
    if (!acceptDrag(event))
        return;
    const QStringList paths = DecodeDragPaths(event->mimeData()->data(kDragFormat));
    emit picturesDropped(qobject_cast<PictureListView*>(event->source()), paths, event->dropAction());
}

void PictureListView::keyPressEvent(QKeyEvent* event)
{
    QListView::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete && m_role == Role::Category && selectionModel()->hasSelection())
        emit deletePressed();
}

} // namespace arrange
