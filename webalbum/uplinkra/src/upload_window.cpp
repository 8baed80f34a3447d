#include "upload_window.h"

#include "site_upload.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <thread>

namespace uplinkra {
namespace {

QString ProblemText(const ServerCertificate& certificate)
{
    switch (certificate.problem) {
    case ftplink::CertificateProblem::SelfSigned:
        return UploadWindow::tr("it is signed by the server itself, not by a known authority.");
    case ftplink::CertificateProblem::UnknownIssuer:
        return UploadWindow::tr("its issuer is not known.");
    case ftplink::CertificateProblem::Expired:
        return UploadWindow::tr("it has expired.");
    case ftplink::CertificateProblem::NotYetValid:
        return UploadWindow::tr("it is not valid yet.");
    case ftplink::CertificateProblem::OtherName:
        return UploadWindow::tr("it is made out for another server.");
    case ftplink::CertificateProblem::Other:
        break;
    }
    return certificate.reason;
}

/// Carries the worker's reports over to the window.
class WindowObserver : public UploadObserver
{
public:
    WindowObserver(QDialog& window, QProgressBar& bar, QLabel& status, std::atomic<bool>& cancelled, Account account)
        : m_window(window), m_bar(bar), m_status(status), m_cancelled(cancelled), m_account(std::move(account))
    {}

    // The calls arrive after the observer may have gone: they hold the widgets, never the observer.
    void fileCount(int count) override
    {
        QMetaObject::invokeMethod(&m_bar, [bar = &m_bar, count] { bar->setRange(0, std::max(count, 1)); });
    }
    void sending(int index, const QString& name) override
    {
        QMetaObject::invokeMethod(&m_bar, [bar = &m_bar, status = QPointer<QLabel>(&m_status), index, name] {
            bar->setValue(index);
            if (status)
                status->setText(UploadWindow::tr("Sending %1...").arg(name));
        });
    }
    bool cancelled() override { return m_cancelled; }
    bool replaceAlbum() override
    {
        bool replace = false;
        QMetaObject::invokeMethod(
            &m_window,
            [this, &replace] {
                replace = QMessageBox::question(&m_window, m_window.windowTitle(),
                                                UploadWindow::tr("The folder on the server already holds a home page. "
                                                                 "Replace it? Its counts and comments start anew.")) ==
                          QMessageBox::Yes;
            },
            Qt::BlockingQueuedConnection);
        return replace;
    }
    bool trustCertificate(const ServerCertificate& certificate) override
    {
        const bool known = !ftplink::TrustOf(m_account.server, m_account.user).certificate.isEmpty();
        const QString text =
            (known ? UploadWindow::tr("The certificate of the server has changed since you trusted it, and it cannot "
                                      "be verified: %1")
                   : UploadWindow::tr("The certificate of the server cannot be verified: %1"))
                .arg(ProblemText(certificate)) +
            QStringLiteral("\n\n") + UploadWindow::tr("Subject: %1").arg(certificate.subject) + QStringLiteral("\n") +
            UploadWindow::tr("Issuer: %1").arg(certificate.issuer) + QStringLiteral("\n") +
            UploadWindow::tr("SHA-256 fingerprint:\n%1").arg(certificate.fingerprint) + QStringLiteral("\n\n") +
            UploadWindow::tr("Someone may be posing as the server. Trust this certificate for this account only if "
                             "its fingerprint is the one that your provider gives.");
        if (!ask(text, UploadWindow::tr("Trust")))
            return false;
        ftplink::TrustCertificate(m_account.server, m_account.user, certificate.fingerprint);
        return true;
    }
    bool allowUnencrypted() override
    {
        if (!ask(UploadWindow::tr("The server does not offer encryption: your password and the files would travel "
                                  "unencrypted, and others on the way could read them.\n\nUpload without "
                                  "encryption to this server for this account from now on?"),
                 UploadWindow::tr("Upload unencrypted")))
            return false;
        ftplink::AllowPlain(m_account.server, m_account.user);
        return true;
    }

private:
    /// Asks on the user-interface thread, with `yes` as the button that agrees; No is the default.
    bool ask(const QString& text, const QString& yes)
    {
        bool agreed = false;
        QMetaObject::invokeMethod(
            &m_window,
            [this, &agreed, &text, &yes] {
                QMessageBox box(QMessageBox::Warning, m_window.windowTitle(), text,
                                QMessageBox::Yes | QMessageBox::Cancel, &m_window);
                box.setTextFormat(Qt::PlainText);
                box.button(QMessageBox::Yes)->setText(yes);
                box.setDefaultButton(QMessageBox::Cancel);
                agreed = box.exec() == QMessageBox::Yes;
            },
            Qt::BlockingQueuedConnection);
        return agreed;
    }

