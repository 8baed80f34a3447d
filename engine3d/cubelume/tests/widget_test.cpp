#include "host.h"

#include "device/device.h"
#include "engine/engine.h"
#include "text/text.h"
#include "widgets/buttons.h"
#include "widgets/petit_zoom.h"
#include "widgets/preset_fonts.h"

#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <support/pictures.h>

#include <gtest/gtest.h>

#include <QTest>

using namespace cubelume;

namespace {

struct WidgetTest : ::testing::Test
{
    void SetUp() override
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        ASSERT_EQ(device.Create(&host, CUBELUME_3DDEVICE_HARDWARE, {400, 300}), S_OK);
    }

    EngineHost host{{400, 300}};
    WallClock clock;
    CQBDevice device{clock};
};

} // namespace

TEST_F(WidgetTest, PushButtonsShowTheirStateAndStayDisabled)
{
    CQBPushButton save;
    ASSERT_EQ(save.LoadPictures(&device, {333, 334, 332, 372}), S_OK);
    EXPECT_EQ(save.GetFrameCount(), 4u);
    EXPECT_EQ(save.GetSize(), QSize(18, 18));
    struct Step
    {
        uint32_t state;
        HRESULT result;
        uint32_t picture;
    };
    const Step steps[] = {
        {CUBELUME_BUTTON_PUSHED, gfxm::kButtonChanged, 1},
        {CUBELUME_BUTTON_PUSHED, S_OK, 1},
        {CUBELUME_BUTTON_HIGHLIGHTED, gfxm::kButtonChanged, 2},
        {CUBELUME_BUTTON_DISABLED, gfxm::kButtonChanged, 3},
        {CUBELUME_BUTTON_PUSHED, S_OK, 3},
        {CUBELUME_BUTTON_NORMAL, S_OK, 3},
        {9, S_OK, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        EXPECT_EQ(save.ChangeImage(step.state), step.result);
        EXPECT_EQ(save.GetFrameIndex(), step.picture);
    }
    EXPECT_EQ(save.Reset(), gfxm::kButtonChanged);
    EXPECT_EQ(save.GetFrameIndex(), 0u);
    EXPECT_EQ(save.LoadPictures(&device, {333, 1, 332, 2}), E_FAIL); // the pictures that exist stay
    EXPECT_EQ(save.GetFrameCount(), 6u);
}

TEST_F(WidgetTest, TogglesKeepTheirSideWhenDisabled)
{
    CQBToggleButton property;
    ASSERT_EQ(property.LoadPictures(&device, {324, 325, 323, 370, 328, 327, 326, 371}), S_OK);
    // The pictures lie off first: off normal is 328.
    const QImage offNormal =
        trevantres::Bitmap(328, device.GetScale()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(device.FindSurface(property.GetFrameId())->GetImage(), offNormal);
    EXPECT_EQ(property.ChangeImage(CUBELUME_TOGGLE_ON_DISABLED), gfxm::kButtonChanged);
    EXPECT_EQ(property.GetFrameIndex(), uint32_t(CQBToggleButton::kOnDisabled));
    EXPECT_EQ(property.OnPush(), S_OK);
    EXPECT_TRUE(property.IsSelected());
    EXPECT_EQ(property.GetFrameIndex(), uint32_t(CQBToggleButton::kOnDisabled));
    property.SetEnable(true);
    EXPECT_EQ(property.ChangeImage(CUBELUME_TOGGLE_OFF_PUSHED), gfxm::kButtonChanged);
    EXPECT_FALSE(property.IsSelected());
    EXPECT_EQ(property.GetFrameIndex(), uint32_t(CQBToggleButton::kOffPushed));
    EXPECT_EQ(property.ChangeImage(CUBELUME_TOGGLE_ON_HIGHLIGHTED), gfxm::kButtonChanged);
    EXPECT_EQ(property.GetFrameIndex(), uint32_t(CQBToggleButton::kOnHighlighted));
}

TEST(PetitZoom, MovesInItsStepsAndEnds)
{
    constexpr HRESULT kEnded = MakeResult(0x00A90083);
    CPetitZoom zoom;
    zoom.SetStart(0, 0, 10, 10);
    zoom.SetEnd(100, 50, 110, 60);
    zoom.SetSteps(11);
    EXPECT_EQ(zoom.Process(5), S_OK);
    EXPECT_EQ(zoom.GetCurrentRect(), (Rect{50, 25, 110, 60}));
    EXPECT_EQ(zoom.Process(10), kEnded);
    EXPECT_EQ(zoom.GetCurrentRect(), (Rect{100, 50, 210, 110}));
    // One step reaches the end at once, as do none.
    for (uint32_t steps : {0u, 1u}) {
        zoom.SetStart(0, 0, 10, 10);
        zoom.SetSteps(steps);
        EXPECT_EQ(zoom.Process(0), kEnded);
        EXPECT_EQ(zoom.GetCurrentRect().topLeft(), QPoint(100, 50));
    }
}

TEST_F(WidgetTest, TextButtonsAndTextsDraw)
{
    CQBTextButton button;
    button.Create(QStringLiteral("Holiday pictures of a long summer"));
    ASSERT_EQ(button.SetRect({20, 20, 140, 44}, &device), S_OK);
    EXPECT_EQ(button.SetRect({30, 20, 150, 44}, &device), S_FALSE);
    uint32_t id = 0;
    EXPECT_EQ(button.HitTestId({40, 30}, &id), S_OK);
    EXPECT_EQ(id, 0x600000u);
    EXPECT_EQ(button.HitTestId({10, 30}, &id), MakeResult(0x80A70001));
    EXPECT_EQ(button.HitTestId({40, 30}, nullptr), MakeResult(0x80A70003));

    ASSERT_EQ(device.Clear(), S_OK);
    ASSERT_EQ(button.Draw(&device), S_OK);
    QPainter* painter = device.GetBackDC();
    ASSERT_TRUE(painter);
    EXPECT_EQ(button.GetText().Draw(*painter), S_OK);

    CQBText label(&FocusFileNameFont());
    label.SetText(QStringLiteral("IMG_0001.JPG"));
    label.SetTextColor(RGB(100, 230, 100));
    label.SetRect({20, 60, 380, 100});
    EXPECT_EQ(label.Draw(*painter), S_OK);
    device.ReleaseBackDC();
    const QImage back = support::KeepScreenshot(device.GetBackImage(), "engine-widgets");
    EXPECT_GT(support::CountPixelsNear(back, QColor(100, 230, 100), 40), 20);
    // The plate at rest is white inside its bevel; the long text ends in an ellipsis within it.
    EXPECT_EQ(back.pixelColor(QPoint(36, 24) * device.GetScale()), QColor(Qt::white));
    EXPECT_EQ(FocusFileNameFont().GetFont().pixelSize(), 11);
    EXPECT_EQ(TitleFont().GetFont().weight(), QFont::Bold);
    EXPECT_EQ(ItemFont().GetFont().weight(), QFont::Normal);

    Rect measured{0, 0, 60, 100};
    label.SetFormat(kTextWordBreak, false);
    label.SetText(QStringLiteral("one two three four five six"));
    EXPECT_EQ(label.CalcRect(&measured), S_OK);
    EXPECT_LE(measured.width(), 60);
    EXPECT_GT(measured.height(), 2 * QFontMetrics(label.GetFont()).height() - 1);
}
