#include <retouchview/photo_view.h>
#include <retouchview/tools.h>

#include <retouchdoc/settings.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace sketchel;
using namespace retouch;

namespace {

class Host : public DocumentHost
{
public:
    bool AskOkCancel(const QString&) override { return true; }
    Choice AskYesNoCancel(const QString&) override { return Choice::No; }
    void ShowMessage(const QString& text) override { messages << text; }
    bool ChooseLayout(LAYOUTDEF&, const QString&) override { return false; }
    bool SaveAs() override { return false; }
    void RecordStackingOrder(int, const CObjComm*, const std::vector<const CObjComm*>&) override {}
    void SwitchToEditMode() override {}
    void SwitchToLayoutMode() override {}
    std::optional<QString> TemplateDocumentName() const override { return QString(); }
    bool HasActiveDocument() const override { return true; }
    void ResetTool() override {}
    void ShowBusy(bool) override {}

    QStringList messages;
};

class Keeper : public UndoKeeper
{
public:
    void KeepUndoStep(std::unique_ptr<CUndoCmd> next) override
    {
        step = std::move(next);
        ++kept;
    }
    void DropUndoStep() override { step.reset(); }
    bool Execute()
    {
        step = step ? step->Execute() : nullptr;
        return step != nullptr;
    }

    std::unique_ptr<CUndoCmd> step;
    int kept = 0;
};

/// The colour of the test's objects, which nothing else on the page has.
constexpr COLORREF kFill = RGB(0, 160, 255);

/// A grey 400 × 300 page of one frame in edit mode, shown at `zoom`.
struct Editing
{
    CPhotoDoc document;
    Host host;
    Keeper keeper;
    CPhotoView view{&document};

    explicit Editing(int zoom = 100, QSize page = {400, 300})
    {
        retouch::LoadSettings();
        document.SetHost(&host);
        const COLORREF grey = RGB(128, 128, 128);
        // A narrow second frame beside it, so that the page keeps its size without a photo.
        const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
        EXPECT_TRUE(document.Relayout({page.width() + 10, page.height()},
                                      {{0, 0, page.width(), page.height()}, {page.width(), 0, page.width() + 10, 10}},
                                      shapes, 2, kBackgroundSolid, &grey));
        view.SetUndoKeeper(&keeper);
        view.resize(640, 480);
        view.show();
        view.SwitchToEditMode();
        view.SetZoomCommand(zoom);
        document.SetModifiedFlag(false);
    }

    template <class Object>
    CObjComm* Add(const Rect& rect, COLORREF fill = kFill)
    {
        auto object = std::make_unique<Object>(rect);
        object->m_shapeAttributes.fillColour = fill;
        object->m_shapeAttributes.lineColour = fill;
        object->m_shapeAttributes.fillOpacity = 100;
        object->m_shapeAttributes.lineWidth = 1;
        CObjComm* added = object.get();
        document.AddObject(0, std::move(object));
        document.SetModifiedFlag(false);
        return added;
    }

    QPoint Client(QPoint page) const { return view.Mapping().PageToClient(page); }

    void Send(QEvent::Type type, QPoint client, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys = {})
    {
        QWidget* port = view.viewport();
        QMouseEvent event(type, QPointF(client), port->mapToGlobal(QPointF(client)), button, held, keys);
        QApplication::sendEvent(port, &event);
    }
    void Press(QPoint client, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, client, button, button, keys);
    }
    void Move(QPoint client) { Send(QEvent::MouseMove, client, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint client, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, client, button, Qt::NoButton, keys);
    }
    void Click(QPoint client, Qt::KeyboardModifiers keys = {})
    {
        Press(client, keys);
        Release(client, keys);
    }
    /// A drag in page coordinates through a few points.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        Press(Client(from), keys);
        for (int i = 1; i <= 4; ++i)
            Move(Client(from + (to - from) * i / 4));
        Release(Client(to), keys);
    }

    std::vector<CObjComm*> Selection() const { return view.Selection(); }
    QImage Shown() { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

/// How many pixels of `image` show an object.
int ObjectPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(0, 160, 255);
    }
    return count;
}

} // namespace

