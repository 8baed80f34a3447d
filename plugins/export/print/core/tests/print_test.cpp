// Pages drawn through the layouts onto the test's PDF printer, read back with poppler's tools.

#include "print_fixture.h"

#include <tablink/tablink.h>

#include <support/orientations.h>
#include <support/wait.h>

#include <QPainter>
#include <QPrintDialog>
#include <QTransform>

#include <functional>

namespace {

const QColor kBackdrop(128, 0, 200);
const QColor kFrameColour(0, 200, 200);
constexpr int kMarginMm = 5;

/// Prints `pages` pages, each drawn by `draw` into the printable area, and gives the PDF file.
QString Print(CExpPrinter& printer, int pages, const std::function<void(QPainter&, int, const Rect&)>& draw)
{
    const QString title = support::UniqueJobTitle(QStringLiteral("layout"));
    if (printer.StartDocument(title) != 1)
        return {};
    const PRINTERCAPS caps = printer.GetCaps();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            EXPECT_EQ(printer.NextSheet(), 1);
        }
        draw(printer.painter(), page, {0, 0, caps.printableWidth, caps.printableHeight});
    }
    EXPECT_EQ(printer.EndDocument(), 1);
    return support::WaitForPdf(title);
}

QColor At(const QImage& page, double xMm, double yMm, double perMm)
{
    return page.pixelColor(int((xMm + kMarginMm) * perMm), int((yMm + kMarginMm) * perMm));
}

} // namespace

