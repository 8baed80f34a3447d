#pragma once

// One FTP connection through libcurl. It asks the server for TLS first and sends the password in the clear only to
// a server that offers none; the certificate is not checked, since the servers of home pages rarely have one that
// could be. Transfers are binary. Not for several threads at once.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace ftplink {

struct FtpAccount
{
    QString server; ///< a host name, with ":port" when it is not 21
    QString user;
    QString password;
    bool passive = true;
};

enum class FtpResult {
    Done,
    Cancelled,
    LoginDenied,
    Unreachable, ///< no answer, no connection, or it broke off
    Missing,     ///< the file or folder is not on the server
    Refused,     ///< the server did not take the file: full, no right, or a name it rejects
    BadName,     ///< a name with a line break or another control character, never sent
};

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

    /// Whether the last transfer's commands were encrypted.
    bool encrypted() const { return m_encrypted; }
    /// The server's or libcurl's words on the last failure, for the log.
    const QString& detail() const { return m_detail; }

    /// Whether every character of `path` may be sent in an FTP command.
    static bool SafeName(const QString& path);

private:
    QByteArray urlOf(const QString& remotePath) const;
    FtpResult perform();

    FtpAccount m_account;
    std::function<bool()> m_cancelled;
    void* m_curl;
    bool m_encrypted = false;
    bool m_plainServer = false; ///< the server refused TLS

    QString m_detail;
};

} // namespace ftplink
