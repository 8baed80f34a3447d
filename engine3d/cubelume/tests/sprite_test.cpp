#include "device/bitmap_surface.h"
#include "sprites/sprite2d.h"
#include "sprites/sprite3d.h"

#include <cubelume/results.h>

#include <gtest/gtest.h>

#include <numbers>

using namespace cubelume;

TEST(Sprite2D, FrameIndexRules)
{
    CQB2DSprite sprite;
    EXPECT_EQ(sprite.SetFrame(0), S_OK);
    EXPECT_EQ(sprite.SetFrame(999), gfxm::kButtonChanged);
    EXPECT_EQ(sprite.SetFrame(1000), gfxm::kSpriteBadState);
    EXPECT_EQ(sprite.GetFrameIndex(), 0u);
    EXPECT_EQ(sprite.Draw(nullptr), MakeResult(0x80960004));
    sprite.SetVisible(false);
    EXPECT_EQ(sprite.Draw(nullptr), S_FALSE);
}

TEST(Sprite2D, TheFrameTableGrowsByAHundredOnceItsThousandAreTaken)
{
    CQB2DSprite sprite;
    CQBBitmapSurface surface;
    ASSERT_EQ(surface.CreatePlain({4, 3}, 1), S_OK);
    for (uint32_t i = 0; i < 1000; ++i) {
        surface.SetId(i + 1);
        ASSERT_EQ(sprite.AddFrame(&surface), S_OK);
    }
    EXPECT_EQ(sprite.SetFrame(1000), gfxm::kSpriteBadState);
    surface.SetId(5000);
    ASSERT_EQ(sprite.AddFrame(&surface), S_OK);
    EXPECT_EQ(sprite.GetFrameCount(), 1001u);
    EXPECT_EQ(sprite.SetFrame(1000), gfxm::kButtonChanged);
    EXPECT_EQ(sprite.GetFrameId(), 5000u);
    EXPECT_EQ(sprite.SetFrame(1099), gfxm::kButtonChanged);
    EXPECT_EQ(sprite.GetFrameId(), 0xFFFFFFFFu);
    EXPECT_EQ(sprite.SetFrame(1100), gfxm::kSpriteBadState);

    // Released frames leave the room as it was, and new frames fill it from the start; a reset gives a thousand.
    sprite.ReleaseFrames(nullptr);
    EXPECT_EQ(sprite.SetFrame(1099), gfxm::kButtonChanged);
    EXPECT_EQ(sprite.GetFrameId(), 0xFFFFFFFFu);
    surface.SetId(7);
    ASSERT_EQ(sprite.AddFrame(&surface), S_OK);
    EXPECT_EQ(sprite.SetFrame(0), gfxm::kButtonChanged);
    EXPECT_EQ(sprite.GetFrameId(), 7u);
    sprite.Reset();
    EXPECT_EQ(sprite.SetFrame(999), gfxm::kButtonChanged);
    EXPECT_EQ(sprite.SetFrame(1000), gfxm::kSpriteBadState);
}

TEST(Sprite3D, TurnsAndCombinesAsRowVectors)
{
    CQB3DSprite parent, child, sibling;
    parent.SetRotation(std::numbers::pi_v<float> / 2, 0, 0);
    const Vector3 turned = parent.GetRotationMatrix().transformPoint({0, 1, 0});
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 0, 1e-6);
    EXPECT_NEAR(turned.z, 1, 1e-6);

    parent.SetRotation(0, 0, 0);
    parent.SetPosition(1, 2, 3);
    parent.SetScale(2, 2, 2);
    child.SetPosition(1, 0, 0);
    parent.SetFirstChild(&child);
    parent.InsertNext(&sibling);
    sibling.SetPosition(5, 0, 0);
    parent.UpdateTransform(nullptr);
    // The child lies in its parent's space; the root's sibling takes the root's parent matrix, which is none.
    EXPECT_EQ(child.GetCombinedMatrix().transformPoint({0, 0, 0}), (Vector3{3, 2, 3}));
    EXPECT_EQ(sibling.GetCombinedMatrix().transformPoint({0, 0, 0}), (Vector3{5, 0, 0}));

    child.Unlink();
    EXPECT_EQ(parent.GetFirstChild(), nullptr);
    EXPECT_EQ(child.GetParent(), nullptr);
    sibling.Unlink();
    EXPECT_EQ(parent.GetNext(), nullptr);
}