TEST(Printing, OnePicturePagesComeOutAsThePreviewShowsThem)
{
    auto queue = fixture::QueuePrinter(300);
    ASSERT_TRUE(queue);
    CExpPrinter printer;
    ASSERT_EQ(printer.Init(queue.get()), 1);
    const PRINTERCAPS caps = printer.GetCaps();
    ASSERT_EQ(caps.widthMm, 200);
    ASSERT_EQ(caps.heightMm, 287);

    const QString first = fixture::CameraJpeg(QStringLiteral("first.jpg"), support::QuarterPicture({1200, 900}),
                                              {"DateTimeOriginal=2024:05:06 07:08:09"});
    ASSERT_EQ(OvDBWEnrollFile(first, nullptr), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(first, QStringLiteral("Low tide")), S_OK);
    const QString second = support::SavePicture(QStringLiteral("second.png"), support::QuarterPicture({800, 600}));
    // Stored lying on its side; orientation 6 turns it upright.
    const QImage upright = support::QuarterPicture({900, 1200});
    const QString third = fixture::CameraJpeg(QStringLiteral("third.jpg"),
                                              upright.transformed(QTransform().rotate(-90)), {"Orientation#=6"});
    CPrintLayout layout;
    for (const QString& path : {first, second, third})
        ASSERT_TRUE(layout.AddImage(path));
    layout.SetTextFont(kImageSlot, QFont(QStringLiteral("DejaVu Sans")), RGB(255, 255, 255));
    layout.SetDatePositionAll(kBottomRight);
    layout.SetCommentPositionAll(kTopLeft);
    layout.SetBackground(kImageSlot, nullptr, RGB(128, 0, 200), 0, true, RGB(0, 200, 200), kBackgroundColour);

    // The preview box, with the first picture moved to the right while trimmed.
    Rect sheet, preview;
    printer.GetPreviewRects(kPreviewBox, &sheet, &preview);
    layout.SetDeviceScale({0, 0, caps.printableWidth, caps.printableHeight}, preview);
    QImage box(440, 290, QImage::Format_RGB32);
    box.fill(Qt::white);
    {
        QPainter painter(&box);
        layout.DrawImagePage(0, painter, preview, DrawMode::Dialog);
    }
    layout.GetImageRect(0, &preview);
    layout.MoveTrimOffset(0, 100, 0);
    ASSERT_EQ(layout.image(0)->trimOffsetX, 100);
    layout.ClearDialogCache();
    box.fill(Qt::white);
    {
        QPainter painter(&box);
        layout.DrawImagePage(0, painter, preview, DrawMode::Dialog);
    }
    const QImage shown = box.copy(preview.toQRect());

    const QString pdf = Print(printer, 3, [&](QPainter& painter, int page, const Rect& printable) {
        layout.DrawImagePage(page, painter, printable, DrawMode::Printer);
    });
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(support::PdfPageCount(pdf), 3);

    constexpr int kDpi = 72;
    const double perMm = kDpi / 25.4;
    const QImage paper = support::KeepScreenshot(support::PdfPage(pdf, 1, kDpi), QStringLiteral("printed-first-page"));
    ASSERT_FALSE(paper.isNull());
    const double shownPerMm = shown.width() / 200.0;
    const QRectF whole(0, 0, 200, 287);

    // The backdrop shows where the trimmed picture moved away, as wide on paper as in the preview.
    const QRectF band = fixture::Find(paper, kBackdrop, {0, 100, 200, 80}, perMm, kMarginMm);
    const QRectF shownBand = fixture::Find(shown, kBackdrop, {0, 100, 200, 80}, shownPerMm, 0);
    ASSERT_FALSE(band.isEmpty());
    EXPECT_NEAR(band.right(), shownBand.right(), 2.5);
    EXPECT_LT(band.left(), 3);
    // The middle of the picture, where red meets green, moved by the same length.
    const QRectF red = fixture::Find(paper, Qt::red, {0, 30, 200, 20}, perMm, kMarginMm);
    const QRectF shownRed = fixture::Find(shown, Qt::red, {0, 30, 200, 20}, shownPerMm, 0);
    EXPECT_NEAR(red.right(), shownRed.right(), 2.5);
    EXPECT_GT(red.right(), 150);

    // The date at the bottom right, the comment at the top left: white letters on the picture.
    const QRectF date = fixture::Find(paper, Qt::white, {100, 200, 95, 82}, perMm, kMarginMm, 30);
    const QRectF shownDate = fixture::Find(shown, Qt::white, {100, 200, 95, 82}, shownPerMm, 0, 30);
    ASSERT_FALSE(date.isEmpty());
    // It ends where the preview ends it; the preview's letters are a little larger.
    EXPECT_NEAR(date.right(), shownDate.right(), 3);
    EXPECT_NEAR(date.bottom(), shownDate.bottom(), 3);
    const QRectF comment = fixture::Find(paper, Qt::white, {25, 5, 80, 60}, perMm, kMarginMm, 30);
    const QRectF shownComment = fixture::Find(shown, Qt::white, {25, 5, 80, 60}, shownPerMm, 0, 30);
    ASSERT_FALSE(comment.isEmpty());
    EXPECT_NEAR(comment.left(), shownComment.left(), 4);
    EXPECT_NEAR(comment.top(), shownComment.top(), 4);

    // The frame runs along the printable area's edges.
    const QRectF frame = fixture::Find(paper, kFrameColour,
                                       whole.adjusted(-kMarginMm, -kMarginMm, kMarginMm, kMarginMm), perMm, kMarginMm);
    EXPECT_NEAR(frame.left(), 0, 1);
    EXPECT_NEAR(frame.right(), 200, 1);
    EXPECT_NEAR(frame.bottom(), 287, 1);
    // The preview draws it just outside the printable area.
    const QRect outline = preview.toQRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(support::IsNear(box.pixelColor(outline.left(), outline.center().y()), kFrameColour, 8));
    EXPECT_TRUE(support::IsNear(box.pixelColor(outline.center().x(), outline.top()), kFrameColour, 8));

    // Nothing lies in the margins.
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x) {
            const QPointF mm(x / perMm - kMarginMm, y / perMm - kMarginMm);
            if (!whole.adjusted(-0.5, -0.5, 0.5, 0.5).contains(mm)) {
                ASSERT_TRUE(support::IsNear(paper.pixelColor(x, y), Qt::white, 8)) << x << ", " << y;
            }
        }

    // The turned picture stands upright.
    const QImage turned = support::PdfPage(pdf, 3, kDpi);
    EXPECT_TRUE(support::IsNear(At(turned, 60, 80, perMm), Qt::red));
    EXPECT_TRUE(support::IsNear(At(turned, 140, 80, perMm), Qt::green));
    EXPECT_TRUE(support::IsNear(At(turned, 60, 210, perMm), Qt::blue));
    EXPECT_TRUE(support::IsNear(At(turned, 140, 210, perMm), Qt::yellow));
    QFile::remove(pdf);
}

