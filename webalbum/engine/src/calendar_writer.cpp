#include "calendar_writer.h"

#include <webalbum/utilities.h>

#include <cmlib/paths.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <array>

namespace pagorna {

namespace {

struct Layout
{
    QSize thumbnail;
    QSize day;
    QSize header;
    int tableWidth;
    int fontSize;
    int padding;
};

constexpr Layout kSiteLayout{{106, 42}, {116, 72}, {116, 30}, 812, 4, 3};
constexpr Layout kPreviewLayout{{59, 24}, {65, 44}, {65, 17}, 455, 2, 1};

/// Year, month and day of a "year/month/day" text; nothing unless it holds a year and a month.
std::optional<std::array<int, 3>> DateParts(const QString& date)
{
    const qsizetype first = date.indexOf(u'/');
    if (first <= 0)
        return std::nullopt;
    const qsizetype second = date.indexOf(u'/', first + 1);
    if (second < 0 || second == first + 1)
        return std::nullopt;
    return std::array<int, 3>{date.left(first).toInt(), date.mid(first + 1, second - first - 1).toInt(),
                              date.mid(date.lastIndexOf(u'/') + 1).toInt()};
}

/// The colour of the month's caption, readable on the background.
QString CaptionColour(uint32_t background)
{
    const int average = int((background & 0xFF) + ((background >> 8) & 0xFF) + ((background >> 16) & 0xFF)) / 3;
    return average < 81    ? QStringLiteral("#ffffff")
           : average < 231 ? QStringLiteral("#33302d")
                           : QStringLiteral("#888480");
}

} // namespace

int CCalendarWriter::DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int CCalendarWriter::FirstColumn(int year, int month)
{
    int y = year, m = month;
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const int weekday = (y + y / 4 - y / 100 + y / 400 + (13 * m + 8) / 5 + 1) % 7;
    return weekday + 1;
}

bool CCalendarWriter::WriteMonth(int year, int month)
{
    const Album& album = m_run.album;
    const AlbumSettings& s = album.settings;
    const Layout& l = m_run.preview ? kPreviewLayout : kSiteLayout;
    const int captionSize = l.fontSize / 2;

    // The first picture of each day, in album order.
    std::array<int, 32> days;
    days.fill(-1);
    for (int i = 0; i < album.GetPictureCount(); ++i) {
        const std::optional<std::array<int, 3>> date = DateParts(album.pictures[size_t(i)].info.date);
        if (!date || (*date)[0] != year || (*date)[1] != month)
            continue;
        const int day = (*date)[2];
        if (day >= 1 && day <= 31 && days[size_t(day)] < 0)
            days[size_t(day)] = i;
    }

    const QString monthText = EscapeHtml(FormatDateText(3, QStringLiteral("%1/%2/1").arg(year).arg(month)));
    QString text =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html><head>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\r\n"
                       "<meta name=\"GENERATOR\" content=\"%2\">\r\n<title>Calendar%3</title></head>\r\n"
                       "<body %4 text=\"#000000\" link=\"#ffc911\" vlink=\"#ffc911\" alink=\"#0055aa\">\r\n"
                       "<div align=\"center\">\r\n<table width=\"%5\" border=\"0\">\r\n"
                       "<tr><td><font size=\"%6\" color=\"%7\"><b><u>%3&nbsp;</u></b></font></td></tr>\r\n"
                       "</table>\r\n<table bgcolor=\"#cccccc\" border=\"0\" cellspacing=\"2\" cellpadding=\"%8\" "
                       "width=\"%5\" bordercolorlight=\"#888582\" bordercolordark=\"#666360\">\r\n")
            .arg(DefaultCharsetName(), EscapeHtml(CPageGenerator::Run::tr("Tessavo ") + CMTLGetAppName()), monthText,
                 m_run.background(false))
            .arg(l.tableWidth)
            .arg(l.fontSize)
            .arg(CaptionColour(s.backgroundColour))
            .arg(l.padding);

