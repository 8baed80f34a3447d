#include "keyword_dialogs.h"

#include <cmlib/messages.h>
#include <platform/folders.h>
#include <platform/ini_file.h>
#include <platform/language.h>
#include <platform/text_encoding.h>
#include <tablink/database_use.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace property {
namespace {

constexpr int kRowsPerRead = 50;

QString SeparatorEntry()
{
    return QString(30, u'-');
}

QString Prompt(EntryKind kind)
{
    return kind == EntryKind::Person ? AddEntryDialog::tr("Enter a person's name.")
                                     : AddEntryDialog::tr("Enter a keyword.");
}

void ShowRefusal(QWidget* owner, const QString& text)
{
    ShowMessage(owner, text, AddEntryDialog::tr("Properties"), {QMessageBox::Question, QMessageBox::Ok});
}

} // namespace

AddEntryDialog::AddEntryDialog(EntryKind kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    const bool persons = kind == EntryKind::Person;
    setWindowTitle(persons ? tr("Add Person Name") : tr("Add keyword"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(persons ? tr("Registered Person Name") : tr("Registered Keyword"), this);
    layout->addWidget(heading);
    m_list = new QListWidget(this);
    m_list->setSortingEnabled(true);
    m_list->setMinimumSize(300, 220);
    layout->addWidget(m_list);
    auto* specify = new QPushButton(persons ? tr("Specify New Person Name.") : tr("Specify a new keyword."), this);
    specify->setObjectName(QStringLiteral("specify"));
    layout->addWidget(specify, 0, Qt::AlignLeft);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &AddEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AddEntryDialog::reject);
    connect(specify, &QPushButton::clicked, this, &AddEntryDialog::specifyNew);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &AddEntryDialog::accept);

    QStringList names = persons ? ListedPersons() : QStringList();
    for (const QString& name : EnteredNames(kind)) {
        if (!names.contains(name))
            names << name;
    }
    for (const QString& name : names) {
        if (!name.isEmpty())
            m_list->addItem(name);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

QStringList AddEntryDialog::ListedPersons()
{
    QString file;
    switch (platform::CurrentLanguage()) {
    case platform::Language::Japanese:
        file = QStringLiteral("PeoplepileJp.ini");
        break;
    case platform::Language::German:
        file = QStringLiteral("PeoplepileGr.ini");
        break;
    case platform::Language::French:
        file = QStringLiteral("PeoplepileFr.ini");
        break;
    default:
        file = QStringLiteral("PeoplepileEu.ini");
        break;
    }
    const platform::IniFile list(platform::ProgramFolder() + u'/' + file);
    QStringList names;
    for (int k = 0;; ++k) {
        const QString name =
            list.value(QStringLiteral("Person"), QStringLiteral("Person%1").arg(k)).value_or(QString());
        if (name.isEmpty())
            break;
        names.prepend(name);
    }
    return names;
}

QStringList AddEntryDialog::EnteredNames(EntryKind kind)
{
    const QString column = kind == EntryKind::Person ? ovdb::kPerson : ovdb::kKeywords;
    const tablink::DatabaseUse database;
    QStringList names;
    int32_t rows = 0;
    if (FAILED(database.result()) || FAILED(OvDBWGetReadTableDataCount(ovdb::kKeywordsInfo, &rows)))
        return names;
    for (int32_t first = 1; first <= rows; first += kRowsPerRead) {
        MetaIdxDataList page;
        if (FAILED(
                OvDBWGetReadTableDataEx(first, std::min(first + kRowsPerRead - 1, rows), ovdb::kKeywordsInfo, &page)))
            continue;
        for (const _tagMETAIDXDATA& row : page) {
            for (const _tagMETATAG& tag : row.TagList) {
                if (tag.szName != column || tag.nType() != MetaType::Text)
                    continue;
                for (const QString& name : SplitKeywords(tag.text())) {
                    if (!names.contains(name))
                        names << name;
                }
            }
        }
    }
    return names;
}

void AddEntryDialog::accept()
{
    if (const QListWidgetItem* item = m_list->currentItem(); item && item->isSelected())
        m_result = item->text();
    QDialog::accept();
}

void AddEntryDialog::specifyNew()
{
    NewEntryDialog entry(m_kind, this);
    if (entry.exec() != QDialog::Accepted) {
        m_list->setFocus();
        return;
    }
    const QString text = entry.text();
    if (!m_list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        ShowMessage(this, tr("[%1] is already registered.").arg(text), tr("Properties"),
                    {QMessageBox::Warning, QMessageBox::Ok});
        return;
    }
    m_result = text;
    QDialog::accept();
}

NewEntryDialog::NewEntryDialog(EntryKind kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    const bool persons = kind == EntryKind::Person;
    setWindowTitle(persons ? tr("Add New Person Name") : tr("Add new keyword."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Prompt(kind), this));
    m_edit = new QLineEdit(this);
    m_edit->setMinimumWidth(320);
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewEntryDialog::reject);
}

QString NewEntryDialog::text() const
{
    return m_edit->text();
}

void NewEntryDialog::accept()
{
    const QString entry = m_edit->text();
    const EntryProblem problem = CheckEntry(entry, m_kind, Prompt(m_kind), SeparatorEntry());
    const bool persons = m_kind == EntryKind::Person;
    QString message;
    switch (problem) {
    case EntryProblem::None:
        QDialog::accept();
        return;
    case EntryProblem::Empty:
        message = Prompt(m_kind);
        break;
    case EntryProblem::Reserved:
        message = persons ? tr("'Enter Person Name' can't be used as a person name.")
                          : tr("'Enter Keyword' can't be used as a keyword.");
        break;
    case EntryProblem::ReservedSeparator:
        message = tr("'%1' can't be used as a person name.").arg(SeparatorEntry());
        break;
    case EntryProblem::ForbiddenCharacter: {
        QStringList characters;
        for (const QChar character : ForbiddenEntryCharacters())
            characters << QString(character);
        message = tr("The following characters can't be used.") + u'\n' + characters.join(u' ');
        break;
    }
    case EntryProblem::TooLong:
        message = tr("Enter 64 bytes or less.");
        m_edit->setText(platform::LeftByWidth(entry, kMaxEntryWidth));
        break;
    }
    ShowRefusal(this, message);
    m_edit->setFocus();
}

} // namespace property