    QDialog& m_window;
    QProgressBar& m_bar;
    QLabel& m_status;
    std::atomic<bool>& m_cancelled;
    Account m_account;
};

/// The address of the album's home page.
QString AlbumPageAddress(QString albumAddress)
{
    if (!albumAddress.endsWith('/'))
        albumAddress += '/';
    return albumAddress + QStringLiteral("index.html");
}

QLineEdit* PlainEdit(int maxLength)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(320);
    return edit;
}

} // namespace

UploadWindow::UploadWindow(QString folder, QWidget* parent)
    : QDialog(parent), m_folder(std::move(folder)), m_file(ReadAccounts()), m_accounts(new QComboBox),
      m_server(PlainEdit(259)), m_user(PlainEdit(259)), m_password(PlainEdit(255)), m_albumFolder(PlainEdit(95)),
      m_albumAddress(PlainEdit(259)), m_scriptFolder(PlainEdit(95)), m_scriptAddress(PlainEdit(111)),
      m_passive(new QCheckBox(tr("Passive mode (PASV)"))), m_status(new QLabel), m_bar(new QProgressBar)
{
    setWindowTitle(tr("Upload to Web Server"));
    m_password->setEchoMode(QLineEdit::Password);
    m_passive->setChecked(true);
    m_status->setTextFormat(Qt::PlainText);
    m_bar->setTextVisible(false);
    m_bar->setValue(0);

    m_accounts->addItem(tr("New account"));
    for (const Account& account : m_file.accounts)
        m_accounts->addItem(account.server + QStringLiteral(" - ") + account.user);
    connect(m_accounts, &QComboBox::currentIndexChanged, this, &UploadWindow::showAccount);

    auto* form = new QFormLayout;
    form->addRow(tr("Account:"), m_accounts);
    form->addRow(tr("FTP server:"), m_server);
    form->addRow(tr("User name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Album folder:"), m_albumFolder);
    form->addRow(tr("Album address (URL):"), m_albumAddress);
    form->addRow(tr("Script folder:"), m_scriptFolder);
    form->addRow(tr("Script address (URL):"), m_scriptAddress);
    form->addRow(QString(), m_passive);

    auto* buttons = new QDialogButtonBox;
    m_upload = buttons->addButton(tr("Upload"), QDialogButtonBox::AcceptRole);
    m_upload->setDefault(true);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(m_upload, &QPushButton::clicked, this, &UploadWindow::start);
    connect(m_cancel, &QPushButton::clicked, this, &UploadWindow::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_status);
    layout->addWidget(m_bar);
    layout->addWidget(buttons);

    if (!m_file.accounts.isEmpty())
        m_accounts->setCurrentIndex(1);
}

UploadWindow::~UploadWindow()
{
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
}

void UploadWindow::showAccount(int index)
{
    const Account account = index > 0 && index <= m_file.accounts.size() ? m_file.accounts[index - 1] : Account();
    m_server->setText(account.server);
    m_user->setText(account.user);
    m_password->setText(index > 0 ? PasswordOf(account).value_or(QString()) : QString());
    m_albumFolder->setText(account.albumFolder);
    m_albumAddress->setText(account.albumAddress);
    m_scriptFolder->setText(account.scriptFolder);
    m_scriptAddress->setText(account.scriptAddress);
    m_passive->setChecked(account.passive);
}

Account UploadWindow::enteredAccount() const
{
    Account account;
    account.server = m_server->text().trimmed();
    account.user = m_user->text().trimmed();
    account.albumFolder = m_albumFolder->text().trimmed();
    account.albumAddress = m_albumAddress->text().trimmed();
    account.scriptFolder = m_scriptFolder->text().trimmed();
    account.scriptAddress = m_scriptAddress->text().trimmed();
    account.passive = m_passive->isChecked();
    return account;
}

bool UploadWindow::check()
{
    const Account account = enteredAccount();
    QString missing;
    if (account.server.isEmpty())
        missing = tr("Enter the FTP server.");
    else if (account.user.isEmpty())
        missing = tr("Enter the user name.");
    else if (m_password->text().isEmpty())
        missing = tr("Enter the password.");
    else if (account.albumFolder.isEmpty())
        missing = tr("Enter the album folder on the server.");
    else if (account.albumAddress.isEmpty())
        missing = tr("Enter the address of the album folder.");
    else if (QDir(m_folder).entryList(QDir::Dirs).contains(QStringLiteral("cgi-bin")) ||
             QDir(m_folder + QStringLiteral("/picture")).exists(QStringLiteral("cgi-bin"))) {
        if (account.scriptFolder.isEmpty())
            missing = tr("Enter the script folder on the server.");
        else if (account.scriptAddress.isEmpty())
            missing = tr("Enter the address of the script folder.");
    }
    if (missing.isEmpty())
        return true;
    QMessageBox::warning(this, windowTitle(), missing);
    return false;
}

