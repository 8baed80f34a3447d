#include "print_order_dialog.h"

#include "dpof_entries.h"

#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <interfaces/cg_browser.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace printmark {

namespace {

constexpr int kPreviewSide = 160;
constexpr int kFocusViewMode = 5;

} // namespace

/// The white square in which the current picture stands, fitted and centred, with a black frame around it.
class CPrintOrderDlg::PreviewArea : public QWidget
{
public:
    PreviewArea() { setFixedSize(kPreviewSide + 2, kPreviewSide + 2); }

    void show(const QImage& picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, kPreviewSide + 1, kPreviewSide + 1);
        painter.fillRect(1, 1, kPreviewSide, kPreviewSide, Qt::white);
        if (m_picture.isNull())
            return;
        const QSize box = m_picture.size();
        painter.drawImage(QPoint(1 + (kPreviewSide - box.width()) / 2, 1 + (kPreviewSide - box.height()) / 2),
                          m_picture);
    }

private:
    QImage m_picture;
};

CDpofTargetDlg::CDpofTargetDlg(ICGBrowser* browser, QWidget* parent)
    : QDialog(parent), m_selected(new QRadioButton(tr("Selected image"))),
      m_folder(new QRadioButton(tr("All images in the folder"))),
      m_ordered(new QRadioButton(tr("DPOF-set images \non the selected memory card"))),
      m_expanded(new QRadioButton(tr("Expanded images")))
{
    setWindowTitle(tr("DPOF-set image"));
    auto* group = new QGroupBox(tr("Select a DPOF-set image"));
    auto* choices = new QVBoxLayout(group);
    for (QRadioButton* choice : {m_selected, m_folder, m_ordered, m_expanded})
        choices->addWidget(choice);
    m_expanded->setVisible(CMGetProfileInt(QStringLiteral("Cubeview"), QStringLiteral("Mode"), 1) == kFocusViewMode);
    uint32_t selected = 0;
    if (browser)
        browser->QuerySelectCount(QUERYSELECT_ALL, &selected);
    if (selected > 0) {
        m_selected->setChecked(true);
    } else {
        m_selected->setEnabled(false);
        m_folder->setChecked(true);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

int CDpofTargetDlg::GetTarget() const
{
    if (m_selected->isChecked())
        return kTargetSelected;
    if (m_folder->isChecked())
        return kTargetFolder;
    if (m_expanded->isChecked())
        return kTargetExpanded;
    if (m_ordered->isChecked())
        return kTargetOrdered;
    return kTargetNone;
}

CDpofProgressDlg::CDpofProgressDlg(QWidget* owner) : QDialog(owner), m_bar(new QProgressBar)
{
    setModal(false);
    setWindowTitle(DpofCaption());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* text = new QLabel(tr("Saving DPOF setting..."));
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(text);
    layout->addWidget(m_bar);
}

void CDpofProgressDlg::SetRange(int maximum)
{
    m_bar->setRange(0, std::max(maximum, 1));
}

void CDpofProgressDlg::SetPos(int position)
{
    m_bar->setValue(std::min(position, m_bar->maximum()));
    repaint();
    if (parentWidget())
        parentWidget()->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CPrintOrderDlg::CPrintOrderDlg(ICGBrowser* browser, QWidget* parent)
    : QDialog(parent), m_browser(browser), m_files(new QComboBox), m_previous(new QToolButton), m_next(new QToolButton),
      m_print(new QRadioButton(tr("Print"))), m_noPrint(new QRadioButton(tr("Do not print"))), m_copies(new QSpinBox),
      m_applyAll(new QPushButton(tr("Apply All"))), m_total(new QLabel(QStringLiteral("0"))),
      m_previewArea(new PreviewArea)
{
    setWindowTitle(DpofCaption());
    m_files->setObjectName(QStringLiteral("files"));
    m_copies->setObjectName(QStringLiteral("copies"));
    m_total->setObjectName(QStringLiteral("total"));
    m_print->setObjectName(QStringLiteral("print"));
    m_noPrint->setObjectName(QStringLiteral("noPrint"));
    m_applyAll->setObjectName(QStringLiteral("applyAll"));
    m_copies->setRange(0, 999);
    m_copies->setAlignment(Qt::AlignRight);
    m_copies->setGroupSeparatorShown(false);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setMinimumWidth(m_copies->sizeHint().width());
    m_previous->setArrowType(Qt::LeftArrow);
    m_next->setArrowType(Qt::RightArrow);

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(tr("File Name :")), 0, 0, 1, 3);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_files, 1);
    fileRow->addWidget(m_previous);
    fileRow->addWidget(m_next);
    settings->addLayout(fileRow, 1, 0, 1, 3);
    settings->addWidget(new QLabel(tr("Do you wish to print this file?")), 2, 0, 1, 3);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(m_print);
    printRow->addWidget(m_noPrint);
    printRow->addStretch();
    settings->addLayout(printRow, 3, 0, 1, 3);
    settings->addWidget(new QLabel(tr("Number of copies being printed :")), 4, 0, 1, 3);
    settings->addWidget(m_copies, 5, 0);
    settings->addWidget(new QLabel(tr("Sheets")), 5, 1);
    settings->addWidget(m_applyAll, 5, 2, Qt::AlignRight);
    settings->addWidget(new QLabel(tr("Total number of copies being printed :")), 6, 0, 1, 3);
    settings->addWidget(m_total, 7, 0);
    settings->addWidget(new QLabel(tr("Sheets")), 7, 1);
    settings->setColumnStretch(2, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(m_previewArea, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(settings, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintOrderDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(buttons);

    connect(m_files, &QComboBox::currentIndexChanged, this, &CPrintOrderDlg::SelectFile);
    connect(m_previous, &QToolButton::clicked, this, [this] {
        if (m_files->currentIndex() > 0)
            m_files->setCurrentIndex(m_files->currentIndex() - 1);
    });
    connect(m_next, &QToolButton::clicked, this, [this] {
        if (m_files->currentIndex() + 1 < m_files->count())
            m_files->setCurrentIndex(m_files->currentIndex() + 1);
    });
    connect(m_copies, &QSpinBox::valueChanged, this, [this](int value) {
        SetEntryQuantity(m_order, m_files->currentIndex(), value);
        ShowTotal();
    });
    connect(m_noPrint, &QRadioButton::clicked, this, [this] {
        m_restore = m_copies->value();
        if (GetEntryQuantity(m_order, m_files->currentIndex()) != 0) {
            SetEntryQuantity(m_order, m_files->currentIndex(), 0);
            ShowTotal();
            const QSignalBlocker block(m_copies);
            m_copies->setValue(0);
        }
        m_copies->setEnabled(false);
    });
    connect(m_print, &QRadioButton::clicked, this, [this] {
        const int index = m_files->currentIndex();
        if (GetEntryQuantity(m_order, index) > 0)
            return;
        if (m_restore <= 0)
            m_restore = 1;
        SetEntryQuantity(m_order, index, m_restore);
        ShowTotal();
        const QSignalBlocker block(m_copies);
        m_copies->setValue(m_restore);
        m_copies->setEnabled(true);
    });
    connect(m_applyAll, &QPushButton::clicked, this, [this] {
        for (int index = 0; index < m_files->count(); ++index)
            SetEntryQuantity(m_order, index, m_copies->value());
        ShowTotal();
    });
}

CPrintOrderDlg::~CPrintOrderDlg()
{
    m_order.ClearOrder();
}

void CPrintOrderDlg::Warn(const QString& text)
{
    ShowMessage(this, text, DpofCaption(), {QMessageBox::Warning, QMessageBox::Ok});
}

bool CPrintOrderDlg::Prepare()
{
    CDpofTargetDlg choice(m_browser, parentWidget());
    if (choice.exec() != QDialog::Accepted)
        return false;
    const int target = choice.GetTarget();
    const uint32_t scope = target == kTargetSelected   ? FILEDATA_SELECTED
                           : target == kTargetExpanded ? FILEDATA_EXPANDED
                                                       : FILEDATA_ALL;
    QList<CGFILEINFO> files;
    if (m_browser)
        m_browser->GetFileData(&files, scope);
    if (files.isEmpty()) {
        Warn(tr("Files are not available. \nSelect folders in which there are DPOF-settable files."));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    {
        CDpofOrder refresh;
        switch (refresh.OpenCard(files.front().path)) {
        case CDpofOrder::kCardOpened:
            refresh.RefreshOrder();
            break;
        case CDpofOrder::kNotAPath:
            Warn(tr("No memory cards have been selected. \n Select a memory card."));
            return false;
        default:
            Warn(tr("DPOF cannot be set \nbecause there is no DCIM folder on the memory card."));
            return false;
        }
    }
    m_order.OpenCard(files.front().path);
    if (m_order.LoadOrder() == CDpofOrder::Loaded::Unreadable) {
        ShowDpofMessage(tr("Access rejected. \n\nCheck that the device is ready."), false);
        return false;
    }
    if (target == kTargetOrdered &&
        std::none_of(m_order.GetJobs().begin(), m_order.GetJobs().end(),
                     [](const CDpofJob& job) { return !job.nonStandard && job.printType == QLatin1String("STD"); })) {
        Warn(tr("There are no DPOF-set images on the selected memory card."));
        return false;
    }
    if (!BuildEntries(m_order, files, target))
        return false;
    {
        const QSignalBlocker block(m_files);
        for (int index = 0; index < StandardEntryCount(m_order); ++index) {
            const QString path = GetEntryPath(m_order, index);
            m_files->addItem(path.mid(path.lastIndexOf(u'/') + 1));
        }
        m_files->setCurrentIndex(0);
    }
    SelectFile(0);
    return true;
}

void CPrintOrderDlg::SelectFile(int index)
{
    if (index < 0)
        return;
    m_restore = 1;
    const int32_t quantity = GetEntryQuantity(m_order, index);
    const bool printed = quantity != 0 && quantity != -1;
    (printed ? m_print : m_noPrint)->setChecked(true);
    m_copies->setEnabled(printed);
    {
        const QSignalBlocker block(m_copies);
        m_copies->setValue(std::max(quantity, 0));
    }
    ShowTotal();
    LoadPreview(GetEntryPath(m_order, index));
}

void CPrintOrderDlg::ShowTotal()
{
    m_total->setText(QString::number(m_order.GetTotalCopies()));
}

void CPrintOrderDlg::LoadPreview(const QString& path)
{
    m_preview = {};
    CCMDIB picture;
    if (SUCCEEDED(picture.Load(path, kLoadMain))) {
        if (const int orientation = picture.GetOrientationInfo(path); IsTurnedOrMirrored(orientation))
            picture.RotationFilter2(orientation);
        const QImage image = picture.ToImage();
        const int w = image.width(), h = image.height();
        if (w > 0 && h > 0) {
            QSize box(kPreviewSide, int(h / (w * 0.00625)));
            if (box.height() > kPreviewSide)
                box = QSize(int(w / (h * 0.00625)), kPreviewSide);
            if (w < kPreviewSide && h < kPreviewSide)
                box = QSize(w, h);
            m_preview = image.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    m_previewArea->show(m_preview);
}

void CPrintOrderDlg::accept()
{
    MergeEntries(m_order);
    if (m_order.GetJobs().size() >= size_t(kMaxDpofJobs + 1) &&
        ShowMessage(this,
                    tr("Cannot DPOF-set 1000 or more image files. \nSome newly added files cannot be saved. \n Do you "
                       "want to continue writing as is?"),
                    tr("DPOF save error"),
                    {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    CDpofProgressDlg progress(this);
    progress.SetRange(int(m_order.GetJobs().size()));
    progress.show();
    progress.SetPos(0);
    // A card that kept its old order keeps the dialog open, so that nothing that was set is lost.
    if (!m_order.SaveOrder([&](int index) { progress.SetPos(index); }))
        return;
    progress.SetPos(int(m_order.GetJobs().size()));
    progress.hide();
    m_order.RefreshOrder();
    QDialog::accept();
}

} // namespace printmark
