#include "engine_run.h"

#include <cmlib/dib.h>

#include <QDateTime>
#include <QLocale>

namespace pagorna {

namespace {

const QString kQuote = QStringLiteral("\"");

/// The text before the n-th occurrence of `separator`, counted from 1; the whole text when there are fewer.
QString Before(const QString& text, const QString& separator, int n)
{
    qsizetype at = -separator.size();
    for (int i = 0; i < n; ++i) {
        at = text.indexOf(separator, at + separator.size());
        if (at < 0)
            return text;
    }
    return text.left(at);
}

/// The date part cut to the unit of the Date pages: year/month/day, year/month or year.
QString DateKey(const QString& date, int unit)
{
    if (unit == kDateByMonth) {
        const qsizetype at = date.lastIndexOf(u'/');
        return at < 0 ? date : date.left(at);
    }
    if (unit == kDateByYear)
        return Before(date, QStringLiteral("/"), 1);
    return date;
}

} // namespace

bool CPageGenerator::Run::belongsToPage(int picture, int group, int page) const
{
    const AlbumSettings& s = album.settings;
    if (s.templateKind == kListTemplate)
        return true;
    if (s.templateKind != kGroupTemplate || group < 0 || group >= kGroupSlots)
        return false;
    const QStringList& items = album.groups[size_t(group)].items;
    if (page < 0 || page >= items.size())
        return false;
    const QString& entry = items[page];
    const PictureRecord& record = album.pictures[size_t(picture)];
    switch (group) {
    case kGroupList:
        return entry == QStringLiteral("Page.%1").arg(record.page);
    case kGroupDate:
        return DateKey(record.info.date, s.dateSelect) == entry;
    case kGroupKeyword:
    case kGroupPerson:
        return record.info.part(group == kGroupKeyword ? 2 : 4).contains(QLatin1Char('|') + entry + QLatin1Char('|'));
    case kGroupPlace: {
        const QStringList parts = record.info.place.split(QStringLiteral("//"));
        QString key = parts.value(0);
        if (s.mapSelect >= kPlaceCity)
            key += parts.value(1);
        if (s.mapSelect >= kPlaceTown)
            key += parts.value(2);
        return key == entry;
    }
    default:
        return entry.isEmpty();
    }
}

QString CPageGenerator::Run::pictureLink(int picture) const
{
    const AlbumSettings& s = album.settings;
    QString name;
    if (s.linkType == kLinkPicturePage)
        name = QStringLiteral("%1.html").arg(numberOf(picture));
    else if (s.linkType == kLinkPictureFile)
        name = NumberedName("IMGA", numberOf(picture));
    if (s.templateKind == kListTemplate)
        return kQuote + linkPrefix + name + kQuote;
    if (s.templateKind == kGroupTemplate)
        return kQuote + name + kQuote;
    return {};
}

QString CPageGenerator::Run::thumbnailLink(int picture) const
{
    const AlbumSettings& s = album.settings;
    const QString name = NumberedName("thumb", numberOf(picture));
    QString link;
    if (s.templateKind == kListTemplate)
        link = kQuote + linkPrefix + name + kQuote;
    else if (s.templateKind == kGroupTemplate)
        link = kQuote + name + kQuote;
    if (previewPages && !link.isEmpty()) {
        const PictureRecord& record = album.pictures[size_t(picture)];
        const QSize fitted = FitSizeToBox(QSize(std::max(record.thumbWidth, 1), std::max(record.thumbHeight, 1)),
                                          QSize(s.thumbBoxWidth, s.thumbBoxHeight), kFitShrinkOnly);
        link += QStringLiteral(" width=\"%1\" height=\"%2\"")
                    .arg(int(fitted.width() * s.previewScale))
                    .arg(int(fitted.height() * s.previewScale));
    }
    return link;
}

QString CPageGenerator::Run::shotTimeText(int picture)
{
    PictureRecord& record = album.pictures[size_t(picture)];
    if (record.path.isEmpty())
        return QStringLiteral("()");
    if (record.shotTime.wYear == 0) {
        time_t shooting = 0;
        int source = 0;
        CCMDIB reader;
        if (FAILED(reader.GetTime(record.path, &shooting, nullptr, nullptr, &source)) || source != kTimeFromPicture)
            return {};
        record.shotTime = SYSTEMTIME::FromDateTime(QDateTime::fromSecsSinceEpoch(shooting));
    }
    const QDateTime moment = record.shotTime.toDateTime();
    if (!moment.isValid())
        return {};
    const QLocale locale;
    return QStringLiteral("(%1 %2)").arg(locale.toString(moment.date(), ShortDateFormat()),
                                         locale.toString(moment.time(), QLocale::ShortFormat));
}

QString CPageGenerator::Run::placeText(int picture) const
{
    const PictureRecord& record = album.pictures[size_t(picture)];
    if (record.path.isEmpty() || !record.info.place.contains(QStringLiteral("//")))
        return {};
    return record.info.place.split(QStringLiteral("//")).join(QString());
}

Pieces CPageGenerator::Run::expandItemLoop(const Pieces& block, int group, int page)
{
    Pieces converted = block;
    for (Piece& piece : converted)
        if (piece.token)
            piece.itemForm = true;

    Pieces result, current;
    for (int i = 0; i < album.GetPictureCount(); ++i) {
        if (!belongsToPage(i, group, page))
            continue;
        if (current.empty())
            current = converted;
        const PictureRecord& record = album.pictures[size_t(i)];
        const QString comment = shotTimeText(i) + QStringLiteral("<br>") + EscapeHtml(placeText(i)) +
                                QStringLiteral("<br>") + EscapeHtml(record.comment);
        ReplaceFirst(current, Token::IMTL, fragment(kPictureTitleFormat, EscapeHtml(record.title)));
        ReplaceFirst(current, Token::LINK, pictureLink(i));
        ReplaceFirst(current, Token::THMP, thumbnailLink(i));
        ReplaceFirst(current, Token::IALT, EscapeHtml(record.title));
        ReplaceFirst(current, Token::CMNT, fragment(kCommentFormat, comment));
        if (HasToken(current, Token::THMP))
            continue;
        // Every thumbnail of the block is filled: what is left of it is markup of the page again.
        for (Piece& piece : current)
            if (piece.token)
                piece.itemForm = false;
        result.insert(result.end(), current.begin(), current.end());
        current.clear();
    }
    result.insert(result.end(), current.begin(), current.end());
    RemoveEmptyCells(result);
    return result;
}

Pieces CPageGenerator::Run::expandGroupLoop(const Pieces& block)
{
    const AlbumSettings& s = album.settings;
    const int innerFirst = FindToken(block, Token::LOOP);
    const int innerLast = innerFirst >= 0 ? FindToken(block, Token::LOOP, innerFirst + 1) : -1;
    const Pieces inner =
        innerLast > innerFirst ? Pieces(block.begin() + innerFirst + 1, block.begin() + innerLast) : Pieces();

    const auto entry = [&](const QString& target, const QString& text) {
        Pieces copy = inner;
        ReplaceAll(copy, Token::GRPL, kQuote + target + kQuote);
        ReplaceAll(copy, Token::GRPN, EscapeHtml(text));
        return copy;
    };

    Pieces result;
    for (int n = 0; n < std::min(s.groupCount, kGroupSlots); ++n) {
        const PageGroup& group = album.groups[size_t(n)];
        if (!group.enabled || group.items.isEmpty())
            continue;
        const bool shown = album.GetPictureCount() > 0;
        Pieces g(block.begin(), innerLast > innerFirst ? block.begin() + innerFirst : block.end());
        Pieces rest(innerLast > innerFirst ? block.begin() + innerLast + 1 : block.end(), block.end());
        for (Pieces* part : {&g, &rest}) {
            ReplaceAll(*part, Token::GRPM,
                       shown ? QStringLiteral("&lt;%1&gt;").arg(EscapeHtml(group.name)) : QString());
            ReplaceAll(*part, Token::GRPI, shown ? QStringLiteral("Group%1").arg(group.selected) : QString());
        }
        if (innerLast > innerFirst) {
            if (n == kGroupDate && s.dateSelect == kDateCalendar && !previewPages) {
                QString previous;
                for (const QString& item : group.items) {
                    const QString month = Before(item, QStringLiteral("/"), 2);
                    if (&item != &group.items.front() && month == previous)
                        continue;
                    previous = month;
                    const QStringList parts = item.split(u'/');
                    const Pieces copy = entry(
                        QStringLiteral("calendar%1-%2.html").arg(parts.value(0).toInt()).arg(parts.value(1).toInt()),
                        FormatDateText(3, item));
                    g.insert(g.end(), copy.begin(), copy.end());
                }
            } else {
                if (n == kGroupPlace && s.mapSelect == kPlaceMap && !previewPages) {
                    const Pieces copy = entry(QStringLiteral("map.html"), tr("Map"));
                    g.insert(g.end(), copy.begin(), copy.end());
                }
                for (int k = 0; k < group.items.size(); ++k) {
                    const QString& item = group.items[k];
                    const Pieces copy =
                        entry(QStringLiteral("main%1-%2.html").arg(n).arg(k),
                              n == kGroupDate && !previewPages ? FormatDateText(s.dateSelect, item) : item);
                    g.insert(g.end(), copy.begin(), copy.end());
                }
            }
        }
        g.insert(g.end(), rest.begin(), rest.end());
        result.insert(result.end(), g.begin(), g.end());
    }
    return result;
}

} // namespace pagorna