TEST(Printing, TheDateHasOneSizeOnPaperAtEveryResolution)
{
    const QString path = fixture::CameraJpeg(QStringLiteral("dated.jpg"), support::FlatPicture({800, 600}, Qt::black),
                                             {"DateTimeOriginal=2024:05:06 07:08:09"});
    QRectF dates[2];
    int index = 0;
    for (int dpi : {300, 1200}) {
        auto queue = fixture::QueuePrinter(dpi);
        ASSERT_TRUE(queue);
        CExpPrinter printer;
        ASSERT_EQ(printer.Init(queue.get()), 1);
        EXPECT_EQ(printer.GetCaps().pixelsPerInchX, dpi);
        CPrintLayout layout;
        ASSERT_TRUE(layout.AddImage(path));
        layout.SetTextFont(kImageSlot, QFont(QStringLiteral("DejaVu Sans")), RGB(255, 255, 255));
        layout.SetDatePositionAll(kBottomRight);
        Rect sheet, preview;
        printer.GetPreviewRects(kPreviewBox, &sheet, &preview);
        const PRINTERCAPS caps = printer.GetCaps();
        layout.SetDeviceScale({0, 0, caps.printableWidth, caps.printableHeight}, preview);
        const QString pdf = Print(printer, 1, [&](QPainter& painter, int, const Rect& printable) {
            layout.DrawImagePage(0, painter, printable, DrawMode::Printer);
        });
        ASSERT_FALSE(pdf.isEmpty());
        constexpr int kDpi = 150;
        dates[index++] =
            fixture::Find(support::PdfPage(pdf, 1, kDpi), Qt::white, {0, 150, 200, 137}, kDpi / 25.4, kMarginMm, 60);
        QFile::remove(pdf);
    }
    ASSERT_FALSE(dates[0].isEmpty());
    EXPECT_NEAR(dates[0].height(), dates[1].height(), 0.4);
    EXPECT_NEAR(dates[0].width(), dates[1].width(), 1.0);
    // Digits of a font about 8 mm high.
    EXPECT_GT(dates[0].height(), 5.0);
    EXPECT_LT(dates[0].height(), 8.5);
}

