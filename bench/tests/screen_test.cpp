#include <platform/folders.h>

#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

/// A figure of bench_screen's output line, or -1 where it has none.
double Figure(const QString& output, const QString& name)
{
    const QRegularExpressionMatch match =
        QRegularExpression("\\b" + QRegularExpression::escape(name) + "=([0-9.]+)").match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

support::ToolResult Watch(const QStringList& watcherArguments, const QStringList& fixtureArguments)
{
    return support::RunTool(platform::ProgramFolder() + "/bench_screen",
                            watcherArguments + QStringList{"--", support::TestOnlyFile("screen_fixture")} +
                                fixtureArguments);
}

// A program that is still at work may bring no photograph for longer than the watcher waits for a still screen, while
// other things on its screen change: the screen has not stood still, and the photograph and the memory that come
// after the pause are the ones measured.
TEST(ScreenTest, ChangesWithoutPhotographsKeepTheScreenFromStandingStill)
{
    const support::ToolResult result = Watch({"--quiet", "1500", "--after", "500"}, {"late", "3000", "96"});
    ASSERT_EQ(result.exitCode, 0) << result.errors.constData();
    const QString output = result.text();
    EXPECT_GE(Figure(output, "filled_ms"), 3000) << qPrintable(output);
    EXPECT_GE(Figure(output, "changed_ms"), Figure(output, "filled_ms")) << qPrintable(output);
    EXPECT_GE(Figure(output, "rss_mib"), 96) << qPrintable(output);
    EXPECT_GE(Figure(output, "photo_blocks"), 2 * 80) << qPrintable(output);
    EXPECT_TRUE(output.contains("processes=screen_fixture")) << qPrintable(output);
}

// A run in which the program fails gives no figures.
TEST(ScreenTest, AProgramThatFailsIsNotMeasured)
{
    struct Case
    {
        QStringList fixture;
        QString says;
    };
    const Case cases[] = {
        {{"exit", "3"}, "ended with status 3 before its screen stood still"},
        {{"plain"}, "the screen never showed photographs"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(qPrintable(one.fixture.join(' ')));
        const support::ToolResult result = Watch({"--quiet", "1500", "--after", "500", "--limit", "3000"}, one.fixture);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(QString::fromUtf8(result.errors).contains(one.says)) << result.errors.constData();
        EXPECT_FALSE(result.text().contains("rss_mib")) << qPrintable(result.text());
    }
}

} // namespace
