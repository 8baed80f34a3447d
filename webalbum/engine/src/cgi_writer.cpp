#include "cgi_writer.h"

#include <webalbum/utilities.h>

#include <cmlib/paths.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <QDir>
#include <QFile>

namespace pagorna {

namespace {

/// A token is the marker and a name of four letters.
const QByteArray kMarker = QByteArrayLiteral("0D");
constexpr qsizetype kTokenSize = 6;

/// The template of the script that stores a comment.
const QString kStoreTemplate = QStringLiteral("outputj.cgi.dat");

constexpr QFile::Permissions kScriptMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

/// Keeps the scripts' data files from being fetched as files, on servers that read .htaccess; the scripts still
/// read and write them.
const QByteArray kDataFilesHidden = QByteArrayLiteral("<FilesMatch \"\\.dat$\">\n"
                                                      "<IfModule mod_authz_core.c>\n"
                                                      "Require all denied\n"
                                                      "</IfModule>\n"
                                                      "<IfModule !mod_authz_core.c>\n"
                                                      "Order allow,deny\n"
                                                      "Deny from all\n"
                                                      "</IfModule>\n"
                                                      "</FilesMatch>\n");

QByteArray Hex(uint32_t value)
{
    return QByteArray::number(value, 16).rightJustified(2, '0');
}

} // namespace

CCgiWriter::CCgiWriter(CPageGenerator::Run& run, QString templateFolder)
    : m_run(run), m_templates(std::move(templateFolder))
{}

QString CCgiWriter::DefaultTemplateFolder()
{
    return CMTLGetExeDir() + QStringLiteral("/HPTemplate/");
}

QByteArray CCgiWriter::ReplaceCgiTokens(const QByteArray& text) const
{
    const uint32_t colour = m_run.album.settings.backgroundColour;
    const uint32_t red = colour & 0xff, green = (colour >> 8) & 0xff, blue = (colour >> 16) & 0xff;
    const QByteArray rgb = colour > 0xffffff ? QByteArrayLiteral("ffffff") : Hex(red) + Hex(green) + Hex(blue);
    // A colour out of range is white, also for the text on it.
    const bool dark = colour <= 0xffffff && red < 128 && green < 128 && blue < 128;
    // The scripts lie in "cgi-bin" below the folder of the pages below the top page.
    const QByteArray index = m_run.mode == OutputMode::Web     ? QByteArrayLiteral("~0DPATH0D~index.html")
                             : m_run.album.settings.flatLayout ? QByteArrayLiteral("../index.html")
                                                               : QByteArrayLiteral("../../index.html");
    const auto value = [&](QByteArrayView name) -> std::optional<QByteArray> {
        if (name == "CSET")
            return DefaultCharsetName().toUtf8();
        if (name == "MNTL")
            return tr("About Image").toUtf8();
        if (name == "NAME")
            return tr("Name:").toUtf8();
        if (name == "CMNT")
            return tr("Comment:").toUtf8();
        if (name == "SMIT")
            return tr("Register:").toUtf8();
        if (name == "RSET")
            return tr("Clear").toUtf8();
        if (name == "BKGD")
            return QByteArrayLiteral("bgcolor = \\\"#") + rgb + QByteArrayLiteral("\\\"");
        if (name == "DATE")
            return tr("$yearYear$monMonth$dayDay $hourHours$minMinutes$secSeconds").toUtf8();
        if (name == "SUCS")
            return tr("Thank you for writing the comment.").toUtf8();
        if (name == "RETN")
            return tr("Go Back").toUtf8();
        if (name == "EROR")
            return tr("Registration Error").toUtf8();
        if (name == "TTL1")
            return tr("<Number of accesses>").toUtf8();
        if (name == "TTL2")
            return tr("<List of past comments>").toUtf8();
        if (name == "DTTL")
            return tr("Date:").toUtf8();
        if (name == "FTCL")
            return dark ? QByteArrayLiteral("#ffffff") : QByteArrayLiteral("#000000");
        if (name == "INDX")
            return index;
        if (name == "PICS") // the counters refuse the ids of pictures that the album does not have
            return QByteArray::number(m_run.album.GetPictureCount());
        return std::nullopt;
    };

    QByteArray result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(kMarker); at >= 0; at = text.indexOf(kMarker, from)) {
        result += QByteArrayView(text).sliced(from, at - from);
        const QByteArrayView token = QByteArrayView(text).sliced(at, std::min(kTokenSize, text.size() - at));
        const std::optional<QByteArray> replacement =
            token.size() == kTokenSize ? value(token.sliced(kMarker.size())) : std::nullopt;
        result += replacement ? QByteArrayView(*replacement) : token;
        from = at + token.size();
    }
    result += QByteArrayView(text).sliced(from);
    return result;
}

