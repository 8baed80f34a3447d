#include "accounts.h"
#include <support/keyring_session.h>

#include <support/home.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace uplinkra;

Account Sample(int number)
{
    Account account;
    account.albumAddress = QStringLiteral("http://example.org/~user/trip%1/").arg(number);
    account.server = QStringLiteral("ftp%1.example.org:2121").arg(number);
    account.user = QStringLiteral("a-user-name-of-more-than-twenty-%1").arg(number);
    account.albumFolder = "/public_html/旅行";
    account.scriptFolder = "/cgi-bin/trip";
    account.scriptAddress = "http://example.org/cgi-bin/trip/";
    account.passive = number % 2 == 0;
    return account;
}

TEST(Accounts, RecordsKeepEveryFieldAtItsPlace)
{
    const Account account = Sample(2);
    const QByteArray record = EncodeAccount(account);
    ASSERT_EQ(record.size(), 1120);
    EXPECT_EQ(record.mid(260, 21), "ftp2.example.org:2121");
    EXPECT_EQ(record[281], '\0');
    EXPECT_EQ(record.mid(520, account.user.size()), account.user.toUtf8());
    const Account back = DecodeAccount(record);
    EXPECT_EQ(back.albumAddress, account.albumAddress);
    EXPECT_EQ(back.server, account.server);
    EXPECT_EQ(back.user, account.user);
    EXPECT_EQ(back.albumFolder, account.albumFolder);
    EXPECT_EQ(back.scriptFolder, account.scriptFolder);
    EXPECT_EQ(back.scriptAddress, account.scriptAddress);
    EXPECT_TRUE(back.passive);

    // Blanks around the server and user are dropped, a field without terminator ends at its size, and a long text
    // is cut between characters.
    QByteArray odd = record;
    odd.replace(260, 260, QByteArray("  host  ") + QByteArray(252, '\0'));
    odd.replace(780, 96, QByteArray(96, 'f'));
    EXPECT_EQ(DecodeAccount(odd).server, "host");
    EXPECT_EQ(DecodeAccount(odd).albumFolder, QString(96, 'f'));
    Account longFolder = account;
    longFolder.albumFolder = "/" + QString(40, u'旅');
    EXPECT_EQ(DecodeAccount(EncodeAccount(longFolder)).albumFolder, "/" + QString(31, u'旅')); // 1 + 31 * 3 < 96
}

TEST(Accounts, TheFileHoldsAtMost99AndADamagedOneIsSetAside)
{
    const QString path = AccountsPath();
    QList<Account> many;
    for (int number = 0; number < 120; ++number)
        many.append(Sample(number));
    ASSERT_TRUE(WriteAccounts(many));
    EXPECT_EQ(QFileInfo(path).size(), 4 + 99 * 1120);
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    const AccountFile read = ReadAccounts();
    EXPECT_FALSE(read.damaged);
    ASSERT_EQ(read.accounts.size(), 99);
    EXPECT_EQ(read.accounts[98].server, "ftp98.example.org:2121");

    for (const QByteArray& damage : {QByteArray("\x64\0\0\0", 4), QByteArray("\x02\0\0\0abc", 7), QByteArray("x")}) {
        support::WriteFile(path, damage);
        EXPECT_TRUE(ReadAccounts().damaged);
        EXPECT_TRUE(ReadAccounts().accounts.isEmpty());
        ASSERT_TRUE(WriteAccounts({Sample(1)}));
        EXPECT_EQ(ReadAccounts().accounts.size(), 1);
        const QStringList aside = QDir(QFileInfo(path).absolutePath()).entryList({"FtpSetting.dat.damaged-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(support::ReadFile(QFileInfo(path).absolutePath() + "/" + aside[0]), damage);
        QFile::remove(QFileInfo(path).absolutePath() + "/" + aside[0]);
    }
}

TEST(Accounts, ThePasswordGoesToTheKeyringAndNeverIntoTheFile)
{
    ASSERT_TRUE(KeyringSession::Shared().ready);
    Account account = Sample(3);
    ASSERT_TRUE(KeepPassword(account, "pa$$word-<'>"));
    EXPECT_TRUE(account.passwordField.startsWith("\x1bkeyring:"));
    EXPECT_LT(account.passwordField.size(), 32);
    ASSERT_TRUE(WriteAccounts({account}));
    EXPECT_FALSE(support::ReadFile(AccountsPath()).contains("pa$$word"));
    const AccountFile read = ReadAccounts();
    ASSERT_EQ(read.accounts.size(), 1);
    EXPECT_EQ(PasswordOf(read.accounts[0]), "pa$$word-<'>");

    // A new password keeps the reference; a field of an older file without the mark is the password itself.
    Account again = read.accounts[0];
    ASSERT_TRUE(KeepPassword(again, "changed"));
    EXPECT_EQ(again.passwordField, read.accounts[0].passwordField);
    EXPECT_EQ(PasswordOf(again), "changed");
    Account plain = Sample(4);
    plain.passwordField = "old-plain";
    EXPECT_EQ(PasswordOf(plain), "old-plain");
}

TEST(Accounts, WithoutAKeyringNothingIsStored)
{
    // Qt keeps the session bus that it first reached, so the case runs in a process of its own.
    if (!qEnvironmentVariableIsSet("UPLINKRA_WITHOUT_KEYRING")) {
        qputenv("UPLINKRA_WITHOUT_KEYRING", "1");
        const support::ToolResult child = support::RunTool(QCoreApplication::applicationFilePath(),
                                                           {"--gtest_filter=Accounts.WithoutAKeyringNothingIsStored"});
        EXPECT_EQ(child.exitCode, 0) << child.output.constData();
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(support::TestPath("no-bus")));
    Account account = Sample(5);
    EXPECT_FALSE(KeepPassword(account, "secret"));
    EXPECT_TRUE(account.passwordField.isEmpty());
    EXPECT_EQ(PasswordOf(account), std::nullopt);
}

} // namespace
