#include "toolbar/tool_bar_pane.h"

#include "busy_dialog.h"
#include "folder_pane.h"
#include "folders/source_plugins.h"
#include "process_manager.h"

#include <browserdialogs/flat_combo_box.h>
#include <browserdialogs/launcher_menu.h>
#include <browserdialogs/tool_popup.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/art.h>
#include <platform/desktop_windows.h>
#include <platform/folders.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace ovidra {
namespace {

const QString kCubeview = QStringLiteral("Cubeview");
const QColor kCaptionColour(0x1F, 0x60, 0x7A);
constexpr int kButtonSize = 42;
constexpr int kButtonTop = 3;
constexpr int kListMinWidth = 72;
constexpr int kListTextInset = 4;
constexpr int kListSlack = 4;
constexpr int kListTop = 22;
constexpr int kCaptionBottom = 64;
constexpr int kPopupWidth = 118;
/// How often the list that a drag opened looks whether the drag is over.
constexpr int kLauncherWatchMs = 400;
constexpr int kPopupRowHeight = 20;
const QColor kPopupColour(0x2D, 0x7C, 0x9C);

/// A button of the bar, drawn from one SVG drawing in each of its states.
class ArtButton : public QAbstractButton
{
public:
    ArtButton(const QString& art, QWidget* parent) : QAbstractButton(parent), m_art(art)
    {
        setFixedSize(kButtonSize, kButtonSize);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        using platform::ArtState;
        const ArtState state = !isEnabled()   ? ArtState::Disabled
                               : isDown()     ? ArtState::Pressed
                               : underMouse() ? ArtState::Hover
                                              : ArtState::Normal;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (state == ArtState::Hover || state == ArtState::Pressed) {
            painter.setPen(QPen(QColor(0x2C5767), 1));
            painter.setBrush(state == ArtState::Pressed ? QColor(0xC9DDE5) : QColor(0xF4F9FB));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        const int side = 32;
        const QImage picture = platform::RenderArt(m_art, QSize(side, side), devicePixelRatioF(), state);
        const int offset = state == ArtState::Pressed ? 1 : 0;
        painter.drawImage(QRect((width() - side) / 2 + offset, (height() - side) / 2 + offset, side, side), picture);
    }

private:
    QString m_art;
};

/// A drop-down list is at least as wide as the bar's design asks, and wide enough for its longest item beside the
/// drop button in the list's own font.
int ListWidth(const QComboBox& list, int height)
{
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list.itemText(i)));
    return std::max(kListMinWidth, kListTextInset + widest + kListSlack + height);
}

} // namespace

/// One control of the bar with its caption, its popup and its two places.
struct ToolBarPane::Item
{
    uint32_t id = 0;
    QString caption;
    QWidget* control = nullptr;
    CToolPopupWnd* popup = nullptr;
    bool isList = false;
    int group = 0;
    QRect wide;
    QRect compact;
};