    const QString weekdays[7] = {CPageGenerator::Run::tr("Sunday"),   CPageGenerator::Run::tr("Monday"),
                                 CPageGenerator::Run::tr("Tuesday"),  CPageGenerator::Run::tr("Wednesday"),
                                 CPageGenerator::Run::tr("Thursday"), CPageGenerator::Run::tr("Friday"),
                                 CPageGenerator::Run::tr("Saturday")};
    text += QStringLiteral("<tr bgcolor=\"#666666\" align=\"center\">\r\n");
    for (int column = 1; column <= 7; ++column) {
        const QString colour = column == 1   ? QStringLiteral(" color=\"#990000\"")
                               : column == 7 ? QStringLiteral(" color=\"#0000cc\"")
                                             : QString();
        text += QStringLiteral("<td width=\"%1\" height=\"%2\" align=\"center\"><font%3 size=\"%4\"><b>%5</b></font>"
                               "</td>\r\n")
                    .arg(l.header.width())
                    .arg(l.header.height())
                    .arg(colour)
                    .arg(l.fontSize)
                    .arg(EscapeHtml(weekdays[column - 1]));
    }
    text += QStringLiteral("</tr>\r\n");

    const int last = DaysInMonth(year, month);
    const int start = FirstColumn(year, month);
    const QStringList& dateItems = album.groups[kGroupDate].items;
    int d = 1;
    for (int row = 0; row < 6; ++row) {
        text += QStringLiteral("<tr bgcolor=\"#fffdfa\" valign=\"top\">\r\n");
        for (int column = 1; column <= 7; ++column) {
            if ((row == 0 && column < start) || d > last) {
                text += QStringLiteral("<td width=\"%1\" height=\"%2\">&nbsp;</td>\r\n")
                            .arg(l.day.width())
                            .arg(l.day.height());
                continue;
            }
            const QString numberColour = column == 1   ? QStringLiteral("color=\"#cc0000\" ")
                                         : column == 7 ? QStringLiteral("color=\"#3333cc\" ")
                                                       : QString();
            const int p = days[size_t(d)];
            if (p < 0) {
                text +=
                    QStringLiteral("<td width=\"%1\" height=\"%2\" bgcolor=\"#999999\"><font %3size=\"%4\"><b>%5</b>"
                                   "</font></td>\r\n")
                        .arg(l.day.width())
                        .arg(l.day.height())
                        .arg(numberColour)
                        .arg(l.fontSize)
                        .arg(d);
            } else {
                const PictureRecord& picture = album.pictures[size_t(p)];
                // The caption names the prefecture where the picture was taken.
                QString caption;
                if (!picture.path.isEmpty())
                    caption = picture.info.place.section(QStringLiteral("//"), 0, 0).trimmed();
                const qsizetype item = dateItems.indexOf(picture.info.date);
                const QString link = item >= 0 ? QStringLiteral("\"main1-%1.html\"").arg(item) : QString();
                QSize size = l.thumbnail;
                if (picture.thumbWidth >= 1 && picture.thumbWidth <= s.imageBoxWidth && picture.thumbHeight >= 1 &&
                    picture.thumbHeight <= s.imageBoxHeight)
                    size = FitSizeToBox({picture.thumbWidth, picture.thumbHeight}, l.thumbnail, kFitShrinkOnly);
                const QString captionColour =
                    column == 1 || column == 7 ? QStringLiteral("#333333") : QStringLiteral("#55504a");
                text += QStringLiteral("<td width=\"%1\" height=\"%2\" bgcolor=\"#999999\"><font %3size=\"%4\"><b>%5"
                                       "&nbsp;</b></font><font size=\"%6\" color=\"%7\">%8</font><br><div "
                                       "align=\"center\"><a href=%9>")
                            .arg(l.day.width())
                            .arg(l.day.height())
                            .arg(numberColour)
                            .arg(l.fontSize)
                            .arg(d)
                            .arg(captionSize)
                            .arg(captionColour, EscapeHtml(caption), link) +
                        QStringLiteral("<img src=\"%1\" border=\"1\" width=\"%2\" height=\"%3\" vspace=\"0\" "
                                       "hspace=\"0\" alt=\"%4\"></a></div></td>\r\n")
                            .arg(NumberedName("thumb", m_run.numberOf(p)))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(EscapeHtml(picture.title));
            }
            ++d;
        }
        text += QStringLiteral("</tr>\r\n");
    }
    text += QStringLiteral("</table></div>\r\n</body></html>");

    const QString path = m_run.pictureFolder + QStringLiteral("calendar%1-%2.html").arg(year).arg(month);
    const HRESULT hr = platform::WriteWholeFile(path, text.toUtf8());
    if (SUCCEEDED(hr))
        return true;
    RunError error{hr, path, true};
    if (hr != E_DISK_FULL)
        if (const auto space = platform::SpaceOf(path); space && space->available == 0)
            error.code = E_DISK_FULL;
    m_run.report(error);
    return false;
}

} // namespace pagorna
