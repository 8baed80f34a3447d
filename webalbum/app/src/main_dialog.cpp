#include <webalbum/main_dialog.h>

#include "main_dialog_worker.h"

#include <webalbum/album_profile.h>
#include <webalbum/design_dialog.h>
#include <webalbum/image_info_dialog.h>
#include <webalbum/notices.h>
#include <webalbum/output_progress.h>
#include <webalbum/output_target.h>
#include <webalbum/page_kinds.h>
#include <webalbum/read_scope.h>
#include <webalbum/template_list.h>
#include <webalbum/utilities.h>

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/system_info.h>
#include <cmlib/window_messages.h>
#include <cmlibex/support.h>
#include <exportcommon/bitmap_check_box.h>
#include <exportcommon/page_look.h>
#include <platform/art.h>
#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace pagorna {

namespace {

enum ControlId : int { kColourOption = 1002, kImageOption = 1004 };

const QString kMain = QStringLiteral("Pagorna");

/// The start modes that the homepage button of the export pane stores before it starts the program.
enum StoredStart : int {
    kStartDroppedFiles = 2, ///< files were dropped on the button, which sends them itself
    kStartNoSelection = 3,  ///< the browser has nothing selected, so the selection is no choice
};

/// The browser's display mode with the focus windows, whose pictures can then be read.
constexpr int kBrowserFocusMode = 5;

/// The bits of a request for the browser's list: its selection, or the pictures of its focus windows; neither asks
/// for the whole folder.
constexpr int64_t kAskSelected = 0x80000000LL;
constexpr int64_t kAskExpanded = 0x40000000LL;
const QColor kBackground(0xD1, 0xE9, 0xF1);

/// The characters that a title may not hold, since it becomes a folder's name.
const QString kForbiddenInTitle = QStringLiteral("\\/:*?<>|\";");

QString Cleaned(QString text, const QString& forbidden, bool* removed)
{
    const qsizetype before = text.size();
    for (const QChar c : forbidden)
        text.remove(c);
    *removed = text.size() != before;
    return text;
}

/// A group of settings inside the suite's frame, with its caption over the top line.
class GroupFrame : public QWidget
{
public:
    explicit GroupFrame(const QString& caption) : m_caption(caption) { setContentsMargins(12, 20, 12, 12); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        exportlook::DrawGroupFrame(painter, rect().adjusted(1, 10, -2, -2), m_caption, font());
    }

private:
    QString m_caption;
};

/// The two background options: radio buttons of the suite's drawing, their captions on one line.
CBitmapCheckBox* BackgroundOption(QWidget* parent, int id, const QString& caption)
{
    auto* option = new CBitmapCheckBox(parent);
    option->Create({0, 0, 60, 24}, parent, id, CBitmapCheckBox::Style::Radio, true);
    option->setSingleLine(true);
    option->SetCaption(caption);
    option->show();
    return option;
}

} // namespace

