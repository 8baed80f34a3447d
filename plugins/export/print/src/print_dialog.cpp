#include "print_dialog.h"

#include "print_preview.h"
#include "printing_job.h"

#include <cmlib/damaged_question.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlibex/support.h>
#include <exportcommon/page_look.h>
#include <uictrl/design_tab_ctrl.h>

#include <QFileInfo>
#include <QKeyEvent>

namespace {

/// The reading pass takes no more than this many files.
constexpr int kMostFiles = 1000;
/// Where the answers "for all" about damaged pictures hold for one print.
const QString kDamagedSection = QStringLiteral("OvExport\\Printrova");
constexpr QSize kClosedSize(700, 425);
constexpr QSize kOpenSize(700, 595);

} // namespace

CExpPrintDialog::CExpPrintDialog(QPrinter* printer, int requestedKind, QWidget* parent)
    : QDialog(parent), m_sharedPrinter(printer), m_requested(requestedKind)
{
    setWindowTitle(tr("Print Dialogue"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, exportlook::kPageColour);
    setPalette(colours);
    setAutoFillBackground(true);
}

CExpPrintDialog::~CExpPrintDialog()
{
    m_layout.RemoveAll();
}

bool CExpPrintDialog::ReadFiles(CPgBarData* data, const QList<CGFILEINFO>& files)
{
    const int count = std::min<int>(kMostFiles, int(files.size()));
    ResetDamagedQuestion(kDamagedSection);
    for (int i = 0; i < count; ++i) {
        if (data && data->cancelled)
            return false;
        // A picture whose data end early would print grey where they are missing.
        if (CCMDIB::IsCutShortFile(files[i].path)) {
            const DamagedAnswer damaged =
                AskAboutDamagedPicture(this, kDamagedSection, files[i].path, false, tr("Print"));
            if (damaged == DamagedAnswer::Cancel)
                return false;
            if (damaged == DamagedAnswer::Skip)
                continue;
        }
        m_layout.AddImage(files[i].path);
        if (data)
            data->report(QFileInfo(files[i].path).fileName(), i * 100 / std::max(count, 1));
    }
    return true;
}

CExpPrintDialog::Start CExpPrintDialog::Prepare()
{
    m_withSimple = CMGetProfileInt(QStringLiteral("OvExport"), QStringLiteral("DSC"), 0) == 1;
    int tab = m_requested;
    if (!m_withSimple && tab > 0)
        --tab;
    if (m_printer.Init(m_sharedPrinter) != 1) {
        ShowMessage(this,
                    tr("Could not obtain the printer information and could not activate printing. \nCheck that "
                       "the printer has been set correctly."),
                    tr("Output"), {QMessageBox::Warning});
        return Start::NoPrinter;
    }
    if (m_layout.GetImageCount() == 0) {
        ShowMessage(this,
                    tr("No 'Print' -supported files are selected. Select a supported file, then re-run the "
                       "program. \nThe 'Print' function supports files with the following extensions.\n"
                       "        ( %1 )")
                        .arg(CMTLxGetSupportString(SupportKind::Exportable)),
                    tr("Output"), {QMessageBox::Warning});
        return Start::NoPictures;
    }
    m_layout.BuildSimpleOrder();

    m_tabs = new CDesignTabCtrl(this);
    m_tabs->setGeometry(10, 8, 665, 335);
    if (m_withSimple) {
        m_simplePage = new CExpSimplePrintPage(&m_layout, &m_printer);
        m_simplePage->OnInitDialog();
        m_tabs->addTab(m_simplePage, tr("Simple Print"));
    }
    m_imagePage = new CExpImagePrintPage(&m_layout, &m_printer);
    m_imagePage->OnInitDialog();
    m_tabs->addTab(m_imagePage, tr("Print"));
    m_indexPage = new CExpIndexPrintPage(&m_layout, &m_printer);
    m_indexPage->OnInitDialog();
    m_tabs->addTab(m_indexPage, tr("Index Print"));
    for (CPrintPageBase* page : {static_cast<CPrintPageBase*>(m_simplePage), static_cast<CPrintPageBase*>(m_imagePage),
                                 static_cast<CPrintPageBase*>(m_indexPage)}) {
        if (!page)
            continue;
        connect(page, &CPrintPageBase::expandChanged, this, [this](bool open) { expand(open); });
        connect(page, &CPrintPageBase::previewRequested, this, [this] { ShowPreview(); });
    }

    m_print = exportlook::CreatePushButton(this, tr("Print"), tr("Start printing."));
    m_cancel = exportlook::CreatePushButton(this, tr("Cancel"), tr("Close the print dialogue."));
    m_print->setDefault(true);
    connect(m_print, &QAbstractButton::clicked, this, &CExpPrintDialog::Print);
    connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { ShowPage(index); });
    m_tabs->setCurrentIndex(std::clamp(tab, 0, m_tabs->count() - 1));
    ShowPage(m_tabs->currentIndex());
    expand(false);
    return Start::Ready;
}

