#include <retouchview/photo_view.h>

#include <retouchdoc/layout_definition.h>

#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

using namespace basisel;
using namespace retouch;

namespace {

/// A main window that keeps the messages that it is asked to show.
class MessageHost : public DocumentHost
{
public:
    QStringList shown;

    bool AskOkCancel(const QString&) override { return true; }
    Choice AskYesNoCancel(const QString&) override { return Choice::No; }
    void ShowMessage(const QString& text) override { shown << text; }
    bool ChooseLayout(LAYOUTDEF&, const QString&) override { return false; }
    bool SaveAs() override { return false; }
    void RecordStackingOrder(int, const CObjComm*, const std::vector<const CObjComm*>&) override {}
    void SwitchToEditMode() override {}
    void SwitchToLayoutMode() override {}
    std::optional<QString> TemplateDocumentName() const override { return QString(); }
    bool HasActiveDocument() const override { return true; }
    void ResetTool() override {}
    void ShowBusy(bool) override {}
};

LAYOUTDEF Grid(int columns, int rows)
{
    LAYOUTDEF layout;
    layout.width = 200 * columns;
    layout.height = 200 * rows;
    layout.frameCount = columns * rows;
    layout.frameRects.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            layout.frameRects.push_back({200 * c + 10, 200 * r + 10, 200 * c + 190, 200 * r + 190});
    }
    layout.frameShapes.assign(size_t(layout.frameCount), DefaultFrameStyle());
    return layout;
}

LAYOUTDEF Single()
{
    LAYOUTDEF layout;
    layout.width = layout.height = 0;
    layout.frameRects = {Rect{}};
    return layout;
}

struct Window
{
    CPhotoDoc document;
    MessageHost host;
    CPhotoView view{&document};

    Window()
    {
        document.SetHost(&host);
        document.OnNewDocument(NewPage::Fresh);
        view.resize(640, 480);
        view.show();
    }
};

} // namespace

TEST(PlacingPhotos, OnePhotoFillsAPageOfItsOwnSizeUpright)
{
    Window window;
    // Stored 60 × 40 and turned by its orientation: it shows 40 × 60.
    const QString photo = support::SavePicture(QStringLiteral("turned.jpg"), support::QuarterPicture({60, 40}),
                                               {QStringLiteral("Orientation#=6")});
    ASSERT_TRUE(window.view.PlacePhotos({photo}, true, {}));
    EXPECT_TRUE(window.host.shown.isEmpty());
    EXPECT_EQ(window.document.m_pageSize, QSize(40, 60));
    EXPECT_EQ(window.document.GetFrameRect(0), (Rect{0, 0, 40, 60}));
    EXPECT_EQ(window.view.CurrentFrame(), 0);
    EXPECT_EQ(window.view.Zoom(), window.view.FitZoom());
    EXPECT_FALSE(window.document.IsModified());
    EXPECT_EQ(window.document.GetTitle(), QStringLiteral("turned"));
    // Turned clockwise: the red top-left quarter is now at the top right.
    const COLORREF topRight = window.document.Frame(0).photo->GetPixel(35, 5);
    EXPECT_GT(RedOf(topRight), 200);
    EXPECT_LT(GreenOf(topRight), 60);
}

TEST(PlacingPhotos, EveryOrientationIsPlacedUpright)
{
    const QImage scene = support::UprightScene();
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        Window window;
        ASSERT_TRUE(window.view.PlacePhotos({file.path}, true, {}));
        ASSERT_EQ(window.document.m_pageSize, scene.size());
        const CDib24& photo = *window.document.Frame(0).photo;
        QImage placed(photo.GetSize(), QImage::Format_RGB32);
        for (int y = 0; y < placed.height(); ++y)
            for (int x = 0; x < placed.width(); ++x) {
                const COLORREF c = photo.GetPixel(x, y);
                placed.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
            }
        EXPECT_LT(support::MeanDifference(placed, scene), 10);
    }
}