CPagornaDlg::CPagornaDlg(platform::PortHandle browser)
    : m_browser(browser), m_port([this](const platform::Message& message) { return HandleMessage(message); }),
      m_openSite([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    setWindowTitle(MessageCaption());
    setWindowIcon(platform::ArtIcon(QStringLiteral(":/Pagorna/pagorna.svg")));
    // The program's main window, which window managers maximise as they do other main windows.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    BuildControls();
    for (QTimer* timer : {&m_templateTimer, &m_titleTimer, &m_subTitleTimer})
        timer->setSingleShot(true);
    m_templateTimer.setInterval(600);
    m_titleTimer.setInterval(800);
    m_subTitleTimer.setInterval(1000);
    connect(&m_templateTimer, &QTimer::timeout, this, [this] { SelectTemplate(m_templateBox->currentIndex()); });
    connect(&m_titleTimer, &QTimer::timeout, this, &CPagornaDlg::TakeTitle);
    connect(&m_subTitleTimer, &QTimer::timeout, this, &CPagornaDlg::TakeSubTitle);
}

CPagornaDlg::~CPagornaDlg()
{
    hide();
    EndReport();
    FinishWorkers();
    delete m_preview; // its page goes before the profile that it uses
    CMWriteProfileInt(QStringLiteral("ExeState"), QStringLiteral("Pagorna_Created"), 0);
    if (m_browser)
        platform::PostMessage(m_browser, {OVM_EXPORT_CANCELED, 0, 0});
    // A start that was cancelled keeps the settings as they were.
    if (m_initOk)
        WriteAlbumProfile(m_album, m_startMode);
    if (!m_album.settings.backgroundTempFile.isEmpty())
        QFile::remove(m_album.settings.backgroundTempFile);
}

void CPagornaDlg::BuildControls()
{
    m_templateBox = new QComboBox;
    m_templateBox->setIconSize({48, 36});
    m_colourOption = BackgroundOption(this, kColourOption, tr("Colour"));
    m_imageOption = BackgroundOption(this, kImageOption, tr("Image"));
    m_swatch = new CColourSwatch;
    m_swatch->setToolTip(tr("Background Colour Setting"));
    m_restoreColour = new CArtPushButton(QStringLiteral(":/Pagorna/restore-colours.svg"), tr("Rest std clrs"));
    m_detailedSettings = new CArtPushButton(QStringLiteral(":/Pagorna/detailed-settings.svg"), tr("Detailed settings"));
    m_imagePath = new QLineEdit;
    m_imagePath->setMaxLength(4096);
    m_browse = new CArtPushButton(exportlook::art::kBrowse, tr("Browse"));
    m_title = new QLineEdit;
    m_title->setMaxLength(kMaxTitleLength);
    m_subTitle = new QLineEdit;
    m_subTitle->setObjectName(QStringLiteral("subTitle"));
    m_subTitle->setMaxLength(kMaxTitleLength);
    m_previewButton = new CArtPushButton(QStringLiteral(":/Pagorna/preview.svg"), tr("Preview"));
    m_fileOutputButton = new CArtPushButton(QStringLiteral(":/Pagorna/file-output.svg"), tr("File Output"));
    m_cdrButton = new CArtPushButton(QStringLiteral(":/Pagorna/output-to-cdr.svg"), tr("Output to CD-R"));
    m_cdrButton->setEnabled(false);

    auto* design = new GroupFrame(tr("Design"));
    auto* designLayout = new QGridLayout(design);
    designLayout->addWidget(new QLabel(tr("Template")), 0, 0, 1, 3);
    designLayout->addWidget(m_templateBox, 1, 0, 1, 3);
    designLayout->addWidget(new QLabel(tr("Background")), 2, 0, 1, 3);
    designLayout->addWidget(m_colourOption, 3, 0);
    designLayout->addWidget(m_swatch, 3, 1);
    designLayout->addWidget(m_restoreColour, 3, 2);
    designLayout->addWidget(m_imageOption, 4, 0);
    designLayout->addWidget(m_imagePath, 5, 0, 1, 2);
    designLayout->addWidget(m_browse, 5, 2);
    designLayout->addWidget(m_detailedSettings, 6, 0, 1, 3);
    auto* input = new GroupFrame(tr("Input"));
    auto* inputLayout = new QVBoxLayout(input);
    inputLayout->addWidget(new QLabel(tr("Title")));
    inputLayout->addWidget(m_title);
    inputLayout->addWidget(new QLabel(tr("Sub-title")));
    inputLayout->addWidget(m_subTitle);
    auto* output = new GroupFrame(tr("Output"));
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->addWidget(m_previewButton);
    outputLayout->addWidget(m_fileOutputButton);
    outputLayout->addWidget(m_cdrButton);
    auto* left = new QVBoxLayout;
    left->addWidget(design);
    left->addWidget(input);
    left->addWidget(output);
    left->addStretch(1);

    // The preview keeps nothing between pages: every refresh shows the pages as written.
    auto* profile = new QWebEngineProfile(this);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_preview = new QWebEngineView;
    m_preview->setPage(new QWebEnginePage(profile, m_preview));
    m_preview->setContextMenuPolicy(Qt::NoContextMenu);
    m_preview->setMinimumSize(640, 480);
    connect(m_preview, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok)
            emit PreviewShown();
    });
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_progressText = new QLabel;
    m_progressText->setTextFormat(Qt::PlainText);
    m_cancel = new CArtPushButton(QStringLiteral(":/Pagorna/cancel.svg"), tr("Cancel"));
    m_cancel->hide();
    m_backHint = new QLabel(tr("Press the BackSpace key to return to the previous page."));
    m_backHint->hide();
    connect(m_preview, &QWebEngineView::urlChanged, this,
            [this] { m_backHint->setVisible(m_preview->history()->canGoBack() && m_progressText->text().isEmpty()); });
    auto* status = new QHBoxLayout;
    status->addWidget(m_progress);
    status->addWidget(m_progressText, 1);
    status->addWidget(m_cancel);
    auto* right = new QVBoxLayout;
    right->addWidget(m_preview, 1);
    right->addLayout(status);
    right->addWidget(m_backHint);
    auto* menus = new QMenuBar;
    QMenu* file = menus->addMenu(tr("&File"));
    m_readImageAction = file->addAction(tr("&Read Image"), this, &CPagornaDlg::ReadImages);
    m_fileOutputAction = file->addAction(tr("&File Output"), this, &CPagornaDlg::FileOutput);
    file->addSeparator();
    file->addAction(tr("&Close"), this, &CPagornaDlg::reject);
    QMenu* tool = menus->addMenu(tr("&Tool"));
    m_imageInfoAction = tool->addAction(tr("Change &image information..."), this, &CPagornaDlg::ChangeImageInfo);
    m_detailedAction = tool->addAction(tr("&Advanced settings..."), this, &CPagornaDlg::DetailedSettings);
    QMenu* outputMenu = tool->addMenu(tr("&Output"));
    m_previewAction = outputMenu->addAction(tr("&Preview"), this, &CPagornaDlg::PreviewInBrowser);
    // Publishing needs the server scripts, and the web output the uploader too.
    const bool scripts = HasServerScripts();
    if (scripts && QFileInfo::exists(JoinPath(CMTLGetExeDir(), QStringLiteral("libUplinkra.so"))))
        m_webAction = outputMenu->addAction(tr("&Web output"), this, &CPagornaDlg::WebOutput);
    m_cdrAction = outputMenu->addAction(tr("Output to &CD-R"), this, &CPagornaDlg::OutputToCdr);
    m_cdrAction->setEnabled(false);
    m_cdrSettingsAction =
        outputMenu->addAction(tr("&Settings for writing on CD-R..."), this, &CPagornaDlg::CdrSettings);
    if (scripts)
        m_infoAction =
            tool->addAction(tr("Information of the Home Page &uploaded"), this, &CPagornaDlg::ShowHomePageInfo);
    QMenu* help = menus->addMenu(tr("&Help"));
    help->addAction(tr("&Help..."), this, &CPagornaDlg::ShowHelp);
    help->addSeparator();
    help->addAction(tr("&About Pagorna..."), this, &CPagornaDlg::ShowAbout);
    connect(file, &QMenu::aboutToShow, this, [this] {
        // A list template takes at most 1000 pictures.
        m_readImageAction->setEnabled(m_commandsEnabled && !(m_album.GetPictureCount() >= kListTemplateLimit &&
                                                             m_album.settings.templateKind == kListTemplate));
    });
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(columns, 1);
    m_preview->installEventFilter(this);
    qApp->installEventFilter(this);

    connect(m_templateBox, &QComboBox::activated, this, [this](int index) {
        TemplateRecord chosen = m_templates->GetAt(index);
        if (int(chosen.header[kWordKind]) == kListTemplate && m_album.GetPictureCount() > kListTemplateLimit) {
            Warn(tr("The number of images read exceeds %1, and the selected template cannot be used. \nSelect "
                    "another template supporting %1 images or more.")
                     .arg(kListTemplateLimit));
            m_templateBox->setCurrentIndex(m_templates->FindByName(m_album.settings.templateName));
            return;
        }
        EnableCommands(false);
        m_templateTimer.start();
    });
    connect(m_colourOption, &CBitmapCheckBox::command, this, [this] {
        if (m_colourOption->GetCheck() != CBitmapCheckBox::kOn || m_closing)
            return;
        m_imageOption->SetCheck(0);
        m_album.settings.backgroundMode = kBackgroundColour;
        ApplyBackground();
        RefreshPreview();
    });
    connect(m_imageOption, &CBitmapCheckBox::command, this, [this] {
        if (m_imageOption->GetCheck() != CBitmapCheckBox::kOn || m_closing)
            return;
        m_colourOption->SetCheck(0);
        m_album.settings.backgroundMode = kBackgroundPicture;
        m_album.settings.backgroundImage = m_imagePath->text();
        ApplyBackground();
        if (m_album.settings.backgroundImage == TemplateImageText() ||
            QFileInfo::exists(m_album.settings.backgroundImage))
            RefreshPreview();
        else
            m_workOutputReady = false;
    });
    connect(m_imagePath, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_album.settings.backgroundImage = text;
        if (QFileInfo::exists(text))
            RefreshPreview();
    });
    connect(m_swatch, &QPushButton::clicked, this, &CPagornaDlg::ChooseColour);
    connect(m_restoreColour, &QPushButton::clicked, this, &CPagornaDlg::RestoreColour);
    connect(m_browse, &QPushButton::clicked, this, &CPagornaDlg::BrowseBackground);
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool removed = false;
        const QString cleaned = Cleaned(text, kForbiddenInTitle, &removed);
        if (removed) {
            m_title->setText(cleaned);
            Warn(tr("The following characters cannot be used in a title:\n%1").arg(kForbiddenInTitle));
        }
        m_titleTimer.start();
    });
    connect(m_subTitle, &QLineEdit::textEdited, this, [this](const QString& text) {
        bool removed = false;
        const QString cleaned = Cleaned(text, QStringLiteral("<>"), &removed);
        if (removed) {
            m_subTitle->setText(cleaned);
            Warn(tr("The following characters cannot be used in a sub-title:\n< >"));
        }
        m_subTitleTimer.start();
    });
    connect(m_previewButton, &QPushButton::clicked, this, &CPagornaDlg::PreviewInBrowser);
    connect(m_detailedSettings, &QPushButton::clicked, this, &CPagornaDlg::DetailedSettings);
    connect(m_fileOutputButton, &QPushButton::clicked, this, &CPagornaDlg::FileOutput);
    connect(m_cdrButton, &QPushButton::clicked, this, &CPagornaDlg::OutputToCdr);
    connect(m_cancel, &QPushButton::clicked, this, &CPagornaDlg::CancelIntake);
}

