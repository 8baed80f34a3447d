#include "rename_dialog.h"

#include "rename_run.h"
#include "rename_windows.h"

#include <cmlib/messages.h>
#include <platform/language.h>
#include <platform/text_encoding.h>
#include <toolentries/rename.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewDelayMs = 800;
constexpr int kColumnWidth = 183;
/// Previews of more files than this show the busy window.
constexpr int kBusyWindowFiles = 500;
/// The widest that a name stands in the read-only question.
constexpr int kQuestionNameWidth = 600;

enum Column { kBefore = 0, kAfter = 1 };

QSpinBox* NumberBox(int low, int high)
{
    auto* box = new QSpinBox;
    box->setRange(low, high);
    box->setWrapping(true);
    box->setAlignment(Qt::AlignRight);
    box->setGroupSeparatorShown(false);
    box->setAccelerated(true);
    // As wide as its largest value, not wider.
    box->setMinimumWidth(box->sizeHint().width());
    return box;
}

/// The dialog's answers to the run's questions, and its progress window.
class DialogRunHost : public RenameRunHost
{
public:
    DialogRunHost(QWidget& dialog, CRenameProgressDlg& progress) : m_dialog(dialog), m_progress(progress) {}

    ReadOnlyAnswer askAboutReadOnly(const QString& from, const QString& to, bool several) override
    {
        const QString text =
            CRenameDlg::tr("'%1' is a read-only file. Are you sure you want to change the name to '%2'?")
                .arg(FitTextToWidth(m_dialog, QFileInfo(from).fileName(), kQuestionNameWidth),
                     FitTextToWidth(m_dialog, QFileInfo(to).fileName(), kQuestionNameWidth));
        switch (AskRenameQuestion(&m_dialog, text, CRenameDlg::tr("Batch Rename"), several)) {
        case kRenameQuestionYes:
            return ReadOnlyAnswer::Yes;
        case kRenameQuestionYesForAll:
            return ReadOnlyAnswer::YesForAll;
        case kRenameQuestionNoForAll:
            return ReadOnlyAnswer::NoForAll;
        default:
            return ReadOnlyAnswer::No;
        }
    }

    void step() override { m_progress.Step(); }

private:
    QWidget& m_dialog;
    CRenameProgressDlg& m_progress;
};

} // namespace

CRenameDlg::CRenameDlg(const QStringList& files, QWidget* parent)
    : QDialog(parent), m_files(DescribeRenameFiles(files)),
      m_options(RenameOptionTexts(platform::CurrentLanguage() == platform::Language::Japanese)),
      m_list(new QTreeWidget), m_filesGroup(new QGroupBox(tr("Files to be renamed"))),
      m_nameGroup(new QGroupBox(tr("Name Settings"))), m_newString(new QRadioButton(tr("New Character String"))),
      m_ownString(new QRadioButton(tr("Original Character String"))), m_text(new QLineEdit),
      m_more(new QPushButton(tr("More... >>"))), m_numbering(new QWidget), m_start(NumberBox(kMinStart, kMaxStart)),
      m_digits(NumberBox(kMinDigits, kMaxDigits)), m_increment(NumberBox(kMinIncrement, kMaxIncrement)),
      m_option(new QComboBox), m_stringFirst(new QRadioButton(tr("Character String - Value"))),
      m_numberFirst(new QRadioButton(tr("Value - Character String"))),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(tr("Batch Rename"));
    m_ok = m_buttons->button(QDialogButtonBox::Ok);

    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Before the change"), tr("After the change")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->header()->setSectionsMovable(false);
    m_list->setColumnWidth(kBefore, kColumnWidth);
    m_list->setColumnWidth(kAfter, kColumnWidth);
    m_list->setMinimumWidth(2 * kColumnWidth + 2 * m_list->frameWidth() + 20);
    auto* filesLayout = new QVBoxLayout(m_filesGroup);
    filesLayout->addWidget(m_list);

    m_text->setObjectName(QStringLiteral("text"));
    m_more->setObjectName(QStringLiteral("more"));
    m_start->setObjectName(QStringLiteral("start"));
    m_digits->setObjectName(QStringLiteral("digits"));
    m_increment->setObjectName(QStringLiteral("increment"));
    m_option->setObjectName(QStringLiteral("option"));
    m_newString->setObjectName(QStringLiteral("newString"));
    m_ownString->setObjectName(QStringLiteral("ownString"));
    m_stringFirst->setObjectName(QStringLiteral("stringFirst"));
    m_numberFirst->setObjectName(QStringLiteral("numberFirst"));
    m_option->addItem(tr("None"));
    for (qsizetype i = 1; i < m_options.size(); ++i)
        m_option->addItem(m_options[i]);

    auto* numberLayout = new QGridLayout(m_numbering);
    numberLayout->setContentsMargins(0, 8, 0, 0);
    numberLayout->addWidget(new QLabel(tr("Numeric Value:")), 0, 0, 1, 4);
    const std::pair<QString, QSpinBox*> numbers[] = {
        {tr("Acquire Position"), m_start}, {tr("Number of digits"), m_digits}, {tr("Increment"), m_increment}};
    int column = 0;
    for (const auto& [label, box] : numbers) {
        numberLayout->addWidget(new QLabel(label), 1, column, Qt::AlignRight);
        numberLayout->addWidget(box, 1, column + 1);
        column += 2;
    }
    numberLayout->setColumnStretch(6, 1);
    numberLayout->addWidget(new QLabel(tr("Options")), 2, 0, Qt::AlignRight);
    numberLayout->addWidget(m_option, 2, 1, 1, 3);
    numberLayout->addWidget(new QLabel(tr("Order :")), 3, 0, Qt::AlignRight);
    auto* orders = new QVBoxLayout;
    orders->addWidget(m_stringFirst);
    orders->addWidget(m_numberFirst);
    numberLayout->addLayout(orders, 3, 1, 1, 6);

    auto* nameLayout = new QGridLayout(m_nameGroup);
    nameLayout->addWidget(m_newString, 0, 0);
    nameLayout->addWidget(m_text, 0, 1);
    nameLayout->addWidget(m_ownString, 1, 0);
    nameLayout->addWidget(m_more, 1, 1, Qt::AlignRight);
    nameLayout->setColumnStretch(1, 1);
    nameLayout->addWidget(m_numbering, 2, 0, 1, 2);
    m_numbering->hide();

    auto* layout = new QVBoxLayout(this);
    // The dialog keeps the size that its shown parts need, collapsed or expanded.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_filesGroup);
    layout->addWidget(m_nameGroup);
    layout->addWidget(m_buttons);

    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(kPreviewDelayMs);
    connect(&m_previewTimer, &QTimer::timeout, this, &CRenameDlg::PreviewTimerEnded);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CRenameDlg::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CRenameDlg::reject);
    connect(m_more, &QPushButton::clicked, this, &CRenameDlg::ToggleMoreSettings);
    connect(m_text, &QLineEdit::textChanged, this, &CRenameDlg::TextEdited);
    for (QSpinBox* box : {m_start, m_digits, m_increment})
        connect(box, &QSpinBox::valueChanged, this, &CRenameDlg::Changed);
    connect(m_option, &QComboBox::currentIndexChanged, this, &CRenameDlg::Changed);
    for (QRadioButton* order : {m_stringFirst, m_numberFirst})
        connect(order, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Changed();
        });
    for (QRadioButton* mode : {m_newString, m_ownString})
        connect(mode, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (!on)
                return;
            m_text->setEnabled(mode == m_newString);
            m_namesCurrent = false;
            m_ok->setEnabled(false);
            m_previewTimer.stop();
            UpdateRenamePreview();
        });
}

