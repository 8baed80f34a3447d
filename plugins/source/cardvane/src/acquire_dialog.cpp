#include "acquire_dialog.h"

#include "card_layout.h"
#include "copy_dialog.h"
#include "enrolment.h"
#include "locale_order.h"
#include "preview_model.h"
#include "texts.h"

#include <arcalog/names.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <cmlib/shell.h>
#include <platform/volumes.h>
#include <property/property_sheet.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace cardvane {
namespace {

const QString kSection = QStringLiteral("Cardvane");
const QString kBackupMode = QStringLiteral("BackupMode");
const QString kCardDrive = QStringLiteral("CardDrive");
const QString kBackupFolder = QStringLiteral("BackupFolder");
const QString kCopyMode = QStringLiteral("CopyMode");
const QString kFileNameMode = QStringLiteral("FileNameMode");
constexpr int kKeywordLimit = 64;
constexpr int kFolderLimit = 255;
constexpr int kEditLimit = 246;
constexpr int kKeywordPage = 50;
/// The tiles of the picture list: the narrowest, and the widest, beyond which a long name loses its middle.
constexpr int kTileWidth = 104;
constexpr int kWidestTile = 320;
const QString kKeywordCharacters = QStringLiteral("\\?/\";:,<>!*|'^[]%_");
/// The characters that a folder to be made may not hold; "/" parts the levels here.
const QString kFolderCharacters = QStringLiteral(":*?\"<>|");

QString Spaced(const QString& characters)
{
    QStringList list;
    for (QChar c : characters)
        list.append(c);
    return list.join(u' ');
}

void Focus(QWidget* control)
{
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

QStringList DatabaseKeywords()
{
    QStringList keywords;
    int32_t rows = 0;
    if (FAILED(OvDBWGetReadTableDataCount(ovdb::kKeywordsInfo, &rows)))
        return keywords;
    for (int32_t first = 1; first <= rows; first += kKeywordPage) {
        MetaIdxDataList page;
        if (FAILED(
                OvDBWGetReadTableDataEx(first, std::min(rows, first + kKeywordPage - 1), ovdb::kKeywordsInfo, &page)))
            break;
        for (const _tagMETAIDXDATA& row : page) {
            const _tagMETATAG* tag = FindMetaTag(row.TagList, ovdb::kKeywords);
            if (!tag || tag->nType() != MetaType::Text)
                continue;
            for (const QString& keyword : SplitKeywords(tag->text())) {
                if (!keywords.contains(keyword))
                    keywords.append(keyword);
            }
        }
    }
    return keywords;
}

QString DefaultFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = QDir::homePath() + QStringLiteral("/Pictures");
    return pictures + u'/' + CMTLGetAppName();
}

QString WithoutTrailingSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

CAcquireDialog::CAcquireDialog(QWidget* owner, const QStringList& cards)
    : QDialog(owner), m_cards(cards), m_drives(new QComboBox(this)), m_format(new QGroupBox(this)),
      m_folder(new QLineEdit(this)), m_browse(new QPushButton(Cardvane::tr("Browse"), this)),
      m_byMonth(new QCheckBox(Cardvane::tr("Automatic sorting by month of taking"), this)),
      m_byDay(new QCheckBox(Cardvane::tr("Automatic sorting by date of taking"), this)),
      m_details(new QPushButton(Cardvane::tr("Details"), this)),
      m_sameNameLabel(new QLabel(Cardvane::tr("Operation when the\nsame file name exists:"), this)),
      m_copyModes{new QRadioButton(Cardvane::tr("Overwrite /"), this), new QRadioButton(Cardvane::tr("Skip /"), this),
                  new QRadioButton(Cardvane::tr("Add number to the end of the file name"), this)},
      m_keyword(new QComboBox(this)), m_list(new QListView(this)), m_model(new PreviewModel),
      m_status(new QLabel(this)), m_ok(new QPushButton(Cardvane::tr("OK"), this)),
      m_cancel(new QPushButton(Cardvane::tr("Cancel"), this))
{
    setObjectName(QStringLiteral("CardvaneAcquireDialog"));
    setWindowTitle(Cardvane::tr("Acquire from Memory Card"));
    m_dateOrder = DateOrder(QLocale());
    m_timeOrder = TimeOrder(QLocale());

    auto* intro =
        new QLabel(Cardvane::tr("Imports all files in the image and movie folders on the Memory Card("), this);
    auto* introEnd = new QLabel(Cardvane::tr(" drive ) into the specified folder."), this);
    m_drives->addItems(m_cards);
    m_drives->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* introRow = new QHBoxLayout;
    introRow->addWidget(m_drives);
    introEnd->setWordWrap(true);
    introRow->addWidget(introEnd, 1);

    m_format->setTitle(Cardvane::tr("Acquire Format"));
    auto* formatLayout = new QGridLayout(m_format);
    formatLayout->addWidget(new QLabel(Cardvane::tr("Folder to be acquired to:"), m_format), 0, 0, 1, 3);
    m_folder->setMaxLength(kEditLimit);
    m_folder->setMinimumWidth(380);
    formatLayout->addWidget(m_folder, 1, 0, 1, 2);
    formatLayout->addWidget(m_browse, 1, 2);
    formatLayout->addWidget(m_byMonth, 2, 0, 1, 2);
    formatLayout->addWidget(m_byDay, 3, 0, 1, 2);
    formatLayout->addWidget(m_details, 2, 2, Qt::AlignTop);
    formatLayout->addWidget(m_sameNameLabel, 4, 0, Qt::AlignTop);
    auto* modes = new QVBoxLayout;
    for (QRadioButton* mode : m_copyModes)
        modes->addWidget(mode);
    formatLayout->addLayout(modes, 4, 1, 1, 2);
    formatLayout->setColumnStretch(1, 1);

    auto* keywordRow = new QHBoxLayout;
    keywordRow->addWidget(new QLabel(Cardvane::tr("Keyword :"), this));
    m_keyword->setEditable(true);
    m_keyword->setInsertPolicy(QComboBox::NoInsert);
    m_keyword->lineEdit()->setMaxLength(kKeywordLimit + 1);
    m_keyword->setMinimumWidth(240);
    m_keyword->lineEdit()->setPlaceholderText(Cardvane::tr("Enter a keyword"));
    keywordRow->addWidget(m_keyword);
    keywordRow->addStretch();

    auto* listGroup = new QGroupBox(Cardvane::tr("List of pictures to be acquired"), this);
    auto* listLayout = new QVBoxLayout(listGroup);
    m_list->setObjectName(QStringLiteral("pictures"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setUniformItemSizes(true);
    m_list->setIconSize(QSize(80, 60));
    m_list->setGridSize(QSize(kTileWidth, 90));
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setMinimumSize(560, 210);
    QPalette colours = m_list->palette();
    colours.setColor(QPalette::Base, QColor(0xC3, 0xD3, 0xD7));
    colours.setColor(QPalette::Text, QColor(0x60, 0x60, 0x60));
    m_list->setPalette(colours);
    m_list->setModel(m_model);
    listLayout->addWidget(m_list);

    m_status->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    m_ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addLayout(introRow);
    layout->addWidget(m_format);
    layout->addLayout(keywordRow);
    layout->addWidget(listGroup, 1);
    layout->addLayout(buttons);

    // The settings.
    m_backupMode = CMGetProfileInt(kSection, kBackupMode, 0) & 0xFF;
    const QString cardDrive = CMGetProfileString(kSection, kCardDrive, {});
    const int copyMode = CMGetProfileInt(kSection, kCopyMode, 0) & 0xFF;
    m_fileNameMode = CMGetProfileInt(kSection, kFileNameMode, 0) & 0xFF;
    QString folder = CMGetProfileString(kSection, kBackupFolder, {});
    if (folder.isEmpty())
        folder = DefaultFolder();
    const int drive = m_cards.indexOf(WithoutTrailingSlashes(cardDrive));
    m_drives->setCurrentIndex(std::max(drive, 0));
    m_folder->setText(folder);
    m_copyModes[std::clamp(copyMode, 0, 2)]->setChecked(true);
    m_byMonth->setChecked(m_backupMode == kSortByMonth);
    m_byDay->setChecked(m_backupMode == kSortByDay);
    if (m_backupMode == kNoSorting)
        m_fileNameMode = kKeepName;
    QStringList keywords = DatabaseKeywords();
    keywords.sort();
    m_keyword->addItems(keywords);
    m_keyword->setCurrentText({});

    connect(m_folder, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_ok->setEnabled(!text.isEmpty()); });
    connect(m_browse, &QPushButton::clicked, this, &CAcquireDialog::Browse);
    connect(m_byMonth, &QCheckBox::clicked, this, [this] { SortBoxClicked(m_byMonth); });
    connect(m_byDay, &QCheckBox::clicked, this, [this] { SortBoxClicked(m_byDay); });
    connect(m_details, &QPushButton::clicked, this, &CAcquireDialog::ToggleDetails);
    connect(m_drives, &QComboBox::currentIndexChanged, this, [this] { FillPreview(); });
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        PrOpenProperty(index.data(PreviewModel::kPathRole).toString(), this, kPropertyModeNormal);
    });
    connect(m_ok, &QPushButton::clicked, this, &CAcquireDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CAcquireDialog::reject);

