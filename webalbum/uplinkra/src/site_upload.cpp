#include "site_upload.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace uplinkra {
namespace {

const QString kScriptFolderName = QStringLiteral("cgi-bin");
const QString kLockFolderName = QStringLiteral("lock");
/// What a script holds that takes its lock by making a folder in the lock folder.
const QByteArray kLockFolderUse = "lock/";

/// Files in which the mark may stand.
bool IsText(const QString& name)
{
    static const QStringList extensions = {"html", "htm", "cgi", "js", "css", "txt"};
    return extensions.contains(QFileInfo(name).suffix().toLower());
}

QString WithSlash(QString address)
{
    if (!address.isEmpty() && !address.endsWith('/'))
        address += '/';
    return address;
}

QString JoinRemote(const QString& folder, const QString& relative)
{
    if (folder.isEmpty())
        return relative;
    return folder.endsWith('/') ? folder + relative : folder + '/' + relative;
}

struct Item
{
    QString local;  ///< the full path
    QString name;   ///< relative to the site's folder
    QString remote; ///< the path on the server
    bool isFolder;  ///< only the lock folder is sent as a folder of its own
    bool inScripts;
};

QList<Item> Plan(const QString& folder, const UploadTarget& target)
{
    QList<Item> items;
    QDirIterator walk(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString local = walk.next();
        const QFileInfo entry = walk.fileInfo();
        const QString name = QDir(folder).relativeFilePath(local);
        const QStringList parts = name.split('/');
        const qsizetype scripts = parts.indexOf(kScriptFolderName);
        const bool inScripts = scripts >= 0 && scripts < parts.size() - 1;
        if (entry.isDir() && !(inScripts && entry.fileName() == kLockFolderName))
            continue;
        if (!entry.isDir() && !entry.isFile())
            continue;
        const QString remote = inScripts ? JoinRemote(target.scriptFolder, parts.mid(scripts + 1).join('/'))
                                         : JoinRemote(target.albumFolder, name);
        items.append({local, name, remote, entry.isDir(), inScripts});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return items;
}

/// Whether a script of the site takes its lock through the lock folder, which then must be writable by the server.
bool LockFolderUsed(const QList<Item>& items)
{
    for (const Item& item : items) {
        if (!item.inScripts || item.isFolder || !item.name.endsWith(QLatin1String(".cgi"), Qt::CaseInsensitive))
            continue;
        QFile script(item.local);
        if (script.open(QIODevice::ReadOnly) && script.readAll().contains(kLockFolderUse))
            return true;
    }
    return false;
}

/// What the server must allow of a file of the scripts' folder.
QStringList ModesOf(const Item& item)
{
    const QString file = item.remote.section('/', -1);
    if (item.isFolder)
        return {};
    if (file.endsWith(QLatin1String(".cgi"), Qt::CaseInsensitive))
        return {QStringLiteral("SITE CHMOD 755 ") + file};
    if (file.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        return {QStringLiteral("SITE CHMOD 666 ") + file};
    return {};
}

} // namespace

QByteArray ReplacePathMarks(QByteArray text, const QString& albumAddress, const QString& scriptAddress)
{
    const QByteArray mark(kPathMark);
    const QByteArray index = mark + "index.html";
    const QByteArray album = WithSlash(albumAddress).toUtf8();
    const QByteArray scripts = WithSlash(scriptAddress).toUtf8();
    QByteArray result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, from)) {
        result += text.mid(from, at - from);
        result += text.mid(at, index.size()) == index ? album : scripts;
        from = at + mark.size();
    }
    result += text.mid(from);
    return result;
}

FtpResult UploadSite(const QString& folder, const FtpAccount& account, const UploadTarget& target,
                     UploadObserver& observer, QString* failedFile)
{
    auto failed = [&](FtpResult result, const QString& name, const QString& detail) {
        if (failedFile)
            *failedFile = detail.isEmpty() ? name : name + QStringLiteral(": ") + detail;
        return result;
    };
    if (!QFileInfo(folder).isDir())
        return failed(FtpResult::Missing, folder, {});
    const QList<Item> items = Plan(folder, target);
    for (const Item& item : items)
        if (!FtpLink::safeName(item.remote))
            return failed(FtpResult::BadName, item.name, {});
    if (!FtpLink::safeName(target.albumFolder) || !FtpLink::safeName(target.scriptFolder))
        return failed(FtpResult::BadName, target.albumFolder, {});

    // The first question to the server settles whether it may be trusted, before anything is sent.
    FtpAccount agreed = account;
    std::unique_ptr<FtpLink> opened;
    FtpResult present;
    for (;;) {
        opened = std::make_unique<FtpLink>(agreed, [&observer] { return observer.cancelled(); });
        present = opened->probe(JoinRemote(target.albumFolder, QStringLiteral("index.html")));
        if (present == FtpResult::Untrusted && agreed.trustedCertificate != opened->certificate().fingerprint &&
            observer.trustCertificate(opened->certificate())) {
            agreed.trustedCertificate = opened->certificate().fingerprint;
            continue;
        }
        if (present == FtpResult::Unencrypted && !agreed.plainAllowed && observer.allowUnencrypted()) {
            agreed.plainAllowed = true;
            continue;
        }
        break;
    }
    FtpLink& link = *opened;
    observer.fileCount(int(items.size()));
    if (present == FtpResult::Done) {
        if (!observer.replaceAlbum())
            return FtpResult::Cancelled;
    } else if (present != FtpResult::Missing) {
        return failed(present, target.albumFolder, link.detail());
    }

    const bool lockFolderUsed = LockFolderUsed(items);
    for (qsizetype index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        if (observer.cancelled())
            return FtpResult::Cancelled;
        observer.sending(int(index), item.name);
        FtpResult result;
        if (item.isFolder) {
            const QString name = item.remote.section('/', -1);
            const QString parent = item.remote.section('/', 0, -2);
            result = link.enter(item.remote);
            if (result == FtpResult::Done && lockFolderUsed)
                result = link.enter(parent.isEmpty() ? QStringLiteral(".") : parent,
                                    {QStringLiteral("SITE CHMOD 777 ") + name});
        } else {
            QFile file(item.local);
            if (!file.open(QIODevice::ReadOnly))
                return failed(FtpResult::Missing, item.name, file.errorString());
            QByteArray contents = file.readAll();
            if (IsText(item.name))
                contents = ReplacePathMarks(contents, target.albumAddress, target.scriptAddress);
            result = link.put(item.remote, contents, item.inScripts ? ModesOf(item) : QStringList());
        }
        if (result != FtpResult::Done)
            return failed(result, item.name, link.detail());
    }
    return FtpResult::Done;
}

} // namespace uplinkra