bool CPagornaDlg::Start()
{
    const int stored = int(CMGetProfileInt(kMain, QStringLiteral("Start"), 0));
    if (m_browser)
        platform::PostMessage(m_browser, {OVM_REGISTER_WINDOW, m_port.handle(), kWebAlbumWindow});
    if (stored == kStartDroppedFiles) {
        m_startMode = CReadScopeDlg::kSelected;
    } else {
        CReadScopeDlg scope(this);
        if (stored == kStartNoSelection)
            scope.EnableChoice(0, false);
        if (CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Mode"), 0) == kBrowserFocusMode && m_browser) {
            platform::SendMessage(m_browser, {OVM_QUERY_SELECT_COUNT, m_port.handle(), 0});
            if (CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("FocusFileCount"), 0) > 0)
                scope.OfferExpanded();
        }
        if (scope.exec() != QDialog::Accepted)
            return false;
        m_startMode = scope.GetChoice();
    }
    m_initOk = true;
    CMWriteProfileInt(kMain, QStringLiteral("EndMessage"), 1);
    CBrowserWarningDlg(this).run();

    const QSize screen =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1280, 1024);
    const ProfileStart start = ReadAlbumProfile(m_album, screen);
    m_previewFolder = m_work.path() + QStringLiteral("/~hptPreview/");
    m_album.settings.outputWorkFolder = m_work.path() + QStringLiteral("/~hptfiles/");
    m_album.settings.webWorkFolder = m_work.path() + QStringLiteral("/~hptweb");
    QDir().mkpath(m_previewFolder + QStringLiteral("picture"));
    platform::WriteWholeFile(m_previewFolder + QStringLiteral("index.html"), QByteArray());
    BuildPageKinds(m_album);
    for (int k = 1; k < kGroupSlots; ++k)
        m_album.groups[size_t(k)].enabled = m_album.groups[size_t(k)].name != QStringLiteral(" ");

    FillTemplates();
    int chosen = m_templates->FindByName(start.templateName);
    if (chosen < 0 && m_templates->GetCount() > 0)
        chosen = 0;
    if (chosen >= 0) {
        m_templateBox->setCurrentIndex(chosen);
        m_templateColour = ApplyTemplate(m_album, m_templates->GetAt(chosen), start.savedBackground, m_work.path());
    }
    m_imagePath->setText(m_album.settings.backgroundImage);
    m_imageOption->SetCheck(m_album.settings.backgroundMode == kBackgroundPicture ? 1 : 0);
    m_colourOption->SetCheck(m_album.settings.backgroundMode == kBackgroundPicture ? 0 : 1);
    ApplyBackground();
    PrepareDisc();
    m_closing = false;
    RefreshPreview();

    if (m_browser) {
        if (stored == kStartDroppedFiles) {
            platform::PostMessage(m_browser, {OVM_REQUEST_PLUGIN_LIST, m_port.handle(), 0});
        } else {
            const int64_t flags = m_startMode == CReadScopeDlg::kSelected   ? kAskSelected
                                  : m_startMode == CReadScopeDlg::kExpanded ? kAskExpanded
                                                                            : 0;
            platform::PostMessage(m_browser, {OVM_EXPORT_WND, m_port.handle(), flags});
        }
    }
    return true;
}

