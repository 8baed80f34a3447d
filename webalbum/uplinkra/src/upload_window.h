#pragma once

// The window in which the user picks or enters an FTP account and starts the upload, and the progress of the upload,
// which runs on a worker while the window handles its events. The user-interface thread only.

#include "accounts.h"
#include <ftplink/ftp_link.h>

#include <uplinkra/uplinkra.h>

#include <QDialog>

#include <atomic>
#include <thread>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace uplinkra {

using ftplink::FtpAccount;
using ftplink::FtpLink;
using ftplink::FtpResult;

class UploadWindow : public QDialog
{
    Q_OBJECT

public:
    UploadWindow(QString folder, QWidget* parent);
    ~UploadWindow() override;

    /// What the last upload used; filled when it delivered every file.
    const UploadSettings& used() const { return m_used; }
    bool uploaded() const { return m_uploaded; }

protected:
    void reject() override;

private:
    void showAccount(int index);
    bool check();
    void start();
    void finish(FtpResult result, const QString& failed);
    Account enteredAccount() const;
    void setBusy(bool busy);

    QString m_folder;
    AccountFile m_file;
    QComboBox* m_accounts;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_albumFolder;
    QLineEdit* m_albumAddress;
    QLineEdit* m_scriptFolder;
    QLineEdit* m_scriptAddress;
    QCheckBox* m_passive;
    QLabel* m_status;
    QProgressBar* m_bar;
    QPushButton* m_upload;
    QPushButton* m_cancel;
    std::atomic<bool> m_cancelled = false;
    bool m_busy = false;
    bool m_uploaded = false;
    UploadSettings m_used;
    std::thread m_worker;
};

} // namespace uplinkra
