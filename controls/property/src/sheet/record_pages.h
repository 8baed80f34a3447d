#pragma once

#include "entries.h"
#include "property_page.h"

#include <arcalog/records.h>

#include <QPlainTextEdit>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace property {

class Preview;

/// A comment box whose text is one paragraph: pasted line breaks drop out, and Return does nothing.
class CommentEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// The keywords or persons of a file, which the user adds and deletes one at a time; each change is stored at once.
class EntryPage : public PropertyPage
{
    Q_OBJECT

public:
    EntryPage(EntryKind kind, const PageSetup& setup, QWidget* parent = nullptr);
    QString title() const override;

    /// Asks for an entry and stores it.
    void add();
    /// Deletes the selected entry, once the user agreed.
    void remove();

protected:
    void fill() override;
    bool store() override;

private:
    /// The stored text of the entries; `OVDB_E_NOT_FOUND` when there is none.
    HRESULT readStored(QString& stored) const;
    void addToList(const QString& entry);

    EntryKind m_kind;
    QLineEdit* m_name;
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_delete;
    Preview* m_preview = nullptr;
    CommentEdit* m_comment = nullptr;
    QString m_storedComment;
    int m_widest = 0;
};

/// One database record of a file as a list of its tags.
class MetaPage : public PropertyPage
{
    Q_OBJECT

public:
    MetaPage(const PageSetup& setup, const _tagMETADATA& record, QWidget* parent = nullptr);
    QString title() const override
    {
        return m_record.szTableName.isEmpty() ? tr("Meta-Information") : m_record.szTableName;
    }

protected:
    void fill() override;

private:
    _tagMETADATA m_record;
    QLineEdit* m_name;
    QTreeWidget* m_tags;
};

/// Where the media database says a picture was taken, which the user may delete.
class LocationPage : public PropertyPage
{
    Q_OBJECT

public:
    explicit LocationPage(const PageSetup& setup, QWidget* parent = nullptr);
    QString title() const override { return tr("Location Information"); }

    void deleteLocation();

protected:
    void fill() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_place;
    QLineEdit* m_latitude;
    QLineEdit* m_longitude;
    QPushButton* m_delete;
};

/// "N35:39:29" from a stored "35/39/29157": degrees, minutes and thousandths of seconds.
QString PositionText(const QString& stored, bool latitude);

} // namespace property