void CPagornaDlg::FillTemplates()
{
    m_templates = std::make_unique<CTemplateList>();
    m_templates->LoadTemplates();
    m_templateBox->clear();
    for (int i = 0; i < m_templates->GetCount(); ++i) {
        const TemplateRecord& record = m_templates->GetAt(i);
        const QString shown =
            CTemplateList::LookupDisplayName(CTemplateList::TemplateFolder(), record.name).value_or(record.name);
        m_templateBox->addItem(QIcon(QPixmap::fromImage(m_templates->GetPreview(i))), shown);
    }
}

void CPagornaDlg::SelectTemplate(int index)
{
    if (index < 0 || index >= m_templates->GetCount())
        return;
    m_closing = true;
    const TemplateRecord& chosen = m_templates->GetAt(index);
    m_templateColour = ApplyTemplate(m_album, chosen, -1, m_work.path());
    AlbumSettings& s = m_album.settings;
    if (!s.backgroundTempFile.isEmpty()) {
        s.backgroundImage = TemplateImageText();
        s.backgroundMode = kBackgroundPicture;
        m_imagePath->setText(s.backgroundImage);
        m_imageOption->SetCheck(1);
        m_colourOption->SetCheck(0);
    } else {
        if (s.backgroundImage == TemplateImageText())
            s.backgroundImage.clear();
        s.backgroundMode = kBackgroundColour;
        m_imagePath->setText(s.backgroundImage);
        m_colourOption->SetCheck(1);
        m_imageOption->SetCheck(0);
    }
    ApplyBackground();
    m_closing = false;
    EnableCommands(true);
    RefreshPreview();
}

