#pragma once

// Sends a site that the homepage creator wrote to an FTP server: its pages and pictures to the album's folder, its
// "cgi-bin" folder to the scripts' folder. On the way the mark "~0DPATH0D~" in the pages and scripts becomes the
// address of the album where it stands before "index.html", and the address of the scripts elsewhere. Scripts are made
// executable, their data files writable by the server's scripts. A file that fails on the way is taken off the server
// again. Runs on a worker.

#include <ftplink/ftp_link.h>

namespace uplinkra {

using ftplink::FtpAccount;
using ftplink::FtpLink;
using ftplink::FtpResult;
using ftplink::ServerCertificate;

/// Where the site goes.
struct UploadTarget
{
    QString albumFolder;   ///< on the server, such as "/public_html/trip"
    QString scriptFolder;  ///< on the server, such as "/cgi-bin/trip"
    QString albumAddress;  ///< the album folder's web address, such as "http://example.org/trip/"
    QString scriptAddress; ///< the scripts' web address
};

/// What an upload asks of its caller and tells it.
class UploadObserver
{
public:
    virtual ~UploadObserver() = default;
    /// The number of files that will be sent.
    virtual void fileCount(int count) = 0;
    /// File `index` (from 0), named relative to the site's folder, is being sent.
    virtual void sending(int index, const QString& name) = 0;
    virtual bool cancelled() = 0;
    /// The album's folder on the server already holds a home page: true replaces it.
    virtual bool replaceAlbum() = 0;
    /// The server's certificate does not verify: true trusts it for the account from now on.
    virtual bool trustCertificate(const ServerCertificate& certificate) = 0;
    /// The server offers no TLS: true lets the password and the files travel unencrypted to it from now on.
    virtual bool allowUnencrypted() = 0;
};

/// The mark that stands for a folder on the server in the pages of a site to upload.
inline constexpr char kPathMark[] = "~0DPATH0D~";

/// `text` with the marks replaced; the addresses get a closing slash.
QByteArray ReplacePathMarks(QByteArray text, const QString& albumAddress, const QString& scriptAddress);

/// Sends every file of `folder`. Done only when every one arrived. The name of the first file that failed, with the
/// server's words, goes to `failedFile`. Before a file is sent, the observer is asked about a certificate that does
/// not verify or a server without TLS; Untrusted or Unencrypted when it refuses.
FtpResult UploadSite(const QString& folder, const FtpAccount& account, const UploadTarget& target,
                     UploadObserver& observer, QString* failedFile = nullptr);

} // namespace uplinkra
