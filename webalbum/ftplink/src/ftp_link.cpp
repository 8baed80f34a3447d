#include <ftplink/ftp_link.h>

#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace ftplink {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kStallSeconds = 60; // a transfer that moves no byte for this long has broken off

CURL* Curl(void* handle)
{
    return static_cast<CURL*>(handle);
}

struct Reading
{
    const QByteArray* contents;
    qsizetype offset = 0;
};

size_t ReadChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* reading = static_cast<Reading*>(user);
    const qsizetype left = reading->contents->size() - reading->offset;
    const qsizetype chunk = std::min<qsizetype>(left, qsizetype(size * count));
    std::copy_n(reading->contents->constData() + reading->offset, chunk, buffer);
    reading->offset += chunk;
    return size_t(chunk);
}

size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t WriteChunk(char* data, size_t size, size_t count, void* user)
{
    static_cast<QByteArray*>(user)->append(data, qsizetype(size * count));
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancelled = static_cast<std::function<bool()>*>(user);
    return *cancelled && (*cancelled)() ? 1 : 0;
}

FtpResult ResultOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return FtpResult::Done;
    case CURLE_ABORTED_BY_CALLBACK:
        return FtpResult::Cancelled;
    case CURLE_LOGIN_DENIED:
        return FtpResult::LoginDenied;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return FtpResult::Missing;
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return FtpResult::Refused;
    default:
        return FtpResult::Unreachable;
    }
}

} // namespace

FtpLink::FtpLink(FtpAccount account, std::function<bool()> cancelled)
    : m_account(std::move(account)), m_cancelled(std::move(cancelled))
{
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
}

FtpLink::~FtpLink()
{
    if (m_curl)
        curl_easy_cleanup(Curl(m_curl));
}

bool FtpLink::SafeName(const QString& path)
{
    return std::none_of(path.begin(), path.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QByteArray FtpLink::urlOf(const QString& remotePath) const
{
    QByteArray url = "ftp://" + QUrl::toAce(m_account.server.section(':', 0, 0));
    if (m_account.server.contains(':'))
        url += ':' + m_account.server.section(':', 1).toLatin1();
    url += '/';
    // A leading slash names the server's root; libcurl otherwise starts in the login folder.
    if (remotePath.startsWith('/'))
        url += "%2F";
    const QStringList parts = remotePath.split('/', Qt::SkipEmptyParts);
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (index > 0)
            url += '/';
        url += QUrl::toPercentEncoding(parts[index]);
    }
    if (remotePath.endsWith('/') && !parts.isEmpty())
        url += '/';
    return url;
}

FtpResult FtpLink::perform()
{
    CURL* curl = Curl(m_curl);
    const QByteArray user = m_account.user.toUtf8();
    const QByteArray password = m_account.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    // Debian's libcurl 7.88 does not encrypt a data connection that the server opens: in active mode only the
    // commands, and with them the password, go through TLS, and a server without TLS gets the plain commands.
    const long tls = m_account.passive ? CURLUSESSL_TRY : m_plainServer ? CURLUSESSL_NONE : CURLUSESSL_CONTROL;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, tls);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(curl, CURLOPT_FTPPORT, m_account.passive ? nullptr : "-");
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_cancelled);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    if (qEnvironmentVariableIsSet("UPLINKRA_TRACE"))
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);

    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_USE_SSL_FAILED && tls == CURLUSESSL_CONTROL) {
        m_plainServer = true;
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
        code = curl_easy_perform(curl);
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    m_detail = code == CURLE_OK ? QString() : QString::fromUtf8(error[0] ? error : curl_easy_strerror(code));

    curl_tlssessioninfo* session = nullptr;
    m_encrypted = curl_easy_getinfo(curl, CURLINFO_TLS_SSL_PTR, &session) == CURLE_OK && session &&
                  session->backend != CURLSSLBACKEND_NONE && session->internals;
    return ResultOf(code);
}

FtpResult FtpLink::put(const QString& remotePath, const QByteArray& contents, const QStringList& after)
{
    if (!m_curl)
        return FtpResult::Unreachable;
    if (!SafeName(remotePath) || !std::all_of(after.begin(), after.end(), &FtpLink::SafeName))
        return FtpResult::BadName;
    CURL* curl = Curl(m_curl);
    curl_easy_reset(curl);
    const QByteArray url = urlOf(remotePath);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    Reading reading{&contents};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &reading);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(contents.size()));
    curl_slist* commands = nullptr;
    QList<QByteArray> texts;
    for (const QString& command : after) {
        texts += command.toUtf8();
        commands = curl_slist_append(commands, texts.last().constData());
    }
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
    const FtpResult result = perform();
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    return result;
}

FtpResult FtpLink::get(const QString& remotePath, QByteArray& contents)
{
    if (!m_curl)
        return FtpResult::Unreachable;
    if (!SafeName(remotePath))
        return FtpResult::BadName;
    CURL* curl = Curl(m_curl);
    curl_easy_reset(curl);
    const QByteArray url = urlOf(remotePath);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    contents.clear();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteChunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &contents);
    const FtpResult result = perform();
    if (result != FtpResult::Done)
        contents.clear();
    return result;
}

FtpResult FtpLink::enter(const QString& remoteFolder, const QStringList& commands)
{
    if (!m_curl)
        return FtpResult::Unreachable;
    if (!SafeName(remoteFolder) || !std::all_of(commands.begin(), commands.end(), &FtpLink::SafeName))
        return FtpResult::BadName;
    CURL* curl = Curl(m_curl);
    curl_easy_reset(curl);
    const QByteArray url = urlOf(remoteFolder.endsWith('/') ? remoteFolder : remoteFolder + '/');
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_slist* list = nullptr;
    QList<QByteArray> texts;
    for (const QString& command : commands) {
        texts += command.toUtf8();
        list = curl_slist_append(list, texts.last().constData());
    }
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, list);
    const FtpResult result = perform();
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(list);
    return result;
}

FtpResult FtpLink::probe(const QString& remotePath)
{
    if (!m_curl)
        return FtpResult::Unreachable;
    if (!SafeName(remotePath))
        return FtpResult::BadName;
    CURL* curl = Curl(m_curl);
    curl_easy_reset(curl);
    const QByteArray url = urlOf(remotePath);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
    const FtpResult result = perform();
    // A folder on the way that cannot be entered is one that is not there.
    return result == FtpResult::Refused ? FtpResult::Missing : result;
}

} // namespace ftplink
