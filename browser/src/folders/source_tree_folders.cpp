// What a folder tree tells the other panes about its selection, and the folder commands and checks that it runs
// through its plug-in.

#include "folder_entries.h"
#include "folder_texts.h"
#include "source_plugins.h"
#include "source_tree.h"

#include "source_tree_item.h"

#include <arcalog/names.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace ovidra {
namespace {

/// Style numbers run 1 to 6, then from 1 again.
int NextStyle(int style)
{
    return style % 6 + 1;
}

} // namespace

// Reporting

void SourceTreeCtrl::SendToPane(const QString& text)
{
    if (m_owner)
        m_owner->OnTreeText(*this, &text);
}

void SourceTreeCtrl::ReportSelection(HTREEITEM item)
{
    m_sendNextSelection = false;
    SendSelectionFolders(item);
}

QString SourceTreeCtrl::SelectionText(bool askWorker, bool* tellPlugIn)
{
    *tellPlugIn = false;
    if (GetSelectedCount() == 0)
        return QStringLiteral("|1|||");
    QString text = QStringLiteral("|");
    bool plain = true;
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item)) {
        const TREEITEMDATA* data = item->data;
        if (!data)
            continue;
        if (data->kind == kClassificationItem || data->kind == kCardItem) {
            plain = false;
            text = GroupedText(item);
            continue;
        }
        plain = true;
        if (askWorker && m_list.IsDoThread(&m_record)) {
            // The plug-in's worker is still selecting: the folders that it chose stand in the settings.
            const QString chosen =
                CMGetProfileString(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("OpenFolder"));
            for (const QString& path : chosen.section(kFolderSeparator, 1).split(kFolderSeparator, Qt::SkipEmptyParts))
                text += FolderEntry(platform::UnescapeField(path));
            break;
        }
        text += FolderEntry(data->path);
    }
    if (text.size() > 1) {
        *tellPlugIn = true;
        return plain ? QStringLiteral("|1") + text : text;
    }
    return text + QStringLiteral("|1|||");
}

void SourceTreeCtrl::SendSelectionFolders(HTREEITEM item)
{
    if (m_reporting)
        return;
    m_reporting = true;
    bool tell = false;
    const QString text = SelectionText(true, &tell);
    SendToPane(text);
    if (tell)
        m_list.SelectTreeItem(&m_record, item);
    m_reporting = false;
}

QString SourceTreeCtrl::GroupedText(HTREEITEM item)
{
    const TREEITEMDATA* data = item ? item->data : nullptr;
    if (!data)
        return {};
    QString labels = u',' + platform::EscapeListItem(item->text(0));
    QString entries;
    int group = 1;
    int style = 1;
    const auto addGroup = [&](const QString& name) {
        labels += u',' + platform::EscapeListItem(name) + u',' + QString::number(style);
    };
    const auto nextGroup = [&] {
        ++group;
        style = NextStyle(style);
    };

    if (data->kind == kClassificationItem) {
        const auto query = [](const TREEITEMDATA* node) {
            QStringList files;
            if (node)
                OvDBWQuery(node->path, &files);
            return files;
        };
        if (item->childCount() == 0) {
            for (const QString& file : query(data))
                entries += FileEntry(file, 1);
        } else {
            for (int child = 0; child < item->childCount(); ++child) {
                HTREEITEM node = HandleOf(item->child(child));
                addGroup(node->text(0));
                for (const QString& file : query(node->data))
                    entries += FileEntry(file, group);
                nextGroup();
            }
            // Below a place, the pictures that know no city form a group of their own.
            if (item->parent() && item->parent()->text(0) == FolderTexts::location()) {
                addGroup(FolderTexts::noCityName());
                for (const QString& file : query(data)) {
                    _tagMETATAG city{ovdb::kCity};
                    if (FAILED(OvDBWReadFilePartially(file, ovdb::kLocation, &city)))
                        entries += FileEntry(file, group);
                    FreeMetaTag(&city);
                }
            }
        }
        labels += u'|';
        return entries.isEmpty() ? QString() : labels + QStringLiteral("2|") + entries;
    }

    // A title folder: each child is a group of the files in its folders.
    const bool card = m_title == FolderTexts::memoryCard();
    for (int child = 0; child < item->childCount(); ++child) {
        HTREEITEM node = HandleOf(item->child(child));
        addGroup(node->text(0));
        QList<HTREEITEM> folders{node};
        if (node->childCount() > 0) {
            QTreeWidgetItem* deepest = node;
            while (deepest->childCount() > 0)
                deepest = deepest->child(0);
            folders.clear();
            QTreeWidgetItem* parent = deepest->parent();
            for (int sibling = parent->indexOfChild(deepest); sibling < parent->childCount(); ++sibling)
                folders << HandleOf(parent->child(sibling));
        }
        for (HTREEITEM folder : folders) {
            if (!folder->data)
                continue;
            QDir directory(folder->data->path);
            const QDir::Filters filter = card ? QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files;
            for (const QFileInfo& entry : directory.entryInfoList(filter, QDir::Name)) {
                if (entry.fileName().compare(QLatin1String("title.txt"), Qt::CaseInsensitive) == 0)
                    continue;
                entries += FileEntry(entry.filePath(), group);
            }
        }
        nextGroup();
    }
    labels += u'|';
    if (entries.isEmpty())
        entries = QStringLiteral("|1||");
    return item->childCount() > 0 ? labels + QStringLiteral("2|") + entries : QString();
}

