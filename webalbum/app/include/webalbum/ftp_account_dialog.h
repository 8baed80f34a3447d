#pragma once
// "Home Page Information Display": the choice of the FTP account whose uploaded home pages are shown, from the
// accounts that the uploader keeps in FtpSetting.dat. Each entry reads "server - user", the last kept entry first.
// For the user-interface thread.

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace pagorna {

/// The entries of the accounts file, each once, in first-seen order; empty for a file that is missing or damaged.
QStringList AccountEntries(const QString& path);
/// FtpSetting.dat.
QString AccountFilePath();

class CFtpAccountDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFtpAccountDlg(QWidget* parent = nullptr, const QString& path = AccountFilePath());

    /// Shows the choice; false when it was cancelled.
    bool run();
    /// The chosen entry: the text before its first " - ", and after it.
    QString server() const { return m_server; }
    QString user() const { return m_user; }

private:
    QComboBox* m_list;
    QStringList m_entries;
    QString m_server;
    QString m_user;
};

} // namespace pagorna
