#include <webalbum/ftp_client.h>

#include <ftplink/ftp_link.h>
#include <platform/replacing_file.h>

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <thread>

namespace pagorna {
namespace {

using ftplink::FtpResult;

/// Runs `work` on a worker and serves the events of this thread until it has ended.
FtpResult OnWorker(const std::function<FtpResult()>& work)
{
    std::atomic<bool> done = false;
    FtpResult result = FtpResult::Unreachable;
    std::jthread worker([&] {
        result = work();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return result;
}

} // namespace

CFtpClient::CFtpClient() = default;

CFtpClient::~CFtpClient()
{
    Close();
}

int CFtpClient::Connect(const QString& host, const QString& user, const QString& password, int passive)
{
    Close();
    if (host.isEmpty() || !ftplink::FtpLink::safeName(host) || !ftplink::FtpLink::safeName(user) ||
        !ftplink::FtpLink::safeName(password))
        return kNoServer;
    // Only what the user agreed to for the account at its upload is accepted here.
    ftplink::FtpAccount account;
    account.server = host;
    account.user = user;
    account.password = password;
    account.passive = passive == 1;
    auto link = std::make_unique<ftplink::FtpLink>(ftplink::WithTrust(account));
    const FtpResult result = OnWorker([&] { return link->probe(QString()); });
    if (result == FtpResult::Done || result == FtpResult::Missing) {
        m_link = std::move(link);
        return kConnected;
    }
    return kNoServer;
}

CFtpClient::Fetch CFtpClient::GetFile(const QString& remotePath, const QString& localPath, bool overwrite)
{
    if (!m_link)
        return Fetch::Failed;
    if (!overwrite && QFile::exists(localPath))
        return Fetch::Failed;
    QByteArray contents;
    const FtpResult result = OnWorker([&] { return m_link->get(remotePath, contents); });
    switch (result) {
    case FtpResult::Done:
        return SUCCEEDED(platform::WriteWholeFile(localPath, contents)) ? Fetch::Fetched : Fetch::Failed;
    case FtpResult::Missing:
    case FtpResult::Refused:
        return Fetch::Missing;
    default:
        return Fetch::Failed;
    }
}

void CFtpClient::Close()
{
    m_link.reset();
}

} // namespace pagorna
