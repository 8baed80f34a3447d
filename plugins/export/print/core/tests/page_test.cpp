#include "print_fixture.h"

#include <printcore/print_page.h>

#include <platform/language.h>

#include <support/wait.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QTest>

namespace {

/// A page as the print dialog's image page shows the shared pieces: the preview of one picture, a group frame and the
/// Customize section.
class TestPage : public CPrintPageBase
{
public:
    using CPrintPageBase::CPrintPageBase;

protected:
    void drawPreview(QPainter& painter, const Rect& printable) override
    {
        if (layout().GetImageCount() > 0)
            layout().DrawImagePage(0, painter, printable, DrawMode::Dialog);
    }
    void drawFrames(QPainter& painter) override
    {
        exportlook::DrawGroupFrame(painter, {418, 196, 221, 32}, QStringLiteral("Page Setup"), pageFont());
    }
};

struct PageFixture
{
    std::unique_ptr<QPrinter> queue = fixture::QueuePrinter(300);
    CExpPrinter printer;
    CPrintLayout layout;
    std::unique_ptr<TestPage> page;

    PageFixture()
    {
        EXPECT_TRUE(queue);
        EXPECT_EQ(printer.Init(queue.get()), 1);
        EXPECT_TRUE(
            layout.AddImage(support::SavePicture(QStringLiteral("sea.jpg"), support::PhotoLikePicture({640, 480}))));
        page = std::make_unique<TestPage>(&layout, &printer, kImageSlot);
        page->OnInitDialog(true);
        page->show();
        page->SetExpanded(true);
        page->RefreshPreview(true);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
};

} // namespace

TEST(PrintPage, CustomizeSectionEnablesWhatApplies)
{
    PageFixture fixture;
    TestPage& page = *fixture.page;
    const auto enabled = [&] {
        return QList<bool>{page.colourRadio()->isEnabled(),      page.imageRadio()->isEnabled(),
                           page.backgroundSwatch()->isEnabled(), page.pathBox()->isEnabled(),
                           page.browseButton()->isEnabled(),     page.watermarkSlider()->isEnabled(),
                           page.watermarkLabel()->isEnabled(),   page.frameSwatch()->isEnabled()};
    };
    EXPECT_EQ(enabled(), (QList<bool>{false, false, false, false, false, false, false, false}));

    QTest::keyClick(page.backgroundCheck(), Qt::Key_Space);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, false, false, true, true, false}));
    EXPECT_EQ(fixture.layout.background(kImageSlot).kind, kBackgroundColour);

    // Image: the colour goes off, the path and Browse come on; an empty path still asks for a picture.
    QTest::keyClick(page.imageRadio(), Qt::Key_Space);
    EXPECT_EQ(page.colourRadio()->GetCheck(), 0);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, false, true, true, true, true, false}));
    EXPECT_EQ(fixture.layout.background(kImageSlot).kind, kBackgroundPicture);
    EXPECT_TRUE(fixture.layout.background(kImageSlot).path.isEmpty());
    EXPECT_FALSE(fixture.layout.background(kImageSlot).imageLoaded);

    QTest::keyClick(page.frameCheck(), Qt::Key_Space);
    EXPECT_TRUE(page.frameSwatch()->isEnabled());
    EXPECT_TRUE(fixture.layout.background(kImageSlot).frameOn);

    // The watermark is applied once, after the slider has rested.
    QTest::keyClick(page.colourRadio(), Qt::Key_Space);
    for (int value = 10; value <= 60; value += 10)
        page.watermarkSlider()->setValue(value);
    EXPECT_EQ(fixture.layout.background(kImageSlot).density, 0);
    ASSERT_TRUE(
        support::WaitFor([&] { return fixture.layout.background(kImageSlot).density == 60; }, std::chrono::seconds(5)));

    QTest::keyClick(page.backgroundCheck(), Qt::Key_Space);
    EXPECT_EQ(fixture.layout.background(kImageSlot).kind, kNoBackground);
    EXPECT_FALSE(page.backgroundSwatch()->isEnabled());
}

TEST(PrintPage, OrientationFollowsThePrinter)
{
    PageFixture fixture;
    TestPage& page = *fixture.page;
    EXPECT_EQ(page.portraitRadio()->GetCheck(), 1);
    const Rect upright = page.sheetRect();
    QTest::keyClick(page.landscapeRadio(), Qt::Key_Space);
    EXPECT_EQ(page.portraitRadio()->GetCheck(), 0);
    EXPECT_EQ(fixture.printer.GetCaps().orientation, kLandscape);
    EXPECT_GT(page.sheetRect().width(), page.sheetRect().height());
    EXPECT_NEAR(double(page.sheetRect().width()) / page.sheetRect().height(),
                double(upright.height()) / upright.width(), 0.01);
    QTest::keyClick(page.portraitRadio(), Qt::Key_Space);
    EXPECT_EQ(page.sheetRect(), upright);
}

TEST(PrintPage, LooksRightInEveryLanguage)
{
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"},
                                                                    {platform::Language::Japanese, "ja"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        platform::SetLanguage(language);
        PageFixture fixture;
        QTest::keyClick(fixture.page->backgroundCheck(), Qt::Key_Space);
        QTest::keyClick(fixture.page->frameCheck(), Qt::Key_Space);
        fixture.page->backgroundCheck()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(support::ClippedTexts(*fixture.page), QStringList());
        support::KeepScreenshot(*fixture.page, QStringLiteral("print-page-%1").arg(QLatin1String(code)));
    }
    platform::SetLanguage(platform::Language::English);
}
