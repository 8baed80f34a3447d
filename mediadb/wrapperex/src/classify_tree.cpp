#include "library.h"

#include <tablinkex/classify_tree.h>

#include <arcalog/names.h>
#include <cmlib/paths.h>
#include <platform/ini_file.h>
#include <platform/language.h>
#include <tablink/database_use.h>

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace {

class ClassifyTree
{
    Q_DECLARE_TR_FUNCTIONS(ClassifyTree)

public:
    static QString date() { return tr("Date"); }
    static QString year(int year) { return tr("%1 Year").arg(year); }
    static QString day(int day) { return tr("%1 Days").arg(day); }
    static QStringList months()
    {
        return tr("January,February,March,April,May,June,July,August,September,October,November,December").split(u',');
    }
    static QString personOrScene() { return tr("Person or Scene"); }
    static QString person() { return tr("Person"); }
    static QString landscape() { return tr("Landscape"); }
    static QString location() { return tr("Location"); }
    static QString coordinatesOnly() { return tr("Latitude and longitude information only"); }
    static QString keyword() { return tr("Keyword"); }
    static QString personName() { return tr("Person", "the category of files by the names of the persons on them"); }
    static QString modelName() { return tr("Model Name"); }

    static constexpr const char* kNoCityName = QT_TR_NOOP("No city name");
    static constexpr const char* kNear = QT_TR_NOOP("Near");

    /// The text in each of the suite's languages.
    static QStringList inEveryLanguage(const char* text)
    {
        QStringList texts;
        for (const auto language : {platform::Language::English, platform::Language::Japanese,
                                    platform::Language::German, platform::Language::French})
            texts.append(platform::TranslateInto(language, "ClassifyTree", text));
        return texts;
    }
};

/// A text inside one of the queries' string literals.
QString Literal(const QString& text)
{
    QString quoted = text;
    return quoted.replace(u'\'', QStringLiteral("''"));
}

qint64 StartOfDay(QDate date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

QString DateQuery(qint64 from, qint64 to)
{
    return QStringLiteral("SELECT * FROM DateTimeInfo WHERE (DateTimeInfo.RecordedTime>=%1) AND "
                          "(DateTimeInfo.RecordedTime<%2)")
        .arg(from)
        .arg(to);
}

/// The prefectures in the order of "placepile.ini" beside the programs. Without the file, none has a rank.
const QStringList& PrefectureOrder()
{
    static const QStringList order = [] {
        QStringList names;
        const platform::IniFile ini(CMTLGetExeDir() + QStringLiteral("/placepile.ini"));
        for (int i = 1; i <= 47; ++i)
            names.append(ini.value(QStringLiteral("Prefecture"), QStringLiteral("Pref%1").arg(i)).value_or(QString()));
        return names;
    }();
    return order;
}

enum class Order { Appended, Prefecture, Locale };

/// The child of `parent` titled `title`, made where `order` puts it if there is none.
CClassifyTag* Child(CClassifyTag* parent, const QString& title, Order order)
{
    auto& children = parent->m_listChild;
    for (const auto& child : children) {
        if (child->m_strTitle == title)
            return child.get();
    }
    auto place = children.end();
    if (order == Order::Prefecture) {
        const auto rank = [](const QString& name) { return PrefectureOrder().indexOf(name); };
        const qsizetype own = rank(title);
        place = std::find_if(children.begin(), children.end(),
                             [&](const auto& child) { return rank(child->m_strTitle) > own; });
    } else if (order == Order::Locale) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(true);
        place = std::find_if(children.begin(), children.end(),
                             [&](const auto& child) { return collator.compare(child->m_strTitle, title) > 0; });
    }
    auto node = std::make_unique<CClassifyTag>();
    node->m_strTitle = title;
    return children.insert(place, std::move(node))->get();
}

CClassifyTag* AppendNode(CClassifyTag* parent, const QString& title, const QString& query = {})
{
    auto node = std::make_unique<CClassifyTag>();
    node->m_strTitle = title;
    node->m_strSQL = query;
    parent->m_listChild.push_back(std::move(node));
    return parent->m_listChild.back().get();
}

QString Code(HRESULT result)
{
    return QString::number(uint32_t(result), 16).toUpper().rightJustified(8, u'0');
}

/// Reads a data table in pages of 100 rows and hands each row to `take`. False when the table is empty or cannot be
/// counted. A page that fails is left out, after a second try where `retry` says so.
bool ReadTable(const QString& table, const char* builder, bool retry,
               const std::function<void(const MetaTagList&)>& take)
{
    int32_t count = 0;
    if (FAILED(OvDBWGetReadTableDataCount(table, &count)) || count <= 0)
        return false;
    constexpr int32_t kPage = 100;
    for (int32_t first = 1; first <= count; first += kPage) {
        MetaIdxDataList page;
        const int32_t last = std::min(count, first + kPage - 1);
        HRESULT result = OvDBWGetReadTableDataEx(first, last, table, &page);
        if (FAILED(result)) {
            tablinkex::Trace(
                QStringLiteral("%1::OvDBWGetReadTableDataEx(%2)").arg(QLatin1String(builder), Code(result)));
            if (!retry)
                continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
            page.clear();
            result = OvDBWGetReadTableDataEx(first, last, table, &page);
            if (FAILED(result)) {
                tablinkex::Trace(
                    QStringLiteral("%1::OvDBWGetReadTableDataEx[retry](%2)").arg(QLatin1String(builder), Code(result)));
                continue;
            }
        }
        for (const _tagMETAIDXDATA& row : page)
            take(row.TagList);
    }
    return true;
}

QString TextOf(const MetaTagList& tags, const QString& column)
{
    const _tagMETATAG* tag = FindMetaTag(tags, column);
    return tag ? tag->text() : QString();
}

bool IsJapanese()
{
    return platform::CurrentLanguage() == platform::Language::Japanese;
}

void BuildByDate(CClassifyTag* root)
{
    std::vector<int32_t> times;
    ReadTable(ovdb::kDateTimeInfo, "ovdbwxCreateClassifyTreeByDateTime", false, [&](const MetaTagList& tags) {
        const _tagMETATAG* tag = FindMetaTag(tags, ovdb::kRecordedTime);
        if (tag && tag->nType() == MetaType::Integer && tag->integer() >= 0)
            times.push_back(tag->integer());
    });
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    auto dateNode = std::make_unique<CClassifyTag>();
    dateNode->m_strTitle = ClassifyTree::date();
    const QStringList months = ClassifyTree::months();
    const auto numberOf = [](const CClassifyTag* node) { return node->m_nData[CClassifyTag::kDateNumber]; };
    for (const int32_t time : times) {
        const QDate date = QDateTime::fromSecsSinceEpoch(time).toLocalTime().date();
        auto& years = dateNode->m_listChild;
        if (years.empty() || numberOf(years.back().get()) != date.year()) {
            CClassifyTag* year = AppendNode(
                dateNode.get(), IsJapanese() ? ClassifyTree::year(date.year()) : QString::number(date.year()),
                DateQuery(StartOfDay(QDate(date.year(), 1, 1)), StartOfDay(QDate(date.year() + 1, 1, 1))));
            year->m_nData[CClassifyTag::kDateNumber] = date.year();
        }
        CClassifyTag* year = years.back().get();
        if (year->m_listChild.empty() || numberOf(year->m_listChild.back().get()) != date.month()) {
            const QDate first(date.year(), date.month(), 1);
            CClassifyTag* month = AppendNode(year, months.value(date.month() - 1),
                                             DateQuery(StartOfDay(first), StartOfDay(first.addMonths(1))));
            month->m_nData[CClassifyTag::kDateNumber] = date.month();
        }
        CClassifyTag* month = year->m_listChild.back().get();
        if (month->m_listChild.empty() || numberOf(month->m_listChild.back().get()) != date.day()) {
            // A day ends at the next midnight, which is not always 86,400 seconds away.
            CClassifyTag* day =
                AppendNode(month, IsJapanese() ? ClassifyTree::day(date.day()) : QString::asprintf("%02d", date.day()),
                           DateQuery(StartOfDay(date), StartOfDay(date.addDays(1))));
            day->m_nData[CClassifyTag::kDateNumber] = date.day();
        }
    }
    root->m_listChild.push_back(std::move(dateNode));
}

void BuildByPersonOrScene(CClassifyTag* root)
{
    if (!QFileInfo::exists(CMTLGetExeDir() + QStringLiteral("/mienpile.kxa")))
        return;
    int32_t count = 0;
    if (FAILED(OvDBWGetReadTableDataCount(ovdb::kFaceDetection, &count)) || count <= 0)
        return;
    CClassifyTag* node = AppendNode(root, ClassifyTree::personOrScene());
    AppendNode(node, ClassifyTree::person(),
               QStringLiteral("SELECT * FROM FaceDetection WHERE (FaceDetection.Scene=1)"));
    AppendNode(node, ClassifyTree::landscape(),
               QStringLiteral("SELECT * FROM FaceDetection WHERE (FaceDetection.Scene=0)"));
}

void BuildByLocation(CClassifyTag* root)
{
    int32_t count = 0;
    if (FAILED(OvDBWGetReadTableDataCount(ovdb::kLocation, &count)) || count <= 0)
        return;
    CClassifyTag* places = AppendNode(root, ClassifyTree::location());
    const QStringList near = ClassifyTree::inEveryLanguage(ClassifyTree::kNear);
    bool coordinatesOnly = false;
    ReadTable(ovdb::kLocation, "ovdbwxCreateClassifyTreeByLocation", true, [&](const MetaTagList& tags) {
        const QString pref = TextOf(tags, ovdb::kPref);
        if (!FindMetaTag(tags, ovdb::kPref) && FindMetaTag(tags, ovdb::kLatitude))
            coordinatesOnly = true;
        if (pref.isEmpty())
            return;
        CClassifyTag* prefecture = Child(places, pref, Order::Prefecture);
        prefecture->m_strSQL = QStringLiteral("SELECT * FROM Location WHERE (Location.Pref='%1')").arg(Literal(pref));
        const QString cityName = TextOf(tags, ovdb::kCity);
        if (cityName.isEmpty())
            return;
        CClassifyTag* city = Child(prefecture, cityName, Order::Appended);
        city->m_strSQL = QStringLiteral("SELECT * FROM Location WHERE (Location.Pref='%1' AND Location.City='%2')")
                             .arg(Literal(pref), Literal(cityName));
        const QString townName = TextOf(tags, ovdb::kTown);
        const bool isNear = std::any_of(near.begin(), near.end(), [&](const QString& suffix) {
            return !suffix.isEmpty() && cityName.endsWith(suffix);
        });
        if (townName.isEmpty() || isNear)
            return;
        CClassifyTag* town = Child(city, townName, Order::Appended);
        town->m_strSQL = QStringLiteral("SELECT * FROM Location WHERE (Location.Pref='%1' AND Location.City='%2' AND "
                                        "Location.Town='%3')")
                             .arg(Literal(pref), Literal(cityName), Literal(townName));
    });
    if (coordinatesOnly) {
        AppendNode(
            places, ClassifyTree::coordinatesOnly(),
            QStringLiteral("SELECT * FROM Location WHERE Location.Pref Is Null AND Location.Latitude Is Not Null"));
    }
    // A prefecture whose only city is "no city name" shows no city at all.
    const QStringList noCity = ClassifyTree::inEveryLanguage(ClassifyTree::kNoCityName);
    for (const auto& prefecture : places->m_listChild) {
        if (prefecture->m_listChild.size() == 1 && noCity.contains(prefecture->m_listChild.front()->m_strTitle))
            prefecture->m_listChild.clear();
    }
}

void BuildByNames(CClassifyTag* root, const QString& column, const QString& title, const char* builder,
                  const QString& query)
{
    QStringList names;
    std::set<QString> seen;
    ReadTable(ovdb::kKeywordsInfo, builder, false, [&](const MetaTagList& tags) {
        const _tagMETATAG* tag = FindMetaTag(tags, column);
        if (!tag || tag->nType() != MetaType::Text)
            return;
        for (const QString& name : SplitKeywords(tag->text())) {
            if (seen.insert(name).second)
                names.append(name);
        }
    });
    if (names.isEmpty())
        return;
    CClassifyTag* category = AppendNode(root, title);
    for (const QString& name : names)
        Child(category, name, Order::Locale)->m_strSQL = query.arg(Literal(name));
}

void BuildByModel(CClassifyTag* root)
{
    int32_t count = 0;
    if (FAILED(OvDBWGetReadTableDataCount(ovdb::kCameraInfo, &count)) || count <= 0)
        return;
    CClassifyTag* cameras = AppendNode(root, ClassifyTree::modelName());
    ReadTable(ovdb::kCameraInfo, "ovdbwxCreateClassifyTreeByModel", true, [&](const MetaTagList& tags) {
        const QString maker = TextOf(tags, ovdb::kMake);
        if (maker.isEmpty())
            return;
        CClassifyTag* makerNode = Child(cameras, maker, Order::Appended);
        makerNode->m_strSQL =
            QStringLiteral("SELECT * FROM CameraInfo WHERE (CameraInfo.Make='%1')").arg(Literal(maker));
        const QString model = TextOf(tags, ovdb::kModel);
        if (model.isEmpty())
            return;
        Child(makerNode, model, Order::Appended)->m_strSQL =
            QStringLiteral("SELECT * FROM CameraInfo WHERE (CameraInfo.Make='%1') AND (CameraInfo.Model='%2')")
                .arg(Literal(maker), Literal(model));
    });
}

} // namespace

