#include "test_host.h"

#include <controller/view_commands.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

/// How light the pane is inside a frame, after the view has drawn.
int LightnessInside(ViewHost& host, QPoint framePoint)
{
    QTest::qWait(300);
    const QImage shot = host.pane().grab().toImage();
    int sum = 0;
    for (int dy = 0; dy < 10; ++dy)
        for (int dx = 0; dx < 10; ++dx)
            sum += shot.pixelColor(framePoint + QPoint(16 + dx, 16 + dy)).lightness();
    return sum / 100;
}

TEST(ViewClipboard, ACutPalesItsFramesEscapeTakesItBackAndAPasteMovesTheFiles)
{
    const QString from = support::TestPath(QStringLiteral("from"));
    MakeColouredPictures(from, 6, {64, 48});
    const QString odd =
        support::SavePicture(from + QStringLiteral("/p002 sea side #2.jpg"), support::FlatPicture({64, 48}, Qt::blue));
    const QString to = support::MakeFolder(QStringLiteral("to"));
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(from));
    View& view = host.view();

    const std::vector<ThumbnailPtr>& copies = view.Book().CentrePage()->Entries();
    ThumbnailPtr first, sea;
    for (const ThumbnailPtr& copy : copies) {
        if (copy->GetFileName() == QLatin1String("p000.jpg"))
            first = copy;
        if (copy->GetFullPath() == odd)
            sea = copy;
    }
    ASSERT_TRUE(first && sea);
    ASSERT_TRUE(view.SelectThumbnail(first->GetUniqueID() | 0x200000, true));
    ASSERT_TRUE(view.SelectThumbnail(sea->GetUniqueID() | 0x200000, true));
    const QPoint frame = host.FramePoint(*first);
    ASSERT_FALSE(frame.isNull());
    const int plain = LightnessInside(host, frame);

    ASSERT_TRUE(view.OnCommand(ViewCommand::kCut));
    const QByteArray gnome = support::desktop::ReadClipboard(QStringLiteral("x-special/gnome-copied-files"));
    EXPECT_TRUE(gnome.startsWith("cut\n")) << gnome.toStdString();
    EXPECT_TRUE(gnome.contains(QUrl::fromLocalFile(odd).toEncoded())) << gnome.toStdString();
    EXPECT_TRUE(support::desktop::ReadClipboard(QStringLiteral("text/uri-list")).contains("sea%20side%20%232.jpg"));
    EXPECT_TRUE(RealOf(first.get())->IsCut());
    const int pale = LightnessInside(host, frame);
    EXPECT_GT(pale, plain + 20) << "a cut frame is drawn pale";
    support::KeepScreenshot(host.pane(), QStringLiteral("view-cut"));

    // Escape takes the cut back and keeps the selection.
    QTest::keyClick(&host.pane(), Qt::Key_Escape);
    EXPECT_TRUE(support::WaitFor([] { return !CFileClipboard::HasClipboardFiles(); }));
    EXPECT_FALSE(RealOf(first.get())->IsCut());
    EXPECT_EQ(view.GetSelection().Records().size(), 2u);
    EXPECT_LT(std::abs(LightnessInside(host, frame) - plain), 8);

    // Cut again, and paste into an empty folder.
    ASSERT_TRUE(view.OnCommand(ViewCommand::kCut));
    ASSERT_TRUE(host.ShowFolder(to));
    {
        support::DialogScript script;
        script.ignore([](QWidget&) { return true; }); // the file tool's progress
        EXPECT_TRUE(view.OnCommand(ViewCommand::kPaste));
    }
    EXPECT_FALSE(QFile::exists(odd));
    EXPECT_FALSE(QFile::exists(from + QStringLiteral("/p000.jpg")));
    EXPECT_TRUE(QFile::exists(to + QStringLiteral("/p002 sea side #2.jpg")));
    EXPECT_TRUE(QFile::exists(to + QStringLiteral("/p000.jpg")));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Groups().Page(0)->Entries().size(), 2u) << "the view shows what is in the folder now";
}

} // namespace
} // namespace trevant::test
