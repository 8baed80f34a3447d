#include "commands/drop_source.h"

#include <QDrag>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace trevant {
namespace {

bool g_dragging = false;

} // namespace

bool CDropSource::IsDragging()
{
    return g_dragging;
}

DragOutcome CDropSource::Run(QWidget* source, DragLists lists, const QImage& picture)
{
    if (g_dragging || !source || lists.files.isEmpty() || picture.isNull())
        return {};
    g_dragging = true;
    auto* drag = new QDrag(source);
    QPointer<CDragDataSource> data = new CDragDataSource(std::move(lists));
    drag->setMimeData(data);
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(source->devicePixelRatioF());
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.deviceIndependentSize().width() / 2, pixmap.deviceIndependentSize().height() / 2));
    DragOutcome outcome;
    outcome.started = true;
    outcome.action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    // On X11 the target asks for the files only after the drop has returned here; the drag and its data stay for
    // that, and the window system's part of Qt deletes them once the target is done.
    outcome.rendered = data && data->WasRendered();
    g_dragging = false;
    return outcome;
}

} // namespace trevant
