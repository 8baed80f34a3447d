#include "dialog_frames.h"

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QTreeView>

namespace platform {
namespace {

/// A dialog that its program sized beyond its contents keeps that size, and grows only where its contents come to
/// need more room.
class ProgramSizedFrame : public QObject
{
public:
    explicit ProgramSizedFrame(QDialog& dialog) : QObject(&dialog), m_dialog(dialog)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The dialog's layout has taken the change in when the request gets here.
        if (event->type() == QEvent::LayoutRequest && m_dialog.layout()) {
            const QSize needed = m_dialog.size().expandedTo(m_dialog.minimumSizeHint());
            if (needed != m_dialog.size())
                m_dialog.setFixedSize(needed);
        }
        return false;
    }

private:
    QDialog& m_dialog;
};

/// In the detailed list of a file dialog the size, type and date are as wide as their texts, in every language, and
/// the name takes the room that they leave.
void FitFileColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || list->property("pictavoFitted").toBool())
        return;
    list->setProperty("pictavoFitted", true);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

bool KeepsDraggableFrame(const QDialog& dialog)
{
    return !dialog.isWindow() || dialog.isSizeGripEnabled() || qobject_cast<const QFileDialog*>(&dialog) ||
           (!dialog.isModal() && !dialog.parentWidget()) || dialog.minimumSize() == dialog.maximumSize();
}

} // namespace

bool DialogFrames::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, so the window manager learns the fixed size at once.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
        FitFileColumns(*files);
    if (!dialog || KeepsDraggableFrame(*dialog))
        return false;
    QLayout* layout = dialog->layout();
    if (layout && layout->sizeConstraint() == QLayout::SetDefaultConstraint && dialog->size() == dialog->sizeHint()) {
        // Sized by its contents: it follows them as they grow and shrink, as when details are shown or hidden.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    } else {
        dialog->setFixedSize(dialog->size());
        new ProgramSizedFrame(*dialog);
    }
    return false;
}

} // namespace platform
