#include "record_pages.h"

#include "keyword_dialogs.h"
#include "preview.h"

#include <cmlib/messages.h>
#include <platform/text_encoding.h>
#include <tablink/database_use.h>
#include <tablinkex/metadata.h>

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace property {
namespace {

/// The most characters of a comment that the user may write.
constexpr int kMaxCommentLength = 256;

/// A label over a list, never lower than a line of its font, whichever font draws its characters.
QLabel* Caption(const QString& text, QWidget* page)
{
    auto* label = new QLabel(text, page);
    label->setMinimumHeight(label->fontMetrics().height() + label->contentsMargins().top() +
                            label->contentsMargins().bottom());
    return label;
}

QFrame* Line(QWidget* page)
{
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void CommentEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    text.remove(u'\r');
    text.remove(u'\n');
    textCursor().insertText(text);
}

void CommentEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

EntryPage::EntryPage(EntryKind kind, const PageSetup& setup, QWidget* parent)
    : PropertyPage(setup, parent), m_kind(kind)
{
    const bool persons = kind == EntryKind::Person;
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_name = addField(nameForm, tr("File Name:"));
    layout->addLayout(nameForm);
    layout->addWidget(Line(this));
    auto* row = new QHBoxLayout;
    if (persons) {
        m_preview = new Preview(QSize(120, 120), this);
        row->addWidget(m_preview, 0, Qt::AlignTop);
    }
    auto* column = new QVBoxLayout;
    column->addWidget(Caption(persons ? tr("Person Name") : tr("Keyword"), this));
    m_list = new QListWidget(this);
    m_list->setSortingEnabled(true);
    m_list->setMinimumHeight(persons ? 180 : 120);
    column->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_add = new QPushButton(tr("Add"), this);
    m_delete = new QPushButton(tr("Delete"), this);
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    column->addLayout(buttons);
    row->addLayout(column, 1);
    layout->addLayout(row);
    if (!persons) {
        layout->addWidget(Caption(tr("Comment"), this));
        m_comment = new CommentEdit(this);
        m_comment->setMinimumHeight(80);
        layout->addWidget(m_comment);
    }
    connect(m_add, &QPushButton::clicked, this, &EntryPage::add);
    connect(m_delete, &QPushButton::clicked, this, &EntryPage::remove);

    const uint32_t noAdding = persons ? 0x40000000u : 0x20000000u;
    m_add->setEnabled(!(mask() & noAdding));
    if (!IsShowable(path())) {
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
    }
}

QString EntryPage::title() const
{
    return m_kind == EntryKind::Person ? tr("Person") : tr("Keyword and Comment");
}

HRESULT EntryPage::readStored(QString& stored) const
{
    _tagMETATAG tag{m_kind == EntryKind::Person ? ovdb::kPerson : ovdb::kKeywords};
    const HRESULT result = OvDBWReadFilePartially(path(), ovdb::kKeywordsInfo, &tag);
    stored = tag.text();
    return result;
}

void EntryPage::addToList(const QString& entry)
{
    m_list->addItem(entry);
    if (platform::TextWidth(entry) >= kWideEntry) {
        const QFontMetrics metrics(m_list->font());
        const int width = metrics.horizontalAdvance(entry + QStringLiteral("dummyspace"));
        m_widest = std::max(m_widest, width);
        m_list->setMinimumWidth(std::min(m_widest, 600));
    }
}

void EntryPage::fill()
{
    m_name->setText(fileName());
    const tablink::DatabaseUse database;
    QString stored;
    if (SUCCEEDED(database.result()) && SUCCEEDED(readStored(stored))) {
        for (const QString& entry : SplitKeywords(stored))
            addToList(entry);
    }
    if (m_comment) {
        QString comment;
        if (SUCCEEDED(database.result()) && SUCCEEDED(OvDBWReadComment(path(), &comment)))
            m_storedComment = comment;
        m_comment->setPlainText(m_storedComment);
    }
    if (m_preview && IsShowable(path()))
        m_preview->load(path());
}

void EntryPage::add()
{
    if (m_list->count() >= kMaxEntries) {
        ShowMessage(this, tr("You can register up to 1000 keywords per file."), tr("Properties"),
                    {QMessageBox::Warning, QMessageBox::Ok});
        return;
    }
    AddEntryDialog dialog(m_kind, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString entry = dialog.result();
    if (!m_list->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        ShowMessage(this, tr("[%1] is already registered.").arg(entry), tr("Properties"),
                    {QMessageBox::Warning, QMessageBox::Ok});
        return;
    }
    if (entry.isEmpty())
        return;

    const tablink::DatabaseUse database;
    HRESULT result = database.result();
    QString stored;
    if (SUCCEEDED(result)) {
        // Only "nothing stored" is empty: after any other failure, writing would lose the entries there are.
        result = readStored(stored);
        if (result == OVDB_E_NOT_FOUND) {
            stored.clear();
            result = S_OK;
        }
    }
    if (SUCCEEDED(result)) {
        result = OvDBWEnrollFile(path(), nullptr);
        if (result == OVDB_E_ALREADY_EXISTS)
            result = S_OK;
    }
    if (SUCCEEDED(result)) {
        const _tagMETATAG tag{m_kind == EntryKind::Person ? ovdb::kPerson : ovdb::kKeywords, WithEntry(stored, entry)};
        result = OvDBWUpdateFilePartially(path(), ovdb::kKeywordsInfo, &tag);
    }
    if (FAILED(result)) {
        showWriteFailure(result);
        return;
    }
    addToList(entry);
    reportChange();
}

void EntryPage::remove()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString entry = item->text();
    if (ShowMessage(this, tr("Deletes [%1]. Are you sure you want to do this?").arg(entry), tr("Properties"),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    const tablink::DatabaseUse database;
    HRESULT result = database.result();
    QString stored;
    if (SUCCEEDED(result))
        result = readStored(stored);
    if (result == OVDB_E_NOT_FOUND) {
        // Someone else removed them all meanwhile.
        delete item;
        return;
    }
    if (SUCCEEDED(result)) {
        const _tagMETATAG tag{m_kind == EntryKind::Person ? ovdb::kPerson : ovdb::kKeywords,
                              WithoutEntry(stored, entry)};
        result = OvDBWUpdateFilePartially(path(), ovdb::kKeywordsInfo, &tag);
    }
    if (FAILED(result)) {
        showWriteFailure(result);
        return;
    }
    delete item;
    reportChange();
}

bool EntryPage::store()
{
    if (!m_comment)
        return true;
    const QString text = m_comment->toPlainText();
    if (text == m_storedComment)
        return true;
    if (text.size() > kMaxCommentLength) {
        ShowMessage(this, tr("Enter no more than %1 characters.").arg(kMaxCommentLength), tr("Properties"),
                    {QMessageBox::Warning, QMessageBox::Ok});
        m_comment->setFocus();
        return false;
    }
    const tablink::DatabaseUse database;
    HRESULT result = database.result();
    if (SUCCEEDED(result) && !text.isEmpty()) {
        OvDBWEnrollFile(path(), nullptr);
        result = OvDBWUpdateComment(path(), text);
    } else if (SUCCEEDED(result)) {
        result = OvDBWxDeleteComment(path());
        if (result == OVDB_E_NOT_FOUND)
            result = S_OK;
    }
    if (FAILED(result)) {
        showWriteFailure(result);
        return false;
    }
    m_storedComment = text;
    return true;
}

MetaPage::MetaPage(const PageSetup& setup, const _tagMETADATA& record, QWidget* parent)
    : PropertyPage(setup, parent), m_record(record)
{
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_name = addField(nameForm, tr("File Name:"));
    m_name->setText(fileName());
    layout->addLayout(nameForm);
    m_tags = new QTreeWidget(this);
    m_tags->setRootIsDecorated(false);
    m_tags->setColumnCount(2);
    m_tags->setHeaderLabels({tr("Properties"), tr("Value")});
    m_tags->header()->resizeSection(0, 160);
    layout->addWidget(m_tags);
}

void MetaPage::fill()
{
    for (const _tagMETATAG& tag : m_record.TagList) {
        QString value;
        if (tag.nType() == MetaType::Text)
            value = tag.text();
        else if (tag.nType() == MetaType::Integer)
            value =
                QStringLiteral("%1(%2)").arg(tag.integer()).arg(uint32_t(tag.integer()), 8, 16, QChar(u'0')).toUpper();
        else
            continue;
        new QTreeWidgetItem(m_tags, {tag.szName, value});
    }
}

QString PositionText(const QString& stored, bool latitude)
{
    const QStringList parts = stored.split(u'/');
    const int degrees = parts.value(0).toInt();
    const int minutes = parts.value(1).toInt();
    const float thousandths = parts.value(2).toFloat();
    // Two significant digits of the seconds, as the suite always showed them.
    const QString seconds = QString::number(thousandths * 0.001f, 'g', 2);
    return latitude ? LocationPage::tr("N%1:%2:%3").arg(degrees).arg(minutes).arg(seconds)
                    : LocationPage::tr("E%1:%2:%3").arg(degrees).arg(minutes).arg(seconds);
}

LocationPage::LocationPage(const PageSetup& setup, QWidget* parent) : PropertyPage(setup, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    m_name = addField(nameForm, tr("File Name:"));
    layout->addLayout(nameForm);
    layout->addWidget(Line(this));
    layout->addWidget(new QLabel(tr("Location Information"), this));
    auto* form = new QFormLayout;
    m_place = addField(form, tr("Location:"));
    m_latitude = addField(form, tr("Latitude:"));
    m_longitude = addField(form, tr("Longitude:"));
    for (QLineEdit* field : {m_place, m_latitude, m_longitude})
        field->clear();
    layout->addLayout(form);
    m_delete = new QPushButton(tr("Delete location information"), this);
    layout->addWidget(m_delete, 0, Qt::AlignRight);
    layout->addStretch();
    connect(m_delete, &QPushButton::clicked, this, &LocationPage::deleteLocation);
}

void LocationPage::fill()
{
    m_name->setText(fileName());
    const tablink::DatabaseUse database;
    MetaDataList records;
    if (FAILED(database.result()) || FAILED(OvDBWReadFile(path(), &records)))
        return;
    const _tagMETADATA* location = FindMetaData(records, ovdb::kLocation);
    if (!location)
        return;
    QString place;
    for (const _tagMETATAG& tag : location->TagList) {
        if (tag.szName == ovdb::kPref)
            place = tag.text();
        else if (tag.szName == ovdb::kCity && tag.text() != tr("No city name"))
            place += tag.text();
        else if (tag.szName == ovdb::kTown)
            place += tag.text();
        else if (tag.szName == ovdb::kLatitude)
            m_latitude->setText(PositionText(tag.text(), true));
        else if (tag.szName == ovdb::kLongitude)
            m_longitude->setText(PositionText(tag.text(), false));
    }
    m_place->setText(place);
}

void LocationPage::deleteLocation()
{
    if (ShowMessage(this, tr("Deletes the position information. Are you sure you want to do this?"), tr("Properties"),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return;
    const tablink::DatabaseUse database;
    HRESULT result = database.result();
    if (SUCCEEDED(result))
        result = OvDBWxDeleteTable(path(), ovdb::kLocation);
    if (FAILED(result) && result != OVDB_E_NOT_FOUND) {
        showWriteFailure(result);
        return;
    }
    reportChange();
    for (QLineEdit* field : {m_place, m_latitude, m_longitude})
        field->setText(QStringLiteral("-"));
    m_delete->hide();
}

} // namespace property
