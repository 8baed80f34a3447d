#include <classify/name_lists.h>

#include <classify/names.h>

#include <arcalog/names.h>
#include <cmlib/paths.h>
#include <platform/ini_file.h>
#include <platform/language.h>
#include <tablink/tablink.h>

#include <QSet>

#include <algorithm>

namespace arrange {

namespace {

/// The rows read from the database at once.
constexpr int32_t kPageRows = 50;
/// The longest name that a list file gives.
constexpr qsizetype kMostListNameLength = 63;

} // namespace

QString PersonListFile()
{
    const char* name = "PeoplepileEu.ini";
    switch (platform::CurrentLanguage()) {
    case platform::Language::Japanese:
        name = "PeoplepileJp.ini";
        break;
    case platform::Language::German:
        name = "PeoplepileGr.ini";
        break;
    case platform::Language::French:
        name = "PeoplepileFr.ini";
        break;
    case platform::Language::English:
        break;
    }
    return JoinPath(CMTLGetExeDir(), QLatin1String(name));
}

QStringList ReadPersonListFile(const QString& path)
{
    const platform::IniFile file(path);
    QStringList names;
    for (int i = 0;; ++i) {
        const QString name =
            file.value(QStringLiteral("Person"), QStringLiteral("Person%1").arg(i)).value_or(QString());
        if (name.isEmpty())
            break;
        names.append(name.left(kMostListNameLength));
    }
    return names;
}

QStringList ReadStoredNames(const QString& column, const QStringList& exclude)
{
    int32_t count = 0;
    if (FAILED(OvDBWGetReadTableDataCount(ovdb::kKeywordsInfo, &count)) || count <= 0)
        return {};
    QSet<QString> seen(exclude.begin(), exclude.end());
    QStringList names;
    for (int32_t first = 1; first <= count; first += kPageRows) {
        MetaIdxDataList rows;
        if (FAILED(OvDBWGetReadTableDataEx(first, std::min(count, first + kPageRows - 1), ovdb::kKeywordsInfo, &rows)))
            continue;
        for (const _tagMETAIDXDATA& row : rows) {
            for (const _tagMETATAG& tag : row.TagList) {
                if (tag.szName != column || tag.nType() != MetaType::Text)
                    continue;
                for (const QString& name : SplitStoredNames(tag.text())) {
                    if (!seen.contains(name)) {
                        seen.insert(name);
                        names.append(name);
                    }
                }
            }
        }
    }
    return names;
}

QStringList BuildPersonNames(const QString& listFile, const QString& separator)
{
    const QStringList fromFile = ReadPersonListFile(listFile);
    QStringList names = ReadStoredNames(ovdb::kPerson, fromFile);
    if (!names.isEmpty() && !fromFile.isEmpty())
        names.append(separator);
    names.append(fromFile);
    return names;
}

QString PrefectureFile()
{
    return JoinPath(CMTLGetExeDir(), QStringLiteral("placepile.ini"));
}

Prefectures ReadPrefectures(const QString& path)
{
    const platform::IniFile file(path);
    Prefectures prefectures;
    for (int i = 0; i < Prefectures::kCount; ++i) {
        const QString entry = QStringLiteral("Pref%1").arg(i);
        prefectures.names.append(file.value(QStringLiteral("Prefecture"), entry).value_or(QString()));
        prefectures.latitudes.append(file.value(QStringLiteral("Latitude"), entry).value_or(QString()));
        prefectures.longitudes.append(file.value(QStringLiteral("Longitude"), entry).value_or(QString()));
    }
    return prefectures;
}

} // namespace arrange
