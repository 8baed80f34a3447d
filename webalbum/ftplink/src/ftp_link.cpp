#include <ftplink/ftp_link.h>

#include <platform/settings.h>

#include <QUrl>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <mutex>

namespace ftplink {

/// What libcurl's callbacks of one link need and found.
struct LinkWatch
{
    QByteArray host;
    QString trusted;
    ServerCertificate rejected;
    bool refused = false;    ///< the certificate check failed
    bool fileOpened = false; ///< a transfer command went out: a file may stand half-written on the server
    bool trace = qEnvironmentVariableIsSet("UPLINKRA_TRACE");
    bool passiveAnswered = false; ///< the server gave the address of a data connection
};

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

QString NameText(X509_NAME* name)
{
    BIO* out = BIO_new(BIO_s_mem());
    X509_NAME_print_ex(out, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    const long size = BIO_get_mem_data(out, &data);
    const QString text = QString::fromUtf8(data, size);
    BIO_free(out);
    return text;
}

QString Fingerprint(X509* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!X509_digest(certificate, EVP_sha256(), digest, &size))
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex(':').toUpper());
}

CertificateProblem ProblemOf(int error)
{
    switch (error) {
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return CertificateProblem::SelfSigned;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return CertificateProblem::UnknownIssuer;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return CertificateProblem::Expired;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return CertificateProblem::NotYetValid;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return CertificateProblem::OtherName;
    default:
        return CertificateProblem::Other;
    }
}

/// Verifies the server's chain against the store for the server's name; a certificate that fails is accepted only
/// when it is the one that the user trusted, and is kept for the question otherwise.
int VerifyChain(X509_STORE_CTX* store, void* user)
{
    auto* check = static_cast<LinkWatch*>(user);
    X509* leaf = X509_STORE_CTX_get0_cert(store);
    if (!leaf)
        return 0;
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(store);
    unsigned char address[16];
    const bool numeric = inet_pton(AF_INET, check->host.constData(), address) == 1 ||
                         inet_pton(AF_INET6, check->host.constData(), address) == 1;
    if (!numeric)
        X509_VERIFY_PARAM_set1_host(parameters, check->host.constData(), size_t(check->host.size()));
    else
        X509_VERIFY_PARAM_set1_ip_asc(parameters, check->host.constData());
    if (X509_verify_cert(store) == 1)
        return 1;
    const QString fingerprint = Fingerprint(leaf);
    if (!check->trusted.isEmpty() && fingerprint.compare(check->trusted, Qt::CaseInsensitive) == 0) {
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    const int error = X509_STORE_CTX_get_error(store);
    check->refused = true;
    check->rejected = {fingerprint, NameText(X509_get_subject_name(leaf)), NameText(X509_get_issuer_name(leaf)),
                       ProblemOf(error), QString::fromUtf8(X509_verify_cert_error_string(error))};
    return 0;
}

CURLcode PrepareTls(CURL*, void* context, void* user)
{
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &VerifyChain, user);
    return CURLE_OK;
}

/// Watches the commands and replies; with UPLINKRA_TRACE set it also writes what libcurl tells to standard error.
int Watch(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* watch = static_cast<LinkWatch*>(user);
    const QByteArray line = QByteArray::fromRawData(data, qsizetype(size));
    if (type == CURLINFO_HEADER_OUT && (line.startsWith("STOR ") || line.startsWith("APPE ")))
        watch->fileOpened = true;
    if (type == CURLINFO_HEADER_IN && (line.startsWith("227") || line.startsWith("229")))
        watch->passiveAnswered = true;
    if (!watch->trace || (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT))
        return 0;
    if (type == CURLINFO_HEADER_OUT && line.startsWith("PASS "))
        fputs("PASS ****\r\n", stderr); // the password never goes into a log
    else
        fwrite(data, 1, size, stderr);
    return 0;
}

/// A data connection that broke off during its TLS handshake, or the muddle that libcurl's fallback to PASV makes
/// of it.
bool DataTlsBrokeOff(CURLcode code)
{
    return code == CURLE_SSL_CONNECT_ERROR || code == CURLE_FTP_WEIRD_PASV_REPLY || code == CURLE_RECV_ERROR ||
           code == CURLE_SEND_ERROR || code == CURLE_FTP_ACCEPT_FAILED;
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

const QString kTrustedCertificates = QStringLiteral("Software\\Tessavo\\Uplinkra\\TrustedCertificates");
const QString kPlainServers = QStringLiteral("Software\\Tessavo\\Uplinkra\\UnencryptedServers");

/// The name of an account's values: its server, in any case, and its user.
QString TrustName(const QString& server, const QString& user)
{
    return server.trimmed().toLower() + QStringLiteral(" - ") + user.trimmed();
}

} // namespace

AccountTrust TrustOf(const QString& server, const QString& user)
{
    namespace settings = platform::settings;
    const QString name = TrustName(server, user);
    return {settings::ReadText(kTrustedCertificates, name).value_or(QString()),
            settings::ReadNumber(kPlainServers, name).value_or(0) == 1};
}