ToolBarPane::ToolBarPane(ProcessManager& processes, FolderPane& folders, QWidget* parent)
    : QWidget(parent), m_processes(processes), m_folders(folders),
      m_port(std::make_unique<platform::MessagePort>([this](const platform::Message& m) { return OnMessage(m); }))
{
    const QString programs = platform::ProgramFolder();
    m_arrange = std::make_unique<ArrangePlugInList>(programs, [this](QWidget* parent, int mode, int choice) {
        return m_chooser ? m_chooser(parent, mode, choice) : 0;
    });
    m_sources = std::make_unique<SourcePlugInList>(programs);
    for (auto& record : m_sources->records())
        if (m_acquireEntries.size() < kPopupEntries && m_sources->HasOpenWindow(record.get()))
            m_acquireEntries.push_back(record.get());
    for (const auto& record : m_arrange->records())
        if (m_organizeEntries.size() < kPopupEntries && m_arrange->HasOpenWindow(record.get()))
            m_organizeEntries.push_back(record.get());

    const QString art = QStringLiteral(":/Ovidra2/toolbar/%1.svg");
    AddButton(kUp, tr("Up"), tr("Up"), art.arg("go-up"), 0);
    AddButton(kBack, tr("Back"), tr("Go back to the previous page."), art.arg("go-back"), 0);
    AddButton(kForward, tr("Forward"), tr("Advance to the next page."), art.arg("go-forward"), 0);
    if (!m_acquireEntries.empty()) {
        AddButton(kAcquire, tr("Acquire"), tr("Read files from memory cards, digital cameras, etc."),
                  art.arg("acquire"), 1);
        if (m_acquireEntries.size() >= 2) {
            std::vector<std::pair<uint32_t, QString>> entries;
            for (size_t i = 0; i < m_acquireEntries.size(); ++i)
                entries.emplace_back(kFirstAcquireItem + i,
                                     m_sources->GetTitle(m_acquireEntries[i], m_sources->KindOf(m_acquireEntries[i])));
            AddPopup(kAcquire, entries);
        }
    }
    if (!m_organizeEntries.empty()) {
        AddButton(kOrganize, tr("Organize"), tr("Categorize files using various methods."), art.arg("organize"), 2);
        std::vector<std::pair<uint32_t, QString>> entries;
        std::vector<QIcon> icons(m_organizeEntries.size());
        for (size_t i = 0; i < m_organizeEntries.size(); ++i)
            entries.emplace_back(kFirstOrganizeItem + i, m_arrange->GetTitle(m_organizeEntries[i], 0, &icons[i]));
        AddPopup(kOrganize, entries, icons);
    }
    AddButton(kFileOp, tr("FileOp"), tr("Process image file"), art.arg("file-tools"), 2);
    AddPopup(kFileOp, {{kResize, tr("Resize")},
                       {kFormatConversion, tr("Format conversion")},
                       {kBatchRename, tr("Batch renaming")},
                       {kInsertDate, tr("Insert date")},
                       {kDpof, tr("DPOF Setting")}});
    // The retouch button needs the colour library, the compensation button the retouch program.
    if (QFile::exists(programs + QStringLiteral("/libTintora.so")))
        AddButton(kRetouch, tr("Retouch"), tr("Activate retouching"), art.arg("retouch"), 2);
    if (QFile::exists(programs + QStringLiteral("/Retouchio")))
        AddButton(kImgCom, tr("ImgCom"), tr("Automatic image file compensation"), art.arg("image-compensation"), 2);
    AddButton(kRotate, tr("Rotate"), tr("Rotate image file"), art.arg("rotate"), 2);
    AddButton(kRefresh, tr("Refresh"), tr("Refresh browser display."), art.arg("refresh"), 3);
    AddList(kViewFormat, tr("View Format"),
            {{tr("List"), 1}, {tr("File Info"), 3}, {tr("Cam Info"), 4}, {tr("Focus"), 5}, {tr("Full Screen"), 6}}, 4);
    AddList(kSort, tr("Sort"),
            {{tr("Name Fwd"), 17},
             {tr("Name Rev"), 18},
             {tr("Size Fwd"), 13},
             {tr("Size Rev"), 14},
             {tr("Type Fwd"), 15},
             {tr("Type Rev"), 16},
             {tr("Date Fwd"), 11},
             {tr("Date Rev"), 12}},
            5);
    AddList(kViewType, tr("View Type"), {{tr("JPEG"), 0}, {tr("Still Image"), 3}, {tr("Video"), 4}, {tr("All"), 5}}, 6);
    AddButton(kLauncher, tr("Launcher"), tr("Run the Program"), art.arg("launcher"), 7);
    m_launcher = new CLauncherMenuWnd(this);
    m_launcher->SetTextColor(kCaptionColour);
    find(kLauncher)->control->setAcceptDrops(true);
    find(kLauncher)->control->installEventFilter(this);
    ComputeLayout();
    PlacePopups();

    SelectValue(kViewFormat, int(CMGetProfileInt(kCubeview, QStringLiteral("Mode"), 1)));
    SelectValue(kSort, int(CMGetProfileInt(kCubeview, QStringLiteral("SortType"), 0)));
    SelectValue(kViewType, int(CMGetProfileInt(kCubeview, QStringLiteral("FilterType"), 5)));

    connect(&m_stateTimer, &QTimer::timeout, this, &ToolBarPane::UpdateControls);
    m_busyTimer.setSingleShot(true);
    connect(&m_busyTimer, &QTimer::timeout, this, &ToolBarPane::OnBusyTimer);
    m_launcherWatch.setInterval(kLauncherWatchMs);
    connect(&m_launcherWatch, &QTimer::timeout, this, &ToolBarPane::OnLauncherWatch);
}

ToolBarPane::~ToolBarPane() = default;

void ToolBarPane::AddButton(uint32_t id, const QString& caption, const QString& toolTip, const QString& art, int group)
{
    auto* button = new ArtButton(art, this);
    button->setToolTip(toolTip);
    button->hide();
    connect(button, &QAbstractButton::clicked, this, [this, id] { RunCommand(id); });
    auto item = std::make_unique<Item>();
    item->id = id;
    item->caption = caption;
    item->control = button;
    item->group = group;
    m_items.push_back(std::move(item));
}

