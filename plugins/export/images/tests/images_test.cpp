#include <exportcommon/export_canvas.h>
#include <exportcommon/export_image.h>
#include <exportcommon/export_image_dlg.h>
#include <exportcommon/trim_rect_tracker.h>

#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>

#include <QTransform>

#include <gtest/gtest.h>

TEST(ExportCanvas, FitsPicturesIntoTheirCellAndPagesThroughThem)
{
    const Rect cell{0, 0, 360, 270};
    EXPECT_EQ(CExportCanvas::FitRectToCell(cell, 2000, 1500).toQRect(), QRect(0, 0, 360, 270));
    EXPECT_EQ(CExportCanvas::FitRectToCell(cell, 1500, 2000).toQRect(), QRect(79, 0, 202, 270));
    EXPECT_EQ(CExportCanvas::FitRectToCell(cell, 2400, 1200).toQRect(), QRect(0, 45, 360, 180));

    CExportCanvas canvas;
    EXPECT_EQ(canvas.SetCanvasLayout({}, 1, 1.0, 1.0), E_INVALIDARG);
    ASSERT_EQ(canvas.SetCanvasLayout({40, 10, 400, 280}, kOnePictureLayout, 1.0, 1.0), S_OK);
    Rect first, sixth;
    ASSERT_EQ(CExportCanvas::GetCellRect(canvas.layout(), 0, &first, kPictureGroup), S_OK);
    ASSERT_EQ(CExportCanvas::GetCellRect(canvas.layout(), 5, &sixth, kPictureGroup), S_OK);
    EXPECT_EQ(first.toQRect(), QRect(40, 10, 360, 270));
    EXPECT_EQ(sixth.toQRect(), first.toQRect());
    int group = 0;
    EXPECT_EQ(canvas.GetPageFirstIndex(3, &group), 2);
    EXPECT_EQ(group, kPictureGroup);
    canvas.currentIndex = 4;
    EXPECT_EQ(canvas.GetPageFirstIndex(0, nullptr), 4);
}

TEST(ExportImage, ReadsPicturesUprightWithAReducedPreview)
{
    EXPECT_EQ(ReducedPreviewSize({2000, 1500}), QSize(333, 250));
    EXPECT_EQ(ReducedPreviewSize({600, 400}), QSize(300, 200));
    EXPECT_EQ(ReducedPreviewSize({500, 400}), QSize(500, 400));

    const QImage upright = support::QuarterPicture({1200, 1600});
    const QString turned = support::SavePicture(QStringLiteral("turned.jpg"),
                                                upright.transformed(QTransform().rotate(-90)), {"Orientation#=6"});
    UprightPicture read;
    ASSERT_EQ(LoadUprightPicture(turned, false, false, &read), S_OK);
    EXPECT_EQ(read.rotation, 9000);
    EXPECT_EQ(read.storedSize, QSize(1600, 1200));
    EXPECT_EQ(read.pictureSize, QSize(1200, 1600));
    EXPECT_TRUE(read.picture.isNull());
    EXPECT_EQ(read.preview.size(), QSize(300, 400));
    EXPECT_TRUE(support::IsNear(read.preview.pixelColor(75, 100), Qt::red, 40));
    EXPECT_TRUE(support::IsNear(read.preview.pixelColor(225, 300), Qt::yellow, 40));
    ASSERT_EQ(LoadUprightPicture(turned, true, true, &read), S_OK);
    EXPECT_EQ(read.rotation, 0);
    EXPECT_EQ(read.picture.size(), QSize(1600, 1200));

    const QString mirrored =
        support::SavePicture(QStringLiteral("mirrored.jpg"), upright.mirrored(true, false), {"Orientation#=2"});
    ASSERT_EQ(LoadUprightPicture(mirrored, false, true, &read), S_OK);
    EXPECT_EQ(read.rotation, 0);
    EXPECT_TRUE(support::IsNear(read.picture.pixelColor(300, 400), Qt::red, 40));
    EXPECT_EQ(LoadUprightPicture(support::WriteFile(QStringLiteral("broken.jpg"), "no picture"), false, false, &read),
              E_FAIL);
}

TEST(ExportImage, ReadsEveryOrientationUpright)
{
    const QImage scene = support::UprightScene(QSize(600, 400));
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        UprightPicture read;
        ASSERT_EQ(LoadUprightPicture(file.path, false, true, &read), S_OK);
        EXPECT_EQ(read.pictureSize, scene.size());
        EXPECT_LT(support::MeanDifference(read.picture, scene), 10);
        EXPECT_LT(support::MeanDifference(read.preview, scene), 10);
    }
}

TEST(ExportImage, TheReadingPassKeepsWhatCanBeSent)
{
    const QString good = support::SavePicture(QStringLiteral("good.jpg"), support::PhotoLikePicture({64, 48}));
    const QString broken = support::WriteFile(QStringLiteral("broken.jpg"), "no picture");
    const QString text = support::WriteFile(QStringLiteral("notes.txt"), "text");
    EXPECT_TRUE(CollectImageInfo({good, 1}));
    EXPECT_FALSE(CollectImageInfo({broken, 1}));
    EXPECT_FALSE(CollectImageInfo({text, 1}));
    const auto info = CollectImageInfo({good, 1});
    EXPECT_EQ(info->name, QStringLiteral("good.jpg"));
    EXPECT_EQ(info->extension, QStringLiteral(".jpg"));
    EXPECT_EQ(info->typeCode, kTypeJpeg);
    EXPECT_EQ(GetImageTypeCode(QStringLiteral("a.TIFF")), kTypeTiff);
    EXPECT_EQ(FormatIndexOfType(kTypeTiff), 3);
    EXPECT_EQ(FormatIndexOfType(kTypeNone), 0);
}

TEST(TrimRectTracker, KeepsItsShapeAndStaysInsideItsBound)
{
    CTrimRectTracker tracker;
    // Fitted into a bound that it does not fit: the exact ratios pick the side it fills.
    tracker.SetBound({0, 0, 352 + 2 * CTrimRectTracker::kHandleSize, 262 + 2 * CTrimRectTracker::kHandleSize});
    tracker.SetFrame({4, 4, 484, 304});
    EXPECT_EQ(tracker.rect().width(), 352);
    EXPECT_EQ(tracker.rect().height(), 220);

    tracker.SetBound({40, 10, 400, 280});
    tracker.SetFrame({200, 100, 230, 140});
    const double ratio = tracker.ratio();
    // Dragged far right and down by its bottom-right corner: it grows in its shape until the bound stops it.
    ASSERT_TRUE(tracker.BeginTrack({230, 140}));
    tracker.Track({600, 200});
    tracker.EndTrack();
    const Rect grown = tracker.rect();
    EXPECT_EQ(grown.left, 200);
    EXPECT_EQ(grown.top, 100);
    EXPECT_LE(grown.bottom, tracker.bound().bottom);
    EXPECT_LE(grown.right, tracker.bound().right);
    EXPECT_NEAR(double(grown.width()) / grown.height(), ratio, 0.02);
    // Its middle dragged past the left edge leaves it touching the edge.
    ASSERT_TRUE(tracker.BeginTrack(grown.center()));
    tracker.Track(grown.center() - QPoint(500, 0));
    tracker.EndTrack();
    EXPECT_EQ(tracker.rect().left, tracker.bound().left);
    EXPECT_EQ(tracker.rect().size(), grown.size());
    // A bound smaller than twice the handles changes nothing.
    const Rect bound = tracker.bound();
    tracker.SetBound({0, 0, 6, 6});
    EXPECT_EQ(tracker.bound().toQRect(), bound.toQRect());
}
