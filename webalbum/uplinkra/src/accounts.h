#pragma once

// The FTP accounts that the upload window offers, kept in FtpSetting.dat in "HPTemplate" of the user's data folder:
// an int32 count (at most 99) and records of 1120 bytes, little-endian, UTF-8 texts ending at a zero byte or at the
// field's end. The homepage creator's viewer reads the server at 260 and the user at 520. Passwords are not in the
// file: its password field holds a marked reference to the desktop's keyring. The user-interface thread only.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace uplinkra {

struct Account
{
    QString albumAddress;
    QString server;
    QString user;
    QString albumFolder;
    QString scriptFolder;
    QString scriptAddress;
    bool passive = true;
    QByteArray passwordField; ///< as stored: empty, a keyring reference, or a password of an older file
};

inline constexpr int kAccountRecordSize = 1120;
inline constexpr int kMostAccounts = 99;

/// FtpSetting.dat.
QString AccountsPath();

struct AccountFile
{
    QList<Account> accounts;
    bool damaged = false; ///< the file was there but could not be read
};

AccountFile ReadAccounts(const QString& path = AccountsPath());

/// Writes the accounts by replacing the file, readable by the user alone. A damaged file is first set aside beside
/// it. Keeps the first 99. False when it could not be written.
bool WriteAccounts(const QList<Account>& accounts, const QString& path = AccountsPath());

/// One record, and back.
QByteArray EncodeAccount(const Account& account);
Account DecodeAccount(const QByteArray& record);

/// The password of an account: from the keyring for a marked field, the field itself otherwise. Nothing when the
/// keyring does not have it.
std::optional<QString> PasswordOf(const Account& account);
/// Puts the password into the keyring and the reference into the account. Without a keyring the field stays empty,
/// and false tells the caller that the user will be asked again.
bool KeepPassword(Account& account, const QString& password);

} // namespace uplinkra
