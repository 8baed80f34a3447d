#include "engine_run.h"

#include <webalbum/utilities.h>

#include <cmlib/dib.h>
#include <cmlib/paths.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <QDate>
#include <QFileInfo>
#include <QLocale>

namespace pagorna {

namespace {

const QString kQuote = QStringLiteral("\"");

/// The extensions under which a background picture is saved; anything else becomes a JPEG file.
QString SavedExtension(const QString& source)
{
    const QString suffix = QFileInfo(source).suffix().toLower();
    static const QStringList known{"jpg", "jpeg", "png", "bmp", "tif", "tiff"};
    return QLatin1Char('.') + (known.contains(suffix) ? suffix : QStringLiteral("jpg"));
}

/// The JPEG quality of the preview's pictures.
constexpr int kPreviewQuality = 94;
/// The title frame of the preview is this much smaller than the site's.
constexpr double kPreviewTitleScale = 0.54;

int Quality(int value)
{
    return std::clamp(value, 1, 100);
}

} // namespace

QString NumberedName(const char* stem, int number)
{
    return QStringLiteral("%1%2.jpg").arg(QLatin1String(stem)).arg(number, 4, 10, QChar(u'0'));
}

CPageGenerator::Run::Run(Album album, RunObserver* observer)
    : album(std::move(album)), observer(observer ? observer : &fallback)
{}

void CPageGenerator::Run::report(const RunError& error)
{
    observer->reportError(error);
}

void CPageGenerator::Run::reportWriteFailure(HRESULT hr, const QString& path)
{
    RunError error{hr, path, hr != E_FAIL};
    if (hr != E_DISK_FULL)
        if (const auto space = platform::SpaceOf(path); space && space->available == 0)
            error = {E_DISK_FULL, path, true};
    report(error);
}

QString CPageGenerator::Run::fragment(int format, const QString& value) const
{
    const QString& frame = album.settings.fontFormats[size_t(format)];
    const qsizetype tilde = frame.indexOf(u'~');
    if (tilde < 0)
        return value + frame;
    return frame.left(tilde) + value + frame.mid(tilde + 1);
}

QString CPageGenerator::Run::subTitle(int group, int page) const
{
    const AlbumSettings& s = album.settings;
    if (s.templateKind != kGroupTemplate)
        return s.subTitle;
    const QStringList& items = album.groups[size_t(std::clamp(group, 0, kGroupSlots - 1))].items;
    const QString entry = page >= 0 && page < items.size() ? items[page] : QString();
    return group == kGroupDate ? FormatDateText(s.dateSelect, entry) : entry;
}

QString CPageGenerator::Run::navigation(int page) const
{
    QString text = QStringLiteral("\r\n");
    const auto link = [&](const QString& target, const QString& label) {
        text += (previewPages ? QStringLiteral("<a href=\"%1\">%2</a>\r\n")
                              : QStringLiteral("<a href=\"%1\"><B>%2</B></a>\r\n"))
                    .arg(target, EscapeHtml(label));
    };
    if (page > 0)
        link(QStringLiteral("%1.html").arg(numberOf(page - 1)), previewPages ? tr("Previous") : tr("To previous page"));
    const QString home = previewPages ? tr("To Main") : tr("To the home page");
    if (album.settings.templateKind == kGroupTemplate) {
        const int listPage = page >= 0 && page < album.GetPictureCount() ? album.pictures[size_t(page)].page : 1;
        link(QStringLiteral("main0-%1.html").arg(std::max(listPage - 1, 0)), home);
    } else {
        link(album.settings.flatLayout ? QStringLiteral("index.html") : QStringLiteral("../index.html"), home);
    }
    if (page < album.GetPictureCount() - 1)
        link(QStringLiteral("%1.html").arg(numberOf(page + 1)), previewPages ? tr("Next") : tr("To next page"));
    return text;
}

int CPageGenerator::Run::numberOf(int picture) const
{
    if (preview && picture >= 0 && picture < album.GetPictureCount())
        return album.pictures[size_t(picture)].sequence;
    return picture + 1;
}

QString CPageGenerator::Run::background(bool index)
{
    const AlbumSettings& s = album.settings;
    if (s.backgroundMode == kBackgroundColour) {
        if (s.backgroundColour > 0xFFFFFF)
            return QStringLiteral("bgcolor = \"#ffffff\"");
        return QStringLiteral("bgcolor = \"#%1%2%3\"")
            .arg(s.backgroundColour & 0xFF, 2, 16, QChar(u'0'))
            .arg((s.backgroundColour >> 8) & 0xFF, 2, 16, QChar(u'0'))
            .arg((s.backgroundColour >> 16) & 0xFF, 2, 16, QChar(u'0'));
    }
    if (s.backgroundMode != kBackgroundPicture || s.backgroundImage.isEmpty())
        return QStringLiteral("bgcolor = \"#ffffff\"");

    const QString source = s.backgroundImage == TemplateImageText() ? s.backgroundTempFile : s.backgroundImage;
    const QString name = QStringLiteral("bgimage") + SavedExtension(source);
    if (index) {
        CCMDIB picture;
        if (SUCCEEDED(picture.Load(source, kLoadMain))) {
            picture.RotationFilter2(picture.GetOrientationInfo(source));
            if (!previewPages) {
                picture.Save(pictureFolder + name, Quality(s.quality), nullptr);
            } else {
                const QSize size = picture.GetDimensions();
                const QSize scaled =
                    QSize(int(size.width() * s.previewScale), int(size.height() * s.previewScale)).expandedTo({1, 1});
                if (SUCCEEDED(picture.ResizeFilter(scaled, nullptr, kScaleStretch)))
                    picture.Save(pictureFolder + name, kPreviewQuality, nullptr);
            }
        }
    }
    return QStringLiteral("background = \"%1%2\"").arg(index ? linkPrefix : QString(), name);
}

QString CPageGenerator::Run::cgiValue(Token token, int page, bool index) const
{
    if (previewPages)
        return {};
    const int bit = token == Token::CGI0 ? kCgiCounter : token == Token::CGI1 ? kCgiPictureCounter : kCgiComment;
    if (!(album.cgiBits & bit))
        return {};
    QString where;
    if (mode == OutputMode::Web)
        where = QStringLiteral("~0DPATH0D~");
    else if (index)
        where = linkPrefix + QStringLiteral("cgi-bin/");
    else
        where = album.settings.flatLayout ? QStringLiteral("cgi-bin/")
                                          : QStringLiteral("../") + linkPrefix + QStringLiteral("cgi-bin/");
    switch (token) {
    case Token::CGI0: {
        QString text = QStringLiteral("<pre>");
        for (int digit = 0; digit < 5; ++digit)
            text += QStringLiteral("<img src=\"%1access.cgi?digit=%2=%3\" alt=\"0\">")
                        .arg(where)
                        .arg(digit)
                        .arg(digit == 0 ? 1 : 0);
        return text + QStringLiteral("</pre>\r\n<br>");
    }
    case Token::CGI1:
        return QStringLiteral("<img src=\"%1counter.cgi?id=%2\" width=\"0\" height=\"0\" alt=\"counter\">")
            .arg(where)
            .arg(page);
    default:
        return QStringLiteral("<br><a href=\"%1comment.cgi?id=%2\">%3</a><br>\r\n")
            .arg(where)
            .arg(page)
            .arg(EscapeHtml(tr("Write a comment for this image.")));
    }
}

bool CPageGenerator::Run::writePage(const QString& path, const Pieces& section, int group, int page, bool index)
{
    const AlbumSettings& s = album.settings;
    const PictureRecord* picture =
        page >= 0 && page < album.GetPictureCount() ? &album.pictures[size_t(page)] : nullptr;
    const QString title = picture ? picture->title : QString();
    const QString sub = subTitle(group, page);
    QString subFragment = sub;
    if (previewPages && s.templateKind == kGroupTemplate && group == kGroupDate && s.dateSelect == kDateCalendar) {
        const QStringList parts = album.groups[kGroupDate].items.value(page).split(u'/');
        const QDate day(parts.value(0).toInt(), parts.value(1, QStringLiteral("1")).toInt(),
                        parts.value(2, QStringLiteral("1")).toInt());
        if (const QString text = QLocale().toString(day, QLocale::LongFormat); !text.isEmpty())
            subFragment = text;
    }

    // Every value is made, whether its token stands in the section or not: the background is copied this way.
    const std::pair<Token, QString> values[] = {
        {Token::TTLH,
         QString::number(previewPages ? int(s.titleFrameHeight * kPreviewTitleScale) : s.titleFrameHeight)},
        {Token::CTNT, EscapeHtml(tr("Tessavo ") + CMTLGetAppName())},
        {Token::CSET, DefaultCharsetName()},
        {Token::HPMN, EscapeHtml(s.title)},
        {Token::HPSB, EscapeHtml(sub)},
        {Token::HPIM, EscapeHtml(title)},
        {Token::MNTL, fragment(kTitleFormat, EscapeHtml(s.title))},
        {Token::SBTL, fragment(kSubTitleFormat, EscapeHtml(subFragment))},
        {Token::BKGD, background(index)},
        {Token::IMTL, fragment(kPictureTitleFormat, EscapeHtml(title))},
        {Token::CMNT, fragment(kCommentFormat, EscapeHtml(picture ? picture->comment : QString()))},
        {Token::IMGP, picture ? kQuote + NumberedName("IMGA", numberOf(page)) + kQuote : QString()},
        {Token::PAGE, navigation(page)},
        {Token::BACK, (previewPages ? QStringLiteral("<a href=\"javascript:history.back()\"><font size=1>%1</font></a>")
                                    : QStringLiteral("<a href=\"javascript:history.back()\">%1</a>"))
                          .arg(EscapeHtml(tr("Go Back")))},
        {Token::FONT, EscapeHtml(tr("Arial"))},
        {Token::EXIT, QString()},
    };

    // The blocks are expanded from the section as it stands; the page tokens act only outside them.
    Token loop = Token::GPLP;
    int first = FindToken(section, loop);
    if (first < 0)
        first = FindToken(section, loop = Token::LOOP);
    const int last = first >= 0 ? FindToken(section, loop, first + 1) : -1;

    Pieces head(section.begin(), first >= 0 && last > first ? section.begin() + first : section.end());
    Pieces tail(first >= 0 && last > first ? section.begin() + last + 1 : section.end(), section.end());
    for (Pieces* part : {&head, &tail})
        for (const auto& [token, value] : values)
            ReplaceAll(*part, token, value);

    Pieces pageText = std::move(head);
    if (first >= 0 && last > first) {
        const Pieces block(section.begin() + first + 1, section.begin() + last);
        const Pieces expanded = loop == Token::GPLP ? expandGroupLoop(block) : expandItemLoop(block, group, page);
        pageText.insert(pageText.end(), expanded.begin(), expanded.end());
    }
    pageText.insert(pageText.end(), tail.begin(), tail.end());
    for (const Token token : {Token::CGI0, Token::CGI1, Token::CGI2})
        ReplaceAll(pageText, token, cgiValue(token, page, index));

    const HRESULT hr = platform::WriteWholeFile(path, Render(pageText).toUtf8());
    if (SUCCEEDED(hr))
        return true;
    reportWriteFailure(hr, path);
    return false;
}

} // namespace pagorna
