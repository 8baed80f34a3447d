// The small files of a site beside its pages: readme.txt for the server's scripts and the viewer, autorun.inf for a
// disc, and the scripts of the counters and the comment board made from the templates in the program folder.

#include "engine_run.h"

#include <webalbum/upload_record.h>

#include <cmlib/paths.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace pagorna {
namespace {

QString TemplateFolder()
{
    return CMTLGetExeDir() + QStringLiteral("/HPTemplate/");
}

/// The background's attribute as a Perl string holds it.
QString PerlBackground(uint32_t colour)
{
    const QString hex = colour > 0xFFFFFF ? QStringLiteral("ffffff")
                                          : QStringLiteral("%1%2%3")
                                                .arg(colour & 0xFF, 2, 16, QChar(u'0'))
                                                .arg((colour >> 8) & 0xFF, 2, 16, QChar(u'0'))
                                                .arg((colour >> 16) & 0xFF, 2, 16, QChar(u'0'));
    return QStringLiteral("bgcolor = \\\"#%1\\\"").arg(hex);
}

} // namespace

bool HasServerScripts()
{
    return QFile::exists(TemplateFolder() + QStringLiteral("cgi.cgi"));
}

bool CPageGenerator::Run::writeFile(const QString& path, const QByteArray& contents, bool replace)
{
    const HRESULT hr = platform::WriteWholeFile(path, contents, {.replace = replace});
    if (SUCCEEDED(hr) || (!replace && hr == E_ALREADY_EXISTS))
        return true;
    RunError error{hr, path, true};
    if (hr != E_DISK_FULL)
        if (const auto space = platform::SpaceOf(path); space && space->available == 0)
            error.code = E_DISK_FULL;
    report(error);
    return false;
}

bool CPageGenerator::Run::writeReadme()
{
    const UploadRecordFile uploads = ReadUploadRecords();
    album.homePageName = UniqueRecordName(album.settings.strTitle, uploads.records);
    album.albumId = AlbumIdFor(QDateTime::currentDateTimeUtc());
    QString text = album.albumId;
    text += QStringLiteral("\r\n%1:%2,\r\n").arg(tr("Home Page name"), album.homePageName);
    const std::pair<QString, int> lines[] = {
        {tr("Number of images"), album.pictureCount()},
        {tr("Access counter"), (album.cgiBits & kCgiCounter) ? 1 : 0},
        {tr("Access counter for each image"), (album.cgiBits & kCgiPictureCounter) ? 1 : 0},
        {tr("Image comment"), (album.cgiBits & kCgiComment) ? 1 : 0},
    };
    for (const auto& [label, value] : lines)
        text += QStringLiteral("%1:%2,\r\n").arg(label).arg(value);
    if (!writeFile(pictureFolder + QStringLiteral("readme.txt"), text.toUtf8()))
        return false;
    const QString lists = PictureListFolder();
    QDir().mkpath(lists);
    ::chmod(QFile::encodeName(lists).constData(), 0700);
    return true;
}

bool CPageGenerator::Run::writeAutorun()
{
    return writeFile(top + QStringLiteral("/autorun.inf"),
                     "[autorun]\r\nopen=rundll32.exe url.dll,FileProtocolHandler index.html\r\n");
}

