#include "device/bitmap_surface.h"
#include "model/geometry.h"
#include "sprites/sprite2d.h"
#include "sprites/sprite3d.h"

#include <cubelume/results.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

TEST(Sprite3D, EveryChangeOfPlaceTurnOrScaleAndEveryRestoredStanceReachesTheCombinedMatrix)
{
    // The same object made afresh with the same place, turn and scale is what each change must come to.
    auto fresh = [](const CQB3DSprite& like, const Matrix& parent) {
        CQB3DSprite root, copy;
        root.SetFirstChild(&copy);
        copy.SetPosition(like.GetPosition().x, like.GetPosition().y, like.GetPosition().z);
        copy.SetRotation(like.GetRotation().x, like.GetRotation().y, like.GetRotation().z);
        copy.SetScale(like.GetScale().x, like.GetScale().y, like.GetScale().z);
        copy.UpdateTransform(&parent);
        return copy.GetCombinedMatrix();
    };
    CQB3DSprite parent, child;
    parent.SetPosition(1, 2, 3);
    parent.SetRotation(0.1f, 0.2f, 0.3f);
    parent.SetFirstChild(&child);
    child.SetPosition(0.5f, -0.25f, 2);
    parent.UpdateTransform(nullptr);
    const std::function<void()> changes[] = {
        [&] { child.SetPosition(-3, 0.75f, 1); },
        [&] { child.SetRotation(0, 0, 0.7f); },
        [&] { child.SetScale(1.5f, 0.5f, 2); },
        [&] { parent.SetPosition(4, -1, 0); },
    };
    for (const auto& change : changes) {
        change();
        parent.UpdateTransform(nullptr);
        EXPECT_EQ(child.GetCombinedMatrix(), fresh(child, parent.GetCombinedMatrix()));
    }

    // A stance kept before its change was worked out comes back with that change.
    child.SetPosition(7, 7, 7);
    std::vector<CQB3DSprite::Stance> kept;
    parent.KeepStances(kept);
    parent.UpdateTransform(nullptr);
    const Matrix before = child.GetCombinedMatrix();
    child.SetPosition(9, 9, 9);
    child.SetRotation(1, 1, 1);
    parent.UpdateTransform(nullptr);
    ASSERT_NE(child.GetCombinedMatrix(), before);
    CQB3DSprite::RestoreStances(kept);
    parent.UpdateTransform(nullptr);
    EXPECT_EQ(child.GetCombinedMatrix(), before);
}

TEST(Geometry, ScreenPositionsFollowTheLastPlaceOrThePlacingPutBack)
{
    auto placed = [](const Matrix& world, const Matrix& viewProjection) {
        CQBGeometry geometry(0, 0, nullptr);
        geometry.CreateFromData({{.x = 1, .y = 2, .z = 3}, {.x = -1, .y = 0.5f, .z = 4}, {.x = 0, .y = -2, .z = 5}});
        geometry.SetTransform(world, viewProjection, {640, 480});
        return geometry.GetScreenVertices();
    };
    auto same = [](const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Vertex& p, const Vertex& q) {
                   return p.x == q.x && p.y == q.y && p.z == q.z && p.rhw == q.rhw;
               });
    };
    Matrix near = Matrix::Identity(), far = Matrix::Identity(), projection = Matrix::Identity();
    near.m[3][2] = 10;
    far = RotationY(0.4f);
    far.m[3][0] = 2;
    far.m[3][2] = 30;
    projection.m[1][1] = 1.25f;
    projection.m[2][3] = 1;
    projection.m[3][3] = 0;

    CQBGeometry geometry(0, 0, nullptr);
    geometry.CreateFromData({{.x = 1, .y = 2, .z = 3}, {.x = -1, .y = 0.5f, .z = 4}, {.x = 0, .y = -2, .z = 5}});
    geometry.SetTransform(near, projection, {640, 480});
    const std::vector<Vertex> first = geometry.GetScreenVertices();
    EXPECT_TRUE(same(first, placed(near, projection)));
    const CQBGeometry::Placing kept = geometry.GetPlacing();
    // Placed twice before its screen positions are asked for, it shows the second place.
    geometry.SetTransform(near, Matrix::Identity(), {640, 480});
    geometry.SetTransform(far, projection, {640, 480});
    EXPECT_TRUE(same(geometry.GetScreenVertices(), placed(far, projection)));
    EXPECT_FALSE(same(geometry.GetScreenVertices(), first));
    geometry.SetPlacing(kept);
    EXPECT_TRUE(same(geometry.GetScreenVertices(), first));
}