TEST(EditingTools, ClicksSelectAndShiftTogglesWithoutTouchingTheUndoStep)
{
    Editing e;
    CObjComm* back = e.Add<CObjRect>({40, 40, 140, 120});
    CObjComm* front = e.Add<CObjCircle>({200, 40, 300, 140});
    e.Click(e.Client({90, 80}));
    EXPECT_EQ(e.Selection(), std::vector{back});
    e.Click(e.Client({250, 90}), Qt::ShiftModifier);
    EXPECT_EQ(e.Selection(), (std::vector{back, front}));
    // A plain click on a selected object keeps the selection; no movement records nothing and changes nothing.
    e.keeper.KeepUndoStep(std::make_unique<CUndoModifyCmd>(&e.document, &e.view, 0, back));
    const CUndoCmd* kept = e.keeper.step.get();
    e.Click(e.Client({90, 80}));
    EXPECT_EQ(e.Selection(), (std::vector{back, front}));
    EXPECT_EQ(e.keeper.step.get(), kept);
    EXPECT_FALSE(e.document.IsModified());
    EXPECT_EQ(back->m_rect, (Rect{40, 40, 140, 120}));
    // Shift-click deselects and starts no drag; a click on empty space clears, with Shift it keeps.
    e.Press(e.Client({250, 90}), Qt::ShiftModifier);
    e.Move(e.Client({270, 110}));
    e.Release(e.Client({270, 110}), Qt::ShiftModifier);
    EXPECT_EQ(e.Selection(), std::vector{back});
    EXPECT_EQ(front->m_rect, (Rect{200, 40, 300, 140}));
    e.Click(e.Client({350, 250}), Qt::ShiftModifier);
    EXPECT_EQ(e.Selection(), std::vector{back});
    e.Click(e.Client({350, 250}));
    EXPECT_TRUE(e.Selection().empty());
    EXPECT_EQ(e.keeper.step.get(), kept);
}

TEST(EditingTools, RubberBandsHoldLinesOfEveryDirectionEitherWay)
{
    Editing e;
    const std::vector<CObjComm*> lines{
        e.Add<CObjLine>({150, 50, 50, 50}),   // leftward and level
        e.Add<CObjLine>({60, 140, 60, 70}),   // upward and plumb
        e.Add<CObjLine>({140, 140, 80, 100}), // up and left
    };
    CObjComm* outside = e.Add<CObjRect>({250, 50, 350, 150});
    for (const auto& [from, to] :
         {std::pair{QPoint{30, 30}, QPoint{170, 170}}, std::pair{QPoint{170, 170}, QPoint{30, 30}}}) {
        e.Click(e.Client({380, 280}));
        e.Drag(from, to);
        EXPECT_EQ(e.Selection().size(), 3u);
        for (CObjComm* line : lines)
            EXPECT_TRUE(e.view.IsSelected(line));
    }
    // With Shift a band toggles what lies wholly inside; the half-covered box is never taken.
    e.Drag({40, 40}, {100, 150}, Qt::ShiftModifier);
    EXPECT_FALSE(e.view.IsSelected(lines[1]));
    EXPECT_TRUE(e.view.IsSelected(lines[0]));
    e.Drag({200, 20}, {300, 200});
    EXPECT_FALSE(e.view.IsSelected(outside));
    EXPECT_TRUE(e.Selection().empty());
}