    FillPreview();
    // The dialog opens with the same-name options hidden.
    ToggleDetails();
}

CAcquireDialog::~CAcquireDialog()
{
    m_list->setModel(nullptr);
    delete m_model;
}

QString CAcquireDialog::CardRoot() const
{
    return WithoutTrailingSlashes(m_drives->currentText());
}

AcquireSettings CAcquireDialog::Settings(const QString& folder) const
{
    AcquireSettings settings;
    settings.card = CardRoot();
    settings.destination = folder;
    settings.backupMode = m_backupMode;
    for (int mode = 0; mode < 3; ++mode) {
        if (m_copyModes[mode]->isChecked())
            settings.copyMode = mode;
    }
    settings.fileNameMode = m_fileNameMode;
    settings.treeType = TreeType();
    settings.dateOrder = m_dateOrder;
    settings.timeOrder = m_timeOrder;
    return settings;
}

void CAcquireDialog::FillPreview()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AcquirePlan plan = CollectPreview(Settings(WithoutTrailingSlashes(m_folder->text())));
    m_model->setPaths(plan.sources);
    FitNames();
    QApplication::restoreOverrideCursor();
}

void CAcquireDialog::FitNames()
{
    const QFontMetrics metrics(m_list->font());
    // The delegate keeps a focus margin on each side of the text, and the tile a few pixels around it.
    const int margins = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1) + 8;
    int widest = 0;
    for (const QString& path : m_model->paths())
        widest = std::max(widest, metrics.horizontalAdvance(QFileInfo(path).fileName()));
    m_list->setGridSize(QSize(std::clamp(widest + margins, kTileWidth, kWidestTile), m_list->gridSize().height()));
}

