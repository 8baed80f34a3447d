#include <webalbum/home_page_info.h>

#include <QRegularExpression>

namespace pagorna {
namespace {

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

QString AccessCountText(const QByteArray& contents)
{
    const QString word =
        QString::fromUtf8(contents).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).value(0);
    return word.isEmpty() ? QStringLiteral("0") : word;
}

std::vector<int64_t> ViewCounts(const QByteArray& contents)
{
    std::vector<int64_t> views;
    for (const QByteArray& word : contents.simplified().split(' ')) {
        if (word.isEmpty())
            continue;
        if (int(views.size()) >= kMostViewedPictures)
            break;
        bool ok = false;
        const int64_t value = word.toLongLong(&ok);
        views.push_back(ok ? std::max<int64_t>(value, 0) : 0);
    }
    return views;
}

QString CommentsOf(const QByteArray& contents, int index)
{
    const QStringList lines = QString::fromUtf8(contents).split(u'\n');
    const QString number = QString::number(index);
    QString text;
    for (qsizetype at = 0; at + 3 < lines.size(); at += 4) {
        const auto line = [&](qsizetype offset) {
            QString value = lines[at + offset];
            if (value.endsWith(u'\r'))
                value.chop(1);
            return value;
        };
        if (line(0) != number)
            continue;
        text +=
            line(1) + QStringLiteral("     ") + line(2) + QStringLiteral("\r\n") + line(3) + QStringLiteral("\r\n\r\n");
    }
    // The break first: an escaped "<br>" that a visitor typed stays text.
    text.replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return text;
}

bool ReadmeMatches(const QByteArray& readme, const UploadRecord& record)
{
    const QString text = QString::fromUtf8(readme);
    if (text.left(kAlbumIdLength) != record.albumId.left(kAlbumIdLength))
        return false;
    const QString line = text.section(u'\n', 1, 1).remove(u'\r');
    const qsizetype colon = line.indexOf(u':');
    const qsizetype comma = line.lastIndexOf(u',');
    if (colon < 0 || comma < colon)
        return false;
    return line.mid(colon + 1, comma - colon - 1) == record.name;
}

QString ViewListPage(const QStringList& names, const std::vector<int64_t>& views, int count,
                     const QString& imageNameLabel, const QString& countLabel)
{
    // The names are UTF-8, which a page read from a file must declare.
    QString page = QStringLiteral("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                  "charset=utf-8\">\r\n<title>") +
                   Escaped(countLabel) + QStringLiteral("count</title>\r\n</head>\r\n<body>\r\n");
    page += QStringLiteral("<table border=\"1\" cellpadding=\"3\" bordercolor=\"#000066\">\r\n");
    page += QStringLiteral("<tr><td><pre> </pre></td><td align=\"center\">") + Escaped(imageNameLabel) +
            QStringLiteral("</td><td align=\"center\">") + Escaped(countLabel) + QStringLiteral("</td></tr>\r\n");
    for (int k = 1; k <= count; ++k)
        page += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td><td align=\"right\">%3</td></tr>\r\n")
                    .arg(k)
                    .arg(Escaped(names.value(k - 1)))
                    .arg(size_t(k - 1) < views.size() ? views[size_t(k - 1)] : 0);
    page += QStringLiteral("</table>\r\n</body>\r\n</html>");
    return page;
}

} // namespace pagorna