TEST(EditingTools, ADraggedObjectShowsOnlyItsOutlineAndLeavesNoTrail)
{
    for (const int zoom : {12, 100, 600}) {
        Editing e(zoom, zoom == 12 ? QSize{4000, 3000} : QSize{400, 300});
        const int unit = zoom == 12 ? 10 : 1;
        CObjComm* box = e.Add<CObjRect>({40 * unit, 40 * unit, 80 * unit, 70 * unit});
        CObjComm* line = e.Add<CObjLine>({120 * unit, 60 * unit, 20 * unit, 60 * unit});
        e.view.SetZoomCommand(zoom);
        e.Click(e.Client({60 * unit, 55 * unit}));
        e.Click(e.Client({70 * unit, 60 * unit}), Qt::ShiftModifier);
        ASSERT_EQ(e.Selection().size(), 2u) << zoom;
        const QPoint from = e.Client({60 * unit, 55 * unit});
        e.Press(from);
        e.Move(from + QPoint(20, 15));
        e.Move(from + QPoint(40, 30));
        const QPoint moved = e.view.Mapping().ClientToPage(from + QPoint(40, 30)) - e.view.Mapping().ClientToPage(from);
        const QImage dragging = e.Shown();
        // Not drawn while dragged: no red at all, only black outlines.
        EXPECT_EQ(ObjectPixels(dragging), 0) << zoom;
        // The moved box's outline is there, in black.
        const Rect outline = e.view.Mapping().PageToClientRect(box->m_rect.translated(moved.x(), moved.y()));
        EXPECT_EQ(dragging.pixel(outline.left, (outline.top + outline.bottom) / 2), qRgb(0, 0, 0)) << zoom;
        e.Release(from + QPoint(40, 30));
        EXPECT_EQ(box->m_rect, (Rect{40 * unit, 40 * unit, 80 * unit, 70 * unit}.translated(moved.x(), moved.y())))
            << zoom;
        EXPECT_EQ(line->m_rect.left, 120 * unit + moved.x()) << zoom;
        EXPECT_TRUE(e.document.IsModified());
        // What shows afterwards is what a fresh paint shows: no outline is left behind.
        const QImage after = e.Shown();
        e.view.viewport()->update();
        EXPECT_EQ(after, e.Shown()) << zoom;
        EXPECT_GT(ObjectPixels(after), 0);

        // Undone, both are back where they were, and Redo moves them again.
        ASSERT_TRUE(e.keeper.Execute());
        EXPECT_EQ(box->m_rect, (Rect{40 * unit, 40 * unit, 80 * unit, 70 * unit})) << zoom;
        EXPECT_EQ(line->m_rect, (Rect{120 * unit, 60 * unit, 20 * unit, 60 * unit})) << zoom;
        ASSERT_TRUE(e.keeper.Execute());
        EXPECT_EQ(line->m_rect.left, 120 * unit + moved.x()) << zoom;
    }
}

TEST(EditingTools, HandlesSizeObjectsDownTo16By16AndCanBeUndone)
{
    Editing e(200);
    CObjComm* box = e.Add<CObjRect>({40, 40, 140, 120});
    e.Click(e.Client({90, 80}));
    // The bottom-right handle dragged far beyond the top-left corner stops at the smallest box.
    e.Drag({140, 120}, {10, 10});
    EXPECT_EQ(box->m_rect, (Rect{40, 40, 56, 56}));
    EXPECT_EQ(e.keeper.step->IsUndo(), true);
    e.Drag({56, 56}, {100, 90});
    EXPECT_EQ(box->m_rect, (Rect{40, 40, 100, 90}));
    ASSERT_TRUE(e.keeper.Execute());
    EXPECT_EQ(box->m_rect, (Rect{40, 40, 56, 56}));
    // A line's end is a handle too.
    CObjComm* line = e.Add<CObjLine>({150, 200, 250, 200});
    e.Click(e.Client({200, 200}));
    e.Drag({250, 200}, {250, 260});
    EXPECT_EQ(line->m_rect, (Rect{150, 200, 250, 260}));
}

TEST(EditingTools, AClickReachesThinLinesTwoScreenPixelsAwayWhenZoomedOut)
{
    Editing e(12, {6000, 4000});
    CObjComm* line = e.Add<CObjLine>({5000, 500, 500, 3500});
    // Two client pixels off the line, at the middle of the line.
    const QPoint middle = e.Client({2750, 2000});
    e.Click(middle + QPoint(2, 0));
    EXPECT_EQ(e.Selection(), std::vector{line});
    e.Click(middle + QPoint(12, 0));
    EXPECT_TRUE(e.Selection().empty());
}

