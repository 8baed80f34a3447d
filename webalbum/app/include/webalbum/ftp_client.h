#pragma once
// The small FTP client of the home page information viewer: one connection for the viewer's life, files fetched
// one at a time. Each transfer runs on a worker with time limits while the caller's thread keeps serving its events,
// so the window stays drawn. TLS is asked for first. Names with a line break or another control character are never
// sent. For the user-interface thread.

#include <QString>

#include <memory>

namespace ftplink {
class FtpLink;
}

namespace pagorna {

class CFtpClient
{
public:
    CFtpClient();
    ~CFtpClient();

    enum Connection : int { kConnected = 0, kNoSession = -1, kNoServer = -2 };
    /// Logs in; `host` may carry ":port". `passive` 1 takes passive transfers, anything else active ones.
    int Connect(const QString& host, const QString& user, const QString& password, int passive);

    enum class Fetch {
        Fetched,
        Missing, ///< the server says that the file or a folder on its way is not there
        Failed   ///< no answer, a broken connection, a refused login or a name that is not sent
    };
    /// Fetches `remotePath` into `localPath`, replacing it when `overwrite`.
    Fetch GetFile(const QString& remotePath, const QString& localPath, bool overwrite = true);

    void Close();

private:
    std::unique_ptr<ftplink::FtpLink> m_link;
};

} // namespace pagorna
