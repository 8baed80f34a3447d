#include "ui_support.h"

#include "hsv_geometry.h"

#include <retouchui/hsv_panel.h>

#include <QSignalSpy>

using namespace retouch;

TEST(HsvGeometry, AnglesGrowClockwiseOnTheScreen)
{
    struct Case
    {
        double dx, dy, angle;
    } cases[] = {
        {10, 0, 0},     {0, 10, 90},     {-10, 0, 180},  {0, -10, 270},    {10, 10, 45},
        {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315}, {0.005, -3, 270}, {0, 0, 90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(retouch::PolarAngle(c.dx, c.dy), c.angle, 1e-6) << c.dx << "," << c.dy;
    EXPECT_EQ(retouch::PointFromPolar(50, 50, 20, 20, 90), QPoint(50, 70));

    const retouch::WheelGeometry g = retouch::WheelGeometry::Of({0, 0, 180, 150});
    EXPECT_EQ(g.outer, 74); // d = min(179, 149) - 1 = 148
    EXPECT_EQ(g.inner, 59);
    EXPECT_EQ(g.icx, 89);
    EXPECT_EQ(g.icy, 74);
}

TEST(HsvPanel, PicksHueAndSaturationWithTheMouse)
{
    QWidget window;
    window.resize(220, 180);
    auto* panel = new CWndClrPanelHSV(RGB(192, 192, 192), &window);
    panel->setGeometry(10, 10, 201, 161); // not square: the wheel stays centred
    panel->SetHSV(0, 255, 255);
    uitest::Show(window, "HSV wheel");
    QSignalSpy pressed(panel, &CWndClrPanelHSV::Pressed);
    QSignalSpy picked(panel, &CWndClrPanelHSV::Picked);
    const retouch::WheelGeometry g = retouch::WheelGeometry::Of({0, 0, 201, 161});
    const QPoint centre(g.icx, g.icy);

    // The disc shows pure red on the right at full saturation, white near the centre.
    QImage shown = panel->grab().toImage();
    EXPECT_TRUE(support::IsNear(shown.pixelColor(centre + QPoint(g.inner - 3, 0)), QColor(255, 0, 0), 20));
    EXPECT_TRUE(support::IsNear(shown.pixelColor(centre + QPoint(1, 1)), QColor(255, 255, 255), 12));
    uitest::Screen("hsv-panel");

    // The centre, on a whole pixel in a control of odd size, gives saturation 0 and hue 90.
    uitest::Click(panel->mapToGlobal(centre));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_NEAR(panel->m_saturation, 0, 1e-9);
    EXPECT_EQ(panel->m_hue, 90);

    // The ring and the corners: only the press is told.
    uitest::Click(panel->mapToGlobal(centre + QPoint(0, -(g.inner + g.outer) / 2)));
    uitest::Click(panel->mapToGlobal(QPoint(2, 2)));
    EXPECT_EQ(pressed.count(), 3);
    EXPECT_EQ(picked.count(), 1);

    // Straight left at half the radius.
    uitest::Click(panel->mapToGlobal(centre + QPoint(-g.inner / 2, 0)));
    EXPECT_NEAR(panel->m_hue, 180, 1);
    EXPECT_NEAR(panel->m_saturation, 127.5, 3);

    // A drag of the marker far outside keeps the saturation at 255 and follows the angle.
    const QPoint marker = panel->MarkerCentre();
    support::desktop::Xdotool({"mousemove", QString::number(panel->mapToGlobal(marker).x()),
                               QString::number(panel->mapToGlobal(marker).y()), "mousedown", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return panel->IsDragging(); }));
    const QPoint far = panel->mapToGlobal(centre + QPoint(0, 400));
    support::desktop::Xdotool({"mousemove", QString::number(far.x()), QString::number(far.y())});
    ASSERT_TRUE(support::WaitFor([&] { return panel->m_saturation == 255; }));
    support::desktop::Xdotool({"mouseup", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return !panel->IsDragging(); }));
    EXPECT_NEAR(panel->m_hue, 90, 1);
}

TEST(HsvPanel, KeepsItsWheelUntilTheValueChanges)
{
    CWndClrPanelHSV panel(RGB(192, 192, 192));
    panel.resize(120, 120);
    panel.SetHSV(30, 100, 0);
    const QImage black = panel.grab().toImage();
    ASSERT_TRUE(panel.IsCacheValid());
    // With value 0 the disc and the marker are black.
    EXPECT_EQ(black.pixel(60, 60), qRgb(0, 0, 0));
    EXPECT_EQ(black.pixel(80, 50), qRgb(0, 0, 0));

    panel.SetHSV(200, 50, 0);
    EXPECT_TRUE(panel.IsCacheValid());
    panel.SetHSV(200, 50, 128);
    EXPECT_FALSE(panel.IsCacheValid());
    const QImage grey = panel.grab().toImage();
    EXPECT_TRUE(support::IsNear(grey.pixelColor(61, 61), QColor(128, 128, 128), 8));
}
