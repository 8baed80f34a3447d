#include "test_host.h"

#include "commands/drop_source.h"
#include "support/registry_key.h"

#include <cubelume/hit_ids.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

namespace desktop = support::desktop;

QString Number(int value)
{
    return QString::number(value);
}

/// Drags with the real mouse from `start` to the middle of `target`, and gives what the peer wrote up to its "end".
QStringList DragTo(support::RunningProgram& peer, QPoint start, const QRect& target)
{
    const QPoint end = target.center();
    QProcess mouse;
    mouse.start(QStringLiteral("xdotool"), {"mousemove",
                                            "--sync",
                                            Number(start.x()),
                                            Number(start.y()),
                                            "mousedown",
                                            "1",
                                            "sleep",
                                            "0.2",
                                            "mousemove",
                                            Number(start.x() + 4),
                                            Number(start.y()),
                                            "sleep",
                                            "0.1",
                                            "mousemove",
                                            Number(start.x() + 30),
                                            Number(start.y() + 5),
                                            "sleep",
                                            "0.3",
                                            "mousemove",
                                            Number(end.x() - 20),
                                            Number(end.y()),
                                            "sleep",
                                            "0.3",
                                            "mousemove",
                                            Number(end.x()),
                                            Number(end.y()),
                                            "sleep",
                                            "0.3",
                                            "mouseup",
                                            "1"});
    QStringList lines;
    QByteArray pending;
    EXPECT_TRUE(support::WaitFor(
        [&] {
            pending += peer.process().readAllStandardOutput();
            while (pending.contains('\n')) {
                const qsizetype at = pending.indexOf('\n');
                lines << QString::fromUtf8(pending.left(at));
                pending.remove(0, at + 1);
            }
            return lines.contains(QStringLiteral("end"));
        },
        std::chrono::seconds(30)))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(support::WaitFor([&] { return mouse.state() == QProcess::NotRunning; }));
    return lines;
}

TEST(ViewDrag, AFileAndTwoFoldersReachAnotherProgramWithTheirOwnPathsAndStayWhereTheyAre)
{
    CRegistryKey(keys::kCubeview).SetDword(QStringLiteral("FolderVisible"), 1);
    const QString folder = support::TestPath(QStringLiteral("drag"));
    MakeColouredPictures(folder, 3, {64, 48});
    const QString one = support::MakeFolder(QStringLiteral("drag/sub one"));
    const QString two = support::MakeFolder(QStringLiteral("drag/sub two"));
    support::SavePicture(one + QStringLiteral("/inner.jpg"), support::FlatPicture({64, 48}, Qt::yellow));
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();

    ThumbnailPtr file, first, second;
    for (const ThumbnailPtr& copy : view.Book().CentrePage()->Entries()) {
        const QString path = copy->GetFullPath();
        if (path == folder + QStringLiteral("/p001.jpg"))
            file = copy;
        else if (path == one)
            first = copy;
        else if (path == two)
            second = copy;
    }
    ASSERT_TRUE(file && first && second);
    // The folders are not first in the selection: each still travels as itself.
    for (const ThumbnailPtr& copy : {file, first, second})
        ASSERT_TRUE(view.SelectThumbnail(kHitFrame | (copy->GetUniqueID() & 0xFFFF), true));

    support::RunningProgram peer(support::TestOnlyFile(QStringLiteral("drop_peer")),
                                 {QStringLiteral("1040"), QStringLiteral("200")});
    ASSERT_EQ(peer.readLine(), QStringLiteral("ready"));
    const QRect target = desktop::WindowRect(desktop::WaitForWindow(QStringLiteral("^drop peer$")));
    ASSERT_FALSE(target.isEmpty());
    const QPoint start = host.pane().mapToGlobal(host.FramePoint(*file) + QPoint(20, 20));

    // While the pointer is over the other program, the picture of the dragged file follows it.
    QTimer::singleShot(850, [] { support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("view-drag")); });
    const QStringList lines = DragTo(peer, start, target);
    EXPECT_TRUE(support::WaitFor([&] { return !view.IsDragging(); }));

    ASSERT_GE(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.mid(0, 3), QStringList({folder + QStringLiteral("/p001.jpg"), one, two}));
    EXPECT_EQ(lines[3], QStringLiteral("folders %1/|%1/|%1/||").arg(folder));
    // The peer answered with a move, as a file manager does; the view leaves moving to it.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/p001.jpg")));
    EXPECT_TRUE(QFile::exists(one + QStringLiteral("/inner.jpg")));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Busy"), 9), 0u);
    EXPECT_EQ(view.GetSelection().Records().size(), 3u);
}

TEST(ViewDrag, WhenAFileManagerMovesTheFilesAfterTheDropTheViewFollows)
{
    const QString folder = support::TestPath(QStringLiteral("moving"));
    MakeColouredPictures(folder, 3, {64, 48});
    const QString elsewhere = support::MakeFolder(QStringLiteral("elsewhere"));
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    ThumbnailPtr file;
    for (const ThumbnailPtr& copy : view.Book().CentrePage()->Entries())
        if (copy->GetFileName() == QLatin1String("p001.jpg"))
            file = copy;
    ASSERT_TRUE(file);
    ASSERT_TRUE(view.SelectThumbnail(kHitFrame | (file->GetUniqueID() & 0xFFFF), true));

    support::RunningProgram peer(support::TestOnlyFile(QStringLiteral("drop_peer")),
                                 {QStringLiteral("1040"), QStringLiteral("200"), elsewhere});
    ASSERT_EQ(peer.readLine(), QStringLiteral("ready"));
    const QRect target = desktop::WindowRect(desktop::WaitForWindow(QStringLiteral("^drop peer$")));
    const QStringList lines = DragTo(peer, host.pane().mapToGlobal(host.FramePoint(*file) + QPoint(20, 20)), target);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), folder + QStringLiteral("/p001.jpg"));
    EXPECT_TRUE(support::WaitFor([&] { return view.Groups().Page(0)->Entries().size() == 2; }))
        << "the moved file leaves the view once it has gone";
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/p001.jpg")));
}

} // namespace
} // namespace trevant::test
