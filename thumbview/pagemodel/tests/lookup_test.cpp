// A second visit's look-ups run in a process that maps no Qt Gui, and drawing an icon still loads it.

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>

#include <gtest/gtest.h>

namespace {

/// The peer's answer on `folder`: pictures, icons, sum of the thumbnails, Qt Gui's mapped libraries.
QStringList LookUp(const QString& program, const QString& folder)
{
    const support::ToolResult result = support::RunTool(program, {folder});
    EXPECT_EQ(result.exitCode, 0) << result.errors.constData();
    return result.text().split(u' ');
}

} // namespace

TEST(Lookup, SecondVisitMapsNoQtGuiAndIconsStillDraw)
{
    const QString program = support::MakeProgramFolder({"lookup_peer"}) + QStringLiteral("/lookup_peer");
    const QString photos = support::MakeFolder(QStringLiteral("photos"));
    for (int i = 0; i < 3; ++i)
        support::SavePicture(photos + QStringLiteral("/photo%1.jpg").arg(i), support::PhotoLikePicture({640, 480}, i));

    const QStringList first = LookUp(program, photos);
    const QStringList second = LookUp(program, photos);
    ASSERT_EQ(first.size(), 4) << qPrintable(first.join(u' '));
    ASSERT_EQ(second.size(), 4) << qPrintable(second.join(u' '));
    EXPECT_EQ(second[0], QStringLiteral("3"));
    EXPECT_EQ(second[1], QStringLiteral("0"));
    // The stored thumbnails are the ones that the first visit made.
    EXPECT_EQ(second[2], first[2]);
    EXPECT_EQ(second[3], QStringLiteral("none"));

    // A file that is shown by its icon has the page model load its drawing, and with it Qt Gui.
    const QString others = support::MakeFolder(QStringLiteral("others"));
    support::WriteFile(others + QStringLiteral("/notes.txt"), "notes");
    const QStringList icon = LookUp(program, others);
    ASSERT_EQ(icon.size(), 4) << qPrintable(icon.join(u' '));
    EXPECT_EQ(icon[0], QStringLiteral("0"));
    EXPECT_EQ(icon[1], QStringLiteral("1"));
    EXPECT_NE(icon[3], QStringLiteral("none"));
}
