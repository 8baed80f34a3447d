#include <browserdialogs/launcher_menu.h>
#include <browserdialogs/read_image_setup.h>
#include <browserdialogs/tool_popup.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <interfaces/cg_browser.h>
#include <platform/desktop_windows.h>
#include <platform/ini_file.h>
#include <platform/language.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeView>

namespace ovidra {

namespace {

constexpr int kFontPixels = 12;
constexpr int kMaxNameLength = 62;
constexpr int kMemoryLoadLimit = 80;
constexpr int kSpacingMs = 1000;
/// The file chooser's least size, in which its list shows every column whole.
constexpr QSize kProgramChoiceSize(820, 480);

QString PathValue(int slot)
{
    return QStringLiteral("Lanch%1").arg(slot);
}

QString NameValue(int slot)
{
    return QStringLiteral("Lanch%1Name").arg(slot);
}

/// The value that keeps the slot used last; its name has always been spelt so in the Japanese edition.
QString LastUsedValue()
{
    return platform::CurrentLanguage() == platform::Language::Japanese ? QStringLiteral("LancherMenu")
                                                                       : QStringLiteral("LauncherMenu");
}

QString Read(const QString& name)
{
    return CMGetProfileString(QString(), name);
}

bool IsDesktopEntry(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0;
}

/// Where the chooser of a program opens: beside the program that the slot holds, else among the desktop's entries
/// of installed programs, else at home. Never the folder that the browser happened to start in.
QString ProgramChoiceFolder(const QString& registered)
{
    if (!registered.isEmpty() && QFileInfo(registered).absoluteDir().exists())
        return QFileInfo(registered).absolutePath();
    const QStringList entries = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (auto folder = entries.crbegin(); folder != entries.crend(); ++folder)
        if (QDir(*folder).exists())
            return *folder;
    return QDir::homePath();
}

MessageStyle Warning()
{
    return {QMessageBox::Warning, QMessageBox::Ok};
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption)
{
    return ShowMessage(owner, text, caption, {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) ==
           QMessageBox::Yes;
}

} // namespace

CLauncherMenuWnd::CLauncherMenuWnd(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Launcher"));
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(kFontPixels);
    setFont(small);
    m_watch.setInterval(100);
    connect(&m_watch, &QTimer::timeout, this, [this] {
        // A drag over the list marks its row itself, up to the drop: the button is up on the screen a moment before
        // the drop arrives, and the mark must not be lost meanwhile.
        if (m_dragInside)
            return;
        const QPoint cursor = QCursor::pos();
        const int row = rowAt(mapFromGlobal(cursor));
        // While the button is held, as in a drag from another program, the row under the pointer is the one that a
        // drop goes to; a pressed row keeps its look.
        if (platform::PrimaryButtonHeld() || platform::MenuKeyHeld()) {
            if (row < 0 || m_looks[row] != kPressed)
                setLooks(row, kHot);
            return;
        }
        if (!rect().contains(mapFromGlobal(cursor)) || QApplication::widgetAt(cursor) != this)
            setLooks(-1, kNormal);
    });
    m_spacing.setSingleShot(true);
    m_spacing.setInterval(kSpacingMs);
    connect(&m_spacing, &QTimer::timeout, this, &CLauncherMenuWnd::startNext);
}

bool CLauncherMenuWnd::Create(QPoint position, QSize rowSize, bool framed)
{
    m_position = position;
    m_rowSize = rowSize;
    m_framed = framed;
    setFixedSize(rowSize.width() + 2, kSlots * rowSize.height() + 2);
    return true;
}

void CLauncherMenuWnd::Popup()
{
    move(parentWidget() ? parentWidget()->mapToGlobal(m_position) : m_position);
    show();
    raise();
    activateWindow();
}

QString CLauncherMenuWnd::GetSlotName(int slot)
{
    const QString name = Read(NameValue(slot));
    return name.isEmpty() ? QCoreApplication::translate("CLauncherMenuWnd", "Not registered") : name;
}

bool CLauncherMenuWnd::IsProgram(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (IsDesktopEntry(path))
        return platform::IniFile(path).sections().contains(QStringLiteral("Desktop Entry"), Qt::CaseInsensitive);
    // Every file on a FAT card may carry the execute bit, so the file must also be a program.
    if (!info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("\x7F"
                              "ELF",
                              4) ||
           head.startsWith("#!");
}

QString CLauncherMenuWnd::GetProgramDisplayName(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    if (IsDesktopEntry(path)) {
        const platform::IniFile entry(path);
        const QString section = QStringLiteral("Desktop Entry");
        const QString locale = QLocale().name();
        for (const QString& key :
             {QStringLiteral("Name[%1]").arg(locale), QStringLiteral("Name[%1]").arg(locale.section(u'_', 0, 0)),
              QStringLiteral("Name")}) {
            if (const auto value = entry.value(section, key); value && !value->isEmpty()) {
                name = *value;
                break;
            }
        }
    }
    if (name.size() > kMaxNameLength + 1)
        name.truncate(kMaxNameLength);
    return name;
}

bool CLauncherMenuWnd::HasEnoughResources()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return true;
    qint64 total = 0;
    qint64 available = -1;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "MemTotal:")
            total = fields[1].toLongLong();
        else if (fields[0] == "MemAvailable:")
            available = fields[1].toLongLong();
    }
    if (total <= 0 || available < 0)
        return true;
    const qint64 load = 100 - available * 100 / total;
    return load < kMemoryLoadLimit;
}