void CPagornaDlg::ApplyBackground()
{
    const AlbumSettings& s = m_album.settings;
    const bool image = s.backgroundMode == kBackgroundPicture;
    const QColor colour(int(s.backgroundColour & 0xFF), int((s.backgroundColour >> 8) & 0xFF),
                        int((s.backgroundColour >> 16) & 0xFF));
    m_swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #2c5767;").arg(colour.name()));
    m_swatch->setEnabled(!image);
    m_restoreColour->setEnabled(!image);
    m_imagePath->setEnabled(image);
    m_browse->setEnabled(image);
    // The pages of a group template have no place for a sub-title; the greyed box says so.
    const bool subTitled = s.templateKind != kGroupTemplate;
    m_subTitle->setEnabled(subTitled);
    const QString unused = subTitled ? QString() : tr("Not used by this template");
    m_subTitle->setPlaceholderText(unused);
    m_subTitle->setToolTip(unused);
    m_workOutputReady = false;
}

void CPagornaDlg::TakeTitle()
{
    m_workOutputReady = false;
    if (m_title->text() == m_album.settings.title)
        return;
    m_album.settings.title = m_title->text();
    // In a frameset only the title page shows the title: it alone is written again, unless a whole preview is being
    // written, which takes the new title too once it starts anew.
    const bool previewRunning = m_previewRun && !m_previewRun->state.finished;
    if (m_album.settings.templateKind == kGroupTemplate && !previewRunning && !m_closing &&
        !m_album.settings.templateName.isEmpty()) {
        CPreviewPageGenerator(m_album).WritePreviewTitle(m_previewFolder);
        ShowPreview();
        return;
    }
    RefreshPreview();
}

