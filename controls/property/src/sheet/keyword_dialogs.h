#pragma once

#include "entries.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace property {

/// Offers the keywords, or the person names, that the media database already holds, and takes a new one.
class AddEntryDialog : public QDialog
{
    Q_OBJECT

public:
    AddEntryDialog(EntryKind kind, QWidget* parent = nullptr);

    /// The chosen or new entry; empty when nothing was chosen.
    QString result() const { return m_result; }

    /// The names in the person list of the user's language, in reverse order of the file.
    static QStringList ListedPersons();
    /// The entries of `kind` that any file has, each once, in the order found.
    static QStringList EnteredNames(EntryKind kind);

private:
    void accept() override;
    void specifyNew();

    EntryKind m_kind;
    QListWidget* m_list;
    QString m_result;
};

/// Takes a new keyword or person name and refuses what cannot be one.
class NewEntryDialog : public QDialog
{
    Q_OBJECT

public:
    NewEntryDialog(EntryKind kind, QWidget* parent = nullptr);

    QString text() const;

private:
    void accept() override;

    EntryKind m_kind;
    QLineEdit* m_edit;
};

} // namespace property