void TrustCertificate(const QString& server, const QString& user, const QString& fingerprint)
{
    platform::settings::WriteText(kTrustedCertificates, TrustName(server, user), fingerprint);
}

void AllowPlain(const QString& server, const QString& user)
{
    platform::settings::WriteNumber(kPlainServers, TrustName(server, user), 1);
}

FtpAccount WithTrust(FtpAccount account)
{
    const AccountTrust trust = TrustOf(account.server, account.user);
    account.trustedCertificate = trust.certificate;
    account.plainAllowed = trust.plainAllowed;
    return account;
}

FtpLink::FtpLink(FtpAccount account, std::function<bool()> cancelled)
    : m_account(std::move(account)), m_cancelled(std::move(cancelled)), m_check(std::make_unique<LinkWatch>())
{
    m_check->host = QUrl::toAce(m_account.server.section(':', 0, 0));
    m_check->trusted = m_account.trustedCertificate;
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_curl = curl_easy_init();
}

FtpLink::~FtpLink()
{
    if (m_curl)
        curl_easy_cleanup(Curl(m_curl));
}

bool FtpLink::safeName(const QString& path)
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
    m_certificate = {};
    // Debian's libcurl 7.88 does not encrypt a data connection that the server opens: in active mode only the
    // commands, and with them the password, go through TLS.
    const long tls = m_plainServer                       ? CURLUSESSL_NONE
                     : m_account.passive && !m_clearData ? CURLUSESSL_ALL
                                                         : CURLUSESSL_CONTROL;
    FtpResult result = performOnce(tls);
    if (m_lastCode == CURLE_USE_SSL_FAILED && tls != CURLUSESSL_NONE) {
        if (!m_account.plainAllowed)
            return FtpResult::Unencrypted;
        m_plainServer = true;
        result = performOnce(CURLUSESSL_NONE);
    } else if (tls == CURLUSESSL_ALL && m_check->passiveAnswered && !m_check->refused &&
               DataTlsBrokeOff(CURLcode(m_lastCode))) {
        m_clearData = true;
        result = performOnce(CURLUSESSL_CONTROL);
    }
    if (m_check->refused) {
        m_certificate = m_check->rejected;
        return FtpResult::Untrusted;
    }
    return result;
}

FtpResult FtpLink::performOnce(long tls)
{
    CURL* curl = Curl(m_curl);
    const QByteArray user = m_account.user.toUtf8();
    const QByteArray password = m_account.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, tls);
    // The chain is verified, with the server's name, by VerifyChain, which alone knows the certificate the user
    // trusted.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, &PrepareTls);
    curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, m_check.get());
    // Servers that demand that each data connection resume the command connection's session take a TLS 1.3 session
    // back only once, so the second file would be refused; a TLS 1.2 session serves them all.
    curl_easy_setopt(curl, CURLOPT_SSL_SESSIONID_CACHE, 1L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_FTPPORT, m_account.passive ? nullptr : "-");
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_FTP_RESPONSE_TIMEOUT, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, m_pollCancel ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_cancelled);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Watch);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, m_check.get());
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");

    m_check->refused = false;
    m_check->passiveAnswered = false;
    if (m_rewind)
        m_rewind();
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    m_lastCode = code;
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
    if (!safeName(remotePath) || !std::all_of(after.begin(), after.end(), &FtpLink::safeName))
        return FtpResult::BadName;
    CURL* curl = Curl(m_curl);
    curl_easy_reset(curl);
    const QByteArray url = urlOf(remotePath);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    Reading reading{&contents};
    m_rewind = [&reading] { reading.offset = 0; };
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
    m_check->fileOpened = false;
    const FtpResult result = perform();
    m_rewind = nullptr;
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    // What the server began to store is taken away again, so that no cut file stands in for the real one.
    if (result != FtpResult::Done && m_check->fileOpened) {
        const QString detail = m_detail;
        remove(remotePath);
        m_detail = detail;
    }
    return result;
}

FtpResult FtpLink::get(const QString& remotePath, QByteArray& contents)
{
    if (!m_curl)
        return FtpResult::Unreachable;
    if (!safeName(remotePath))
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
    if (!safeName(remoteFolder) || !std::all_of(commands.begin(), commands.end(), &FtpLink::safeName))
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
    if (!safeName(remotePath))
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

FtpResult FtpLink::remove(const QString& remotePath)
{
    if (!m_curl)
        return FtpResult::Unreachable;
    if (!safeName(remotePath))
        return FtpResult::BadName;
    CURL* curl = Curl(m_curl);
    curl_easy_reset(curl);
    const qsizetype slash = remotePath.lastIndexOf('/');
    const QString folder = slash >= 0 ? remotePath.left(slash + 1) : QString();
    const QByteArray url = urlOf(folder);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    const QByteArray command = "DELE " + remotePath.mid(slash + 1).toUtf8();
    curl_slist* list = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, list);
    m_pollCancel = false;
    const FtpResult result = perform();
    m_pollCancel = true;
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(list);
    return result;
}

} // namespace ftplink