TEST(Printing, IndexSheetsNameTheirPictures)
{
    auto queue = fixture::QueuePrinter(300);
    ASSERT_TRUE(queue);
    CExpPrinter printer;
    ASSERT_EQ(printer.Init(queue.get()), 1);
    const PRINTERCAPS caps = printer.GetCaps();
    const Rect page{0, 0, caps.printableWidth, caps.printableHeight};

    const QString one = support::SavePicture(QStringLiteral("one.jpg"), support::QuarterPicture({320, 240}));
    CPrintLayout sheets;
    for (const QString& path : fixture::Copies(one, 31, QStringLiteral("sea")))
        ASSERT_TRUE(sheets.AddImage(path));
    const int code = kIndexThumbnails | kIndexLarge | kIndexCaptionBelow;
    ASSERT_EQ(sheets.GetIndexPageCount(page, caps, code, DrawMode::Printer), 3);
    const QString pdf = Print(printer, 3, [&](QPainter& painter, int index, const Rect& printable) {
        EXPECT_EQ(sheets.DrawIndexPage(index + 1, painter, printable, caps, code, DrawMode::Printer), 3);
    });
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(support::PdfPageCount(pdf), 3);
    const QString names = support::PdfText(pdf);
    for (const char* name : {"sea-000.jpg", "sea-014.jpg", "sea-015.jpg", "sea-030.jpg"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    support::KeepScreenshot(support::PdfPage(pdf, 1, 50), QStringLiteral("printed-index-sheet"));
    QFile::remove(pdf);

    // The camera information, as exiftool reads it from the file.
    const QString camera = fixture::CameraJpeg(QStringLiteral("camera.jpg"), support::QuarterPicture({640, 480}),
                                               {"Make=Tessavo", "Model=DV-1", "DateTimeOriginal=2024:05:06 07:08:09",
                                                "ExposureTime=1/125", "FNumber=2.8", "ISO=200"});
    CPrintLayout info;
    for (const QString& path : fixture::Copies(camera, 12, QStringLiteral("shot")))
        ASSERT_TRUE(info.AddImage(path));
    EXPECT_EQ(info.GetIndexPageCount(page, caps, kIndexFileInfo, DrawMode::Printer), 2);
    const QString listed = Print(printer, 1, [&](QPainter& painter, int, const Rect& printable) {
        EXPECT_EQ(info.DrawIndexPage(1, painter, printable, caps, kIndexCameraInfo, DrawMode::Printer), 2);
    });
    ASSERT_FALSE(listed.isEmpty());
    const QString text = support::PdfText(listed);
    support::KeepScreenshot(support::PdfPage(listed, 1, 100), QStringLiteral("printed-camera-list"));
    EXPECT_TRUE(text.contains(QStringLiteral("shot-009.jpg")));
    EXPECT_FALSE(text.contains(QStringLiteral("shot-010.jpg")));
    for (const char* tag : {"Make", "Model", "ISO"})
        EXPECT_TRUE(text.contains(support::ExifTag(camera, QLatin1String(tag)))) << tag;
    EXPECT_TRUE(text.contains(QStringLiteral("Camera model:")));
    QFile::remove(listed);
}

TEST(Printing, SimpleSheetsKeepThePrintSizeAndTheShape)
{
    auto queue = fixture::QueuePrinter(300);
    ASSERT_TRUE(queue);
    CExpPrinter printer;
    ASSERT_EQ(printer.Init(queue.get()), 1);
    const PRINTERCAPS caps = printer.GetCaps();

    const QByteArray small = fixture::MakerNote({{34, 1}});
    const QString landscape =
        fixture::CameraJpeg(QStringLiteral("land.jpg"), support::FlatPicture({800, 600}, Qt::blue), {}, small);
    QImage circle = support::FlatPicture({600, 800}, Qt::white);
    {
        QPainter painter(&circle);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::red);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(300, 400), 250, 250);
    }
    const QString round = fixture::CameraJpeg(QStringLiteral("round.jpg"), circle, {}, small);
    CPrintLayout layout;
    const QStringList copies = fixture::Copies(landscape, 9, QStringLiteral("land"));
    for (const QString& path : copies)
        ASSERT_TRUE(layout.AddImage(path));
    ASSERT_TRUE(layout.AddImage(round));
    layout.BuildSimpleOrder();
    ASSERT_EQ(layout.GetSimplePageCount(caps.widthMm, caps.heightMm), 2);
    // Gone after it was read: its place stays empty.
    QFile::remove(copies[8]);

    const QString pdf = Print(printer, 2, [&](QPainter& painter, int index, const Rect& printable) {
        layout.DrawSimplePage(index + 1, painter, printable, caps, false, DrawMode::Printer);
    });
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(support::PdfPageCount(pdf), 2);
    constexpr int kDpi = 72;
    const double perMm = kDpi / 25.4;
    const QImage first =
        support::KeepScreenshot(support::PdfPage(pdf, 1, kDpi), QStringLiteral("printed-simple-sheet"));
    // Eight pictures of 93 x 70 mm, in two columns.
    const QRectF topLeft = fixture::Find(first, Qt::blue, {0, 0, 100, 71.75}, perMm, kMarginMm);
    EXPECT_NEAR(topLeft.width(), 93, 1.5);
    EXPECT_NEAR(topLeft.height(), 70, 1.5);
    const QRectF all = fixture::Find(first, Qt::blue, {0, 0, 200, 287}, perMm, kMarginMm);
    EXPECT_GT(all.right(), 190);
    EXPECT_GT(all.bottom(), 3 * 71.75);

    const QImage second =
        support::KeepScreenshot(support::PdfPage(pdf, 2, kDpi), QStringLiteral("printed-simple-last"));
    EXPECT_TRUE(fixture::Find(second, Qt::blue, {0, 0, 200, 287}, perMm, kMarginMm).isEmpty());
    const QRectF ring = fixture::Find(second, Qt::red, {0, 0, 200, 287}, perMm, kMarginMm);
    ASSERT_FALSE(ring.isEmpty());
    EXPECT_NEAR(ring.width(), ring.height(), 1.5);
    EXPECT_GT(ring.left(), 100);
    QFile::remove(pdf);
}