void CAcquireDialog::SortBoxClicked(QCheckBox* clicked)
{
    QCheckBox* other = clicked == m_byMonth ? m_byDay : m_byMonth;
    if (clicked->isChecked()) {
        other->setChecked(false);
        m_backupMode = clicked == m_byMonth ? kSortByMonth : kSortByDay;
    } else {
        m_backupMode = kNoSorting;
        m_fileNameMode = kKeepName;
    }
}

void CAcquireDialog::ToggleDetails()
{
    m_detailsShown = !m_detailsShown;
    for (QWidget* control : {static_cast<QWidget*>(m_byMonth), static_cast<QWidget*>(m_byDay),
                             static_cast<QWidget*>(m_sameNameLabel), static_cast<QWidget*>(m_copyModes[0]),
                             static_cast<QWidget*>(m_copyModes[1]), static_cast<QWidget*>(m_copyModes[2])})
        control->setVisible(m_detailsShown);
    m_details->setText(m_detailsShown ? QStringLiteral("<< ") + Cardvane::tr("Details")
                                      : Cardvane::tr("Details") + QStringLiteral(" >>"));
    if (isVisible()) {
        layout()->activate();
        adjustSize();
    }
}

void CAcquireDialog::Browse()
{
    const QString chosen =
        CMTLBrowseForFolder(this, Cardvane::tr("Select folder to be acquired from:"), m_folder->text());
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

void CAcquireDialog::reject()
{
    m_destination.clear();
    QDialog::reject();
}

bool CAcquireDialog::CheckKeyword()
{
    const QString keyword = m_keyword->currentText();
    if (std::any_of(keyword.begin(), keyword.end(), [](QChar c) { return kKeywordCharacters.contains(c); })) {
        ShowMessage(this,
                    Cardvane::tr("The following characters cannot be used.") + QStringLiteral(" \n") +
                        Spaced(kKeywordCharacters),
                    {}, {QMessageBox::Warning});
        Focus(m_keyword);
        return false;
    }
    if (keyword == Cardvane::tr("Enter a keyword")) {
        ShowMessage(this, Cardvane::tr("[Enter a keyword] cannot be used as a keyword."), {}, {QMessageBox::Warning});
        Focus(m_keyword);
        return false;
    }
    if (keyword.size() > kKeywordLimit) {
        Focus(m_keyword);
        return false;
    }
    return true;
}

bool CAcquireDialog::CreateFolder(const QString& folder)
{
    const QStringList levels = folder.split(u'/', Qt::SkipEmptyParts);
    QString prefix;
    for (const QString& level : levels) {
        prefix += u'/' + level;
        if (QFileInfo(prefix).isDir())
            continue;
        if (std::any_of(level.begin(), level.end(), [](QChar c) { return kFolderCharacters.contains(c); })) {
            ShowMessage(this,
                        Cardvane::tr("The following characters cannot be used as folder names:") +
                            QStringLiteral(" \n               ") + Spaced(kFolderCharacters),
                        {}, {QMessageBox::Information});
            return false;
        }
        if (!QDir().mkdir(prefix)) {
            const HRESULT error = platform::ResultFromErrno();
            ShowMessage(this, prefix + u'\n' + SystemErrorText(error), {}, {QMessageBox::Information});
            return false;
        }
    }
    return true;
}

bool CAcquireDialog::CheckDestination(QString& folder)
{
    folder = WithoutTrailingSlashes(m_folder->text().trimmed());
    if (folder.size() > kFolderLimit || !QDir::isAbsolutePath(folder)) {
        ShowMessage(this, Cardvane::tr("The specified folder name is invalid or too long. \nSpecify another name."), {},
                    {QMessageBox::Warning});
        Focus(m_folder);
        return false;
    }
    folder = QDir::cleanPath(folder);
    if (!QFileInfo(folder).isDir()) {
        if (ShowMessage(this,
                        Cardvane::tr("The specified folder does not exist. \nDo you want to create a new folder?"), {},
                        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes ||
            !CreateFolder(folder)) {
            Focus(m_folder);
            return false;
        }
    }
    // The copies go to a hard disk, never onto a card, least of all into the folders being acquired.
    const platform::Volume volume = platform::VolumeOf(folder);
    const QString real = QFileInfo(folder).canonicalFilePath();
    bool onCard = volume.kind != platform::VolumeKind::Fixed;
    for (const CardVolume& card : CardVolumes()) {
        const QString root = QFileInfo(card.mountPoint).canonicalFilePath();
        if (real == root || real.startsWith(root + u'/') || volume.mountPoint == card.mountPoint)
            onCard = true;
    }
    if (onCard) {
        ShowMessage(this,
                    Cardvane::tr("Acquiring to the selected acquire destination drive is not possible. \nSelect the "
                                 "built-in hard disk drive and try again."),
                    {}, {QMessageBox::Warning});
        Focus(m_folder);
        return false;
    }
    return true;
}

void CAcquireDialog::accept()
{
    if (!CheckKeyword())
        return;
    QString folder;
    if (!CheckDestination(folder))
        return;
    const AcquireSettings settings = Settings(folder);
    CMWriteProfileInt(kSection, kBackupMode, m_backupMode);
    CMWriteProfileString(kSection, kCardDrive, settings.card);
    CMWriteProfileInt(kSection, kCopyMode, settings.copyMode);
    CMWriteProfileInt(kSection, kFileNameMode, m_fileNameMode);
    CMWriteProfileString(kSection, kBackupFolder, folder);
    const std::optional<platform::VolumeSpace> space = platform::SpaceOf(folder);
    if (!space || space->available <= 0)
        ShowMessage(this, Cardvane::tr("There is insufficient disk space. \nThe operation cannot continue."), {},
                    {QMessageBox::Warning});
    else
        Acquire(folder);
    m_destination = folder;
    QDialog::accept();
}

void CAcquireDialog::SetBusy(bool busy)
{
    for (QWidget* control : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel),
                             static_cast<QWidget*>(m_browse), static_cast<QWidget*>(m_folder)})
        control->setEnabled(!busy);
    if (!busy)
        m_status->clear();
}