TEST(EditingTools, ArrowKeysMoveTheSelectionByOneSharedStepWithoutUndo)
{
    Editing e;
    CObjComm* atEdge = e.Add<CObjRect>({380, 40, 400, 80});
    CObjComm* free = e.Add<CObjRect>({40, 40, 80, 80});
    e.view.Select(atEdge);
    e.view.Select(free);
    e.view.setFocus();
    ASSERT_EQ(e.view.CurrentRect(), (Rect{0, 0, 400, 300}));
    QTest::keyClick(&e.view, Qt::Key_Right);
    EXPECT_EQ(free->m_rect, (Rect{40, 40, 80, 80})); // the step became 0 at the edge
    QTest::keyClick(&e.view, Qt::Key_Down);
    EXPECT_EQ(free->m_rect, (Rect{40, 45, 80, 85}));
    EXPECT_EQ(atEdge->m_rect, (Rect{380, 45, 400, 85}));
    EXPECT_TRUE(e.document.IsModified());
    EXPECT_EQ(e.keeper.kept, 0);
    // While a text is typed the keys do nothing.
    retouch::ActiveTool = kActiveTextEditing;
    QTest::keyClick(&e.view, Qt::Key_Down);
    EXPECT_EQ(free->m_rect, (Rect{40, 45, 80, 85}));
    retouch::ActiveTool = kActiveSelect;
}