QString CPageGenerator::Run::scriptText(const QByteArray& source) const
{
    const AlbumSettings& s = album.settings;
    const uint32_t colour = s.crBackground;
    const bool dark = (colour & 0xFF) < 128 && ((colour >> 8) & 0xFF) < 128 && ((colour >> 16) & 0xFF) < 128;
    // The scripts lie in the picture folder's "cgi-bin", or in the top folder's one in the flat layout.
    const QString home = mode == OutputMode::Web ? QStringLiteral("~0DPATH0D~index.html")
                         : s.bFlatLayout         ? QStringLiteral("../index.html")
                                                 : QStringLiteral("../../index.html");
    const std::pair<QLatin1String, QString> values[] = {
        {QLatin1String("CSET"), DefaultCharsetName()},
        {QLatin1String("MNTL"), tr("About Image")},
        {QLatin1String("NAME"), tr("Name:")},
        {QLatin1String("CMNT"), tr("Comment:")},
        {QLatin1String("SMIT"), tr("Register:")},
        {QLatin1String("RSET"), tr("Clear")},
        {QLatin1String("BKGD"), PerlBackground(colour)},
        {QLatin1String("DATE"), tr("$yearYear$monMonth$dayDay $hourHours$minMinutes$secSeconds")},
        {QLatin1String("SUCS"), tr("Thank you for writing the comment.")},
        {QLatin1String("RETN"), tr("Go Back")},
        {QLatin1String("EROR"), tr("Registration Error")},
        {QLatin1String("TTL1"), tr("<Number of accesses>")},
        {QLatin1String("TTL2"), tr("<List of past comments>")},
        {QLatin1String("DTTL"), tr("Date:")},
        {QLatin1String("FTCL"), dark ? QStringLiteral("#ffffff") : QStringLiteral("#000000")},
        {QLatin1String("INDX"), home},
    };
    const QString text = QString::fromUtf8(source);
    QString result;
    qsizetype done = 0;
    for (qsizetype at = text.indexOf(QLatin1String("0D")); at >= 0 && at + 6 <= text.size();
         at = text.indexOf(QLatin1String("0D"), at)) {
        const QStringView name = QStringView(text).mid(at + 2, 4);
        const auto value =
            std::find_if(std::begin(values), std::end(values), [&](const auto& entry) { return name == entry.first; });
        if (value == std::end(values)) {
            at += 2;
            continue;
        }
        result += QStringView(text).mid(done, at - done);
        result += value->second;
        done = at += 6;
    }
    result += QStringView(text).mid(done);
    return result;
}

bool CPageGenerator::Run::copyScript(const QString& source, const QString& target, const QByteArray& firstLine)
{
    QFile file(TemplateFolder() + source);
    if (!file.open(QIODevice::ReadOnly)) {
        report({E_FAIL, file.fileName()});
        return false;
    }
    const QByteArray text = file.readAll();
    if (!writeFile(target, firstLine + scriptText(text).toUtf8()))
        return false;
    ::chmod(QFile::encodeName(target).constData(), 0755);
    return true;
}

bool CPageGenerator::Run::writeScripts(int kind)
{
    const QString folder = pictureFolder + QStringLiteral("cgi-bin/");
    QDir().mkpath(folder + QStringLiteral("lock"));
    QString perl = album.perlPath;
    while (!perl.isEmpty() && perl.back().isSpace())
        perl.chop(1);
    const QByteArray firstLine = "#!" + perl.toUtf8() + "\n";
    const QString templates = TemplateFolder();
    switch (kind) {
    case kCgiCounter:
        if (!copyScript(QStringLiteral("access.cgi.dat"), folder + QStringLiteral("access.cgi"), firstLine) ||
            !writeFile(folder + QStringLiteral("access.dat"), {}) || !writeFile(folder + QStringLiteral("ip.dat"), {}))
            return false;
        for (int digit = 0; digit < 10; ++digit)
            platform::CopyWholeFile(templates +
                                        QStringLiteral("%1-%2.dat").arg(album.settings.nCounterStyle).arg(digit),
                                    folder + QStringLiteral("%1.bmp").arg(digit), {.replace = false});
        return true;
    case kCgiPictureCounter:
        return copyScript(QStringLiteral("counter.cgi.dat"), folder + QStringLiteral("counter.cgi"), firstLine) &&
               writeFile(folder + QStringLiteral("count.dat"), {});
    case kCgiComment:
        if (!copyScript(QStringLiteral("comment.cgi.dat"), folder + QStringLiteral("comment.cgi"), firstLine) ||
            !copyScript(QStringLiteral("outputj.cgi.dat"), folder + QStringLiteral("output.cgi"), firstLine) ||
            !writeFile(folder + QStringLiteral("comment.dat"), {}))
            return false;
        platform::CopyWholeFile(templates + QStringLiteral("jcode.cgi.dat"), folder + QStringLiteral("jcode.cgi"),
                                {.replace = false});
        ::chmod(QFile::encodeName(folder + QStringLiteral("jcode.cgi")).constData(), 0755);
        return true;
    default:
        return false;
    }
}

bool CPageGenerator::Run::writeExtras()
{
    if (HasServerScripts() && !writeReadme())
        return false;
    if (mode == OutputMode::CdR && !writeAutorun())
        return false;
    for (const int kind : {kCgiCounter, kCgiPictureCounter, kCgiComment})
        if ((album.cgiBits & kind) && !writeScripts(kind))
            return false;
    return true;
}

} // namespace pagorna