void ToolBarPane::AddList(uint32_t id, const QString& caption, const std::vector<std::pair<QString, int>>& entries,
                          int group)
{
    auto* list = new CFlatComboBox(this);
    for (const auto& [text, value] : entries)
        list->addItem(text, value);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFont(CaptionFont(-1));
    list->hide();
    // Only the user's own choice is a command; a selection that follows the view is not.
    connect(list, &QComboBox::activated, this, [this, id] { OnListChosen(id); });
    auto item = std::make_unique<Item>();
    item->id = id;
    item->caption = caption;
    item->control = list;
    item->isList = true;
    item->group = group;
    m_items.push_back(std::move(item));
}

void ToolBarPane::AddPopup(uint32_t id, const std::vector<std::pair<uint32_t, QString>>& entries,
                           const std::vector<QIcon>& icons)
{
    auto* popup = new CToolPopupWnd(this);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [entry, text] = entries[i];
        popup->AddItem({}, {}, {}, {}, int(entry));
        popup->SetItemText(int(entry), text, false);
        if (i < icons.size())
            popup->SetItemIcon(int(entry), icons[i]);
    }
    popup->SetTextColor(kPopupColour);
    popup->SetLineColor(kPopupColour);
    connect(popup, &CToolPopupWnd::chosen, this, [this](int entry, int) { RunCommand(uint32_t(entry)); });
    find(id)->popup = popup;
}

ToolBarPane::Item* ToolBarPane::find(uint32_t id) const
{
    for (const auto& item : m_items)
        if (item->id == id)
            return item.get();
    return nullptr;
}

QWidget* ToolBarPane::control(uint32_t id) const
{
    const Item* item = find(id);
    return item ? item->control : nullptr;
}

CToolPopupWnd* ToolBarPane::popup(uint32_t id) const
{
    const Item* item = find(id);
    return item ? item->popup : nullptr;
}

QFont ToolBarPane::CaptionFont(int mode) const
{
    QFont font = this->font();
    font.setPixelSize(mode == -1 ? 10 : 11);
    return font;
}

void ToolBarPane::ComputeLayout()
{
    const QFontMetrics wideCaption(CaptionFont(1));
    const QFontMetrics compactCaption(CaptionFont(-1));
    int wideX = 21;
    int compactX = 21;
    int previousGroup = 0;
    for (const auto& item : m_items) {
        const bool newGroup = item->group != previousGroup;
        wideX += newGroup ? 10 : 2;
        compactX += 2;
        previousGroup = item->group;
        QSize size(kButtonSize, kButtonSize);
        if (item->isList) {
            const int height = item->control->sizeHint().height();
            size = QSize(ListWidth(*static_cast<QComboBox*>(item->control), height), height);
        }
        const int top = item->isList ? kListTop : kButtonTop;
        // A button's caption is centred beneath it and may be wider: the button then moves in by half the excess.
        // A list's caption starts at its left edge above it, and the next control keeps clear of a wider one.
        const int wideSpan =
            std::max(size.width(), wideCaption.horizontalAdvance(item->caption) + (item->isList ? 2 : 6));
        const int compactSpan = std::max(size.width(), compactCaption.horizontalAdvance(item->caption) + 2);
        const int wideInset = item->isList ? 0 : (wideSpan - size.width()) / 2;
        const int compactInset = item->isList ? 0 : (compactSpan - size.width()) / 2;
        item->wide = QRect(QPoint(wideX + wideInset, top), size);
        item->compact = QRect(QPoint(compactX + compactInset, top), size);
        wideX += wideSpan;
        compactX += compactSpan;
        item->control->setGeometry(item->wide);
    }
}

void ToolBarPane::PlacePopups()
{
    // Each list is centred under its button.
    for (const auto& item : m_items) {
        const QRect place = item->control->geometry();
        const QPoint at(place.left() - (kPopupWidth - place.width()) / 2, place.bottom() + 1);
        if (item->popup) {
            // A list widens for a longer text, keeping its centre under the button.
            const int width = std::max(kPopupWidth, item->popup->WidthNeeded(kPopupRowHeight));
            const QPoint centred(place.left() - (width - place.width()) / 2, place.bottom() + 1);
            item->popup->Create(centred, QSize(width, kPopupRowHeight), true, int(item->id));
        }
        if (item->id == kLauncher)
            m_launcher->Create(at, QSize(kPopupWidth, kPopupRowHeight), true);
    }
}