int CLauncherMenuWnd::PushProgram(const QString& path)
{
    if (!IsProgram(path))
        return -1;
    if (!Read(PathValue(1)).isEmpty()) {
        for (int slot = kSlots; slot > 1; --slot) {
            CMWriteProfileString(QString(), PathValue(slot), Read(PathValue(slot - 1)));
            CMWriteProfileString(QString(), NameValue(slot), Read(NameValue(slot - 1)));
        }
        CMRemoveProfileKey(QString(), PathValue(1));
        CMRemoveProfileKey(QString(), NameValue(1));
    }
    return 1;
}

void CLauncherMenuWnd::registerProgram(int slot, const QString& path, bool rememberAsLast)
{
    // A link is kept as the user chose it, so that it follows a program that is updated in place.
    CMWriteProfileString(QString(), PathValue(slot), QFileInfo(path).absoluteFilePath());
    CMWriteProfileString(QString(), NameValue(slot), GetProgramDisplayName(path));
    if (rememberAsLast)
        CMWriteProfileInt(QString(), LastUsedValue(), slot - 1);
    for (int row = 0; row < kSlots; ++row)
        m_rowTexts[row] = GetSlotName(row + 1);
    update();
}

bool CLauncherMenuWnd::chooseAndRegister(int slot)
{
    QFileDialog dialog(parentWidget(), QCoreApplication::translate("CLauncherMenuWnd", "Registered"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("CLauncherMenuWnd", "Programs and desktop entries (*)"),
                           QCoreApplication::translate("CLauncherMenuWnd", "Desktop entries (*.desktop)")});
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(ProgramChoiceFolder(Read(PathValue(slot))));
    // The name takes the room that the size, type and date leave; those three are as wide as their texts.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(dialog.sizeHint().expandedTo(kProgramChoiceSize));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    if (!IsProgram(path)) {
        ShowMessage(parentWidget(),
                    QCoreApplication::translate("CLauncherMenuWnd",
                                                "Only programs and desktop entries (*.desktop) can be registered."),
                    CMTLGetAppName(), Warning());
        return false;
    }
    registerProgram(slot, path, false);
    return true;
}

void CLauncherMenuWnd::RegisterSlot(int slot)
{
    if (!AskYesNo(parentWidget(),
                  QCoreApplication::translate("CLauncherMenuWnd", "Do you want to register the application?"),
                  QCoreApplication::translate("CLauncherMenuWnd", "Registered")))
        return;
    if (chooseAndRegister(slot))
        CMWriteProfileInt(QString(), LastUsedValue(), slot - 1);
}

void CLauncherMenuWnd::DeleteSlot(int slot)
{
    if (!AskYesNo(
            parentWidget(),
            QCoreApplication::translate("CLauncherMenuWnd", "Do you want to delete the application from registration?"),
            QCoreApplication::translate("CLauncherMenuWnd", "Delete")))
        return;
    CMRemoveProfileKey(QString(), PathValue(slot));
    CMRemoveProfileKey(QString(), NameValue(slot));
    m_rowTexts[slot - 1] = GetSlotName(slot);
    update();
}

