#include "support/registry_key.h"
#include "widgets/cg_menu.h"

#include <platform/settings.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace trevant {
namespace {

const QString kExportMenu = QStringLiteral("Software\\Tessavo\\Ovidra2\\ExportMenu");

void AddExport(const QString& name, std::optional<uint32_t> index)
{
    if (index)
        platform::settings::WriteNumber(kExportMenu + u'\\' + name, QStringLiteral("index"), *index);
    else
        platform::settings::WriteText(kExportMenu + u'\\' + name, QStringLiteral("other"), QStringLiteral("x"));
}

struct Shown
{
    QString text;
    uint32_t command;
    bool enabled;
};

std::vector<Shown> ItemsOf(const QMenu& menu)
{
    std::vector<Shown> items;
    for (const QAction* action : menu.actions())
        items.push_back({action->text(), action->data().toUInt(), action->isEnabled()});
    return items;
}

TEST(ContextMenu, ExportEntriesStandInlineInIndexAndNameOrderAndAtMostEleven)
{
    // Twelve plug-ins; two share an index, one has none.
    for (int i = 0; i < 10; ++i)
        AddExport(QStringLiteral("Export %1").arg(QChar(u'A' + i)), 10 + i);
    AddExport(QStringLiteral("Album"), 12);
    AddExport(QStringLiteral("Zeta"), std::nullopt);

    const std::vector<ExportEntry> entries = ReadExportEntries();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[0].index, 0u) << "no index counts as 0";
    EXPECT_TRUE(entries[0].name.isEmpty()) << "and leaves the entry without a name";
    EXPECT_EQ(entries[3].name, QStringLiteral("Album"));
    EXPECT_EQ(entries[4].name, QStringLiteral("Export C")) << "equal indexes in name order";

    COvCGMenu menu;
    const std::unique_ptr<QMenu> built =
        menu.Build({{29433, false}, {0, false}, {57637, true}, {kExportPlaceholder, false}, {29404, false}}, entries);
    const std::vector<Shown> items = ItemsOf(*built);
    ASSERT_EQ(items.size(), 3u + 10u + 1u) << "the unnamed entry takes the first id and is not shown";
    EXPECT_EQ(items[0].text, QStringLiteral("&Focus View"));
    EXPECT_TRUE(built->actions().at(1)->isSeparator());
    EXPECT_EQ(items[2].text, QStringLiteral("&Paste"));
    EXPECT_FALSE(items[2].enabled) << "greyed, still there";
    EXPECT_EQ(items[3].text, QStringLiteral("Export A"));
    EXPECT_EQ(items[3].command, kFirstExportCommand + 1);
    EXPECT_EQ(items[12].command, kLastExportCommand);
    EXPECT_EQ(items[13].text, QStringLiteral("Pr&operties"));

    built->popup(QPoint(40, 40));
    ASSERT_TRUE(support::WaitFor([&] { return built->isVisible(); }));
    built->setActiveAction(built->actions().at(5));
    // A greyed caption is drawn lighter than an enabled one.
    const QImage shot = built->grab().toImage();
    const auto darkest = [&](int action) {
        const QRect row = built->actionGeometry(built->actions().at(action)) & shot.rect();
        int value = 255;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                value = std::min(value, qGray(shot.pixel(x, y)));
        return value;
    };
    EXPECT_GT(darkest(2), darkest(0) + 40) << "Paste is greyed";
    support::KeepScreenshot(*built, QStringLiteral("context-menu"));
    built->close();
}

TEST(ContextMenu, TrackingGivesTheChosenCommand)
{
    AddExport(QStringLiteral("Web album"), 1);
    AddExport(QStringLiteral("Mail"), 2);
    AddExport(QStringLiteral("Disc"), 3);
    COvCGMenu menu;
    QTimer::singleShot(200, [] {
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(shown);
        shown->setActiveAction(shown->actions().at(3));
        QTest::keyClick(shown, Qt::Key_Return);
    });
    EXPECT_EQ(menu.TrackPopup(nullptr, QPoint(50, 50), {{57634, false}, {kExportPlaceholder, false}}),
              kFirstExportCommand + 2)
        << "the third export entry";
}

} // namespace
} // namespace trevant
