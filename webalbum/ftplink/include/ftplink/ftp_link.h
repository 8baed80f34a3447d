#pragma once

// One FTP connection through libcurl. The commands, and with them the password, go through TLS; the server's
// certificate must verify against the system's certificate store for the server's name, or be the very certificate
// that the user trusted for the account. A server without TLS is used only where the user agreed to it for the
// account. In passive mode the data connections are encrypted too, resuming the command connection's TLS session as
// careful servers demand; a server that breaks off encrypted data connections gets plain ones. Transfers are binary.
// Not for several threads at once.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ftplink {

struct FtpAccount
{
    QString server; ///< a host name, with ":port" when it is not 21
    QString user;
    QString password;
    bool passive = true;
    QString
        trustedCertificate; ///< the SHA-256 fingerprint of a certificate that the user trusts though it does not verify
    bool plainAllowed = false; ///< the user agreed that this server may be used without TLS
};

/// Why a certificate did not verify.
enum class CertificateProblem {
    SelfSigned,    ///< signed by itself, or by an authority that signed itself and is not in the store
    UnknownIssuer, ///< signed by nobody that the store knows
    Expired,
    NotYetValid,
    OtherName, ///< made out for another name or address than the server's
    Other,     ///< see `reason`
};

/// A server's certificate that did not verify.
struct ServerCertificate
{
    QString fingerprint; ///< SHA-256 of the certificate, as upper-case hex pairs joined by ':'
    QString subject;
    QString issuer;
    CertificateProblem problem = CertificateProblem::Other;
    QString reason; ///< the TLS library's words on it, in English
};

enum class FtpResult {
    Done,
    Cancelled,
    LoginDenied,
    Unreachable, ///< no answer, no connection, or it broke off
    Missing,     ///< the file or folder is not on the server
    Refused,     ///< the server did not take the file: full, no right, or a name it rejects
    BadName,     ///< a name with a line break or another control character, never sent
    Untrusted,   ///< the server's certificate did not verify and is not the one trusted; nothing was sent
    Unencrypted, ///< the server offers no TLS and the account does not allow that; nothing was sent
};

/// What the user agreed to for the account of `user` on `server`, kept in the settings store: the certificate that
/// is trusted though it does not verify, and whether the server may be used without TLS. Any thread.
struct AccountTrust
{
    QString certificate;
    bool plainAllowed = false;
};
AccountTrust TrustOf(const QString& server, const QString& user);
void TrustCertificate(const QString& server, const QString& user, const QString& fingerprint);
void AllowPlain(const QString& server, const QString& user);
/// `account` with what the user agreed to for it.
FtpAccount WithTrust(FtpAccount account);

struct LinkWatch;

class FtpLink
{
public:
    /// `cancelled` is polled during transfers; true stops them.
    FtpLink(FtpAccount account, std::function<bool()> cancelled = {});
    ~FtpLink();
    FtpLink(const FtpLink&) = delete;
    FtpLink& operator=(const FtpLink&) = delete;

    /// Stores `contents` as `remotePath` ("/a/b.html" from the root, "a/b.html" from the login folder), creating the
    /// folders on the way; then sends each of `after` ("SITE CHMOD 755 b.cgi") in that folder.
    FtpResult put(const QString& remotePath, const QByteArray& contents, const QStringList& after = {});
    /// Fetches `remotePath` into `contents`.
    FtpResult get(const QString& remotePath, QByteArray& contents);
    /// Makes `remoteFolder` with the folders on the way where it is missing, then sends each of `commands` in it.
    FtpResult enter(const QString& remoteFolder, const QStringList& commands = {});
    /// Done when the file exists, Missing when it does not.
    FtpResult probe(const QString& remotePath);
    /// Deletes `remotePath`; never cancelled.
    FtpResult remove(const QString& remotePath);

    /// Whether the last transfer's commands were encrypted.
    bool encrypted() const { return m_encrypted; }
    /// The server's or libcurl's words on the last failure, for the log.
    const QString& detail() const { return m_detail; }
    /// The certificate of the last Untrusted result.
    const ServerCertificate& certificate() const { return m_certificate; }

    /// Whether every character of `path` may be sent in an FTP command.
    static bool safeName(const QString& path);

private:
    QByteArray urlOf(const QString& remotePath) const;
    FtpResult perform();
    FtpResult performOnce(long tls);

    FtpAccount m_account;
    std::function<bool()> m_cancelled;
    void* m_curl;
    bool m_encrypted = false;
    bool m_plainServer = false; ///< the server refused TLS, and the account allows that
    bool m_clearData = false;   ///< the server broke off an encrypted data connection
    bool m_pollCancel = true;
    std::function<void()> m_rewind; ///< puts an upload back to its first byte for another try
    int m_lastCode = 0;             ///< libcurl's result of the last transfer
    std::unique_ptr<LinkWatch> m_check;
    ServerCertificate m_certificate;

    QString m_detail;
};

} // namespace ftplink
