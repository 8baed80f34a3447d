#include "export_pane.h"

#include "frame_commands.h"
#include "process_manager.h"

#include <browserdialogs/export_button.h>

#include <interfaces/export_plugin.h>

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>
#include <platform/folders.h>
#include <platform/settings.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ovidra {
namespace {

/// The thumbnail view's export menu lists the subkeys of this key; it reads the key at this fixed place.
const QString kExportMenuKey = QStringLiteral("Software\\Tessavo\\Ovidra2\\ExportMenu");
const QString kExportMenu = QStringLiteral("ExportMenu");
const QString kExeState = QStringLiteral("ExeState");
const QString kCreatedFlag = QStringLiteral("OvExport_Created");

const QColor kBackground(209, 233, 241);
const QColor kLines(45, 124, 156);

} // namespace

ExportPane::ExportPane(ProcessManager* processes, QWidget* parent)
    : QWidget(parent), m_processes(processes),
      m_port(std::make_unique<platform::MessagePort>([this](const platform::Message& m) { return OnMessage(m); }))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
}

ExportPane::~ExportPane()
{
    m_plugIns.Free();
    CMWriteProfileInt(kExeState, kCreatedFlag, 0);
    CMWriteProfileInt(kExportMenu, QStringLiteral("Modal"), 0);
}

void ExportPane::InitialUpdate(platform::PortHandle mainWindow)
{
    m_mainWindow = mainWindow;
    CMWriteProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0);
    m_plugIns.Load(platform::ProgramFolder());
    RebuildButtons();
    CMWriteProfileInt(kExeState, kCreatedFlag, 1);
    CMWriteProfileInt(kExportMenu, QStringLiteral("Modal"), 0);
}

void ExportPane::RebuildButtons()
{
    if (m_plugIns.GetCount() < 1)
        return;
    platform::settings::RemoveKey(kExportMenuKey);
    std::vector<Button> buttons;
    for (int i = 0; i < m_plugIns.GetCount(); ++i) {
        EXPORTINFO info;
        if (FAILED(m_plugIns.TakeInfo(i, &info)))
            continue;
        platform::settings::WriteNumber(kExportMenuKey + u'\\' + info.name, QStringLiteral("index"), uint32_t(i));
        const uint32_t command = kFirstButtonCommand + uint32_t(i);
        std::array<QImage, 4> pictures;
        for (size_t k = 0; k < pictures.size(); ++k)
            pictures[k] = info.pictures[k].toImage();
        auto* widget = new CExportButton(this);
        if (!widget->Create(QPoint(0, 0), info.name, info.toolTip, pictures, int(command))) {
            delete widget;
            continue;
        }
        connect(widget, &CExportButton::clicked, this, [this](int id) { Press(uint32_t(id)); });
        connect(widget, &CExportButton::filesDropped, this, [this, widget](const QList<QUrl>& urls) {
            QStringList paths;
            for (const QUrl& url : urls)
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            int index = -1;
            for (int k = 0; k < buttonCount(); ++k)
                if (m_buttons[size_t(k)].widget == widget)
                    index = k;
            // Not inside the drop's own event: the plug-in may run a modal window.
            QMetaObject::invokeMethod(
                this, [this, index, paths] { Drop(index, paths); }, Qt::QueuedConnection);
        });
        buttons.push_back({widget, command, info.priority, i});
    }
    // The list is in priority order already; equal priorities keep it.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a.priority < b.priority; });
    m_buttons = std::move(buttons);
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        m_buttons[k].widget->move(1, 1 + kButtonStep * int(k));
        m_buttons[k].widget->show();
    }
    setMinimumHeight(kButtonStep * int(m_buttons.size()) + 1);
}

CExportButton* ExportPane::button(int index) const
{
    return index >= 0 && index < buttonCount() ? m_buttons[size_t(index)].widget : nullptr;
}

