#include "bar_rows.h"

#include <platform/art.h>
#include <platform/qt_color.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFile>

#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kBar = QStringLiteral(":/test_PlatformUi/bar.svg");

std::vector<int> Rows(int from, int to)
{
    std::vector<int> rows;
    for (int row = from; row < to; ++row)
        rows.push_back(row);
    return rows;
}

bool Opaque(const QColor& color)
{
    return color.alpha() > 0;
}

} // namespace

TEST(Art, OneDrawingIsCrispAtEveryScaleFactor)
{
    for (const int scale : {1, 2, 3}) {
        const QImage picture = RenderArt(kBar, {}, scale);
        ASSERT_EQ(picture.size(), QSize(24, 24) * scale);
        EXPECT_EQ(picture.devicePixelRatio(), scale);
        const BarRows bar = FindBarRows(picture, 20 * scale);
        EXPECT_EQ(bar.rows, Rows(11 * scale, 13 * scale)) << "scale " << scale;
        EXPECT_EQ(SmearedPixels(picture, bar, Opaque), 0) << "scale " << scale;
        support::KeepScreenshot(picture, QStringLiteral("art-bar-scale-%1").arg(scale));
    }
    EXPECT_EQ(RenderArt(kBar, QSize(48, 48)).size(), QSize(48, 48));
    EXPECT_EQ(RenderArt(kBar, QSize(48, 48), 1.5).size(), QSize(72, 72));
}

TEST(Art, ButtonStatesAreDerivedFromTheNormalPicture)
{
    const QImage normal = RenderArt(kBar);
    const QPoint onBar(12, 11);
    const QPoint empty(0, 0);
    const QColor slate = normal.pixelColor(onBar);
    ASSERT_TRUE(support::IsNear(slate, kSlate, 2));

    const QColor hover = RenderArt(kBar, {}, 1, ArtState::Hover).pixelColor(onBar);
    const QColor pressed = RenderArt(kBar, {}, 1, ArtState::Pressed).pixelColor(onBar);
    const QImage disabledPicture = RenderArt(kBar, {}, 1, ArtState::Disabled);
    const QColor disabled = disabledPicture.pixelColor(onBar);
    EXPECT_GT(hover.lightness(), slate.lightness() + 20);
    EXPECT_LT(pressed.lightness(), slate.lightness() - 10);
    EXPECT_EQ(hover.alpha(), 255);
    EXPECT_EQ(disabled.red(), disabled.green());
    EXPECT_EQ(disabled.green(), disabled.blue());
    EXPECT_LT(disabled.alpha(), 128);
    EXPECT_EQ(disabledPicture.pixelColor(empty).alpha(), 0);
    EXPECT_EQ(DeriveArtState(normal, ArtState::Normal), normal);
    EXPECT_EQ(DeriveArtState(normal, ArtState::Hover).devicePixelRatio(), 1);
}

TEST(Art, EachStateTurnsEveryChannelValueAsItsRuleSays)
{
    // Every value on each channel, the others apart, opaque and then fading as a drawing's edges do.
    QImage normal(256, 4, QImage::Format_ARGB32);
    for (int v = 0; v < 256; ++v) {
        normal.setPixel(v, 0, qRgba(v, 255 - v, (v * 7) % 256, 255));
        normal.setPixel(v, 1, qRgba((v * 5) % 256, v, 255 - v, 255));
        normal.setPixel(v, 2, qRgba(255 - v, (v * 3) % 256, v, 255));
        normal.setPixel(v, 3, qRgba(200, 60, 30, v));
    }
    normal = normal.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage straight = normal.convertToFormat(QImage::Format_ARGB32);
    const auto mix = [](int from, int to, double share) { return int(std::lround(from + (to - from) * share)); };
    const auto toward = [&](QRgb c, int to, double share) {
        return qRgba(mix(qRed(c), to, share), mix(qGreen(c), to, share), mix(qBlue(c), to, share), qAlpha(c));
    };
    const struct
    {
        ArtState state;
        std::function<QRgb(QRgb)> rule;
    } cases[] = {
        {ArtState::Hover, [&](QRgb c) { return toward(c, 255, 0.3); }},
        {ArtState::Pressed, [&](QRgb c) { return toward(c, 0, 0.3); }},
        {ArtState::Disabled,
         [&](QRgb c) {
             const int grey = mix(qGray(c), 255, 0.35);
             return qRgba(grey, grey, grey, qAlpha(c) * 2 / 5);
         }},
        {ArtState::Selected, [&](QRgb c) { return qGray(c) < 128 ? toward(c, 255, 0.85) : c; }},
    };
    for (const auto& [state, rule] : cases) {
        const QImage derived = DeriveArtState(normal, state).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(derived.size(), normal.size());
        int wrong = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                // The derived picture is premultiplied, as the drawn ones are.
                QImage one(1, 1, QImage::Format_ARGB32);
                one.setPixel(0, 0, rule(straight.pixel(x, y)));
                const QRgb want = one.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                      .convertToFormat(QImage::Format_ARGB32)
                                      .pixel(0, 0);
                wrong += derived.pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "state " << int(state);
    }
}