void CPagornaDlg::TakeSubTitle()
{
    if (m_subTitle->text() == m_album.settings.subTitle)
        return;
    m_album.settings.subTitle = m_subTitle->text();
    RefreshPreview();
}

void CPagornaDlg::ChooseColour()
{
    const uint32_t c = m_album.settings.backgroundColour;
    const QColor chosen =
        QColorDialog::getColor(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)), this);
    if (!chosen.isValid())
        return;
    m_album.settings.backgroundColour = RGB(chosen.red(), chosen.green(), chosen.blue());
    ApplyBackground();
    RefreshPreview();
}

void CPagornaDlg::RestoreColour()
{
    if (m_album.settings.backgroundColour == m_templateColour)
        return;
    m_album.settings.backgroundColour = m_templateColour;
    ApplyBackground();
    RefreshPreview();
}

void CPagornaDlg::BrowseBackground()
{
    QString start = m_imagePath->text();
    if (start.isEmpty() || start == TemplateImageText())
        start = CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("TexDir"));
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Background picture"), start, tr("Pictures (*.bmp *.jpg *.jpeg *.jpe)"));
    if (path.isEmpty())
        return;
    m_imagePath->setText(path);
    m_album.settings.backgroundImage = path;
    RefreshPreview();
}

void CPagornaDlg::EnableCommands(bool enable)
{
    m_commandsEnabled = enable;
    for (QAction* action : {m_readImageAction, m_fileOutputAction, m_previewAction, m_imageInfoAction, m_detailedAction,
                            m_webAction, m_infoAction, m_cdrSettingsAction})
        if (action)
            action->setEnabled(enable);
    m_cdrAction->setEnabled(enable && m_cdrAvailable);
    m_cdrButton->setEnabled(enable && m_cdrAvailable);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_templateBox, m_colourOption, m_imageOption, m_title,
                                                           m_previewButton, m_fileOutputButton, m_detailedSettings})
        widget->setEnabled(enable);
    if (enable)
        ApplyBackground();
    else
        for (QWidget* widget :
             std::initializer_list<QWidget*>{m_swatch, m_restoreColour, m_imagePath, m_browse, m_subTitle})
            widget->setEnabled(false);
}

PreviewFiles CPagornaDlg::GetPreviewFiles() const
{
    return {m_previewFolder, m_album.settings.flatLayout, m_album.settings.previewScale};
}

void CPagornaDlg::RefreshPreview()
{
    if (m_closing || m_album.settings.templateName.isEmpty())
        return;
    m_workOutputReady = false;
    m_backHint->hide();
    m_previewRun.reset();
    auto worker = std::make_unique<Worker>();
    WorkerState& state = worker->state;
    worker->thread = std::jthread([this, &state, album = m_album, folder = m_previewFolder](std::stop_token stop) {
        struct Observer : RunObserver
        {
            std::stop_token stop;
            CPagornaDlg* window;
            bool cancelRequested() override { return stop.stop_requested(); }
            void reportError(const RunError& error) override
            {
                // Told without waiting, so that a new preview can stop this one at once.
                QMetaObject::invokeMethod(
                    window,
                    [window = window, error] {
                        ShowMessage(window, ErrorReportText(error), MessageCaption(),
                                    {QMessageBox::Warning, QMessageBox::Ok});
                    },
                    Qt::QueuedConnection);
            }
        } observer;
        observer.stop = stop;
        observer.window = this;
        const RunResult result = CPreviewPageGenerator(album, &observer).GeneratePreview(folder);
        if (result != RunResult::Cancelled)
            QMetaObject::invokeMethod(this, &CPagornaDlg::ShowPreview, Qt::QueuedConnection);
        state.finished = true;
    });
    m_previewRun = std::move(worker);
}