bool ExportPane::HandleCommand(uint32_t id)
{
    switch (id) {
    case command::kPrintImage:
        PrintWithPlugIn(exportplugin::kPrintImage);
        return true;
    case command::kPrintIndex:
        PrintWithPlugIn(exportplugin::kPrintIndex);
        return true;
    case command::kEasyPrint:
        PrintWithPlugIn(exportplugin::kEasyPrint);
        return true;
    case command::kPrinterSettings:
        ShowPrinterSetup();
        return true;
    default:
        return false;
    }
}

int64_t ExportPane::OnMessage(const platform::Message& message)
{
    switch (message.id) {
    case OVM_EXPORT_DONE: {
        // The thumbnail view's export menu names a plug-in by its place in the list.
        uint32_t command = uint32_t(message.lParam);
        for (const Button& one : m_buttons)
            if (one.plugIn == message.lParam)
                command = one.command;
        Press(command);
        return 0;
    }
    case OVM_EXPORT_CANCELED:
        setEnabled(true);
        return 0;
    default:
        return 0;
    }
}

ICGBrowser* ExportPane::browser() const
{
    return m_browser ? m_browser : GetCGBrowser();
}

QList<CGFILEINFO> ExportPane::FileData(uint32_t scope) const
{
    QList<CGFILEINFO> files;
    if (ICGBrowser* view = browser())
        view->GetFileData(&files, scope);
    return files;
}

bool ExportPane::HasStillPictures()
{
    if (HasFileOfKinds(browser(), kStillPictureKinds))
        return true;
    Warn(tr("There are no supported files in the selected folder. \nSelect a folder containing a supported file, "
            "then run the program."),
         tr("Output"));
    return false;
}

void ExportPane::Warn(const QString& text, const QString& caption)
{
    ShowMessage(this, text, caption.isEmpty() ? CMTLGetAppName() : caption, {QMessageBox::Warning});
}

bool ExportPane::ShowCheck(ExportCheck check, const QString& name)
{
    const QString movies =
        tr("DVF files or TTL files cannot be used.\nIf you want to use them, convert them to another "
           "format by format conversion and save them. \nThen, use the files saved.");
    switch (check) {
    case ExportCheck::AllTaken:
        break;
    case ExportCheck::MoviesLeftOut:
    case ExportCheck::OnlyMoviesLeftOut:
        Warn(movies);
        break;
    case ExportCheck::NoneLeft:
        Warn(tr("No '%1' -supported files are selected. Select a supported file, then re-run the program. \nThe '%1' "
                "function supports files with the following extensions.\n        ( %2 )")
                 .arg(name, CMTLxGetSupportString(SupportKind::Exportable)));
        break;
    case ExportCheck::UnsupportedLeftOut:
        Warn(tr("Files not supported by the '%1' function are selected. Unsupported files will not be processed.")
                 .arg(name));
        break;
    }
    return ExportGoesOn(check);
}

bool ExportPane::ProgramKeepsPaneDisabled() const
{
    return m_processes &&
           (m_processes->state() == ProcessManager::kSlideShow || m_processes->state() == ProcessManager::kWebAlbum);
}