bool ToolBarPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != control(kLauncher))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        // The list takes the drop itself while the drag goes on; the button takes one on its own face.
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (drag->mimeData()->hasUrls())
            drag->acceptProposedAction();
        m_launcherWatch.start();
        QToolTip::hideText();
        m_launcher->Popup();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        for (const QUrl& url : drop->mimeData()->urls()) {
            if (!url.isLocalFile())
                continue;
            if (const int slot = CLauncherMenuWnd::PushProgram(url.toLocalFile()); slot != -1)
                m_launcher->DropOnSlot(slot, url.toLocalFile());
        }
        m_launcher->update();
        drop->acceptProposedAction();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ToolBarPane::ApplyWidth(int mainWindowWidth)
{
    const int mode = mainWindowWidth >= kWideFrom ? 1 : -1;
    if (mode == m_layoutMode)
        return;
    m_layoutMode = mode;
    for (const auto& item : m_items) {
        item->control->setGeometry(mode == 1 ? item->wide : item->compact);
        item->control->update();
    }
    PlacePopups();
    update();
}

void ToolBarPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (QWidget* main = window(); main && main != this)
        ApplyWidth(main->width());
}

void ToolBarPane::InitialUpdate(platform::PortHandle mainWindow)
{
    m_mainWindow = mainWindow;
    for (const auto& item : m_items)
        item->control->show();
    if (QWidget* main = window(); main && main != this)
        ApplyWidth(main->width());
    m_stateTimer.start(100);
}

void ToolBarPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, width(), 58),
                      platform::RenderArt(QStringLiteral(":/Ovidra2/toolbar/bar-gradient.svg"), QSize(1, 58)));
    const QFont font = CaptionFont(m_layoutMode);
    painter.setFont(font);
    painter.setPen(kCaptionColour);
    const QFontMetrics metrics(font);
    for (const auto& item : m_items) {
        if (item->caption.isEmpty() || !item->control->isVisible())
            continue;
        const QRect place = item->control->geometry();
        const QString& text = item->caption;
        const int width = std::max(place.width(), metrics.horizontalAdvance(text));
        if (item->isList) {
            painter.drawText(QRect(place.left(), 0, width, place.top()), Qt::AlignLeft | Qt::AlignBottom, text);
        } else {
            const QRect box(place.center().x() - width / 2, place.bottom() + 1, width, kCaptionBottom - place.bottom());
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }
}

void ToolBarPane::SelectValue(uint32_t list, int value)
{
    Item* item = find(list);
    if (!item)
        return;
    auto* combo = static_cast<QComboBox*>(item->control);
    const int index = combo->findData(value);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void ToolBarPane::OnListChosen(uint32_t list)
{
    auto* combo = static_cast<QComboBox*>(find(list)->control);
    const QVariant value = combo->currentData();
    switch (list) {
    case kViewFormat:
        if (value.isValid()) {
            platform::SendMessage(m_mainWindow, {OVM_BROWSER_CHANGEMODE, int64_t(port()), value.toInt()});
        } else {
            // No view was chosen: the view is still renewing its thumbnails, and the user is told to wait.
            CMWriteProfileInt(QString(), QStringLiteral("ProgressDlgView"), 1);
            if (!m_busyDialog)
                m_busyDialog = std::make_unique<BusyDialog>(this);
            m_busyDialog->SetText(tr("Refreshing thumbnails. \nPlease wait..."));
            m_busyDialog->ShowCentred();
            m_busyTimer.start(1);
        }
        break;
    case kSort:
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_SORT, int64_t(port()), value.toInt()});
        break;
    case kViewType:
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_MASK, int64_t(port()), value.toInt()});
        break;
    default:
        break;
    }
}

void ToolBarPane::OnLauncherWatch()
{
    // The list opened for a drag stays while the drag goes on, over the button or on its way to a row; the menu
    // key puts it away.
    const QWidget* button = control(kLauncher);
    const bool over = button && button->rect().contains(button->mapFromGlobal(QCursor::pos()));
    if (!platform::MenuKeyHeld() && (over || platform::PrimaryButtonHeld()))
        return;
    m_launcherWatch.stop();
    m_launcher->hide();
}

void ToolBarPane::OnBusyTimer()
{
    if (CMGetProfileInt(QString(), QStringLiteral("ProgressDlgView"), 0) == 1 &&
        CMGetProfileInt(kCubeview, QStringLiteral("Busy"), 0) == 1) {
        if (m_busyDialog)
            m_busyDialog->repaint();
        m_busyTimer.start(500);
    } else {
        m_busyDialog.reset();
    }
}