void CPagornaDlg::ShowPreview()
{
    m_preview->setUrl(QUrl::fromLocalFile(m_previewFolder + QStringLiteral("index.html")));
}

int64_t CPagornaDlg::HandleMessage(const platform::Message& message)
{
    if (message.id == platform::WM_COPYDATA &&
        (message.code == OVCD_PLUGIN_FILE_LIST || message.code == OVCD_EXPORT_FILE_LIST)) {
        const QString text = message.text();
        // The block is the sender's until it is answered: the list is taken now and read afterwards.
        QMetaObject::invokeMethod(
            this, [this, text] { ReceiveList(text); }, Qt::QueuedConnection);
        return 1;
    }
    if (message.id == HPM_READ_REPORT) {
        QMetaObject::invokeMethod(
            this, [this, kind = uint32_t(message.wParam), value = message.lParam] { ReadReport(kind, value); },
            Qt::QueuedConnection);
        return 1;
    }
    if (message.id == platform::WM_CLOSE) {
        QMetaObject::invokeMethod(
            this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
        return 1;
    }
    return 0;
}

void CPagornaDlg::RebuildPageKinds()
{
    BuildPageKinds(m_album);
    // The kinds' switches as the user left them; a kind without a name stays off.
    for (int k = 0; k < kGroupSlots; ++k) {
        PageGroup& group = m_album.groups[size_t(k)];
        group.enabled = !group.items.isEmpty() && group.name != QStringLiteral(" ") &&
                        CMGetProfileInt(QStringLiteral("Pagorna\\OnOff"),
                                        QStringLiteral("%1").arg(k + 1, 3, 10, QChar(u'0')), 1) != 0;
    }
}

void CPagornaDlg::ChangeImageInfo()
{
    if (m_album.GetPictureCount() == 0) {
        Warn(tr("There are no editable files."));
        return;
    }
    CImageInfoDlg dialog(m_album, GetPreviewFiles(), this);
    dialog.SetData(0);
    dialog.exec();
    RebuildPageKinds();
    const int changes = dialog.GetFlags();
    if (changes & CImageInfoDlg::kChanged) {
        RefreshPreview();
    } else if (changes & CImageInfoDlg::kReadAgain) {
        m_workOutputReady = false;
        ShowPreview();
    }
}

void CPagornaDlg::DetailedSettings()
{
    CAdvancedSettingsDlg dialog(m_album, m_previewFolder, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AlbumSettings& s = m_album.settings;
    int changes = dialog.changes();
    if (dialog.mapSelection() != s.mapSelect || dialog.dateSelection() != s.dateSelect)
        changes |= CAdvancedSettingsDlg::kPages;
    s.mapSelect = dialog.mapSelection();
    s.dateSelect = dialog.dateSelection();
    BuildPageKinds(m_album);
    // The site of the last Preview no longer matches.
    m_workOutputReady = false;
    QDir(s.outputWorkFolder).removeRecursively();
    if ((changes & CAdvancedSettingsDlg::kPages) || s.templateKind != kGroupTemplate) {
        RefreshPreview();
    } else if (changes != 0) {
        CPreviewPageGenerator writer(m_album);
        if (changes & CAdvancedSettingsDlg::kKindOff)
            writer.WritePreviewMenu(m_previewFolder);
        if (changes & CAdvancedSettingsDlg::kTitle)
            writer.WritePreviewTitle(m_previewFolder);
        ShowPreview();
    }
}

void CPagornaDlg::Warn(const QString& text, bool modal)
{
    if (modal) {
        ShowMessage(this, text, MessageCaption(), {QMessageBox::Warning, QMessageBox::Ok});
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, MessageCaption(), text, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void CPagornaDlg::FinishWorkers()
{
    m_intakeGate = kIntakeCancelled;
    m_discRun.reset();
    m_output.reset();
    m_previewRun.reset();
    m_intake.reset();
    m_progressWindow.reset();
}

void CPagornaDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // Of what waited for the window, the lowest report is told and the rest forgotten.
    for (uint32_t bit = 1; bit <= 0x80; bit <<= 1)
        if (m_exitReason & bit) {
            m_exitReason = bit;
            QMetaObject::invokeMethod(
                this, [this, bit] { ReadReport(bit, 0); }, Qt::QueuedConnection);
            break;
        }
}

void CPagornaDlg::EndReport()
{
    const QString caption = tr("Output");
    if (m_exitReason & kNoUsableFile)
        ShowMessage(nullptr,
                    tr("No 'Home Page Creation ' -supported files are selected. Select a supported file, \nthen re-run "
                       "the program. The 'Home Page Creation' function supports files with the following extensions."
                       "\n        ( %1 )")
                        .arg(CMTLxGetSupportString(SupportKind::Exportable)),
                    caption, {QMessageBox::Warning, QMessageBox::Ok});
    if (m_exitReason & kOnlyMovies)
        ShowMessage(nullptr,
                    tr("DVF files or TTL files cannot be used.\nIf you want to use them, convert them to another "
                       "format by format conversion and save them. \nThen, use the files saved."),
                    caption, {QMessageBox::Warning, QMessageBox::Ok});
}

void CPagornaDlg::ShowOverBrowser(const std::optional<platform::Placement>& placement)
{
    // Modal before it is shown: a window that becomes modal while it shows is mapped anew.
    setModal(true);
    if (!m_browser || !placement) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize room = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
        resize(QSize(1100, 760).boundedTo(room));
        show();
        return;
    }
    // The browser's frame, which this window's frame takes once the window manager has framed it; a window manager
    // may also refuse to maximise a dialog.
    const QRect frame = placement->frame.toQRect();
    setGeometry(frame);
    if (placement->state == platform::ShowState::Maximized)
        showMaximized();
    else
        show();
    QTimer::singleShot(300, this, [this, frame] {
        if (isMaximized())
            return;
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        setGeometry(frame.adjusted(inner.left() - outer.left(), inner.top() - outer.top(),
                                   inner.right() - outer.right(), inner.bottom() - outer.bottom()));
    });
}

void CPagornaDlg::ShowAbout()
{
    QMessageBox about(this);
    about.setWindowTitle(tr("About Pagorna"));
    about.setIconPixmap(windowIcon().pixmap(64, 64));
    about.setTextFormat(Qt::PlainText);
    about.setText(tr("Pagorna, version %1").arg(QStringLiteral(PICTAVO_PAGORNA_VERSION)));
    about.setStandardButtons(QMessageBox::Ok);
    about.exec();
}

void CPagornaDlg::ShowHelp()
{
    const QString manual =
        CMTLGetExeDir() + QStringLiteral("/Manual/") +
        CMGetProfileString(QStringLiteral("Common"), QStringLiteral("Manual"), QStringLiteral("manual.pdf"));
    QString reader;
    if (!CMTLIsInstalledAcrobatReader(&reader) || !QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        Warn(tr("No PDF viewer has been installed. Help cannot be displayed."));
}

bool CPagornaDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inPreview = widget && (widget == m_preview || m_preview->isAncestorOf(widget));
    if (!inPreview || !isActiveWindow())
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu)
        return true;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) {
        // In the preview, BackSpace goes back a page.
        if (m_preview->history()->canGoBack())
            m_preview->back();
        return true;
    }
    if (key->key() == Qt::Key_F5) {
        m_preview->reload();
        return true;
    }
    if ((key->modifiers() & Qt::ControlModifier) && (key->key() == Qt::Key_P || key->key() == Qt::Key_N))
        return true; // the preview neither prints nor opens windows
    return QDialog::eventFilter(watched, event);
}

void CPagornaDlg::reject()
{
    if (CMGetProfileInt(kMain, QStringLiteral("EndMessage"), 1) == 1 && !m_album.settings.templateName.isEmpty() &&
        ShowMessage(this, tr("Do you wish to exit homepage creation?"), MessageCaption(),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void CPagornaDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

} // namespace pagorna