void CRenameDlg::Warn(const QString& text)
{
    ShowMessage(this, text, tr("Batch Rename"), {QMessageBox::Warning, QMessageBox::Ok});
}

bool CRenameDlg::Prepare()
{
    const QCursor wait(Qt::WaitCursor);
    QApplication::setOverrideCursor(wait);
    m_list->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(m_files.size()));
    QHash<QString, int> limits;
    for (const RenameFile& file : m_files) {
        auto limit = limits.find(file.parts.folder);
        if (limit == limits.end())
            limit = limits.insert(file.parts.folder, NameLimitOf(file.parts.folder));
        const int room = *limit - int(file.parts.extension.toUtf8().size());
        if (room < kMinNameRoom) {
            QApplication::restoreOverrideCursor();
            qDeleteAll(rows);
            Warn(tr("Could not start. \n The operation cannot be guaranteed because the folder path is too long. \n "
                    "Change the folder."));
            return false;
        }
        m_textLimit = std::min(m_textLimit, room);
        rows << new QTreeWidgetItem(QStringList{file.parts.name, QString()});
    }
    m_list->addTopLevelItems(rows);
    m_list->setUpdatesEnabled(true);
    if (m_files.empty()) {
        QApplication::restoreOverrideCursor();
        Warn(tr("No files to renamed have been selected. \"Select files that can be renamed and try again."));
        return false;
    }

    m_ok->setEnabled(false);
    ShowSettings(LoadRenameSettings());
    m_previewTimer.start();
    QApplication::restoreOverrideCursor();
    return true;
}

void CRenameDlg::ShowSettings(const RenameSettings& settings)
{
    const QSignalBlocker blocks[] = {
        QSignalBlocker(m_text),      QSignalBlocker(m_start),       QSignalBlocker(m_digits),
        QSignalBlocker(m_increment), QSignalBlocker(m_option),      QSignalBlocker(m_newString),
        QSignalBlocker(m_ownString), QSignalBlocker(m_stringFirst), QSignalBlocker(m_numberFirst)};
    (settings.ownNames ? m_ownString : m_newString)->setChecked(true);
    m_text->setEnabled(!settings.ownNames);
    bool removed = false;
    m_text->setText(platform::LeftByWidth(WithoutForbiddenCharacters(settings.text, &removed), m_textLimit));
    m_start->setValue(settings.start);
    m_digits->setValue(settings.digits);
    m_increment->setValue(settings.increment);
    m_option->setCurrentIndex(settings.option < m_option->count() ? settings.option : 0);
    (settings.order == kNumberFirst ? m_numberFirst : m_stringFirst)->setChecked(true);
}

