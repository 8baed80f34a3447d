#include <webalbum/upload_record.h>

#include <platform/folders.h>
#include <platform/replacing_file.h>
#include <platform/text_encoding.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sys/stat.h>

#include <algorithm>

namespace pagorna {
namespace {

struct Field
{
    int offset;
    int size;
};

constexpr Field kName{17, 260};
constexpr Field kServer{277, 260};
constexpr Field kUser{537, 16};
constexpr Field kPassword{553, 32};
constexpr Field kAlbumFolder{585, 260};
constexpr Field kScriptFolder{845, 260};
constexpr int kPassive = 1108;
constexpr int kCgiFlags = 1112;
constexpr int kPictureCount = 1116;
constexpr Field kListName{1120, 260};

/// The UTF-8 of `text`, cut at a character's start so that it leaves room for the terminator.
QByteArray Fit(const QString& text, int size)
{
    return platform::Utf8Prefix(text, size - 1);
}

void PutText(QByteArray& record, Field field, const QByteArray& bytes)
{
    std::fill_n(record.data() + field.offset, field.size, ' ');
    std::copy(bytes.begin(), bytes.end(), record.data() + field.offset);
    record[field.offset + bytes.size()] = '\0';
}

QByteArray GetBytes(const QByteArray& record, Field field)
{
    return platform::ZeroEndedField(record, field.offset, field.size);
}

QString GetText(const QByteArray& record, Field field)
{
    return QString::fromUtf8(GetBytes(record, field));
}

} // namespace

QString UploadRecordPath()
{
    return platform::DataFolder() + QStringLiteral("/HPTemplate/HPInfo.dat");
}

QString PictureListFolder()
{
    return platform::DataFolder() + QStringLiteral("/HPTemplate/HPInfo/");
}

QByteArray EncodeUploadRecord(const UploadRecord& record)
{
    QByteArray bytes(kUploadRecordSize, '\0');
    const QByteArray id = record.albumId.toLatin1().leftJustified(kAlbumIdLength, ' ', true);
    std::copy(id.begin(), id.end(), bytes.data());
    const QByteArray name = Fit(record.name, kName.size);
    PutText(bytes, kName, name);
    PutText(bytes, kServer, Fit(record.server, kServer.size));
    PutText(bytes, kUser, Fit(record.user, kUser.size));
    PutText(bytes, kPassword, record.passwordField.left(kPassword.size - 1));
    PutText(bytes, kAlbumFolder, Fit(record.albumFolder, kAlbumFolder.size));
    PutText(bytes, kScriptFolder, Fit(record.scriptFolder, kScriptFolder.size));
    qToLittleEndian<int32_t>(record.passive, bytes.data() + kPassive);
    qToLittleEndian<int32_t>(record.cgiFlags, bytes.data() + kCgiFlags);
    qToLittleEndian<int32_t>(record.pictureCount, bytes.data() + kPictureCount);
    PutText(bytes, kListName, name);
    return bytes;
}

UploadRecord DecodeUploadRecord(const QByteArray& bytes)
{
    UploadRecord record;
    record.albumId = QString::fromLatin1(bytes.left(kAlbumIdLength));
    record.name = GetText(bytes, kName);
    record.server = GetText(bytes, kServer);
    record.user = GetText(bytes, kUser);
    record.passwordField = GetBytes(bytes, kPassword);
    record.albumFolder = GetText(bytes, kAlbumFolder);
    record.scriptFolder = GetText(bytes, kScriptFolder);
    record.passive = qFromLittleEndian<int32_t>(bytes.constData() + kPassive);
    record.cgiFlags = qFromLittleEndian<int32_t>(bytes.constData() + kCgiFlags);
    record.pictureCount = qFromLittleEndian<int32_t>(bytes.constData() + kPictureCount);
    return record;
}

UploadRecordFile ReadUploadRecords(const QString& path)
{
    UploadRecordFile result;
    QFile file(path);
    if (!file.exists()) {
        result.missing = true;
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.damaged = true;
        return result;
    }
    const QByteArray contents = file.readAll();
    const int32_t count = contents.size() >= 4 ? qFromLittleEndian<int32_t>(contents.constData()) : -1;
    if (count < 0 || count > kMostUploadRecords || contents.size() != 4 + qsizetype(count) * kUploadRecordSize)
        result.damaged = true;
    const qsizetype fit = count < 0 || count > kMostUploadRecords ? 0 : count;
    for (qsizetype index = 0; index < fit && 4 + (index + 1) * kUploadRecordSize <= contents.size(); ++index)
        result.records.push_back(DecodeUploadRecord(contents.mid(4 + index * kUploadRecordSize, kUploadRecordSize)));
    return result;
}

bool WriteUploadRecords(const std::vector<UploadRecord>& records, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (ReadUploadRecords(path).damaged) {
        const QString aside = path + QStringLiteral(".damaged-") +
                              QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss"));
        if (!QFile::rename(path, aside))
            return false;
    }
    const qsizetype count = std::min<qsizetype>(qsizetype(records.size()), kMostUploadRecords);
    QByteArray contents(4, '\0');
    qToLittleEndian<int32_t>(int32_t(count), contents.data());
    for (qsizetype index = 0; index < count; ++index)
        contents += EncodeUploadRecord(records[size_t(index)]);
    platform::ReplacingFile out(path, {.keepMode = false});
    out.file().setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (out.file().write(contents) != contents.size())
        return false;
    return SUCCEEDED(out.commit());
}

QString UniqueRecordName(const QString& title, const std::vector<UploadRecord>& records)
{
    const QString base = title.isEmpty() || !SafeRecordName(title) ? QStringLiteral("no name") : title;
    const auto taken = [&](const QString& name) {
        // Compared as the file keeps the name.
        const QByteArray stored = Fit(name, kName.size);
        return std::any_of(records.begin(), records.end(),
                           [&](const UploadRecord& record) { return record.name.toUtf8() == stored; });
    };
    QString candidate = base;
    for (int counter = 1; taken(candidate); ++counter)
        candidate = base + QStringLiteral("(%1)").arg(counter);
    return candidate;
}

bool SafeRecordName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(u'/'))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QString PictureListPath(const QString& name, const QString& folder)
{
    if (!SafeRecordName(name))
        return {};
    return folder + name;
}

bool WritePictureList(const QString& path, const QStringList& names)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QByteArray contents;
    for (const QString& name : names)
        contents += name.toUtf8() + "\r\n";
    platform::ReplacingFile out(path, {.keepMode = false});
    out.file().setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (out.file().write(contents) != contents.size())
        return false;
    return SUCCEEDED(out.commit());
}

QString AlbumIdFor(const QDateTime& utc)
{
    const QDate date = utc.date();
    const QTime time = utc.time();
    return QStringLiteral("%1%2%3%4%5%6%7")
        .arg(date.year(), 4)
        .arg(date.month(), 2)
        .arg(date.day(), 2)
        .arg(time.hour(), 2)
        .arg(time.minute(), 2)
        .arg(time.second(), 2)
        .arg(time.msec(), 3);
}

} // namespace pagorna