void CLauncherMenuWnd::Launch(int slot)
{
    if (Read(PathValue(slot)).isEmpty()) {
        if (!AskYesNo(parentWidget(),
                      QCoreApplication::translate(
                          "CLauncherMenuWnd", "The application has not been registered.\nDo you want to register it?"),
                      QCoreApplication::translate("CLauncherMenuWnd", "Registered")))
            return;
        if (!chooseAndRegister(slot))
            return;
    }
    const QString program = Read(PathValue(slot));

    ICGBrowser* browser = m_browser ? m_browser : GetCGBrowser();
    CReadImageSetupDlg setup(browser, parentWidget());
    setup.Setup(kChooseSelectedOrExpanded, 0);
    if (setup.exec() != QDialog::Accepted)
        return;
    const int choice = setup.GetResult();
    const uint32_t scope = choice == kReadExpandedImages || choice == 3 ? FILEDATA_EXPANDED : FILEDATA_SELECTED;
    QList<CGFILEINFO> files;
    if (browser)
        browser->GetFileData(&files, scope);
    if (files.isEmpty()) {
        queueStart(program, {}, 0);
        return;
    }
    for (const CGFILEINFO& file : files)
        queueStart(program, file.path, 0);
}

void CLauncherMenuWnd::DropOnSlot(int slot, const QString& path)
{
    const QString program = Read(PathValue(slot));
    if (program.isEmpty()) {
        if (IsProgram(path)) {
            registerProgram(slot, path, true);
        } else if (m_dropLeft <= 1) {
            hide();
            ShowMessage(parentWidget(),
                        QCoreApplication::translate("CLauncherMenuWnd",
                                                    "Only programs and desktop entries (*.desktop) can be registered."),
                        CMTLGetAppName(), Warning());
        }
        return;
    }
    if (IsProgram(path)) {
        registerProgram(slot, path, true);
        return;
    }
    queueStart(program, path, slot);
}

void CLauncherMenuWnd::queueStart(const QString& program, const QString& file, int slot)
{
    m_pending.push_back({program, file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath(), slot});
    if (!m_spacing.isActive() && m_pending.size() == 1)
        startNext();
}

void CLauncherMenuWnd::startNext()
{
    if (m_pending.empty())
        return;
    const PendingStart next = m_pending.front();
    m_pending.pop_front();
    if (!HasEnoughResources()) {
        m_pending.clear();
        hide();
        ShowMessage(parentWidget(),
                    QCoreApplication::translate(
                        "CLauncherMenuWnd",
                        "There is insufficient system memory. \nExit from other applications and try again."),
                    windowTitle(), Warning());
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool started = startProgram(next.program, next.file);
    QApplication::restoreOverrideCursor();
    if (!started) {
        hide();
        ShowMessage(parentWidget(),
                    QCoreApplication::translate("CLauncherMenuWnd", "Activation of the application failed."),
                    windowTitle(), Warning());
    } else if (next.slot > 0) {
        CMWriteProfileInt(QString(), LastUsedValue(), next.slot - 1);
    }
    // The spacing gives each program time to open its window; the browser stays responsive meanwhile.
    m_spacing.start();
}

bool CLauncherMenuWnd::startProgram(const QString& program, const QString& file)
{
    QStringList arguments;
    QString executable = program;
    if (IsDesktopEntry(program)) {
        executable = QStringLiteral("gio");
        arguments << QStringLiteral("launch") << program;
    }
    if (!file.isEmpty())
        arguments << file;
    m_started << (QStringList{executable} + arguments);
    return QProcess::startDetached(executable, arguments);
}

int CLauncherMenuWnd::rowAt(QPoint point) const
{
    if (point.x() < 0 || point.x() >= m_rowSize.width() || point.y() < 0 || m_rowSize.height() <= 0)
        return -1;
    const int row = point.y() / m_rowSize.height();
    return row < kSlots ? row : -1;
}

void CLauncherMenuWnd::setLooks(int row, Look look)
{
    bool changed = false;
    for (int i = 0; i < kSlots; ++i) {
        const Look wanted = i == row ? look : kNormal;
        if (m_looks[i] != wanted) {
            m_looks[i] = wanted;
            changed = true;
        }
    }
    if (changed)
        repaint();
}

void CLauncherMenuWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int height = m_rowSize.height();
    for (int i = 0; i < kSlots; ++i) {
        const QRect area(0, i * height, m_rowSize.width(), height);
        painter.drawImage(area, FlatRowPicture(m_rowSize, m_looks[i]));
        if (m_framed) {
            painter.setPen(m_lineColor);
            painter.drawLine(0, area.bottom(), m_rowSize.width() - 1, area.bottom());
        }
    }
    if (m_framed) {
        painter.setPen(m_lineColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, m_rowSize.width() - 1, kSlots * height - 1);
    }
    const Qt::Alignment horizontal = m_alignment == kAlignCentre  ? Qt::AlignHCenter
                                     : m_alignment == kAlignRight ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    painter.setPen(m_textColor);
    for (int i = 0; i < kSlots; ++i) {
        const QRect area = QRect(0, i * height, m_rowSize.width(), height).adjusted(4, 0, -4, 0);
        painter.drawText(area, horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_rowTexts[i], Qt::ElideRight, area.width()));
    }
    const int bottom = kSlots * height;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPolyline(
        QPolygon({QPoint(2, bottom + 1), QPoint(m_rowSize.width() + 1, bottom + 1), QPoint(m_rowSize.width() + 1, 2)}));
}

