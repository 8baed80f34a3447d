#include "test_host.h"

#include "support/registry_key.h"

#include <cmlib/window_messages.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

uint32_t Cubeview(const char* name)
{
    return CRegistryKey(keys::kCubeview).GetDword(QString::fromLatin1(name), 0xFFFF);
}

/// The lines of the decode trace, and whether the centre sheet was wholly decoded when its line came.
struct DecodeTrace
{
    static inline DecodeTrace* current = nullptr;
    static inline QtMessageHandler previous = nullptr;

    explicit DecodeTrace(const View* watched) : view(watched)
    {
        current = this;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (current && qstrcmp(context.category, "pictavo.trevant.decode") == 0)
                current->Take(text);
            else if (previous)
                previous(type, context, text);
        });
    }
    ~DecodeTrace()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }

    void Take(const QString& text)
    {
        lines << text;
        if (!text.startsWith(QLatin1String("centre sheet shown")) || !view)
            return;
        const CThumbnailPage* centre = view->Book().CentrePage();
        centreWhole = centre != nullptr;
        for (const ThumbnailPtr& copy : centre ? centre->Entries() : std::vector<ThumbnailPtr>{})
            centreWhole = centreWhole && copy->GetAlias()->GetDecodeImageType() != DecodeKind::None;
    }

    const View* view;
    QStringList lines;
    bool centreWhole = false;
};

TEST(FolderView, ShowsAFolderOfPicturesInNameOrder)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 200);
    ViewHost host;
    ASSERT_TRUE(support::WaitFor([&] { return !host.MessagesOf(OVM_REGISTER_WINDOW).empty(); }));
    const auto registered = host.MessagesOf(OVM_REGISTER_WINDOW);
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_EQ(registered[0].wParam, host.panePort());
    EXPECT_EQ(registered[0].lParam, 0);

    ASSERT_TRUE(host.ShowFolder(folder));
    const View& view = host.view();
    ASSERT_EQ(view.Groups().Count(), 1);
    EXPECT_EQ(view.Groups().Page(0)->Count(), 200);
    const CThumbnailPage* centre = view.Book().CentrePage();
    ASSERT_NE(centre, nullptr);
    const auto entries = centre->Entries();
    ASSERT_GT(entries.size(), 1U);
    EXPECT_EQ(entries.front()->GetFileName(), QStringLiteral("p000.jpg"));
    EXPECT_EQ(entries[1]->GetFileName(), QStringLiteral("p001.jpg"));
    for (const ThumbnailPtr& copy : entries)
        EXPECT_EQ(copy->GetAlias()->GetDecodeImageType(), DecodeKind::Picture);

    EXPECT_EQ(Cubeview("Busy"), 0U);
    EXPECT_EQ(Cubeview("ChangeFolder"), 0U);
    ASSERT_FALSE(host.status.progress.empty());
    EXPECT_EQ(host.status.progress.back(), -1);
    EXPECT_TRUE(host.status.fileCount.contains(QStringLiteral("200"))) << host.status.fileCount.toStdString();

    // What the screen shows, not a new drawing: the caption strip names the folder.
    const QRect onScreen(host.pane().mapToGlobal(QPoint(0, 0)), host.pane().size());
    const QImage screen = support::desktop::GrabScreen().copy(onScreen);
    support::KeepScreenshot(screen, QStringLiteral("trevant-folder-screen"));
    EXPECT_GT(support::CountPixelsNear(screen.copy(0, 0, screen.width(), 26), QColor(45, 124, 156), 40), 100);

    host.view().Device().Update();
    const QImage shot = support::KeepScreenshot(host.pane(), QStringLiteral("trevant-folder"));
    EXPECT_GT(support::CountPixelsNear(shot, PictureColour(0), 12), 300);
    EXPECT_GT(support::CountPixelsNear(shot, PictureColour(1), 12), 300);
}

TEST(FolderView, TheDecodeTraceTellsWhenTheCentreSheetIsShownWholeAndWhenDecodingEnds)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 120);
    ViewHost host;
    DecodeTrace trace(&host.view());
    ASSERT_TRUE(host.ShowFolder(folder));
    EXPECT_TRUE(trace.lines.isEmpty()) << trace.lines.join(u'\n').toStdString(); // off unless asked for

    QLoggingCategory::setFilterRules(QStringLiteral("pictavo.trevant.decode.debug=true"));
    const QString other = support::TestPath(QStringLiteral("more"));
    MakeColouredPictures(other, 120);
    ASSERT_TRUE(host.ShowFolder(other));
    ASSERT_TRUE(support::WaitFor(
        [&] { return !trace.lines.isEmpty() && trace.lines.back().startsWith(QLatin1String("decoding ended")); }));
    QLoggingCategory::setFilterRules(QString());
    const int perSheet = int(host.view().Book().CentrePage()->Entries().size());
    // First the centre sheet, last the end; a sheet built again in between may tell its centre again.
    ASSERT_GE(trace.lines.size(), 2);
    EXPECT_EQ(trace.lines.front(), QStringLiteral("centre sheet shown: %1 pictures of %2").arg(perSheet).arg(other))
        << trace.lines.join(u'\n').toStdString();
    EXPECT_TRUE(trace.centreWhole);
    EXPECT_EQ(trace.lines.back(), QStringLiteral("decoding ended in %1").arg(other))
        << trace.lines.join(u'\n').toStdString();
}

} // namespace
} // namespace trevant::test
