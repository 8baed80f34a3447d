#include "accounts.h"

#include "keyring.h"

#include <platform/folders.h>
#include <platform/replacing_file.h>
#include <platform/text_encoding.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <sys/stat.h>

namespace uplinkra {
namespace {

struct Field
{
    int offset;
    int size;
};

constexpr Field kAlbumAddress{0, 260};
constexpr Field kServer{260, 260};
constexpr Field kUser{520, 260};
constexpr Field kAlbumFolder{780, 96};
constexpr Field kScriptFolder{876, 96};
constexpr Field kScriptAddress{972, 112};
constexpr int kPassive = 1084;
constexpr Field kPassword{1088, 32};

/// Cuts `text` in UTF-8 to leave room for the terminator, never inside a character.
QByteArray Fit(const QString& text, int size)
{
    return platform::Utf8Prefix(text, size - 1);
}

void Put(QByteArray& record, Field field, const QByteArray& bytes)
{
    record.replace(field.offset, bytes.size(), bytes);
}

QByteArray RawText(const QByteArray& record, Field field)
{
    return platform::ZeroEndedField(record, field.offset, field.size);
}

QString Text(const QByteArray& record, Field field)
{
    return QString::fromUtf8(RawText(record, field));
}

} // namespace

QString AccountsPath()
{
    return platform::DataFolder() + QStringLiteral("/HPTemplate/FtpSetting.dat");
}

QByteArray EncodeAccount(const Account& account)
{
    QByteArray record(kAccountRecordSize, '\0');
    Put(record, kAlbumAddress, Fit(account.albumAddress, kAlbumAddress.size));
    Put(record, kServer, Fit(account.server.trimmed(), kServer.size));
    Put(record, kUser, Fit(account.user.trimmed(), kUser.size));
    Put(record, kAlbumFolder, Fit(account.albumFolder, kAlbumFolder.size));
    Put(record, kScriptFolder, Fit(account.scriptFolder, kScriptFolder.size));
    Put(record, kScriptAddress, Fit(account.scriptAddress, kScriptAddress.size));
    qToLittleEndian<int32_t>(account.passive ? 1 : 0, record.data() + kPassive);
    Put(record, kPassword, account.passwordField.left(kPassword.size - 1));
    return record;
}

Account DecodeAccount(const QByteArray& record)
{
    Account account;
    account.albumAddress = Text(record, kAlbumAddress);
    account.server = Text(record, kServer).trimmed();
    account.user = Text(record, kUser).trimmed();
    account.albumFolder = Text(record, kAlbumFolder);
    account.scriptFolder = Text(record, kScriptFolder);
    account.scriptAddress = Text(record, kScriptAddress);
    account.passive = qFromLittleEndian<int32_t>(record.constData() + kPassive) != 0;
    account.passwordField = RawText(record, kPassword);
    return account;
}

AccountFile ReadAccounts(const QString& path)
{
    AccountFile result;
    QFile file(path);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.damaged = true;
        return result;
    }
    const QByteArray contents = file.readAll();
    const int32_t count = contents.size() >= 4 ? qFromLittleEndian<int32_t>(contents.constData()) : -1;
    if (count < 0 || count > kMostAccounts || contents.size() != 4 + qsizetype(count) * kAccountRecordSize) {
        result.damaged = true;
        return result;
    }
    for (int32_t index = 0; index < count; ++index)
        result.accounts.append(
            DecodeAccount(contents.mid(4 + qsizetype(index) * kAccountRecordSize, kAccountRecordSize)));
    return result;
}

bool WriteAccounts(const QList<Account>& accounts, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (QFile::exists(path) && ReadAccounts(path).damaged) {
        const QString aside = path + QStringLiteral(".damaged-") +
                              QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss"));
        if (!QFile::rename(path, aside))
            return false;
    }
    const qsizetype count = std::min<qsizetype>(accounts.size(), kMostAccounts);
    QByteArray contents(4, '\0');
    qToLittleEndian<int32_t>(int32_t(count), contents.data());
    for (qsizetype index = 0; index < count; ++index)
        contents += EncodeAccount(accounts[index]);
    platform::ReplacingFile out(path, {.keepMode = false});
    out.file().setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (out.file().write(contents) != contents.size())
        return false;
    return SUCCEEDED(out.commit());
}

std::optional<QString> PasswordOf(const Account& account)
{
    const QByteArray mark(kKeyringMark);
    if (account.passwordField.startsWith(mark))
        return ReadSecret(QString::fromLatin1(account.passwordField.mid(mark.size())));
    if (account.passwordField.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(account.passwordField);
}

bool KeepPassword(Account& account, const QString& password)
{
    const QByteArray mark(kKeyringMark);
    QString key;
    if (account.passwordField.startsWith(mark))
        key = QString::fromLatin1(account.passwordField.mid(mark.size()));
    else
        key = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    if (!StoreSecret(key, password)) {
        account.passwordField.clear();
        return false;
    }
    account.passwordField = mark + key.toLatin1();
    return true;
}

} // namespace uplinkra
