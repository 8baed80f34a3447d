// The editing tools in the program's own window, driven by the real mouse through the X server.

#include "main_frame.h"

#include <retouchui/colour_palette.h>
#include <retouchui/drawing_pane.h>
#include <retouchui/editing_panels.h>
#include <retouchui/flat_controls.h>
#include <retouchui/icon_list.h>

#include <retouchdoc/settings.h>

#include <platform/language.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace sketchel;
using namespace retouch;

namespace {

/// The program's window on the screen, with a page whose first frame is `frame` and nothing in it.
class Program
{
public:
    explicit Program(const QStringList& commandLine = {})
    {
        LoadSettings();
        EXPECT_TRUE(m_frame.ProcessCommandLine(commandLine, true));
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
            Document().Relayout({w + 20, h}, {{0, 0, w, h}, {w, 0, w + 20, 20}}, shapes, 2, kBackgroundSolid, &grey));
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
        line->m_shapeAttributes.lineWidth = 1;
        line->m_shapeAttributes.lineColour = RGB(255, 255, 0);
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

    /// The same drag as one run of xdotool beside the test, for a drag that runs an event loop of its own (a drag
    /// and drop) until the button comes up; returns once `done` holds.
    static bool DragAndDrop(QPoint from, QPoint to, const std::function<bool()>& done)
    {
        const auto point = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
        QStringList arguments = QStringList{"mousemove", "--sync"} + point(from) + QStringList{"mousedown", "1"};
        for (int i = 1; i <= 8; ++i)
            arguments += QStringList{"sleep", "0.1", "mousemove", "--sync"} + point(from + (to - from) * i / 8);
        arguments += QStringList{"sleep", "0.2", "mouseup", "1"};
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        const bool ended = support::WaitFor([&] { return xdotool.state() == QProcess::NotRunning && done(); },
                                            std::chrono::seconds(20));
        xdotool.waitForFinished();
        Settle();
        return ended;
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
            const Rect& r = line->m_rect;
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
        const Rect before = lines[1]->m_rect;
        const QPoint from = program.Screen(middle(lines[1]));
        program.Drag(from, from + QPoint(60, 45));
        const QPoint moved = QPoint(lines[1]->m_rect.left - before.left, lines[1]->m_rect.top - before.top);
        EXPECT_GE(moved.x(), 60 * 100 / zoom - 1) << zoom;
        EXPECT_GE(moved.y(), 45 * 100 / zoom - 1) << zoom;
        EXPECT_EQ(lines[1]->m_rect, before.translated(moved.x(), moved.y()));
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

TEST(EditingInTheWindow, ARectangleDroppedFromThePaneBlendsItsFillAndSizesDownTo16By16)
{
    const QImage photo = support::PhotoLikePicture({400, 300}, 3);
    Program program({support::SavePicture(QStringLiteral("under-the-shape.png"), photo)});
    program.Frame().SwitchToEditMode();
    ASSERT_EQ(program.View().CurrentFrame(), 0);
    Program::Settle();
    // The Drawing tab of edit mode.
    program.Frame().EditingBar().SelectPage(3);
    Program::Settle();
    CDlgPaneDrawing& pane = program.Frame().DrawingPane();
    ASSERT_TRUE(pane.isVisible());
    ASSERT_TRUE(pane.isEnabled());

    // The palette's red as the fill colour, and the fill opacity down to 50 % with the keys.
    Program::Click(pane.FillButton()->mapToGlobal(pane.FillButton()->rect().center()));
    CWndClrPalette* palette = CWndClrPalette::Shared();
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    QPoint red;
    for (int row = 0; row < CWndClrPalette::kRows; ++row)
        for (int column = 0; column < CWndClrPalette::kColumns; ++column)
            if (CWndClrPalette::kBasicColours[size_t(row)][size_t(column)] == RGB(255, 0, 0))
                red = palette->mapToGlobal(palette->BasicCellRect(row, column).center());
    ASSERT_FALSE(red.isNull());
    Program::Click(red);
    ASSERT_TRUE(support::WaitFor([&] { return Attributes().currentDrawAttr.fillColour == RGB(255, 0, 0); }));
    CFlatSlider* slider = pane.OpacitySlider();
    Program::Click(slider->mapToGlobal(QPoint(slider->width() - 2, slider->height() / 2)));
    const int steps = slider->value() - 50;
    support::desktop::Xdotool({"key", "--repeat", QString::number(steps), "--delay", "5", "Left"});
    ASSERT_TRUE(support::WaitFor([&] { return Attributes().currentDrawAttr.fillOpacity == 50; }));

    // The rectangle icon dragged onto the middle of the photo.
    const CWndIconLst& icons = pane.Icons();
    const QPoint icon = icons.viewport()->mapToGlobal(icons.IconRect(1).center());
    const QPoint centre = program.Screen({200, 150});
    ASSERT_TRUE(Program::DragAndDrop(icon, centre, [&] { return program.Document().Frame(0).objects.size() == 1; }));
    const CObjComm* rect = program.Document().Frame(0).objects[0].get();
    EXPECT_EQ(rect->Class(), ObjectClass::Rect);
    EXPECT_EQ(rect->m_rect.width(), 100);
    EXPECT_EQ(rect->m_rect.height(), 80);
    const Rect placed = rect->m_rect;

    // Exported, the blend shows inside and the untouched photo outside.
    const QString exported = support::TestPath(QStringLiteral("blended.png"));
    {
        // Saved as a picture, the objects are flattened: the program asks first.
        support::DialogScript yes;
        yes.answer(QMessageBox::Yes);
        ASSERT_TRUE(program.Frame().DoSave(exported));
    }
    const QImage page(exported);
    ASSERT_EQ(page.size(), photo.size());
    const QPoint inside = placed.center();
    const QRgb under = photo.pixel(inside);
    const QRgb blended = page.pixel(inside);
    EXPECT_NEAR(qRed(blended), (qRed(under) + 255) / 2, 2);
    EXPECT_NEAR(qGreen(blended), qGreen(under) / 2, 2);
    EXPECT_NEAR(qBlue(blended), qBlue(under) / 2, 2);
    for (const QPoint outside : {QPoint(placed.left - 3, placed.top - 3), QPoint(placed.right + 3, inside.y()),
                                 QPoint(10, 10), QPoint(390, 290)})
        EXPECT_EQ(page.pixel(outside), photo.pixel(outside)) << outside.x() << "," << outside.y();

    // Its bottom-right handle dragged beyond the top-left corner stops at 16 × 16.
    program.Drag(program.Screen({placed.right, placed.bottom}), program.Screen({placed.left - 40, placed.top - 40}));
    EXPECT_EQ(rect->m_rect, (Rect{placed.left, placed.top, placed.left + 16, placed.top + 16}));
    ASSERT_TRUE(program.Frame().UndoCommand());
}

TEST(EditingInTheWindow, TheDrawingTabAndTheSelectionOverlayLookRightInEveryLanguage)
{
    const QString photo = support::SavePicture(QStringLiteral("overlay.png"), support::PhotoLikePicture({600, 400}, 5));
    for (const auto& [language, code] :
         {std::pair{platform::Language::English, "en"}, std::pair{platform::Language::Japanese, "ja"},
          std::pair{platform::Language::German, "de"}, std::pair{platform::Language::French, "fr"}}) {
        platform::SetLanguage(language);
        {
            Program program({photo});
            program.Frame().SwitchToEditMode();
            program.Frame().EditingBar().SelectPage(3);
            auto box = std::make_unique<CObjCircle>(Rect{80, 60, 260, 200});
            box->m_shapeAttributes.fillColour = RGB(232, 145, 58);
            box->m_shapeAttributes.fillOpacity = 60;
            CObjComm* selected = box.get();
            program.Document().AddObject(0, std::move(box));
            program.View().Select(selected);
            program.AddLine({300, 300, 520, 120});
            Program::Settle();
            EXPECT_EQ(support::ClippedTexts(program.Frame().DrawingPane()), QStringList()) << code;
            // A rubber band held open over the page.
            Program::MoveTo(program.Screen({560, 380}));
            support::desktop::Xdotool({"mousedown", "1"});
            Program::MoveTo(program.Screen({450, 250}));
            Program::MoveTo(program.Screen({280, 90}));
            Program::Settle();
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("retouch-drawing-%1").arg(code));
            support::desktop::Xdotool({"mouseup", "1"});
            Program::Settle();
            EXPECT_EQ(program.View().Selection().size(), 1u) << code;
        }
    }
    platform::SetLanguage(platform::Language::English);
}
