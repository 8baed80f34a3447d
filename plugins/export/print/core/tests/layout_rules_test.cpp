#include "print_fixture.h"

#include <QPainter>

TEST(LayoutRules, FitsSizesIntoBoxes)
{
    struct Case
    {
        int width, height, boxWidth, boxHeight, mode;
        QSize expected;
    };
    const Case cases[] = {
        {400, 300, 200, 200, kFitContain, {200, 150}},   {400, 300, 200, 200, kFitCover, {266, 200}},
        {100, 100, 200, 200, kFitKeepSmall, {100, 100}}, {400, 300, 200, 200, kFitKeepSmall, {200, 150}},
        {400, 100, 356, 266, kFitKeepLarge, {400, 100}}, {100, 50, 356, 266, kFitKeepLarge, {356, 178}},
        {300, 600, 200, 200, kFitContain, {100, 200}},   {200, 100, 400, 200, kFitCover, {400, 200}},
        {0, 0, 200, 100, kFitContain, {200, 100}},
    };
    for (const Case& one : cases)
        EXPECT_EQ(ScaleToBox(one.width, one.height, one.boxWidth, one.boxHeight, one.mode), one.expected)
            << one.width << " x " << one.height << " in " << one.boxWidth << " x " << one.boxHeight << " mode "
            << one.mode;
}

TEST(LayoutRules, LightensTowardsWhite)
{
    EXPECT_EQ(CPrintLayout::LightenColor(RGB(0, 0, 0), 50), RGB(127, 127, 127));
    EXPECT_EQ(CPrintLayout::LightenColor(RGB(10, 200, 30), 0), RGB(10, 200, 30));
    EXPECT_EQ(CPrintLayout::LightenColor(RGB(10, 200, 30), 100), RGB(255, 255, 255));
}

TEST(LayoutRules, PreviewKeepsThePapersShapeAtUnequalResolutions)
{
    // A4 at 600 x 300 dots per inch: the sheet is as tall as wide times 297 / 210, not half that.
    PRINTERCAPS caps = fixture::Caps(200, 287);
    caps.pixelsPerInchX = 600;
    caps.physicalWidth *= 2;
    caps.printableWidth *= 2;
    caps.offsetX *= 2;
    Rect sheet, printable;
    GetPreviewRects(caps, kPreviewBox, &sheet, &printable);
    EXPECT_NEAR(double(sheet.height()) / sheet.width(), 297.0 / 210.0, 0.01);
    EXPECT_EQ(sheet.top, kPreviewBox.top);
    EXPECT_EQ(sheet.left + sheet.right, kPreviewBox.left + kPreviewBox.right);
    EXPECT_NEAR(double(printable.width()) / sheet.width(), 200.0 / 210.0, 0.01);
    EXPECT_NEAR(double(printable.height()) / sheet.height(), 287.0 / 297.0, 0.01);
    EXPECT_EQ(MmToPixels(caps, 100, 10),
              QSize(int(caps.printableWidth / 200.0 * 100), int(caps.printableHeight / 287.0 * 10)));
}

namespace {

/// A layout of `count` pictures whose camera chose the print size `sizeClass`.
std::unique_ptr<CPrintLayout> SizedLayout(std::initializer_list<std::pair<int, int>> classes)
{
    auto layout = std::make_unique<CPrintLayout>();
    static int made = 0;
    for (const auto& [sizeClass, count] : classes) {
        const QString one =
            fixture::CameraJpeg(QStringLiteral("class%1.jpg").arg(sizeClass), support::QuarterPicture({400, 300}), {},
                                sizeClass ? fixture::MakerNote({{34, uint16_t(sizeClass)}}) : QByteArray());
        for (const QString& path : fixture::Copies(one, count, QStringLiteral("p%1").arg(made++)))
            EXPECT_TRUE(layout->AddImage(path));
    }
    layout->BuildSimpleOrder();
    return layout;
}

} // namespace

