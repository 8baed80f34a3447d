#include <webalbum/page_kinds.h>

#include "map_writer.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

namespace pagorna {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(pagorna::CPageGenerator)
};

/// The date part at the unit of the Date pages.
QString DateKey(const QString& date, int unit)
{
    if (unit == kDateByMonth) {
        const qsizetype at = date.lastIndexOf(u'/');
        return at < 0 ? date : date.left(at);
    }
    if (unit == kDateByYear)
        return date.section(u'/', 0, 0);
    return date;
}

/// The place part at the level of the Place pages: prefecture, then city, then town, joined.
QString PlaceKey(const QString& place, int level)
{
    const QStringList parts = place.split(QStringLiteral("//"));
    QString key = parts.value(0);
    if (level >= 2)
        key += parts.value(1);
    if (level >= 3)
        key += parts.value(2);
    return key;
}

/// The names of a "|"-enclosed list.
QStringList ListKeys(const QString& list)
{
    return list.split(u'|', Qt::SkipEmptyParts);
}

/// Dates in calendar order: by year, month and day as numbers.
bool DateBefore(const QString& a, const QString& b)
{
    const QStringList x = a.split(u'/'), y = b.split(u'/');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const int p = x.value(i, QStringLiteral("-1")).toInt(), q = y.value(i, QStringLiteral("-1")).toInt();
        if (p != q)
            return p < q;
    }
    return a < b;
}

} // namespace

QStringList PageKindNames()
{
    //: The page kinds, split at "^^": the list of all pictures, dates, keywords, places and persons. The place kind
    //: is named in Japanese only; elsewhere it is a single blank.
    return Texts::tr("List^^Date^^Keyword^^ ^^Person name").split(u'^', Qt::SkipEmptyParts);
}

void BuildPageKinds(Album& album)
{
    for (int i = 0; i < album.GetPictureCount(); ++i)
        album.pictures[size_t(i)].page = PageOfPosition(i);

    const QStringList names = PageKindNames();
    album.settings.groupCount = int(std::min<qsizetype>(names.size(), kGroupSlots));
    for (int k = 0; k < kGroupSlots; ++k) {
        PageGroup& group = album.groups[size_t(k)];
        group.name = names.value(k);
        group.items.clear();
        group.selected = 0;
    }
    const AlbumSettings& s = album.settings;
    if (album.GetPictureCount() > 0) {
        for (int k = 0; k < s.groupCount; ++k) {
            PageGroup& group = album.groups[size_t(k)];
            group.selected = k + 1;
            const auto add = [&](const QString& key) {
                if (key.isEmpty() || key == QStringLiteral(" ") || key == QStringLiteral("(null)") ||
                    group.items.contains(key))
                    return;
                group.items.append(key);
            };
            for (const PictureRecord& picture : album.pictures) {
                switch (k) {
                case kGroupList:
                    add(QStringLiteral("Page.%1").arg(picture.page));
                    break;
                case kGroupDate:
                    add(DateKey(picture.info.date, s.dateSelect));
                    break;
                case kGroupPlace:
                    add(PlaceKey(picture.info.place, s.mapSelect));
                    break;
                case kGroupKeyword:
                case kGroupPerson:
                    for (const QString& key : ListKeys(picture.info.part(k == kGroupKeyword ? 2 : 4)))
                        add(key);
                    break;
                default:
                    break;
                }
            }
        }
    }

    bool anyOn = false;
    for (int k = 0; k < kGroupSlots; ++k) {
        PageGroup& group = album.groups[size_t(k)];
        if (group.items.isEmpty())
            group.enabled = false;
        anyOn = anyOn || group.enabled;
    }
    if (!anyOn)
        album.groups[kGroupList].enabled = true;

    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    for (int k = kGroupDate; k < s.groupCount; ++k) {
        QStringList& items = album.groups[size_t(k)].items;
        if (k == kGroupDate)
            std::stable_sort(items.begin(), items.end(), DateBefore);
        else if (k == kGroupPlace)
            CMapWriter::SortPlaceItems(items);
        else
            std::stable_sort(items.begin(), items.end(), collator);
    }
}

} // namespace pagorna
