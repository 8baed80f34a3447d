#include "map_writer.h"

#include "prefectures.h"

#include <webalbum/utilities.h>

#include <cmlib/paths.h>
#include <platform/ini_file.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>

#include <QCollator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace pagorna {

namespace {

constexpr QSize kMapSize(800, 600);
constexpr QSize kMapThumbnail(kMapCellWidth - 2, kMapCellHeight - 2);
constexpr int kLabelPoints = 10;
/// Where prefectures that the place classification does not list go among the entries: after the others.
constexpr int kUnlisted = 99;

QString PrefectureName(int row)
{
    return CPageGenerator::Run::tr(kPrefectures[row].name);
}

/// Each prefecture's position in the place classification's list, in the running language's names.
std::array<int, kPrefectureCount> ListPositions()
{
    std::array<int, kPrefectureCount> positions;
    positions.fill(kUnlisted);
    const platform::IniFile list(JoinPath(CMTLGetExeDir(), QStringLiteral("placepile.ini")));
    for (int k = 1; k <= kPrefectureCount; ++k) {
        const QString name =
            list.value(QStringLiteral("Prefecture"), QStringLiteral("Pref%1").arg(k)).value_or(QString());
        if (name.isEmpty())
            continue;
        for (int row = 0; row < kPrefectureCount; ++row)
            if (PrefectureName(row) == name)
                positions[size_t(row)] = k - 1;
    }
    return positions;
}

} // namespace

CMapWriter::CMapWriter(CPageGenerator::Run& run) : m_run(run) {}

bool CMapWriter::WriteMapPage()
{
    const Album& album = m_run.album;
    const QStringList& placeItems = album.groups[kGroupPlace].items;
    QString text =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html><head>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\r\n"
                       "<meta name=\"GENERATOR\" content=\"Tessavo Ovidra\">\r\n"
                       "<meta http-equiv=\"Content-Style-Type\" content=\"text/css\">\r\n"
                       "<title>map</title></head>\r\n<body bgcolor=\"#ffffff\" text=\"#000000\" "
                       "link=\"#00ebfc\" vlink=\"#00ebfc\" alink=\"#ffc911\">\r\n<table "
                       "style=\"filter:alpha(opacity=80)\" width=\"%2\" height=\"%3\" background=\"map.gif\" "
                       "cellspacing=\"0\" cellpadding=\"0\" border=\"0\" rules=\"none\" >\r\n<tr><td>")
            .arg(DefaultCharsetName())
            .arg(kMapSize.width())
            .arg(kMapSize.height());
    for (int row = 0; row < kPrefectureCount; ++row) {
        const QString name = PrefectureName(row);
        // The first picture taken in the prefecture, in album order.
        int shown = -1;
        for (int i = 0; i < album.GetPictureCount() && shown < 0; ++i) {
            const PictureInfo& info = album.pictures[size_t(i)].info;
            const QString whole = info.date + QStringLiteral("^^") + info.keywords + QStringLiteral("^^") + info.place +
                                  QStringLiteral("^^") + info.persons;
            if (!info.persons.isEmpty() && whole.contains(name))
                shown = i;
        }
        text += QStringLiteral("<div style=\"width:%1; height:%2; left:%3px; top:%4px; position:absolute; "
                               "text-align:center; font-size:%5pt; color=#55514b;\">")
                    .arg(kMapCellWidth)
                    .arg(kMapCellHeight)
                    .arg(kPrefectures[row].x + 10)
                    .arg(kPrefectures[row].y + 15)
                    .arg(kLabelPoints);
        if (shown < 0) {
            text += EscapeHtml(name);
        } else {
            const PictureRecord& picture = album.pictures[size_t(shown)];
            const auto item = std::find_if(placeItems.begin(), placeItems.end(),
                                           [&](const QString& entry) { return entry.contains(name); });
            const QString link = item != placeItems.end()
                                     ? QStringLiteral("\"main3-%1.html\"").arg(item - placeItems.begin())
                                     : QString();
            QSize size = kMapThumbnail;
            if (picture.thumbWidth >= 1 && picture.thumbWidth <= 80 && picture.thumbHeight >= 1 &&
                picture.thumbHeight <= 60)
                size = FitSizeToBox({picture.thumbWidth, picture.thumbHeight}, kMapThumbnail, kFitShrinkOnly);
            text += QStringLiteral("<a href=%1 title=\"%2\"><img src=\"%3\" align=\"middle\" border=\"1\" width=\"%4\" "
                                   "height=\"%5\" vspace=\"0\" hspace=\"0\" alt=\"%6\"></a>")
                        .arg(link, EscapeHtml(name), NumberedName("thumb", m_run.numberOf(shown)),
                             QString::number(size.width()), QString::number(size.height()), EscapeHtml(picture.title));
        }
        text += QStringLiteral("</div>\r\n");
    }
    text += QStringLiteral("</td></tr></table>\r\n</body></html>");

    const QString path = m_run.pictureFolder + QStringLiteral("map.html");
    const HRESULT hr = platform::WriteWholeFile(path, text.toUtf8());
    if (FAILED(hr)) {
        RunError error{hr, path, true};
        if (hr != E_DISK_FULL)
            if (const auto space = platform::SpaceOf(path); space && space->available == 0)
                error.code = E_DISK_FULL;
        m_run.report(error);
        return false;
    }
    // The map itself; without it the page still names every prefecture.
    const QString picture = m_run.pictureFolder + QStringLiteral("map.gif");
    QFile::remove(picture);
    QFile::copy(QFileInfo(album.settings.templateFile).absolutePath() + QStringLiteral("/maptemplate"), picture);
    return true;
}

void CMapWriter::SortPlaceItems(QStringList& items)
{
    const std::array<int, kPrefectureCount> positions = ListPositions();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<int, QString>> sorted;
    for (const QString& item : items)
        for (int row = 0; row < kPrefectureCount; ++row)
            if (item.startsWith(PrefectureName(row))) {
                sorted.emplace_back(positions[size_t(row)], item);
                break;
            }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return collator.compare(a.second, b.second) < 0;
    });
    items.clear();
    for (const auto& [position, item] : sorted)
        items.append(item);
}

} // namespace pagorna