HRESULT CClassifyTag::GetFileList(QStringList* paths) const
{
    if (!paths)
        return E_INVALIDARG;
    if (m_strSQL.isEmpty())
        return S_FALSE;
    QStringList found;
    const HRESULT result = OvDBWQuery(m_strSQL, &found);
    if (SUCCEEDED(result)) {
        for (const QString& path : found) {
            if (!path.isEmpty())
                paths->append(path);
        }
    }
    return result;
}

HRESULT OvDBWxCreateClassifyTree(CClassifyTag* root)
{
    if (!root)
        return E_INVALIDARG;
    const tablink::DatabaseUse use;
    BuildByDate(root);
    BuildByPersonOrScene(root);
    BuildByLocation(root);
    BuildByNames(root, ovdb::kKeywords, ClassifyTree::keyword(), "ovdbwxCreateClassifyTreeByKeyword",
                 QStringLiteral("SELECT * FROM KeywordsInfo WHERE InStr(1,Keywords,'|%1|',0)>0"));
    BuildByNames(root, ovdb::kPerson, ClassifyTree::personName(), "ovdbwxCreateClassifyTreeByManualPerson",
                 QStringLiteral("SELECT * FROM KeywordsInfo WHERE InStr(1,Person,'|%1|',0)>0"));
    BuildByModel(root);
    return S_OK;
}

HRESULT OvDBWxDeleteClassifyTree(CClassifyTag* node)
{
    if (!node)
        return E_INVALIDARG;
    node->m_listChild.clear();
    return S_OK;
}