TEST(Art, IconsAreDrawnAfreshForEachSizeScaleAndMode)
{
    const QIcon icon = ArtIcon(kBar);
    ASSERT_FALSE(icon.isNull());
    const QImage twice = icon.pixmap(QSize(24, 24), 2.0).toImage();
    ASSERT_EQ(twice.size(), QSize(48, 48));
    const BarRows bar = FindBarRows(twice, 40);
    EXPECT_EQ(bar.rows, Rows(22, 26));
    EXPECT_EQ(SmearedPixels(twice, bar, Opaque), 0);

    const QColor disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage().pixelColor(12, 11);
    EXPECT_EQ(disabled.red(), disabled.blue());
    const QColor hover = icon.pixmap(QSize(24, 24), 1.0, QIcon::Active).toImage().pixelColor(12, 11);
    EXPECT_GT(hover.lightness(), kSlate.lightness() + 20);
    // On the selection's slate highlight the slate strokes turn light.
    const QColor selected = icon.pixmap(QSize(24, 24), 1.0, QIcon::Selected).toImage().pixelColor(12, 11);
    EXPECT_GT(selected.lightness(), 200);
    EXPECT_EQ(selected.alpha(), 255);

    // In its own proportions.
    EXPECT_EQ(ArtIcon(":/test_PlatformUi/wide.svg").actualSize(QSize(24, 24)), QSize(24, 12));
    EXPECT_EQ(ArtIcon(":/test_PlatformUi/wide.svg").pixmap(QSize(24, 24), 2.0).size(), QSize(48, 24));
}

TEST(Art, ADrawingThatCannotBeReadGivesNothing)
{
    const QString broken = support::WriteFile("broken.svg", "<svg");
    for (const QString& path : {broken, support::TestPath("missing.svg")}) {
        EXPECT_TRUE(RenderArt(path).isNull());
        EXPECT_TRUE(ArtIcon(path).isNull());
    }
    EXPECT_TRUE(RenderArt(kBar, {}, 0).isNull());
}

TEST(Art, AResourceDrawingReadOnceDrawsAsAFreshReadingDoes)
{
    // A file is read afresh at each call, as every drawing once was.
    QFile resource(kBar);
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QString fresh = support::WriteFile("bar-copy.svg", resource.readAll());
    const struct
    {
        QSize size;
        qreal scale;
        ArtState state;
    } cases[] = {
        {{}, 1, ArtState::Normal},           {{48, 48}, 1, ArtState::Hover}, {{24, 24}, 2, ArtState::Pressed},
        {{30, 17}, 1.5, ArtState::Disabled}, {{}, 3, ArtState::Selected},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const QImage kept = RenderArt(kBar, c.size, c.scale, c.state);
            ASSERT_FALSE(kept.isNull());
            EXPECT_EQ(kept, RenderArt(fresh, c.size, c.scale, c.state)) << c.size.width() << "x" << c.size.height();
            EXPECT_EQ(kept.devicePixelRatio(), c.scale);
        }
    EXPECT_EQ(ArtIcon(kBar).pixmap(QSize(24, 24), 2.0).toImage(), ArtIcon(fresh).pixmap(QSize(24, 24), 2.0).toImage());

    // Threads that draw the same drawing at once each get the whole picture.
    const QImage expected = RenderArt(fresh, QSize(40, 40), 2, ArtState::Hover);
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i)
                if (RenderArt(kBar, QSize(40, 40), 2, ArtState::Hover) != expected)
                    ++wrong;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST(Art, AFileThatChangesIsDrawnAsItIsNow)
{
    const auto drawing = [](const char* colour) {
        return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)") +
               "<rect width=\"8\" height=\"8\" fill=\"" + colour + "\"/></svg>";
    };
    const QString path = support::WriteFile("changing.svg", drawing("#ff0000"));
    EXPECT_EQ(RenderArt(path).pixelColor(4, 4), QColor(255, 0, 0));
    support::WriteFile("changing.svg", drawing("#0000ff"));
    EXPECT_EQ(RenderArt(path).pixelColor(4, 4), QColor(0, 0, 255));
}