void ExportPane::Press(uint32_t command)
{
    if (!HasStillPictures())
        return;
    setEnabled(false);
    const auto enable = qScopeGuard([this] { setEnabled(true); });

    QList<CGFILEINFO> files = FileData(FILEDATA_ALL);
    if (files.isEmpty()) {
        Warn(tr("Select an image, \nthen click the button."));
        return;
    }
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [command](const Button& one) { return one.command == command; });
    if (found == m_buttons.end() || command > kLastButtonCommand)
        return;
    const int index = found->plugIn;
    int32_t mode = 0;
    if (m_plugIns.GetFileMode(index, &mode) != S_OK)
        return;
    std::optional<int> choice = m_chooser ? m_chooser(this, mode, 0) : std::optional<int>();
    if (!m_chooser) {
        // Without the question: the selection when there is one and the user may take it, else the folder.
        uint32_t selected = 0;
        if (ICGBrowser* view = browser())
            view->QuerySelectCount(QUERYSELECT_ALL, &selected);
        choice = mode == 0 ? (selected > 0 ? 1 : 0) : mode == 1 ? 1 : -1;
    }
    if (!choice)
        return;
    m_lastChoice = *choice;
    if (mode != exportplugin::kNoFileChoice) {
        files = FileData(ScopeOfReadImageChoice(*choice));
        if (!ShowCheck(CheckExportFiles(files), found->widget->GetName()))
            return;
        m_plugIns.SetPrintMode(index, &printer());
    }
    m_plugIns.CallExportOpenWindow(index, port(), m_mainWindow, &files, *choice);
}

void ExportPane::Drop(int index, const QStringList& paths)
{
    setEnabled(false);
    const Button* target = index >= 0 && index < buttonCount() ? &m_buttons[size_t(index)] : nullptr;
    if (!target) {
        setEnabled(true);
        return;
    }
    QList<CGFILEINFO> files;
    for (const QString& path : paths)
        files.append({path, exportplugin::kDroppedFilesMode});
    if (!ShowCheck(CheckExportFiles(files), target->widget->GetName())) {
        setEnabled(true);
        return;
    }
    m_plugIns.SetPrintMode(target->plugIn, &printer());
    m_plugIns.CallExportOpenWindow(target->plugIn, port(), m_mainWindow, &files, exportplugin::kDroppedFilesMode);
    // A program that the export started enables the pane when it ends; otherwise nothing would.
    if (!ProgramKeepsPaneDisabled())
        setEnabled(true);
}

HRESULT ExportPane::PrintWithPlugIn(int32_t kind)
{
    if (!HasStillPictures())
        return E_FAIL;
    const platform::Module library(QStringLiteral("Printrova.kxe"));
    if (!library) {
        Warn(MissingPartText(tr("Print"), QStringLiteral("Printrova"), library.errorText()));
        return E_FAIL;
    }
    auto* printOpen = library.entry<decltype(::PrintOpen)>("PrintOpen");
    auto* setPrintMode = library.entry<decltype(::SetPrintMode)>("SetPrintMode");
    if (!printOpen || !setPrintMode) {
        Warn(tr("%1 lacks the entry %2.")
                 .arg(QStringLiteral("Printrova.kxe"),
                      printOpen ? QStringLiteral("SetPrintMode") : QStringLiteral("PrintOpen")));
        return E_FAIL;
    }
    std::optional<int> choice = m_chooser ? m_chooser(this, 0, 0) : std::optional<int>(0);
    if (!choice)
        return S_OK;
    m_lastChoice = *choice;
    QList<CGFILEINFO> files = FileData(ScopeOfReadImageChoice(*choice));
    // The messages name the print button, the third with the suite's plug-ins.
    const QString name = buttonCount() >= 3 ? m_buttons[2].widget->GetName() : tr("Print");
    if (!ShowCheck(CheckExportFiles(files), name))
        return E_FAIL;
    setPrintMode(0, &printer());
    return printOpen(kind, 0, port(), m_mainWindow, &files);
}

QPrinter& ExportPane::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_printer;
}

void ExportPane::ShowPrinterSetup()
{
    QPrintDialog dialog(&printer(), this);
    if (dialog.exec() != QDialog::Accepted && QPrinterInfo::availablePrinters().isEmpty())
        Warn(tr("Could not obtain the printer information and could not activate printing.\nCheck that the printer has "
                "been set correctly."));
}

void ExportPane::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    QPainter painter(this);
    painter.setPen(QPen(kLines, 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    for (int k = 0; k <= buttonCount(); ++k)
        painter.drawLine(0, kButtonStep * k, kButtonWidth, kButtonStep * k);
}

} // namespace ovidra