// Commands

bool SourceTreeCtrl::IsFolderCommandGrayed(uint32_t id)
{
    QMenu menu;
    if (m_list.GetFolderMenu(&m_record, &menu) != S_OK)
        return true;
    const QList<QAction*> actions = menu.actions();
    const int position = int(id) - 29201;
    return position >= 0 && position < actions.size() && !actions[position]->isEnabled();
}

bool SourceTreeCtrl::IsValidFolderName(const QString& name)
{
    for (const QChar character : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(character))
            return false;
    return true;
}

void SourceTreeCtrl::ApplyFolderCommandResult(HTREEITEM item, int32_t actions)
{
    Q_UNUSED(item);
    if (actions & kRenewOtherTrees)
        m_list.RenewAllTrees(false, &m_record);
    if ((actions & kReloadBrowser) && m_owner)
        m_owner->ReloadView(*this);
    if (actions & kOpenCaretFolder)
        SendSelectionFolders(GetCaretItem());
    if (actions & kEditCaretLabel)
        StartEdit(GetCaretItem());
}

// Checks

bool SourceTreeCtrl::FolderCheck(HTREEITEM item)
{
    const TREEITEMDATA* data = item ? item->data : nullptr;
    if (!data || data->kind == kClassificationItem || data->kind == kCardItem)
        return true;
    const QString path = WithoutSlash(data->path);
    if (path.isEmpty() || QFileInfo::exists(path))
        return true;
    ShowMessage(window(),
                tr("%1 cannot be found. \nThe selected folder may have been moved to another location, "
                   "deleted, or renamed.")
                    .arg(data->path),
                {}, {QMessageBox::Critical});
    return false;
}

void SourceTreeCtrl::TellSelectionLimit()
{
    ShowMessage(window(),
                tr("The maximum number of folders displayable at the same time is 128. \nThe maximum number of folders "
                   "has been exceeded and the operation has been aborted."),
                {}, {QMessageBox::Critical});
}

bool SourceTreeCtrl::ClickItem(HTREEITEM item, Qt::KeyboardModifiers modifiers, bool onLabel)
{
    const bool control = m_multiSelect && (modifiers & Qt::ControlModifier);
    const bool shift = m_multiSelect && (modifiers & Qt::ShiftModifier);
    setFocus();
    if (control && IsSelected(item)) {
        if (GetSelectedCount() < 2) {
            ShowMessage(window(), tr("There will be no more selectable folders."), {}, {QMessageBox::Critical});
            return false;
        }
        HTREEITEM caret = GetPrevSelectedItem(item);
        if (!caret)
            caret = GetNextSelectedItem(item);
        if (!FolderCheck(caret))
            return false;
        SetSelected(item, false);
        setCurrentItem(caret, 0, QItemSelectionModel::NoUpdate);
        ReportSelection(caret);
        return true;
    }
    if (control) {
        if (GetSelectedCount() >= kMaxSelected) {
            TellSelectionLimit();
            return false;
        }
        if (!FolderCheck(item))
            return false;
        SetSelected(item, true);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        ReportSelection(item);
        return true;
    }
    if (shift && GetCaretItem()) {
        SelectRange(GetCaretItem(), item);
        return true;
    }
    if (!FolderCheck(item))
        return false;
    if (IsSelected(item) && onLabel && GetSelectedCount() == 1 && m_pressWasFocused) {
        // A slow second click renames; a double click opens instead, so the rename waits to see which it is.
        m_pendingEdit = item;
        m_editDelay.start(QApplication::doubleClickInterval());
        return true;
    }
    SelectAllItemsExcept(false, item);
    SetSelected(item, true);
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    ReportSelection(item);
    return true;
}

void SourceTreeCtrl::SelectRange(HTREEITEM from, HTREEITEM to)
{
    QList<HTREEITEM> range;
    bool inside = false;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const bool edge = item == from || item == to;
        if (edge || inside)
            range << item;
        if (edge && (inside || from == to))
            break;
        if (edge)
            inside = true;
    }
    if (range.size() > kMaxSelected) {
        TellSelectionLimit();
        return;
    }
    for (HTREEITEM item : range)
        if (!FolderCheck(item))
            return;
    SelectAllItemsExcept(false, from);
    for (HTREEITEM item : range)
        SetSelected(item, true);
    setCurrentItem(to, 0, QItemSelectionModel::NoUpdate);
    ReportSelection(to);
}

} // namespace ovidra
