#include "folder_pane.h"

#include "busy_dialog.h"
#include "folders/folder_entries.h"
#include "folders/folder_texts.h"
#include "folders/section_button.h"
#include "folders/source_plugins.h"
#include "folders/source_tree.h"
#include "frame_commands.h"

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/folders.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>

namespace ovidra {
namespace {

const QString kFolderInfo = QStringLiteral("OvFolder\\FolderInfo");

constexpr int kButtonHeight = 21;
constexpr int kSlotOfClosed = 22;
/// The commands that open the setting panels of the plug-ins that have one, in the order of their trees.
constexpr uint32_t kFirstSettingPanel = 29261;
constexpr uint32_t kLastSettingPanel = 29270;
const QColor kPaneColour(44, 87, 103);
const QColor kFocusFrameColour(0, 255, 255);

/// The first three fields of a folder text and what follows them.
struct FolderText
{
    int position = 0;
    QString title;
    int kind = 0;
    QString rest;
};

FolderText ParseFolderText(const QString& text)
{
    FolderText parsed;
    const QStringList fields = text.split(u'|');
    parsed.position = fields.value(0).toInt();
    parsed.title = fields.value(1);
    parsed.kind = fields.value(2).toInt();
    const QString after = text.section(u'|', 3);
    if (parsed.kind == 1)
        parsed.rest = fields.value(3);
    else if (parsed.kind == 2)
        parsed.rest = after.left(after.lastIndexOf(u'|') + 1);
    else
        parsed.rest = fields.value(2);
    return parsed;
}

} // namespace

struct FolderPane::Private : FolderTreeOwner
{
    explicit Private(FolderPane& pane) : pane(pane), list(platform::ProgramFolder()) {}

    // FolderTreeOwner
    void OnTreeText(SourceTreeCtrl& tree, const QString* text) override { OnCopyData(&tree, text); }
    void OnTreeFocus(bool gained, QWidget* other) override;
    void OnFoldersSelected(SourceTreeCtrl& tree) override;
    void ReloadView(SourceTreeCtrl&) override { PostReload(); }
    void RunFolderCommand(uint32_t id) override { pane.HandleCommand(id); }

    int64_t OnMessage(const platform::Message& message);
    QList<SourcePlugIn*> Trees(bool enabledOnly = false) const;
    SourcePlugIn* CurrentRecord() const;
    SourceTreeCtrl* CurrentTree() const;
    void LoadTreeStates();
    void SaveTreeStates();
    void LayoutTrees(int width, int height);
    void Layout() { LayoutTrees(pane.width(), pane.height()); }
    void ShowWait();
    void CloseWait();
    void OnRenewTrees(int64_t lParam);
    void OpenCurrentTreeAtStart();
    void OnToggleTree(uint32_t id);
    void FocusFirstOpenTree();
    void OnCopyData(SourceTreeCtrl* tree, const QString* text);
    QString MakeFolderKey(const QString& fullText, SourceTreeCtrl& tree) const;
    int PushHistoryStep(SourceTreeCtrl& tree);
    QString StepText(SourceTreeCtrl& tree) const;
    void SelectFolderInTree(const QString& title, const QString& folder);
    HRESULT OnGoBack();
    HRESULT OnGoForward();
    HRESULT GoTo(int step);
    QString RestoreHistoryStep(SourceTreeCtrl& tree, const QString& ids);
    void OnGoUp();
    void SetLooks();
    void PostReload();
    void RefuseLastTree();