TEST(PlacingPhotos, MorePhotosThanFramesAreReported)
{
    Window window;
    QStringList photos;
    for (int i = 0; i < 5; ++i)
        photos << support::SavePicture(QStringLiteral("p%1.png").arg(i), support::PhotoLikePicture({80, 60}, i));
    ASSERT_TRUE(window.view.PlacePhotos(photos, false, {Single(), Grid(2, 2)}));
    ASSERT_EQ(window.host.shown.size(), 1);
    EXPECT_EQ(window.host.shown[0],
              QStringLiteral("Can't find layout with 5 frames, 4 photo(s) opened, 1 photo(s) ignored."));
    ASSERT_EQ(window.document.FrameCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window.document.Frame(i).photoPath, photos[i]);
    EXPECT_TRUE(window.document.IsModified());
    EXPECT_EQ(window.view.CurrentFrame(), -1);
    support::KeepScreenshot(window.view.viewport()->grab().toImage(), QStringLiteral("retouch-view-placed"));

    // Enough frames: no message, and the first layout with room is taken.
    Window roomy;
    ASSERT_TRUE(roomy.view.PlacePhotos(photos.mid(0, 3), true, {Single(), Grid(2, 2), Grid(3, 2)}));
    EXPECT_TRUE(roomy.host.shown.isEmpty());
    EXPECT_EQ(roomy.document.FrameCount(), 4);
    EXPECT_FALSE(roomy.view.PlacePhotos(photos, true, {}));
}

TEST(PlacingPhotos, FilesThatCannotBePlacedLeaveThePageAlone)
{
    Window window;
    const QString good = support::SavePicture(QStringLiteral("good.png"), support::PhotoLikePicture({80, 60}));
    ASSERT_TRUE(window.view.PlacePhotos({good}, true, {}));
    const QString missing = support::TestPath(QStringLiteral("missing.jpg"));
    const QString text = support::WriteFile(QStringLiteral("notes.jpg"), "just some words\n");
    EXPECT_FALSE(window.view.PlacePhotoInFrame(0, missing));
    EXPECT_FALSE(window.view.PlacePhotoInFrame(0, text));
    EXPECT_EQ(window.host.shown, (QStringList{QStringLiteral("File '%1' not found.").arg(missing),
                                              QStringLiteral("Unsupported image file format or error in reading "
                                                             "image file.")}));
    EXPECT_EQ(window.document.Frame(0).photoPath, good);
    EXPECT_EQ(window.document.m_pageSize, QSize(80, 60));
}

TEST(PlacingPhotos, ADroppedPhotoGoesIntoTheFrameUnderThePoint)
{
    Window window;
    const QString first = support::SavePicture(QStringLiteral("a.png"), support::PhotoLikePicture({80, 60}, 1));
    const QString second = support::SavePicture(QStringLiteral("b.png"), support::PhotoLikePicture({80, 60}, 2));
    ASSERT_TRUE(window.view.PlacePhotos({first, first}, true, {Grid(2, 1)}));
    const PageMapping mapping = window.view.Mapping();
    ASSERT_TRUE(window.view.DropPhoto(mapping.PageToClient({300, 100}), second));
    EXPECT_EQ(window.document.Frame(0).photoPath, first);
    EXPECT_EQ(window.document.Frame(1).photoPath, second);
    // Between the frames nothing changes.
    EXPECT_FALSE(window.view.DropPhoto(mapping.PageToClient({200, 100}), first));
    EXPECT_EQ(window.document.Frame(1).photoPath, second);
    // In edit mode only the current frame takes it.
    window.view.SwitchToEditMode();
    EXPECT_FALSE(window.view.DropPhoto(window.view.Mapping().PageToClient({300, 100}), first));
    EXPECT_EQ(window.document.Frame(1).photoPath, second);
}

TEST(PlacingPhotos, TurningThePhotoOfAOneFramePageTurnsThePage)
{
    Window window;
    const QString photo = support::SavePicture(QStringLiteral("wide.png"), support::QuarterPicture({60, 40}));
    EXPECT_FALSE(window.view.CanRotate());
    ASSERT_TRUE(window.view.PlacePhotos({photo}, true, {}));
    ASSERT_TRUE(window.view.CanRotate());
    ASSERT_TRUE(window.view.RotatePhoto(90));
    EXPECT_EQ(window.document.m_pageSize, QSize(40, 60));
    EXPECT_EQ(window.document.GetFrameRect(0), (Rect{0, 0, 40, 60}));
    EXPECT_TRUE(window.document.IsModified());
    // Red, at the top left, is now at the top right; a turn back brings it home.
    EXPECT_GT(RedOf(window.document.Frame(0).photo->GetPixel(35, 5)), 200);
    ASSERT_TRUE(window.view.RotatePhoto(-90));
    EXPECT_EQ(window.document.m_pageSize, QSize(60, 40));
    EXPECT_GT(RedOf(window.document.Frame(0).photo->GetPixel(5, 5)), 200);
}
