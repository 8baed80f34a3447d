#include "autoplay_file.h"

#include "files/image_files.h"
#include "files/resource_files.h"

#include <pixtell/pixtell.h>

#include <QDir>
#include <QFileInfo>

namespace slidora {
namespace {

constexpr char kLineEnd[] = "\r\n";
/// Where the picture path goes into the text of the "IMG SRC" line.
constexpr int kSourceInsertAt = 13;

QByteArray Line(const QString& text)
{
    return text.toUtf8() + kLineEnd;
}

QString Number(int value)
{
    return QStringLiteral("%1").arg(value, 3, 10, QChar(u'0'));
}

/// The last three characters read as decimal digits.
int LastThreeDigits(const QByteArray& line)
{
    return DecimalDigits(3, QString::fromUtf8(line.right(3)));
}

} // namespace

QString AutoPlayName(int nameType)
{
    return nameType == 1 ? QStringLiteral("AUTPLAY1.MRK") : QStringLiteral("AUTPLAY0.MRK");
}

QString AutoPlayBackupName(const QString& name)
{
    return name.left(name.size() - 3) + QStringLiteral("bak");
}

QByteArray AutoPlayHeader()
{
    return Line(Text(kAutoPlayHeader)) + Line(Text(kAutoPlayRevision)) + Line(Text(kAutoPlayCreator)) + kLineEnd;
}

QString FormatKeyword(uint16_t jpegKind)
{
    switch (jpegKind) {
    case kPixtellJfif:
    case kPixtellPlainJpeg:
        return QStringLiteral("JFIF");
    case kPixtellExif1:
        return QStringLiteral("EXIF1 -J");
    case kPixtellExif2:
        return QStringLiteral("EXIF2 -J");
    default:
        return {};
    }
}

QByteArray AutoPlayJob(int number, int seconds, uint16_t jpegKind, const QString& cardPath)
{
    QString source = Text(kAutoPlayImageSource);
    source.insert(std::min<qsizetype>(kSourceInsertAt, source.size()), cardPath);
    return Line(Text(kAutoPlayJob)) + Line(Text(kAutoPlayPictureId) + Number(number)) +
           Line(Text(kAutoPlayDuration) + Number(seconds)) +
           Line(Text(kAutoPlayImageFormat) + FormatKeyword(jpegKind)) + Line(source.replace(u'\\', u'/').toUpper()) +
           kLineEnd;
}

bool ReadFileLine(QIODevice& file, QByteArray* line)
{
    line->clear();
    bool any = false;
    char byte = 0;
    while (file.getChar(&byte)) {
        any = true;
        if (byte != '\r') {
            line->append(byte);
            continue;
        }
        char next = 0;
        if (!file.getChar(&next)) {
            line->append(byte);
            break;
        }
        if (next == '\n')
            return true;
        line->append(byte);
        line->append(next);
    }
    return any;
}

std::vector<AutoPlayEntry> ReadAutoPlayJobs(QIODevice& file)
{
    QByteArray line;
    for (int i = 0; i < 3; ++i)
        ReadFileLine(file, &line);
    std::vector<AutoPlayEntry> entries;
    bool pending = false;
    AutoPlayEntry job;
    const auto add = [&] {
        // A path that climbs above the card's root leads off the card: that job is left out.
        if (pending && !job.cardPath.isEmpty() && !job.cardPath.split(u'/').contains(QStringLiteral("..")))
            entries.push_back(job);
        pending = false;
    };
    while (ReadFileLine(file, &line)) {
        if (line.contains("[JOB]")) {
            add();
        } else if (line.contains("PLY PID")) {
            const int number = LastThreeDigits(line);
            if (number >= 1 && number <= kMaxAutoPlayJobs)
                pending = true;
        } else if (line.contains("PLY DUR")) {
            job.seconds = LastThreeDigits(line);
        } else if (line.contains("IMG FMT")) {
        } else if (line.contains("IMG SRC")) {
            const QString text = QString::fromUtf8(line);
            const qsizetype open = text.indexOf(u'"');
            const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
            const QString quoted = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
            const qsizetype slash = quoted.indexOf(u'/');
            job.cardPath = slash < 0 ? QString() : quoted.mid(slash).replace(u'\\', u'/');
        }
    }
    add();
    return entries;
}

QString ResolveOnCard(const QString& mountPoint, const QString& cardPath)
{
    QString path = QDir::cleanPath(mountPoint);
    for (const QString& name : cardPath.split(u'/', Qt::SkipEmptyParts)) {
        QString found = name;
        if (!QFileInfo::exists(path + u'/' + name)) {
            const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& candidate : names)
                if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
                    found = candidate;
                    break;
                }
        }
        path += u'/' + found;
    }
    return path;
}

} // namespace slidora