void CExpPrintDialog::ShowPage(int tab)
{
    m_kind = m_withSimple ? tab : tab + 1;
}

void CExpPrintDialog::expand(bool open)
{
    const QSize size = open ? kOpenSize : kClosedSize;
    setFixedSize(size);
    const int y = open ? 526 : 356;
    const int printWidth = std::max(93, m_print ? m_print->sizeHint().width() : 93);
    const int cancelWidth = std::max(93, m_cancel ? m_cancel->sizeHint().width() : 93);
    if (m_cancel)
        m_cancel->setGeometry(678 - cancelWidth, y, cancelWidth, 26);
    if (m_print)
        m_print->setGeometry(std::min(484, 678 - cancelWidth - 8 - printWidth), y, printWidth, 26);
    if (m_tabs)
        m_tabs->resize(665, open ? 505 : 335);
}

PrintSettings CExpPrintDialog::settings() const
{
    PrintSettings settings;
    settings.kind = m_kind;
    settings.indexCode = m_indexPage ? m_indexPage->GetIndexLayout() : 0;
    settings.indexSheet = m_indexPage ? m_indexPage->currentSheet() : 1;
    settings.picture = m_imagePage ? m_imagePage->currentPicture() : 0;
    settings.simpleSheet = m_simplePage ? m_simplePage->currentSheet() : 1;
    settings.printDate = m_simplePage && m_simplePage->printDate();
    settings.printAll = m_simplePage && m_simplePage->printAll();
    settings.selection = m_printer.selectionChosen();
    return settings;
}

void CExpPrintDialog::Print()
{
    const QList<CPrintPageBase*> pages = findChildren<CPrintPageBase*>();
    for (CPrintPageBase* page : pages)
        page->setFrozen(true);
    CExpPrintingDialog job(m_layout, m_printer, settings(),
                           m_documentName.isEmpty() ? CMTLGetAppName() : m_documentName, this);
    job.exec();
    m_printFailed = !job.succeeded();
    m_documents = job.documents();
    for (CPrintPageBase* page : pages)
        page->setFrozen(false);
    // The dialog ends after any job.
    accept();
}

int CExpPrintDialog::sheetCount() const
{
    switch (m_kind) {
    case kSimple:
        return m_simplePage ? m_simplePage->sheetCount() : 0;
    case kIndex:
        return m_indexPage ? std::max(1, m_indexPage->sheetCount()) : 0;
    default:
        return m_layout.GetImageCount();
    }
}

bool CExpPrintDialog::ShowPreview()
{
    CExpPrintPreviewDialog preview(*this, tr("Print Preview"), window());
    CMWriteProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 1);
    preview.exec();
    CMWriteProfileInt(QStringLiteral("OvExport"), QStringLiteral("MailModal"), 0);
    m_layout.ClearPreviewCache();
    m_printer.ResetPrinterDC();
    return true;
}

void CExpPrintDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape closes nothing; Enter prints, as the default button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
