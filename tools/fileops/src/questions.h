#pragma once

// The questions that a copy or move asks before it replaces or moves something. Each ends with the Answer of the
// button pressed; Escape and the close box answer Cancel. The caller keeps the answers "for all". For the
// user-interface thread.

#include <QDialog>

class QBoxLayout;
class QLabel;

namespace fileops {

class QuestionDialog : public QDialog
{
    Q_OBJECT

public:
    void reject() override;

protected:
    /// A question with `icon` beside its texts, and the buttons Yes, Yes to All or Move All (`forAll`), No and Cancel.
    QuestionDialog(QWidget* parent, const QString& title, const QIcon& icon, int forAll);

    /// A label of plain text, since names may hold markup.
    void addText(const QString& text);
    /// The file's icon from the icon theme, beside its size and date.
    void addFileFacts(const QString& path);

private:
    QBoxLayout* m_texts;
};

/// Whether the files of a folder may join the folder `existing`, which is there already.
class CFolderReplaceDlg : public QuestionDialog
{
    Q_OBJECT

public:
    CFolderReplaceDlg(QWidget* parent, const QString& existing);
};

/// Whether `source` may replace the file `existing`.
class CFileReplaceDlg : public QuestionDialog
{
    Q_OBJECT

public:
    CFileReplaceDlg(QWidget* parent, const QString& source, const QString& existing);
};

/// Whether the read-only file or folder `item` may be moved.
class CMoveConfirmDlg : public QuestionDialog
{
    Q_OBJECT

public:
    CMoveConfirmDlg(QWidget* parent, const QString& item);
};

/// The last component of a path, without the slashes at its end.
QString NameOf(const QString& path);

} // namespace fileops
