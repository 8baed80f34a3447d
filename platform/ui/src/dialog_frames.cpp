#include "dialog_frames.h"

#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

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

/// The places at the left of a file dialog show their names whole, such as "コンピューター", and the list takes what
/// they leave. Done once, before the dialog is first laid out on the screen.
void FitPlaces(QFileDialog& dialog)
{
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!places || !splitter || splitter->count() != 2 || places->property("pictavoFitted").toBool())
        return;
    places->setProperty("pictavoFitted", true);
    const int needed =
        places->sizeHintForColumn(0) + 2 * places->frameWidth() + places->verticalScrollBar()->sizeHint().width();
    QList<int> sizes = splitter->sizes();
    const int total = std::max(sizes[0] + sizes[1], splitter->width() - splitter->handleWidth());
    if (sizes[0] >= needed || total <= needed)
        return;
    splitter->setSizes({needed, total - needed});
}

/// Tells the kind and icon of a file from its name alone. Qt's own provider reads the start of every file whose
/// name it does not know, and closing that file would drop the locks that the program holds on it, as on the
/// settings store's files, whose folder a dialog may show.
class KindByName : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        const QMimeType type = m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        const QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
        return themed.isNull() ? QFileIconProvider::icon(QAbstractFileIconProvider::File) : themed;
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = m_types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeDatabase m_types;
};

void TellKindsByName(QFileDialog& dialog)
{
    // Kept for the life of the program: dialogs do not own their providers.
    static auto* const provider = new KindByName;
    if (dialog.iconProvider() != provider)
        dialog.setIconProvider(provider);
}

bool KeepsDraggableFrame(const QDialog& dialog)
{
    return !dialog.isWindow() || dialog.isSizeGripEnabled() || qobject_cast<const QFileDialog*>(&dialog) ||
           (!dialog.isModal() && !dialog.parentWidget()) || dialog.minimumSize() == dialog.maximumSize();
}

/// Qt's own Japanese and French catalogs lack the kinds that its file dialogs show for what has no file type of
/// its own; the suite's catalogs carry them, and take precedence.
[[maybe_unused]] constexpr const char* kFileKinds[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Folder"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

} // namespace

bool DialogFrames::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the window is mapped, so the window manager learns the fixed size at once.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        TellKindsByName(*files);
        FitFileColumns(*files);
        FitPlaces(*files);
    }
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