TEST(EditingTools, ZoomModeZoomsInAndOutAndTheFrameToolHighlights)
{
    Editing e;
    e.view.SetZoomMode(true);
    CObjComm* box = e.Add<CObjRect>({40, 40, 140, 120});
    e.Click(e.Client({90, 80}));
    EXPECT_EQ(e.view.Zoom(), 200);
    EXPECT_TRUE(e.Selection().empty());
    EXPECT_EQ(e.view.viewport()->cursor().hotSpot(), QPoint(16, 15));
    e.Press(e.Client({90, 80}), {}, Qt::RightButton);
    e.Release(e.Client({90, 80}), {}, Qt::RightButton);
    EXPECT_EQ(e.view.Zoom(), 100);
    e.view.SetZoomMode(false);
    (void)box;

    // Layout mode: a click highlights the frame under it, a click between frames changes nothing.
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    e.view.SwitchToLayoutMode();
    ASSERT_TRUE(e.document.Relayout({400, 300}, {{10, 10, 190, 290}, {210, 10, 390, 290}}, shapes, 2));
    e.view.FitWindow();
    e.Click(e.Client({300, 100}));
    EXPECT_EQ(e.view.HighlightedFrame(), 1);
    e.Click(e.Client({200, 100}));
    EXPECT_EQ(e.view.HighlightedFrame(), 1);
    bool opened = false;
    QObject::connect(&e.view, &CPhotoView::OpenFrameRequested, [&] { opened = true; });
    e.Send(QEvent::MouseButtonDblClick, e.Client({200, 100}), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(opened);
}

TEST(EditingTools, ShapesDroppedFromThePaneMeasure100By80)
{
    Editing e;
    SHPATR red;
    red.fillColour = RGB(255, 0, 0);
    red.fillOpacity = 50;
    retouch::Attributes().currentDrawAttr = red;
    ASSERT_TRUE(e.view.DropShape(e.Client({200, 150}), 1));
    ASSERT_EQ(e.document.Frame(0).objects.size(), 1u);
    const CObjComm* rect = e.document.Frame(0).objects[0].get();
    EXPECT_EQ(rect->Class(), ObjectClass::Rect);
    EXPECT_EQ(rect->m_rect, (Rect{150, 110, 250, 190}));
    EXPECT_EQ(static_cast<const CObjShape*>(rect)->m_shapeAttributes.fillOpacity, 50);
    EXPECT_EQ(e.Selection(), std::vector{const_cast<CObjComm*>(rect)});
    // The drop can be undone and redone.
    ASSERT_TRUE(e.keeper.Execute());
    EXPECT_TRUE(e.document.Frame(0).objects.empty());
    ASSERT_TRUE(e.keeper.Execute());
    ASSERT_EQ(e.document.Frame(0).objects.size(), 1u);
    EXPECT_EQ(e.document.Frame(0).objects[0]->m_rect, (Rect{150, 110, 250, 190}));
    ASSERT_TRUE(e.view.DropShape(e.Client({100, 100}), 0));
    EXPECT_EQ(e.document.Frame(0).objects[1]->Class(), ObjectClass::Line);
    // Deselecting a drawn shape puts the defaults back for the next one.
    e.view.DeselectAll();
    EXPECT_EQ(retouch::Attributes().currentDrawAttr.fillOpacity, retouch::Attributes().defaultDrawAttr.fillOpacity);
    // The page takes at most 100 objects.
    for (int i = 2; i < CPhotoDoc::kMaxObjects; ++i)
        e.Add<CObjRect>({0, 0, 20, 20});
    EXPECT_FALSE(e.view.DropShape(e.Client({100, 100}), 2));
    EXPECT_EQ(e.host.messages.size(), 1);
    e.view.SwitchToLayoutMode();
    EXPECT_FALSE(e.view.DropShape(e.Client({100, 100}), 2));
}

namespace {

struct Reports : ToolTarget
{
    void OnToolNotify(const TOOLNOTIFY& notify) override { regions.push_back(*notify.rect); }
    std::vector<Rect> regions;
};

} // namespace

TEST(EditingTools, TheRedEyeRegionMovesAndSizesAndReportsOnlyChanges)
{
    Editing e;
    bool shown = true;
    e.view.SetRedEyeQuery([&] { return shown; });
    auto* tool = static_cast<CToolRedEye*>(CTool::FindTool(CTool::kToolRedEye));
    ASSERT_TRUE(tool);
    CTool* tools[2] = {};
    ASSERT_EQ(CTool::GetViewTools(&e.view, tools, 2), 2);
    EXPECT_EQ(tools[0], tool);
    Reports reports;
    const Rect start{100, 100, 140, 140};
    tool->SetTarget(&reports, &start);
    EXPECT_EQ(tool->GetHandleRect(&e.view, 1).size(),
              QSize(2 * retouch::ScreenMarginX() + 1, 2 * retouch::ScreenMarginY() + 1));
    // The bottom-right corner dragged across the top-left one gives a normalised region, the opposite corner kept.
    e.Drag({140, 140}, {80, 90});
    ASSERT_EQ(reports.regions.size(), 1u);
    EXPECT_EQ(reports.regions[0], (Rect{80, 90, 100, 100}));
    // The body moves it; a release where the drag began reports nothing.
    e.Drag({90, 95}, {190, 195});
    EXPECT_EQ(tool->Region(), (Rect{180, 190, 200, 200}));
    e.Click(e.Client({190, 195}));
    EXPECT_EQ(reports.regions.size(), 2u);
    // A click beside the region goes on to the select tool.
    CObjComm* box = e.Add<CObjRect>({20, 20, 60, 60});
    e.Click(e.Client({40, 40}));
    EXPECT_EQ(e.Selection(), std::vector{box});
    shown = false;
    tool->SetTarget(nullptr, nullptr);
    EXPECT_EQ(CTool::GetViewTools(&e.view, tools, 2), 1);
    EXPECT_EQ(CToolRedEye::SetRectCorner({10, 10, 20, 20}, 7, {0, 0}), (Rect{10, 10, 20, 20}));
    EXPECT_EQ(CToolRedEye::GetRectCorner({20, 20, 10, 10}, 3), QPoint(20, 20));
}