bool CCgiWriter::WriteScripts(const QString& outputFolder, const QByteArray& firstLine, int kind)
{
    if (kind != kCgiCounter && kind != kCgiPictureCounter && kind != kCgiComment)
        return false;
    QString folder = outputFolder;
    while (folder.endsWith(u'/'))
        folder.chop(1);
    m_scripts = folder + QStringLiteral("/cgi-bin/");
    // Folders that are there already are fine; a folder that cannot be made fails the files below.
    QDir().mkpath(m_scripts + QStringLiteral("lock"));
    const QString hiding = m_scripts + QStringLiteral(".htaccess");
    if (const HRESULT hr = platform::WriteWholeFile(hiding, kDataFilesHidden); FAILED(hr)) {
        m_run.reportWriteFailure(hr, hiding);
        return false;
    }

    switch (kind) {
    case kCgiCounter:
        if (!CopyScript(QStringLiteral("access.cgi.dat"), QStringLiteral("access.cgi"), firstLine) ||
            !CreateEmpty(QStringLiteral("access.dat")) || !CreateEmpty(QStringLiteral("ip.dat")))
            return false;
        for (int digit = 0; digit < 10; ++digit)
            CopyKeeping(QStringLiteral("%1-%2.dat").arg(m_run.album.settings.counterStyle).arg(digit),
                        QStringLiteral("%1.bmp").arg(digit));
        return true;
    case kCgiPictureCounter:
        return CopyScript(QStringLiteral("counter.cgi.dat"), QStringLiteral("counter.cgi"), firstLine) &&
               CreateEmpty(QStringLiteral("count.dat"));
    default:
        if (!CopyScript(QStringLiteral("comment.cgi.dat"), QStringLiteral("comment.cgi"), firstLine) ||
            !CopyScript(kStoreTemplate, QStringLiteral("output.cgi"), firstLine) ||
            !CreateEmpty(QStringLiteral("comment.dat")))
            return false;
        CopyKeeping(QStringLiteral("jcode.cgi.dat"), QStringLiteral("jcode.cgi"));
        return true;
    }
}

bool CCgiWriter::CopyScript(const QString& from, const QString& to, const QByteArray& firstLine)
{
    QFile source(m_templates + from);
    if (!source.open(QIODevice::ReadOnly)) {
        m_run.reportWriteFailure(E_FAIL, source.fileName());
        return false;
    }
    const QByteArray text = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    const QString path = m_scripts + to;
    const HRESULT hr = platform::WriteWholeFile(path, firstLine + ReplaceCgiTokens(text));
    if (FAILED(hr)) {
        m_run.reportWriteFailure(hr, path);
        return false;
    }
    QFile::setPermissions(path, kScriptMode);
    return true;
}

bool CCgiWriter::CreateEmpty(const QString& name)
{
    const QString path = m_scripts + name;
    const HRESULT hr = platform::WriteWholeFile(path, {});
    if (FAILED(hr))
        m_run.reportWriteFailure(hr, path);
    return SUCCEEDED(hr);
}

void CCgiWriter::CopyKeeping(const QString& from, const QString& to)
{
    platform::ReplacingOptions keep;
    keep.replace = false;
    platform::CopyWholeFile(m_templates + from, m_scripts + to, keep);
}

} // namespace pagorna