TEST(LayoutRules, SimplePrintFillsSheetsByPrintSize)
{
    const PRINTERCAPS caps = fixture::Caps(200, 287);
    const Rect page{0, 0, caps.printableWidth, caps.printableHeight};

    auto ten = SizedLayout({{1, 10}});
    EXPECT_EQ(ten->class1Count(), 10);
    EXPECT_EQ(ten->GetSimplePageCount(200, 287), 2);
    int count = 0;
    EXPECT_EQ(ten->GetSimplePageRange(1, 200, 287, &count), 0);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(ten->GetSimplePageRange(2, 200, 287, &count), 8);
    EXPECT_EQ(count, 2);
    // Two columns of four rows; the cells lie as they are and measure 93 x 70 mm.
    bool rotated = true;
    int kind = 0;
    const Rect last = ten->GetSimpleCellRect(caps, 7, page, 400, 300, &rotated, &kind, true);
    EXPECT_FALSE(rotated);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(last.size(), MmToPixels(caps, 93, 70));
    EXPECT_GT(last.left, page.width() / 2);
    EXPECT_GT(last.top, page.height() * 3 / 4 - last.height());

    auto mixed = SizedLayout({{1, 5}, {0, 3}, {2, 1}});
    EXPECT_EQ(mixed->GetSimplePageCount(200, 287), 5);
    EXPECT_EQ(mixed->GetSimplePageRange(1, 200, 287, &count), 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(mixed->GetSimplePageRange(2, 200, 287, &count), 5);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(mixed->GetSimplePageRange(5, 200, 287, &count), 8);
    EXPECT_EQ(mixed->GetSimplePageRange(6, 200, 287, &count), -1);
    // The larger print size fits more cells turned: two by two of 89 x 127 mm.
    const Rect turned = mixed->GetSimpleCellRect(caps, 5, page, 400, 300, &rotated, &kind, true);
    EXPECT_TRUE(rotated);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(turned.size(), MmToPixels(caps, 127, 89).transposed());
    // A picture of no known size fills the sheet, turned to lie as the sheet lies.
    const Rect alone = mixed->GetSimpleCellRect(caps, 6, page, 400, 300, &rotated, &kind, true);
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(rotated);
    EXPECT_EQ(alone.width(), page.width());

    // A cell that fits the paper only when turned is a turned cell, not a picture alone on its sheet.
    const PRINTERCAPS narrow = fixture::Caps(95, 140);
    const Rect fits = mixed->GetSimpleCellRect(narrow, 5, {0, 0, narrow.printableWidth, narrow.printableHeight}, 400,
                                               300, &rotated, &kind, true);
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(rotated);
    EXPECT_LE(fits.right, narrow.printableWidth);
}

TEST(LayoutRules, IndexSheetsHoldTheirGrids)
{
    const PRINTERCAPS caps = fixture::Caps(200, 287);
    const Rect page{0, 0, caps.printableWidth, caps.printableHeight};
    auto many = SizedLayout({{0, 31}});
    EXPECT_EQ(
        many->GetIndexPageCount(page, caps, kIndexThumbnails | kIndexLarge | kIndexCaptionBelow, DrawMode::Printer), 3);
    const CPrintLayout::IndexGrid large = many->LayoutIndexGrid({0, 0, page.right - 1, page.bottom - 1}, 200, 287, 55,
                                                                55, MmToPixels(caps, 55, 55), false, true, 0);
    EXPECT_EQ(large.columns * large.rows, 15);
    EXPECT_EQ(large.columns, 3);
    EXPECT_EQ(many->GetIndexPageCount(page, caps, kIndexFileInfo, DrawMode::Printer), 4);
    const CPrintLayout::IndexGrid info =
        many->LayoutIndexGrid({0, 0, page.right - 1, page.bottom - 1}, 200, 287, 50, 50, {}, true, true, 0);
    EXPECT_EQ(info.columns * info.rows, 10);
    EXPECT_NEAR(double(info.gap.width()) / (info.cell.width() + info.gap.width()), 7.0 / 17.0, 0.01);

    // Invalid codes: a size but no caption, or no kind at all.
    EXPECT_EQ(many->GetIndexPageCount(page, caps, kIndexThumbnails | kIndexLarge, DrawMode::Printer), -1);
    EXPECT_EQ(many->GetIndexPageCount(page, caps, kIndexCaptionAbove, DrawMode::Printer), -1);

    auto twelve = SizedLayout({{0, 12}});
    const int fit = kIndexThumbnails | kIndexFit | kIndexCaptionAbove;
    EXPECT_EQ(twelve->GetIndexPageCount(page, caps, fit, DrawMode::Printer), 1);
    const CPrintLayout::IndexGrid fitted =
        twelve->LayoutIndexGrid({0, 0, page.right - 1, page.bottom - 1}, 200, 287, 0, 0, {}, false, true, 12);
    EXPECT_EQ(fitted.columns, 3);
    EXPECT_EQ(fitted.rows, 4);
    EXPECT_EQ(fitted.cell.width(), (page.width() - 1) / 3 - 3);

    // One picture on square paper: one cell that fills the sheet.
    auto one = SizedLayout({{0, 1}});
    const PRINTERCAPS square = fixture::Caps(200, 200);
    const Rect squarePage{0, 0, square.printableWidth, square.printableHeight};
    EXPECT_EQ(one->GetIndexPageCount(squarePage, square, fit, DrawMode::Printer), 1);
    const CPrintLayout::IndexGrid whole =
        one->LayoutIndexGrid({0, 0, squarePage.right - 1, squarePage.bottom - 1}, 200, 200, 0, 0, {}, false, true, 1);
    EXPECT_EQ(whole.columns * whole.rows, 1);
}
