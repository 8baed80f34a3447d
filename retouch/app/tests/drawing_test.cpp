// The editing tools in the program's own window, driven by the real mouse through the X server.

#include "main_frame.h"

#include <retouchdoc/settings.h>

#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace retouch;

namespace {

/// The program's window on the screen, with a page whose first frame is `frame` and nothing in it.
class Program
{
public:
    Program()
    {
        LoadSettings();
        EXPECT_TRUE(m_frame.ProcessCommandLine({}, true));
        EXPECT_TRUE(support::WaitFor([&] { return m_frame.isVisible() && m_frame.isActiveWindow(); }));
    }

    /// A page whose first frame has `frameSize`, a grey background and nothing on it, edited at its fit zoom.
    void EditFrameOf(QSize frameSize)
    {
        const COLORREF grey = RGB(128, 128, 128);
        const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
        const int w = frameSize.width();
        const int h = frameSize.height();
        EXPECT_TRUE(
            Document().Relayout({w + 20, h}, {{0, 0, w, h}, {w, 0, w + 20, 20}}, shapes, 2, BackgroundSolid, &grey));
        m_frame.View().SetHighlightedFrame(0);
        m_frame.SwitchToEditMode();
        Settle();
    }

    CPhotoDoc& Document() { return m_frame.Document(); }
    CPhotoView& View() { return m_frame.View(); }
    CMainFrame& Frame() { return m_frame; }

    CObjComm* AddLine(const Rect& ends)
    {
        auto line = std::make_unique<CObjLine>(ends);
        line->m_shpAtr.nLinWid = 1;
        line->m_shpAtr.clrLine = RGB(255, 255, 0);
        CObjComm* added = line.get();
        Document().AddObject(0, std::move(line));
        View().viewport()->update();
        return added;
    }

    /// Where a page point is on the screen.
    QPoint Screen(QPoint page) { return View().viewport()->mapToGlobal(View().Mapping().PageToClient(page)); }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QThread::msleep(30);
        }
    }
    static void MoveTo(QPoint screen)
    {
        support::desktop::Xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y())});
        Settle();
    }
    static void Click(QPoint screen, bool shift = false)
    {
        MoveTo(screen + QPoint(5, 5));
        if (shift)
            support::desktop::Xdotool({"keydown", "shift"});
        support::desktop::Click(screen);
        if (shift)
            support::desktop::Xdotool({"keyup", "shift"});
        Settle();
    }
    /// Presses at `from`, moves in steps to `to` and lets go there.
    static void Drag(QPoint from, QPoint to)
    {
        MoveTo(from);
        support::desktop::Xdotool({"mousedown", "1"});
        Settle();
        for (int i = 1; i <= 6; ++i)
            MoveTo(from + (to - from) * i / 6);
        support::desktop::Xdotool({"mouseup", "1"});
        Settle();
    }

    /// What the screen shows of the view.
    QImage Shown()
    {
        Settle();
        const QRect area(View().viewport()->mapToGlobal(QPoint()), View().viewport()->size());
        return support::desktop::GrabScreen().copy(area);
    }

private:
    CMainFrame m_frame;
};

} // namespace

TEST(EditingInTheWindow, LinesOfEveryDirectionAreClickedBandedAndMovedWithoutTrails)
{
    for (const int zoom : {12, 600}) {
        // At 12 % the frame is about as large as a 24-megapixel photo; at 600 % a corner of a small one shows.
        const bool far = zoom == 12;
        Program program;
        const QSize window = program.View().size() - QSize(5, 5);
        program.EditFrameOf(far ? window * 100 / 13 : QSize{800, 600});
        program.View().SetZoomCommand(zoom);
        Program::Settle();
        ASSERT_EQ(program.View().Zoom(), zoom);
        // The drawing below in tenths of its page pixels.
        const int k = far ? 500 : 7;
        const auto at = [&](int x, int y) { return QPoint(x * k / 10, y * k / 10); };
        const auto ends = [&](int x1, int y1, int x2, int y2) {
            return Rect{at(x1, y1).x(), at(x1, y1).y(), at(x2, y2).x(), at(x2, y2).y()};
        };
        const std::vector<CObjComm*> lines{
            program.AddLine(ends(15, 40, 55, 60)), // right and down
            program.AddLine(ends(80, 30, 30, 30)), // leftward, level
            program.AddLine(ends(90, 60, 90, 20)), // upward, plumb
            program.AddLine(ends(70, 70, 20, 50)), // up and left
        };
        Program::Settle();
        const auto middle = [&](const CObjComm* line) {
            const Rect& r = line->m_rcObj;
            return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        };
        // A click one screen pixel beside each line selects that line alone.
        for (CObjComm* line : lines) {
            program.Click(program.Screen(middle(line)) + QPoint(1, 1));
            EXPECT_EQ(program.View().Selection(), std::vector{line}) << zoom;
        }
        // A band from the bottom right to the top left holds them all.
        program.Click(program.Screen(at(100, 80)));
        EXPECT_TRUE(program.View().Selection().empty());
        program.Drag(program.Screen(at(100, 80)), program.Screen(at(10, 10)));
        EXPECT_EQ(program.View().Selection().size(), 4u) << zoom;

        // Dragged by the leftward line, all four move; what shows afterwards is what a fresh paint shows.
        const Rect before = lines[1]->m_rcObj;
        const QPoint from = program.Screen(middle(lines[1]));
        program.Drag(from, from + QPoint(60, 45));
        const QPoint moved = QPoint(lines[1]->m_rcObj.left - before.left, lines[1]->m_rcObj.top - before.top);
        EXPECT_GE(moved.x(), 60 * 100 / zoom - 1) << zoom;
        EXPECT_GE(moved.y(), 45 * 100 / zoom - 1) << zoom;
        EXPECT_EQ(lines[1]->m_rcObj, before.translated(moved.x(), moved.y()));
        const QImage after = program.Shown();
        program.View().viewport()->repaint();
        EXPECT_EQ(after, program.Shown()) << zoom;
        EXPECT_TRUE(program.Frame().UndoCommand());

        // A click without movement keeps the undo step and the page unmodified.
        program.Document().SetModifiedFlag(false);
        const CUndoCmd* kept = program.Frame().UndoCommand();
        program.Click(program.Screen(middle(lines[2])));
        EXPECT_EQ(program.Frame().UndoCommand(), kept);
        EXPECT_FALSE(program.Document().IsModified());
        EXPECT_EQ(program.View().Selection().size(), 4u);
    }
}