void ToolBarPane::UpdateControls()
{
    const int state = m_processes.state();
    if (m_previousState < 0)
        m_previousState = state;
    if (m_previousState == ProcessManager::kSlideShow && state != ProcessManager::kSlideShow)
        platform::PostMessage(m_mainWindow, {OVM_NOTIFY_SLIDORA_EXIST, 0, 0});
    else if (state == ProcessManager::kSlideShow && m_previousState != ProcessManager::kSlideShow)
        platform::PostMessage(m_mainWindow, {OVM_NOTIFY_SLIDORA_EXIST, 1, 0});
    m_previousState = state;

    const bool busy = CMGetProfileInt(kCubeview, QStringLiteral("Busy"), 0) == 1;
    if (state == ProcessManager::kAlone && !busy) {
        for (const auto& item : m_items) {
            QWidget* control = item->control;
            switch (item->id) {
            case kUp:
                control->setEnabled(m_folders.CanGoUp());
                break;
            case kBack:
                control->setEnabled(m_folders.CanGoBack());
                break;
            case kForward:
                control->setEnabled(m_folders.CanGoForward());
                break;
            case kImgCom:
                control->setEnabled(m_imgComEnabled);
                break;
            default:
                if (!item->isList || m_listsEnabled)
                    control->setEnabled(true);
                break;
            }
        }
    } else if (state == ProcessManager::kAlone) {
        // While the view is busy, programs can still be started from the launcher.
        for (const auto& item : m_items)
            if (item->id != kLauncher && (!item->isList || m_listsEnabled))
                item->control->setEnabled(false);
    } else if (state == ProcessManager::kSlideShow) {
        for (const auto& item : m_items) {
            const bool stays =
                item->isList || item->id == kUp || item->id == kBack || item->id == kForward || item->id == kRefresh;
            if (!stays)
                item->control->setEnabled(false);
        }
    }
}

int64_t ToolBarPane::OnMessage(const platform::Message& message)
{
    switch (message.id) {
    case OVM_NOTIFY_VIEWMODE:
        SelectValue(kViewFormat, int(message.wParam));
        return 0;
    case OVM_NOTIFY_SORTTYPE:
        SelectValue(kSort, int(message.wParam));
        return 0;
    case OVM_NOTIFY_FILTERTYPE:
        SelectValue(kViewType, int(message.wParam));
        return 0;
    case OVM_ENABLE_VIEW_LISTS:
        m_listsEnabled = message.lParam != 0;
        for (uint32_t id : {kViewFormat, kSort, kViewType})
            if (QWidget* list = control(id))
                list->setEnabled(m_listsEnabled);
        return 0;
    case OVM_ENABLE_TONEVANE:
        m_imgComEnabled = message.lParam != 0;
        return 0;
    case OVM_START_PAGORNA:
        StartHomepageCreator();
        return 0;
    case OVM_REQUEST_FILELIST:
        // A new request replaces one that still waits.
        m_fileListRequester = platform::PortHandle(message.wParam);
        platform::PostMessage(m_mainWindow, {OVM_EXPORT_WND, message.wParam, 0});
        return 0;
    case platform::WM_COPYDATA:
        if (m_fileListRequester) {
            platform::Message relayed = message;
            relayed.wParam = int64_t(port());
            const platform::PortHandle requester = std::exchange(m_fileListRequester, 0);
            platform::SendMessage(requester, relayed);
        }
        return 0;
    default:
        return 0;
    }
}

bool ToolBarPane::HandleCommand(uint32_t id)
{
    RunCommand(id);
    return true;
}

void ToolBarPane::RunCommand(uint32_t id)
{
    if (id >= kFirstAcquireItem && id < kFirstAcquireItem + kPopupEntries) {
        Acquire(int(id - kFirstAcquireItem));
        return;
    }
    if (id >= kFirstOrganizeItem && id < kFirstOrganizeItem + kPopupEntries) {
        Organize(int(id - kFirstOrganizeItem));
        return;
    }
    switch (id) {
    case kLauncher:
        m_launcher->Popup();
        return;
    case kAcquire:
        if (Item* item = find(kAcquire); item && !item->popup) {
            Acquire(0);
            return;
        }
        [[fallthrough]];
    case kFileOp:
    case kOrganize:
        if (Item* item = find(id); item && item->popup)
            item->popup->Popup();
        return;
    case kUp:
        m_folders.GoUp();
        return;
    case kBack:
        m_folders.GoBack();
        return;
    case kForward:
        m_folders.GoForward();
        return;
    case kRefresh:
        platform::SendMessage(m_mainWindow, {OVM_REFRESH, int64_t(port()), 0});
        platform::SendMessage(m_mainWindow, {OVM_BROWSER_RELOAD, int64_t(port()), 0});
        return;
    case kRetouch:
    case kRetouchItem:
        RunRetouch();
        return;
    default:
        RunLibraryTool(id);
        return;
    }
}

} // namespace ovidra
