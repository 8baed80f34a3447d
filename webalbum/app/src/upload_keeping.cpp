#include <webalbum/upload_keeping.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <qt6keychain/keychain.h>

namespace pagorna {
namespace {

const QString kService = QStringLiteral("Pictavo uploads");
/// The mark with which a password field names an entry of the keyring.
constexpr char kKeyringMark[] = "\x1bkeyring:";

bool Finish(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

/// Keeps the login in the keyring; the field that names it, or nothing without a keyring.
QByteArray KeepLogin(const QString& user, const QString& password)
{
    const QString key = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("user"), user}, {QStringLiteral("password"), password}})
            .toJson(QJsonDocument::Compact)));
    if (!Finish(job))
        return {};
    return QByteArray(kKeyringMark) + key.toLatin1();
}

void ForgetLogin(const QByteArray& field)
{
    if (!field.startsWith(kKeyringMark))
        return;
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(QString::fromLatin1(field.mid(qsizetype(sizeof kKeyringMark) - 1)));
    Finish(job);
}

} // namespace

RecordOutcome RecordUpload(const uplinkra::UploadSettings& used, const Album& site)
{
    UploadRecordFile file = ReadUploadRecords();
    if (file.records.size() >= size_t(kMostUploadRecords))
        return RecordOutcome::Full;
    UploadRecord record;
    record.albumId = site.albumId;
    // The name that the site's readme.txt gave the album, which the viewer finds on the server.
    record.name = site.homePageName.isEmpty() ? UniqueRecordName(site.settings.title, file.records) : site.homePageName;
    record.server = used.server;
    record.user = used.user;
    record.albumFolder = used.albumFolder;
    record.scriptFolder = used.scriptFolder;
    record.passive = used.passive;
    record.cgiFlags = site.cgiBits & (kCgiCounter | kCgiPictureCounter | kCgiComment);
    record.pictureCount = site.GetPictureCount();
    record.passwordField = KeepLogin(used.user, used.password);
    QStringList names;
    for (const PictureRecord& picture : site.pictures)
        names << picture.title;
    file.records.push_back(record);
    if (!WritePictureList(PictureListPath(record.name), names) || !WriteUploadRecords(file.records)) {
        ForgetLogin(record.passwordField);
        return RecordOutcome::NotWritten;
    }
    return RecordOutcome::Recorded;
}

RecordLogin LoginOf(const UploadRecord& record)
{
    RecordLogin login{record.user, std::nullopt};
    if (!record.passwordField.startsWith(kKeyringMark)) {
        if (!record.passwordField.isEmpty())
            login.password = QString::fromUtf8(record.passwordField);
        return login;
    }
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QString::fromLatin1(record.passwordField.mid(qsizetype(sizeof kKeyringMark) - 1)));
    if (!Finish(job))
        return login;
    const QJsonObject kept = QJsonDocument::fromJson(job.textData().toUtf8()).object();
    login.user = kept.value(QStringLiteral("user")).toString(record.user);
    login.password = kept.value(QStringLiteral("password")).toString();
    return login;
}

bool RecordOfAccount(const UploadRecord& record, const QString& server, const QString& user)
{
    if (record.server != server)
        return false;
    // The file keeps 15 bytes of the user; the keyring keeps the whole name.
    if (record.passwordField.startsWith(kKeyringMark))
        return LoginOf(record).user == user;
    return record.user == user || (record.user.toUtf8().size() == 15 && user.toUtf8().startsWith(record.user.toUtf8()));
}

} // namespace pagorna