    FolderPane& pane;
    SourcePlugInList list;
    std::unique_ptr<platform::MessagePort> port;
    platform::PortHandle mainWindow = 0;
    std::vector<SectionButton*> buttons;
    int currentIndex = 0;
    QString currentTitle;
    bool focusFrame = false;
    bool initialised = false;
    std::unique_ptr<WaitDialog> wait;
    QStringList history;
    int historyIndex = -1;
    int historyTarget = -1;
    bool sending = false;
    bool expandPending = false;
    bool quietFocus = false;
};

FolderPane::FolderPane(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this))
{
    d->port = std::make_unique<platform::MessagePort>(
        [this](const platform::Message& message) { return d->OnMessage(message); });
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FolderPane::~FolderPane()
{
    for (SourcePlugIn* record : d->Trees())
        d->list.DeleteTree(record, nullptr);
    if (d->initialised || !d->buttons.empty())
        d->SaveTreeStates();
}

platform::PortHandle FolderPane::port() const
{
    return d->port->handle();
}

const QStringList& FolderPane::history() const
{
    return d->history;
}

int FolderPane::historyIndex() const
{
    return d->historyIndex;
}

QList<SourcePlugIn*> FolderPane::Private::Trees(bool enabledOnly) const
{
    QList<SourcePlugIn*> trees;
    for (const auto& record : const_cast<SourcePlugInList&>(list).records())
        if (record->tree && (!enabledOnly || record->tree->isEnabled()))
            trees << record.get();
    return trees;
}

SourcePlugIn* FolderPane::Private::CurrentRecord() const
{
    const QList<SourcePlugIn*> trees = Trees();
    if (trees.isEmpty())
        return nullptr;
    return currentIndex >= 1 && currentIndex <= trees.size() ? trees[currentIndex - 1] : trees.last();
}

SourceTreeCtrl* FolderPane::Private::CurrentTree() const
{
    SourcePlugIn* record = CurrentRecord();
    return record ? record->tree.get() : nullptr;
}

void FolderPane::InitialUpdate(platform::PortHandle mainWindow)
{
    d->mainWindow = mainWindow;
    d->list.CreateTreeWindows(this);
    d->LoadTreeStates();
    int id = 3000;
    for (SourcePlugIn* record : d->Trees()) {
        const int kind = d->list.KindOf(record);
        auto* button = new SectionButton(record->tree->title(), this);
        button->setObjectName(QStringLiteral("section%1").arg(id++));
        button->Bind(&d->list, record, kind);
        button->setToolTip(d->list.GetToolTips(record, kind));
        connect(button, &SectionButton::sectionsChanged, this, [this](SectionButton* clicked) {
            d->Layout();
            SourcePlugIn* record = clicked->record();
            if ((record->flags & SourcePlugIn::kOpen) && record->tree)
                record->tree->setFocus();
            else
                d->FocusFirstOpenTree();
        });
        connect(button, &SectionButton::lastSectionRefused, this, [this] { d->RefuseLastTree(); });
        record->tree->setOwner(d.get());
        if (!(record->flags & SourcePlugIn::kShown)) {
            button->setEnabled(false);
            button->hide();
        }
        d->buttons.push_back(button);
    }
    // The pane is ready with its initial update: the main frame opens the first folder as soon as the other panes are
    // ready too, and its decoding goes on beside the first drawing of the window.
    if (!d->initialised) {
        CMWriteProfileInt(QStringLiteral("ExeState"), QStringLiteral("OvFolder_Created"), 1);
        emit readyReported();
    }
}

void FolderPane::Private::LoadTreeStates()
{
    currentTitle = CMGetProfileString(kFolderInfo, QStringLiteral("CurrentTree"));
    int number = 0;
    bool anyOpen = false;
    for (SourcePlugIn* record : Trees(true)) {
        ++number;
        const QString title = record->tree->title();
        const uint32_t state = CMGetProfileInt(kFolderInfo, title, number == 1 ? 3 : 2);
        record->flags = (record->flags & ~(SourcePlugIn::kOpen | SourcePlugIn::kShown)) |
                        ((state & 1) ? SourcePlugIn::kOpen : 0) | ((state & 2) ? SourcePlugIn::kShown : 0);
        anyOpen = anyOpen || (record->flags & SourcePlugIn::kOpen);
        if (number == 1 && currentTitle.isEmpty())
            currentTitle = title;
        if (currentTitle == title)
            currentIndex = number;
    }
    const QList<SourcePlugIn*> trees = Trees(true);
    if (!anyOpen && !trees.isEmpty())
        trees.first()->flags |= SourcePlugIn::kOpen;
}

void FolderPane::Private::SaveTreeStates()
{
    CMWriteProfileString(kFolderInfo, QStringLiteral("CurrentTree"), currentTitle);
    for (SourcePlugIn* record : Trees()) {
        const int state =
            ((record->flags & SourcePlugIn::kShown) ? 2 : 0) | ((record->flags & SourcePlugIn::kOpen) ? 1 : 0);
        CMWriteProfileInt(kFolderInfo, record->tree->title(), state);
    }
}

void FolderPane::Private::LayoutTrees(int width, int height)
{
    int enabled = 0;
    int open = 0;
    list.CountTrees(&enabled, &open);
    const int openHeight = open > 0 ? (height - kSlotOfClosed * enabled) / open : 0;
    QList<SourcePlugIn*> places;
    for (SourcePlugIn* record : Trees(true))
        places << record;
    int used = 0;
    SourcePlugIn* lastOpen = nullptr;
    for (SourcePlugIn* record : places) {
        const bool isOpen = record->flags & SourcePlugIn::kOpen;
        used += isOpen ? openHeight + kButtonHeight : kSlotOfClosed;
        if (isOpen)
            lastOpen = record;
    }
    int top = 0;
    bool first = true;
    for (SourcePlugIn* record : places) {
        const bool isOpen = record->flags & SourcePlugIn::kOpen;
        int slot = isOpen ? openHeight + kButtonHeight : kSlotOfClosed;
        if (record == lastOpen)
            slot += height - used;
        const int end = top + slot;
        for (SectionButton* button : buttons)
            if (button->record() == record) {
                button->setGeometry(1, top + (first ? 1 : 0), width - 2, kButtonHeight);
                button->show();
                button->update();
            }
        const int treeTop = top + (first ? 23 : 22);
        record->tree->setGeometry(1, treeTop, width - 2, std::max(end - top - 23, 0));
        record->tree->setVisible(end - top - 23 > 0);
        record->placement = QRect(0, top, width, slot);
        top = end;
        first = false;
    }
}

void FolderPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (d->initialised)
        d->Layout();
}

void FolderPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPaneColour);
    if (d->focusFrame) {
        painter.setPen(QPen(kFocusFrameColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void FolderPane::Private::ShowWait()
{
    if (wait)
        return;
    wait = std::make_unique<WaitDialog>(SourceTreeCtrl::tr("Refreshing folder display. \nPlease wait."));
    wait->ShowCentred();
}

void FolderPane::Private::CloseWait()
{
    wait.reset();
}

void FolderPane::RefreshFoldersWithWait(platform::PortHandle window, int64_t lParam)
{
    Q_UNUSED(window);
    // The first opening closes the wait dialog before it does anything else, so it has none: it goes on without
    // waiting for the window to be drawn.
    if (lParam == 0 && d->initialised)
        d->ShowWait();
    d->OnRenewTrees(lParam);
}

void FolderPane::Private::OnRenewTrees(int64_t lParam)
{
    CMWriteProfileInt(kFolderInfo, QStringLiteral("Renewaling"), 1);
    if (!initialised) {
        initialised = true;
        CloseWait();
        OpenCurrentTreeAtStart();
        Layout();
        list.MarkAllTrees();
        OnTreeFocus(true, nullptr);
        CMWriteProfileInt(kFolderInfo, QStringLiteral("Renewaling"), 0);
        return;
    }
    SourceTreeCtrl* tree = CurrentTree();
    const HTREEITEM caretBefore = tree ? tree->GetCaretItem() : nullptr;
    const uint64_t caretId = tree ? tree->IdOf(caretBefore) : 0;
    const bool card = currentTitle == FolderTexts::memoryCard();
    bool force = false;
    if (lParam != 0) {
        for (SourcePlugIn* record : Trees())
            if (record->tree->title() == FolderTexts::category()) {
                list.RenewalTree(record, nullptr);
                force = force || record->tree.get() == tree;
            }
    } else {
        list.RenewAllTrees(false);
        force = tree && tree->title() == FolderTexts::category();
    }
    if (force)
        list.currentFolder = QStringLiteral(" ");
    CMWriteProfileInt(kFolderInfo, QStringLiteral("Renewaling"), 0);
    CloseWait();
    tree = CurrentTree();
    if (!tree || (!force && !card && tree->ItemOfId(caretId) && tree->GetCaretItem() == caretBefore))
        return;
    tree->SendSelectionFolders(tree->GetCaretItem());
}

void FolderPane::Private::OpenCurrentTreeAtStart()
{
    for (SourcePlugIn* record : Trees()) {
        if (!list.RebuildTree(record) || !record->tree || !record->tree->isEnabled())
            continue;
        SourceTreeCtrl& tree = *record->tree;
        if (tree.title() != currentTitle)
            continue;
        bool tell = false;
        QString text = tree.SelectionText(false, &tell);
        const QString chosen = CMGetProfileString(kFolderInfo, QStringLiteral("OpenFolder"));
        if (tell && text.startsWith(QLatin1String("|1|")) &&
            chosen.section(kFolderSeparator, 0, 0).compare(currentTitle, Qt::CaseInsensitive) == 0) {
            text = QStringLiteral("|1|");
            for (const QString& path :
                 chosen.section(kFolderSeparator, 1).split(kFolderSeparator, Qt::SkipEmptyParts)) {
                text += FolderEntry(platform::UnescapeField(path));
            }
        }
        OnCopyData(&tree, &text);
        quietFocus = true;
        tree.setFocus();
        quietFocus = false;
    }
}

int64_t FolderPane::Private::OnMessage(const platform::Message& message)
{
    switch (message.id) {
    case platform::WM_COPYDATA:
        if (message.code == OVCD_CHANGE_FOLDER) {
            // The view reports the folder that it shows.
            const FolderText parsed = ParseFolderText(message.text());
            SelectFolderInTree(platform::UnescapeField(parsed.title), platform::UnescapeField(parsed.rest));
            SetLooks();
            return 1;
        }
        return 0;
    case OVM_HISTORY_BACK:
        CMWriteProfileInt(kFolderInfo, QStringLiteral("HistoryFolderBack"), historyIndex);
        return 0;
    case OVM_HISTORY_FORWARD:
        CMWriteProfileInt(kFolderInfo, QStringLiteral("HistoryFolderForward"), int(history.size()) - historyIndex - 1);
        return 0;
    case OVM_FOLDER_BACK:
        return OnGoBack();
    case OVM_FOLDER_FORWARD:
        return OnGoForward();
    case OVM_FOLDER_UP:
        OnGoUp();
        return 0;
    case OVM_REFRESH: {
        const int64_t lParam = message.lParam;
        if (lParam == 0)
            ShowWait();
        // The renewal runs after the sender's own work, with the wait dialog already on the screen.
        QTimer::singleShot(0, &pane, [this, lParam] { OnRenewTrees(lParam); });
        return 1;
    }
    case OVM_BROWSER_RELOAD:
        if (platform::PortHandle(message.wParam) == port->handle())
            PostReload();
        return 0;
    case OVM_RENEW_TREES:
        OnRenewTrees(message.lParam);
        return 0;
    default:
        return 0;
    }
}

void FolderPane::Private::PostReload()
{
    platform::PostMessage(mainWindow, {OVM_BROWSER_RELOAD, int64_t(port->handle()), 0});
}

void FolderPane::Private::OnTreeFocus(bool gained, QWidget* other)
{
    Q_UNUSED(other);
    focusFrame = gained;
    if (gained)
        emit pane.activated();
    pane.update();
}

void FolderPane::Private::FocusFirstOpenTree()
{
    for (SourcePlugIn* record : Trees(true))
        if ((record->flags & SourcePlugIn::kOpen) && (record->flags & SourcePlugIn::kShown)) {
            record->tree->setFocus();
            return;
        }
}

void FolderPane::Private::RefuseLastTree()
{
    ShowMessage(&pane, SourceTreeCtrl::tr("There will be no more selectable folders."), {}, {QMessageBox::Warning});
}

void FolderPane::Private::OnToggleTree(uint32_t id)
{
    const QList<SourcePlugIn*> trees = Trees();
    const int number = int(id - command::kFirstFolderItem);
    if (number < 0 || number >= trees.size())
        return;
    SourcePlugIn* record = trees[number];
    SectionButton* button = nullptr;
    for (SectionButton* candidate : buttons)
        if (candidate->record() == record)
            button = candidate;
    if (record->flags & SourcePlugIn::kShown) {
        int enabled = 0;
        int open = 0;
        list.CountTrees(&enabled, &open);
        if ((record->flags & SourcePlugIn::kOpen) && open <= 1) {
            RefuseLastTree();
            return;
        }
        record->flags &= ~SourcePlugIn::kShown;
        record->tree->setEnabled(false);
        record->tree->hide();
        if (button) {
            button->setEnabled(false);
            button->hide();
        }
        if (record == CurrentRecord())
            FocusFirstOpenTree();
    } else {
        record->flags |= SourcePlugIn::kShown;
        if (!record->created)
            list.CreateTree(record);
        if (record->tree) {
            record->tree->setEnabled(true);
            record->tree->show();
        }
        if (button) {
            button->setEnabled(true);
            button->show();
        }
    }
    Layout();
    pane.update();
}

// The folder texts

QString FolderPane::Private::MakeFolderKey(const QString& fullText, SourceTreeCtrl& tree) const
{
    const QStringList fields = fullText.split(u'|');
    if (fields.value(2) == QLatin1String("1")) {
        // Each folder is its path and an empty field, so the paths are the fields that are not empty.
        QStringList paths;
        for (int field = 3; field < fields.size(); ++field)
            if (!fields[field].isEmpty())
                paths << fields[field];
        return paths.join(u'|');
    }
    QStringList texts;
    for (HTREEITEM item = tree.GetCaretItem(); item; item = tree.GetParentItem(item))
        texts.prepend(tree.GetItemText(item));
    return texts.join(u'|');
}

QString FolderPane::Private::StepText(SourceTreeCtrl& tree) const
{
    QString step = tree.title() + u'|';
    for (HTREEITEM item = tree.GetFirstSelectedItem(); item; item = tree.GetNextSelectedItem(item))
        step += QString::number(tree.IdOf(item)) + u'|';
    return step;
}

int FolderPane::Private::PushHistoryStep(SourceTreeCtrl& tree)
{
    if (list.IsDoThread(&tree.record())) {
        history << QString();
        historyTarget = int(history.size()) - 1;
    } else {
        history << StepText(tree);
        historyTarget = -1;
    }
    return int(history.size()) - 1;
}

void FolderPane::Private::OnCopyData(SourceTreeCtrl* tree, const QString* text)
{
    if (!tree)
        return;
    const QList<SourcePlugIn*> trees = Trees();
    currentIndex = int(trees.indexOf(&tree->record())) + 1;
    const QString previousTitle = std::exchange(currentTitle, tree->title());

    if (!text) {
        list.currentFolder.clear();
    } else {
        const QString full =
            QString::number(list.PositionOf(&tree->record())) + u'|' + platform::EscapeListItem(currentTitle) + *text;
        const QString key = MakeFolderKey(full, *tree);
        bool send = false;
        bool recordStep = true;
        const FolderText parsed = ParseFolderText(full);
        if (currentTitle == FolderTexts::category()) {
            send = key != list.currentFolder;
        } else if (key != list.currentFolder || currentTitle.compare(previousTitle, Qt::CaseInsensitive) != 0) {
            // Paths are told apart by case: "photos" after "Photos" is another folder.
            send = true;
        } else if (parsed.kind == 2 && parsed.rest != list.secondText) {
            send = true;
            recordStep = false;
        }
        if (send) {
            if (mainWindow) {
                if (!sending && recordStep) {
                    while (history.size() > historyIndex + 1)
                        history.removeLast();
                    historyIndex = PushHistoryStep(*tree);
                    emit pane.navigationChanged();
                }
                platform::SendMessage(mainWindow, platform::TextBlock(port->handle(), OVCD_CHANGE_FOLDER, full));
            }
            list.currentFolder = key;
            list.secondText = parsed.kind == 2 ? parsed.rest : QString();
        }
    }
    CMWriteProfileInt(kFolderInfo, QStringLiteral("MemoryCard"), currentTitle == FolderTexts::memoryCard() ? 1 : 0);
    SetLooks();
}

void FolderPane::Private::SetLooks()
{
    SourcePlugIn* current = CurrentRecord();
    for (SectionButton* button : buttons)
        button->SetLook(button->record() == current ? SectionButton::Look::Current : SectionButton::Look::Other);
    // The view shows the current tree's selection alone; the others keep theirs, drawn faintly.
    const QPalette standard = QApplication::palette();
    const auto faint = [&](QPalette::ColorGroup group) {
        const QColor strong = standard.color(group, QPalette::Highlight);
        const QColor base = standard.color(group, QPalette::Base);
        return QColor((strong.red() + 3 * base.red()) / 4, (strong.green() + 3 * base.green()) / 4,
                      (strong.blue() + 3 * base.blue()) / 4);
    };
    for (SourcePlugIn* record : Trees()) {
        if (!record->tree)
            continue;
        QPalette look = record->tree->palette();
        const bool shown = record == current;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            look.setColor(group, QPalette::Highlight,
                          shown ? standard.color(group, QPalette::Highlight) : faint(group));
            look.setColor(group, QPalette::HighlightedText,
                          standard.color(group, shown ? QPalette::HighlightedText : QPalette::Text));
        }
        record->tree->setPalette(look);
    }
}

void FolderPane::Private::SelectFolderInTree(const QString& title, const QString& folder)
{
    int position = 0;
    for (SourcePlugIn* record : Trees(true)) {
        ++position;
        if (record->tree->title().compare(title, Qt::CaseInsensitive) != 0)
            continue;
        list.SelectFolder(record, folder);
        currentIndex = position;
        if (record->tree->title() == FolderTexts::favourite())
            list.currentFolder = folder;
        return;
    }
}

void FolderPane::Private::OnFoldersSelected(SourceTreeCtrl& tree)
{
    if (expandPending) {
        if (HTREEITEM caret = tree.GetCaretItem())
            tree.Expand(caret, TreeExpand::Expand);
        expandPending = false;
    }
    QStringList paths;
    for (HTREEITEM item = tree.GetFirstSelectedItem(); item; item = tree.GetNextSelectedItem(item))
        if (TREEITEMDATA* data = tree.GetItemData(item))
            paths << data->path;
    const QString step = StepText(tree);
    const QString chosen = CMGetProfileString(kFolderInfo, QStringLiteral("OpenFolder"));
    CMWriteProfileString(kFolderInfo, QStringLiteral("OpenFolder"), QString());
    QStringList chosenPaths;
    for (const QString& path : chosen.section(kFolderSeparator, 1).split(kFolderSeparator, Qt::SkipEmptyParts))
        chosenPaths << platform::UnescapeField(path);
    if (chosenPaths != paths) {
        QString text = QStringLiteral("|");
        for (const QString& path : paths)
            text += FolderEntry(path);
        if (!paths.isEmpty()) {
            text.prepend(QStringLiteral("|1"));
            sending = true;
            OnCopyData(&tree, &text);
            sending = false;
            list.SelectTreeItem(&tree.record(), nullptr);
        }
    }
    if (historyIndex >= 0 && historyIndex < history.size() && history[historyIndex] == step)
        return;
    if (historyTarget >= 0 && historyTarget < history.size()) {
        history[historyTarget] = step;
    } else if (&tree == CurrentTree()) {
        while (history.size() > historyIndex + 1)
            history.removeLast();
        history << step;
        historyIndex = int(history.size()) - 1;
    }
    historyTarget = -1;
    emit pane.navigationChanged();
}

// Back, Forward and Up

QString FolderPane::Private::RestoreHistoryStep(SourceTreeCtrl& tree, const QString& ids)
{
    QString text = QStringLiteral("|");
    bool plain = true;
    bool first = true;
    for (const QString& id : ids.split(u'|', Qt::SkipEmptyParts)) {
        // Items that a renewal removed are gone from the tree, and their ids name nothing.
        HTREEITEM item = tree.ItemOfId(id.toULongLong());
        if (!item || tree.GetItemText(item).isEmpty())
            continue;
        if (first) {
            tree.SelectAllItemsExcept(false, item);
            tree.SelectSingleItem(item);
            first = false;
        } else {
            tree.SelectSingleItem(item);
        }
        const TREEITEMDATA* data = tree.GetItemData(item);
        if (!data)
            continue;
        if (data->kind == kClassificationItem || data->kind == kCardItem) {
            text = tree.GroupedText(item);
            plain = false;
        } else {
            text += FolderEntry(data->path);
        }
    }
    return plain ? QStringLiteral("|1") + text : text;
}

HRESULT FolderPane::Private::GoTo(int step)
{
    const QString& entry = history[step];
    const QString title = entry.section(u'|', 0, 0);
    SourcePlugIn* target = nullptr;
    for (SourcePlugIn* record : Trees(true))
        if (record->tree->title() == title)
            target = record;
    if (!target)
        return E_FAIL;
    SourceTreeCtrl& tree = *target->tree;
    const QString text = RestoreHistoryStep(tree, entry.section(u'|', 1));
    if (text == QLatin1String("|") || text == QLatin1String("|1|"))
        return E_FAIL;
    historyIndex = step;
    sending = true;
    OnCopyData(&tree, &text);
    if (!tree.hasFocus()) {
        quietFocus = true;
        tree.setSendOnFocus(false);
        tree.setFocus();
        tree.setSendOnFocus(true);
        quietFocus = false;
    }
    sending = false;
    SetLooks();
    emit pane.navigationChanged();
    return S_OK;
}

HRESULT FolderPane::Private::OnGoBack()
{
    // Steps that cannot be restored are skipped; with none left the index stays where it was.
    for (int step = historyIndex - 1; step >= 0; --step)
        if (GoTo(step) == S_OK)
            return S_OK;
    return E_FAIL;
}

HRESULT FolderPane::Private::OnGoForward()
{
    for (int step = historyIndex + 1; step < history.size(); ++step)
        if (GoTo(step) == S_OK)
            return S_OK;
    return E_FAIL;
}

void FolderPane::Private::OnGoUp()
{
    SourceTreeCtrl* tree = CurrentTree();
    if (!tree)
        return;
    HTREEITEM caret = tree->GetCaretItem();
    HTREEITEM parent = tree->GetParentItem(caret);
    if (!parent) {
        tree->SendSelectionFolders(caret);
        return;
    }
    tree->SelectAllItemsExcept(false, parent);
    tree->setSendNextSelection(true);
    tree->SelectItem(parent);
}

bool FolderPane::GoUp()
{
    d->OnGoUp();
    return true;
}

bool FolderPane::GoBack()
{
    return d->OnGoBack() == S_OK;
}

bool FolderPane::GoForward()
{
    return d->OnGoForward() == S_OK;
}

bool FolderPane::CanGoBack() const
{
    return d->historyIndex > 0;
}

bool FolderPane::CanGoForward() const
{
    return d->historyIndex < d->history.size() - 1;
}

bool FolderPane::CanGoUp() const
{
    SourceTreeCtrl* tree = d->CurrentTree();
    if (!tree)
        return false;
    HTREEITEM caret = tree->GetCaretItem();
    if (tree->GetParentItem(caret))
        return true;
    if (tree->title() == FolderTexts::favourite() && caret && tree->GetItemData(caret))
        return WithoutSlash(tree->GetItemData(caret)->path) != WithoutSlash(d->list.currentFolder);
    return false;
}

// Commands and menus

bool FolderPane::HandleCommand(uint32_t id)
{
    switch (id) {
    case command::kNewFolder:
        id = 29201;
        break;
    case command::kRename:
        id = 29202;
        break;
    case command::kDelete:
        id = 29206;
        break;
    case command::kProperties:
        id = 29208;
        break;
    case command::kCopy:
        id = 29205;
        break;
    case command::kCut:
        id = 29204;
        break;
    case command::kPaste:
        id = 29207;
        break;
    default:
        break;
    }
    SourcePlugIn* record = d->CurrentRecord();
    if (id >= 29201 && id <= 29210) {
        if (!record || !record->tree)
            return true;
        QWidget* focus = QApplication::focusWidget();
        const int32_t actions = d->list.FolderMenu(record, int32_t(id - 29201));
        if (focus)
            focus->setFocus();
        if (actions > 0)
            record->tree->ApplyFolderCommandResult(record->tree->GetCaretItem(), actions);
        return true;
    }
    if (id >= 29221 && id <= 29230) {
        int number = int(id - 29221);
        for (SectionButton* button : d->buttons)
            if ((button->record()->flags & SourcePlugIn::kLoaded) && number-- == 0)
                d->list.OpenWindow(button->record(), d->list.KindOf(button->record()), button);
        return true;
    }
    if (id >= command::kFirstFolderItem && id <= command::kLastFolderItem) {
        d->OnToggleTree(id);
        return true;
    }
    if (id >= kFirstSettingPanel && id <= kLastSettingPanel) {
        int number = int(id - kFirstSettingPanel);
        for (SourcePlugIn* tree : d->Trees(false))
            if (d->list.HasOpenSettingPanel(tree) && number-- == 0) {
                d->list.OpenSettingPanel(tree, 0, this);
                break;
            }
        return true;
    }
    return false;
}

int FolderPane::WidthNeeded() const
{
    int needed = 0;
    for (SourcePlugIn* record : d->Trees(true)) {
        const SourceTreeCtrl* tree = record->tree.get();
        if (!tree->isVisible())
            continue;
        // The tree's own measure holds the indentation and the icons; around it lie its frame and the pane's margins.
        const int around = width() - tree->viewport()->width();
        needed = std::max(needed, tree->NamesWidth() + around);
    }
    return needed;
}

void FolderPane::ExpandCaretItem()
{
    SourceTreeCtrl* tree = d->CurrentTree();
    if (!tree)
        return;
    // While the plug-in picks its folders itself, the item is opened once it has said that they are picked.
    if (d->list.IsDoThread(&tree->record())) {
        d->expandPending = true;
        return;
    }
    if (HTREEITEM caret = tree->GetCaretItem())
        tree->Expand(caret, TreeExpand::Expand);
}

void FolderPane::PrepareMenu(QMenu& menu, int position)
{
    if (position == -1) {
        // The View menu's list of the trees.
        menu.clear();
        uint32_t id = command::kFirstFolderItem;
        for (SourcePlugIn* record : d->Trees()) {
            QAction* item = menu.addAction(record->tree->title());
            item->setData(id);
            item->setCheckable(true);
            item->setChecked(record->flags & SourcePlugIn::kShown);
            connect(item, &QAction::triggered, this, [this, id] { HandleCommand(id); });
            ++id;
        }
        return;
    }
    if (position != 0 && position != 1)
        return;
    SourcePlugIn* record = d->CurrentRecord();
    QMenu folderMenu;
    const bool hasMenu = d->list.HasGetFolderMenu(record) && d->list.GetFolderMenu(record, &folderMenu) == S_OK;
    const QList<QAction*> folderActions = folderMenu.actions();
    const auto enabledAt = [&](int index) {
        return hasMenu && index < folderActions.size() && folderActions[index]->isEnabled();
    };
    const auto set = [&menu](uint32_t id, bool enabled) {
        for (QAction* action : menu.actions())
            if (action->data().toUInt() == id)
                action->setEnabled(enabled);
    };
    if (position == 0) {
        set(command::kNewFolder, enabledAt(0));
        set(command::kRename, enabledAt(1));
        set(command::kDelete, enabledAt(5));
        set(command::kProperties, hasMenu && folderActions.size() > 7);
    } else {
        set(command::kCut, enabledAt(3));
        set(command::kCopy, enabledAt(4));
        set(command::kPaste, enabledAt(6));
    }
}

} // namespace ovidra