TEST(Printing, PrintSettingsAndOrientationChangeThePaper)
{
    auto queue = fixture::QueuePrinter(300);
    ASSERT_TRUE(queue);
    CExpPrinter printer;
    ASSERT_EQ(printer.Init(queue.get()), 1);
    const PRINTERCAPS before = printer.GetCaps();
    Rect sheetBefore, printableBefore;
    printer.GetPreviewRects(kPreviewBox, &sheetBefore, &printableBefore);

    support::DialogScript user;
    user.then([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    EXPECT_EQ(printer.ChooseSettings(nullptr), CExpPrinter::kCancelled);
    EXPECT_EQ(printer.GetCaps(), before);
    EXPECT_EQ(queue->printerName(), support::PdfQueue());

    // Confirmed with Landscape chosen in the dialog.
    user.then([](QWidget& dialog) {
        static_cast<QPrintDialog&>(dialog).printer()->setPageOrientation(QPageLayout::Landscape);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_EQ(printer.ChooseSettings(nullptr), CExpPrinter::kChosen);
    EXPECT_EQ(printer.GetCaps().orientation, kLandscape);
    ASSERT_EQ(printer.SetOrientation(0), 1);
    EXPECT_EQ(printer.GetCaps(), before);

    ASSERT_EQ(printer.SetOrientation(1), 1);
    const PRINTERCAPS turned = printer.GetCaps();
    EXPECT_EQ(turned.orientation, kLandscape);
    EXPECT_EQ(turned.widthMm, 287);
    EXPECT_EQ(turned.heightMm, 200);
    EXPECT_EQ(turned.printableWidth, before.printableHeight);
    Rect sheet, printable;
    printer.GetPreviewRects(kPreviewBox, &sheet, &printable);
    EXPECT_GT(sheet.width(), sheet.height());
    EXPECT_NEAR(double(sheet.width()) / sheet.height(), 297.0 / 210.0, 0.02);
    EXPECT_NEAR(double(printable.width()) / printable.height(), 287.0 / 200.0, 0.02);
    // The shared printer keeps the change for the next print.
    EXPECT_EQ(queue->pageLayout().orientation(), QPageLayout::Landscape);
    ASSERT_EQ(printer.SetOrientation(0), 1);
    EXPECT_EQ(printer.GetCaps(), before);
}

namespace {

/// The bounds of each patch of at least `minimum` pixels that are not near white, from the top left in lines.
QList<QRect> Patches(const QImage& page, int minimum)
{
    const QImage pixels = page.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> seen(size_t(pixels.width()) * size_t(pixels.height()));
    const auto paper = [&](int x, int y) { return support::IsNear(pixels.pixelColor(x, y), Qt::white, 48); };
    QList<QRect> patches;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            if (seen[size_t(y) * pixels.width() + x] || paper(x, y))
                continue;
            QRect bounds(x, y, 1, 1);
            int count = 0;
            std::vector<QPoint> open{{x, y}};
            seen[size_t(y) * pixels.width() + x] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                ++count;
                bounds = bounds.united(QRect(p, QSize(1, 1)));
                for (const QPoint n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= pixels.width() || n.y() >= pixels.height())
                        continue;
                    const size_t at = size_t(n.y()) * pixels.width() + n.x();
                    if (!seen[at] && !paper(n.x(), n.y())) {
                        seen[at] = true;
                        open.push_back(n);
                    }
                }
            }
            if (count >= minimum)
                patches.append(bounds);
        }
    return patches;
}

/// The least difference of `picture` from `upright` turned by none, one or three quarters: a picture that a sheet
/// turns to fit its cell still stands, but one that is mirrored matches none.
double TurnedDifference(const QImage& picture, const QImage& upright)
{
    double least = 255;
    for (const int degrees : {0, 90, -90})
        least = std::min(least, support::MeanDifference(picture, upright.transformed(QTransform().rotate(degrees))));
    return least;
}

} // namespace

TEST(Printing, EveryOrientationIsPrintedUpright)
{
    auto queue = fixture::QueuePrinter(300);
    ASSERT_TRUE(queue);
    CExpPrinter printer;
    ASSERT_EQ(printer.Init(queue.get()), 1);
    const PRINTERCAPS caps = printer.GetCaps();
    const Rect printable{0, 0, caps.printableWidth, caps.printableHeight};

    // Without white, so that each picture stands out from the paper.
    QImage scene = support::UprightScene();
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            if (scene.pixel(x, y) == qRgb(255, 255, 255))
                scene.setPixel(x, y, qRgb(0, 160, 160));
    const QList<support::OrientedPicture> files = support::SaveOrientations(QStringLiteral("eight"), scene);
    CPrintLayout layout;
    for (const support::OrientedPicture& file : files)
        ASSERT_TRUE(layout.AddImage(file.path));
    EXPECT_EQ(layout.image(4)->size, QSize(192, 128));
    // Whole pictures, not trimmed to fill the page.
    layout.SetTrimAll(false);

    // The print dialog's preview.
    Rect sheet, preview;
    printer.GetPreviewRects(kPreviewBox, &sheet, &preview);
    layout.SetDeviceScale(printable, preview);
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].orientation);
        QImage box(440, 290, QImage::Format_RGB32);
        box.fill(Qt::white);
        {
            QPainter painter(&box);
            layout.DrawImagePage(i, painter, preview, DrawMode::Dialog);
        }
        const QList<QRect> shown = Patches(box.copy(preview.toQRect()), 400);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_LT(support::MeanDifference(box.copy(preview.toQRect()).copy(shown[0]), scene), 16);
    }

    // One picture a page, an index sheet and the simple print's sheets.
    const int code = kIndexThumbnails | kIndexLarge | kIndexCaptionBelow;
    ASSERT_EQ(layout.GetIndexPageCount(printable, caps, code, DrawMode::Printer), 1);
    layout.BuildSimpleOrder();
    const int simplePages = layout.GetSimplePageCount(caps.widthMm, caps.heightMm);
    const QString pdf = Print(printer, 9 + simplePages, [&](QPainter& painter, int page, const Rect& area) {
        if (page < 8)
            layout.DrawImagePage(page, painter, area, DrawMode::Printer);
        else if (page == 8)
            layout.DrawIndexPage(1, painter, area, caps, code, DrawMode::Printer);
        else
            layout.DrawSimplePage(page - 8, painter, area, caps, false, DrawMode::Printer);
    });
    ASSERT_FALSE(pdf.isEmpty());
    constexpr int kDpi = 72;
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        const QImage paper = support::PdfPage(pdf, page, kDpi);
        const QList<QRect> printed = Patches(paper, 1000);
        ASSERT_EQ(printed.size(), 1);
        EXPECT_LT(support::MeanDifference(paper.copy(printed[0]), scene), 16);
    }
    const QImage index =
        support::KeepScreenshot(support::PdfPage(pdf, 9, kDpi), QStringLiteral("printed-orientations"));
    const QList<QRect> cells = Patches(index, 200);
    ASSERT_EQ(cells.size(), 8);
    for (const QRect& cell : cells)
        EXPECT_LT(support::MeanDifference(index.copy(cell), scene), 20) << cell.x() << "," << cell.y();
    int simple = 0;
    for (int page = 10; page < 10 + simplePages; ++page) {
        const QImage paper = support::PdfPage(pdf, page, kDpi);
        for (const QRect& patch : Patches(paper, 400)) {
            EXPECT_LT(TurnedDifference(paper.copy(patch), scene), 16) << page;
            ++simple;
        }
    }
    EXPECT_EQ(simple, 8);
    QFile::remove(pdf);
}