void CAcquireDialog::Acquire(const QString& folder)
{
    SetBusy(true);
    m_status->setText(Cardvane::tr("Now searching for file..."));
    m_status->repaint();
    const AcquireSettings settings = Settings(folder);
    const AcquirePlan plan = settings.backupMode == kNoSorting ? CollectPlain(settings) : CollectSorted(settings);
    const bool complete = plan.found && !plan.sources.isEmpty() ? CopyAndEnrol(plan) : false;
    if (!plan.unreadable.isEmpty()) {
        ShowMessage(this,
                    Cardvane::tr("These folders of the memory card could not be read, and their files were not "
                                 "acquired:") +
                        u'\n' + plan.unreadable.join(u'\n'),
                    Cardvane::tr("Error"), {QMessageBox::Critical});
    } else if (complete) {
        ShowMessage(this, Cardvane::tr("Acquire is complete."), Cardvane::tr("Finish"), {QMessageBox::Information});
    } else if (plan.sources.isEmpty() && (!plan.found || settings.copyMode != kSkip)) {
        ShowMessage(this, Cardvane::tr("No files that can be exported to a memory card were found."),
                    Cardvane::tr("Report"), {QMessageBox::Information});
    }
    SetBusy(false);
}

bool CAcquireDialog::CopyAndEnrol(const AcquirePlan& plan)
{
    m_status->setText(Cardvane::tr("Acquiring..."));
    CAcquireCopyDialog copy(this, plan.sources, plan.targets, Settings({}).copyMode == kOverwrite);
    const int state = copy.exec();
    if ((state == CAcquireCopyDialog::kRunning || state == CAcquireCopyDialog::kStopped) && !copy.copied().isEmpty()) {
        const int failures = EnrolCopies(copy.copied(), m_keyword->currentText(), [this](const QString& text) {
            m_status->setText(text);
            m_status->repaint();
        });
        if (failures > 0)
            ShowMessage(this, Cardvane::tr("Copied, but not registered in the media database: %1 files.").arg(failures),
                        Cardvane::tr("Error"), {QMessageBox::Warning});
    }
    return state == CAcquireCopyDialog::kRunning && copy.copied().size() == plan.sources.size();
}

} // namespace cardvane