void UploadWindow::setBusy(bool busy)
{
    m_busy = busy;
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget != m_cancel && widget != m_bar && widget != m_status &&
            (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget) ||
             widget == m_upload))
            widget->setEnabled(!busy);
}

void UploadWindow::start()
{
    if (m_busy || !check())
        return;
    Account account = enteredAccount();
    const QString password = m_password->text();

    // The account is kept whether or not the upload works, so that a typing error need not be entered again.
    int index = -1;
    for (qsizetype at = 0; at < m_file.accounts.size(); ++at)
        if (m_file.accounts[at].server == account.server && m_file.accounts[at].user == account.user)
            index = int(at);
    if (index >= 0)
        account.passwordField = m_file.accounts[index].passwordField;
    const bool kept = KeepPassword(account, password);
    if (index >= 0)
        m_file.accounts[index] = account;
    else if (m_file.accounts.size() < kMostAccounts)
        m_file.accounts.append(account);
    if (!WriteAccounts(m_file.accounts))
        QMessageBox::warning(this, windowTitle(), tr("The account could not be saved."));
    m_file.damaged = false;
    if (!kept)
        QMessageBox::information(this, windowTitle(),
                                 tr("No keyring is available: the password is not kept and will be asked again."));

    FtpAccount ftp;
    ftp.server = account.server;
    ftp.user = account.user;
    ftp.password = password;
    ftp.passive = account.passive;
    ftp = ftplink::WithTrust(ftp);
    const UploadTarget target{account.albumFolder, account.scriptFolder, account.albumAddress, account.scriptAddress};
    m_used = {};
    m_used.albumAddress = account.albumAddress;
    m_used.scriptAddress = account.scriptAddress;
    m_used.server = account.server;
    m_used.user = account.user;
    m_used.password = password;
    m_used.albumFolder = account.albumFolder;
    m_used.scriptFolder = account.scriptFolder;
    m_used.passive = account.passive ? 1 : 0;

    m_cancelled = false;
    setBusy(true);
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([this, folder = m_folder, ftp, target, account] {
        WindowObserver observer(*this, *m_bar, *m_status, m_cancelled, account);
        QString failed;
        const FtpResult result = UploadSite(folder, ftp, target, observer, &failed);
        QMetaObject::invokeMethod(this, [this, result, failed] { finish(result, failed); });
    });
}

void UploadWindow::finish(FtpResult result, const QString& failed)
{
    setBusy(false);
    m_bar->setValue(result == FtpResult::Done ? m_bar->maximum() : m_bar->value());
    QString text;
    switch (result) {
    case FtpResult::Done:
        m_uploaded = true;
        QMessageBox::information(this, windowTitle(),
                                 tr("The home page is online at:\n%1").arg(AlbumPageAddress(m_used.albumAddress)));
        accept();
        return;
    case FtpResult::Cancelled:
        m_status->setText(tr("The upload was cancelled."));
        return;
    case FtpResult::LoginDenied:
        text = tr("The server refused the user name or the password.");
        break;
    case FtpResult::Unreachable:
        text = tr("Could not connect to the server, or the connection broke off.\n%1").arg(failed);
        break;
    case FtpResult::Missing:
        text = tr("Could not read a file of the home page.\n%1").arg(failed);
        break;
    case FtpResult::Refused:
        text =
            tr("The server did not accept a file. It may be full, or the folder may not be writable.\n%1").arg(failed);
        break;
    case FtpResult::BadName:
        text = tr("This name cannot be sent to the server:\n%1").arg(failed);
        break;
    case FtpResult::Untrusted:
        text = tr("The certificate of the server was not trusted. Nothing was sent.");
        break;
    case FtpResult::Unencrypted:
        text = tr("The server does not offer encryption, and the upload without it was not allowed. Nothing was "
                  "sent.");
        break;
    }
    m_status->setText(tr("The home page was not uploaded completely."));
    QMessageBox::warning(this, windowTitle(), text);
}

void UploadWindow::reject()
{
    if (m_busy) {
        m_cancelled = true; // the worker ends soon and reports back
        m_status->setText(tr("Cancelling..."));
        return;
    }
    QDialog::reject();
}

} // namespace uplinkra

int32_t Uplinkra(const QString& folder, uplinkra::UploadSettings* settings)
{
    uplinkra::UploadWindow window(folder, QApplication::activeWindow());
    window.exec();
    if (!window.uploaded())
        return 0;
    if (settings)
        *settings = window.used();
    return kUplinkraUploaded;
}