void CLauncherMenuWnd::mouseMoveEvent(QMouseEvent* event)
{
    setLooks(rowAt(event->position().toPoint()), event->buttons() & Qt::LeftButton ? kPressed : kHot);
}

void CLauncherMenuWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setLooks(rowAt(event->position().toPoint()), kPressed);
}

void CLauncherMenuWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint());
    if (row < 0)
        return;
    const int slot = row + 1;
    if (event->button() == Qt::LeftButton) {
        setLooks(-1, kNormal);
        hide();
        CMWriteProfileInt(QString(), LastUsedValue(), slot - 1);
        Launch(slot);
    } else if (event->button() == Qt::RightButton) {
        QMenu menu(this);
        QAction* registering = menu.addAction(QCoreApplication::translate("CLauncherMenuWnd", "Registered"));
        QAction* deleting = nullptr;
        if (GetSlotName(slot) != QCoreApplication::translate("CLauncherMenuWnd", "Not registered"))
            deleting = menu.addAction(QCoreApplication::translate("CLauncherMenuWnd", "Delete"));
        QAction* chosen = menu.exec(event->globalPosition().toPoint());
        if (chosen && chosen == registering) {
            hide();
            RegisterSlot(slot);
        } else if (chosen && chosen == deleting) {
            hide();
            DeleteSlot(slot);
        }
    }
}

void CLauncherMenuWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    for (int row = 0; row < kSlots; ++row)
        m_rowTexts[row] = GetSlotName(row + 1);
    m_watch.start();
}

void CLauncherMenuWnd::hideEvent(QHideEvent* event)
{
    m_watch.stop();
    setLooks(-1, kNormal);
    QWidget::hideEvent(event);
}

bool CLauncherMenuWnd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    else if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void CLauncherMenuWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        m_dragInside = true;
        event->acceptProposedAction();
    }
}

void CLauncherMenuWnd::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragInside = false;
    QWidget::dragLeaveEvent(event);
}

void CLauncherMenuWnd::dragMoveEvent(QDragMoveEvent* event)
{
    // Marks the row that will receive the drop.
    setLooks(rowAt(event->position().toPoint()), kHot);
    event->acceptProposedAction();
}

void CLauncherMenuWnd::dropEvent(QDropEvent* event)
{
    m_dragInside = false;
    event->acceptProposedAction();
    int slot = 1;
    if (m_looks[1] != kNormal)
        slot = 2;
    else if (m_looks[2] != kNormal)
        slot = 3;
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    m_dropLeft = int(paths.size());
    for (const QString& path : paths) {
        setLooks(slot - 1, kPressed);
        DropOnSlot(slot, path);
        --m_dropLeft;
    }
    m_dropLeft = 0;
    repaint();
    hide();
}

} // namespace ovidra