RenameSettings CRenameDlg::settings() const
{
    RenameSettings settings;
    settings.ownNames = m_ownString->isChecked();
    settings.text = m_text->text();
    settings.start = m_start->value();
    settings.digits = m_digits->value();
    settings.increment = m_increment->value();
    settings.option = m_option->currentIndex();
    settings.order = m_numberFirst->isChecked() ? kNumberFirst : kStringFirst;
    return settings;
}

void CRenameDlg::Changed()
{
    m_namesCurrent = false;
    m_ok->setEnabled(false);
    m_previewTimer.start();
}

void CRenameDlg::TextEdited()
{
    const QString typed = m_text->text();
    bool removed = false;
    QString clean = WithoutForbiddenCharacters(typed, &removed);
    if (removed)
        Warn(tr("The following characters cannot be used as file names:") + u'\n' +
             QStringList{"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}.join(u' '));
    clean = platform::LeftByWidth(clean, m_textLimit);
    if (clean != typed) {
        const int cursor = std::min(m_text->cursorPosition(), int(clean.size()));
        const QSignalBlocker block(m_text);
        m_text->setText(clean);
        m_text->setCursorPosition(cursor);
    }
    Changed();
}

void CRenameDlg::ToggleMoreSettings()
{
    m_expanded = !m_expanded;
    m_more->setText(m_expanded ? tr("<< More") : tr("More... >>"));
    m_numbering->setVisible(m_expanded);
    if (m_expanded)
        m_ok->setEnabled(true);
}

void CRenameDlg::PreviewTimerEnded()
{
    m_previewTimer.stop();
    if (!UpdateRenamePreview())
        m_text->clear();
}

bool CRenameDlg::UpdateRenamePreview()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    std::unique_ptr<RenameBusyWindow> busy;
    if (m_files.size() > size_t(kBusyWindowFiles)) {
        busy = std::make_unique<RenameBusyWindow>();
        busy->SetText(tr("Please wait..."));
        busy->SetRange(int(m_files.size()));
        busy->ShowCentred();
    }
    const RenameSettings current = settings();
    const RenamePlan plan = PlanRename(m_files, current, FrameOf(m_options.value(current.option)), [&] {
        if (busy)
            busy->Step();
    });
    m_list->setUpdatesEnabled(false);
    for (qsizetype row = 0; row < plan.names.size(); ++row)
        m_list->topLevelItem(int(row))->setText(kAfter, plan.names[row]);
    m_list->setUpdatesEnabled(true);
    busy.reset();
    QApplication::restoreOverrideCursor();
    if (plan.skipped)
        Warn(tr("Some renamed files already exist. \n Numbers will be assigned by skipping the existing numbers "
                "suffixed to files."));
    if (!plan.ok()) {
        Warn(tr("The file name entered cannot be used. \n Change the file name."));
        m_names.clear();
        m_namesCurrent = false;
        m_ok->setEnabled(true);
        return false;
    }
    m_names = plan.names;
    m_namesCurrent = true;
    m_ok->setEnabled(true);
    return true;
}

void CRenameDlg::accept()
{
    // The names on screen may be older than the settings, or come from a preview that failed.
    m_previewTimer.stop();
    if (!m_namesCurrent && !UpdateRenamePreview())
        return;
    RunRename();
    QDialog::accept();
}

void CRenameDlg::RunRename()
{
    CRenameProgressDlg progress(this);
    progress.SetCaption(tr("Batch Rename"));
    progress.SetText(tr("Batch Renaming. Please wait."));
    progress.SetRange(int(2 * m_files.size()));
    progress.show();
    // The dialog's controls rest meanwhile; its windows, the question among them, stay usable.
    for (QWidget* part :
         {static_cast<QWidget*>(m_filesGroup), static_cast<QWidget*>(m_nameGroup), static_cast<QWidget*>(m_buttons)})
        part->setEnabled(false);
    DialogRunHost host(*this, progress);
    const RenameOutcome outcome = ::RunRename(m_files, m_names, host);
    for (QWidget* part :
         {static_cast<QWidget*>(m_filesGroup), static_cast<QWidget*>(m_nameGroup), static_cast<QWidget*>(m_buttons)})
        part->setEnabled(true);
    SaveRenameSettings(settings());
    progress.hide();
    if (FAILED(outcome.notStarted)) {
        Warn(tr("No file was renamed: the record that keeps the names safe during the rename could not be written "
                "to %1.")
                 .arg(QFileInfo(RenameJournalPath()).absolutePath()));
    } else if (outcome.failed) {
        QString text = tr("Some files could not be renamed.");
        if (!outcome.temporary.isEmpty())
            text += u'\n' + tr("These files keep a temporary name:") + u'\n' + outcome.temporary.join(u'\n');
        Warn(text);
    }
}
