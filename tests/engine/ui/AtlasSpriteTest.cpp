/*
 * Checks the quads and texture coordinates that an atlas sprite builds for its draw types, flips,
 * fill and draw region, and what it does when its picture or atlas is missing. The sprites are
 * made without a parent and no frame is run: each test changes a property and then calls
 * UpdateGeometry() itself. The fixture supplies the atlas with the pictures "a" and "frame".
 */
#include "engine/ui/AtlasSprite.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

using AtlasSpriteTest = testing::UiSceneFixture;

// The left, bottom, right and top of each quad, in local units.
std::vector<LocalRect> Quads(const WidgetGeometry& geometry) {
    std::vector<LocalRect> quads;
    // Each quad takes four vertices, with the first at the bottom left and the third at the top
    // right, so those two give the rectangle. Writing the bound as i + 3 avoids subtracting from
    // an unsigned count, which would wrap round for empty geometry.
    for (std::size_t i = 0; i + 3 < geometry.VertexCount(); i += 4) {
        quads.push_back({geometry.positions[i].x, geometry.positions[i].y, geometry.positions[i + 2].x,
                         geometry.positions[i + 2].y});
    }
    return quads;
}

// Takes the atlas as it is, so a test can pass null to get a sprite without one.
AtlasSprite& MakeLoose(const std::shared_ptr<const Atlas>& atlas, const char* name, Vector2 size) {
    auto& sprite = GameObject::Create("sprite").AddComponent<AtlasSprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(name);
    sprite.SetSize(size);
    return sprite;
}

TEST_F(AtlasSpriteTest, SlicedSpritesKeepTheirBordersAndStretchTheMiddle) {
    AtlasSprite& sprite = MakeLoose(atlas, "frame", {100, 50});
    sprite.SetType(BasicSprite::Type::Sliced);
    const std::vector<LocalRect> quads = Quads(sprite.UpdateGeometry());
    // Slicing gives a 3 by 3 grid, with the bottom left corner first, the middle at index 4 and
    // the top right corner last. The borders stay 4 units wide, so the middle spans 100 - 8 = 92
    // by 50 - 8 = 42.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads.front(), (LocalRect{-50, -25, -46, -21}));
    EXPECT_EQ(quads[4], (LocalRect{-46, -21, 46, 21}));
    EXPECT_EQ(quads.back(), (LocalRect{46, 21, 50, 25}));
    const PictureUv uv = atlas->GetUv(*atlas->GetSprite("frame"));
    // The bottom of the quad takes the larger v, since v grows downwards in the atlas.
    EXPECT_EQ(sprite.UpdateGeometry().uvs[0], (Vector2{uv.outerMin.x, uv.outerMax.y}));
    EXPECT_EQ(sprite.UpdateGeometry().uvs[2], (Vector2{uv.innerMin.x, uv.innerMax.y}));

    sprite.SetFillCenter(false);
    EXPECT_EQ(Quads(sprite.UpdateGeometry()).size(), 8u);
    // Two borders of 4 need 8 units but only 6 are there, so each shrinks to 3 and the corner ends
    // at the centre.
    sprite.SetSize({6, 6});  // smaller than both borders: they shrink alike
    sprite.SetFillCenter(true);
    EXPECT_EQ(Quads(sprite.UpdateGeometry()).front(), (LocalRect{-3, -3, 0, 0}));
}

// Vertex 0 is the bottom left corner. A flip leaves the vertices alone and swaps which edge of the
// picture that corner reads, so one corner is enough to tell the four cases apart.
TEST_F(AtlasSpriteTest, FlipsMirrorThePictureInsideItsPart) {
    const PictureUv uv = atlas->GetUv(*atlas->GetSprite("a"));
    struct Case {
        BasicSprite::Flip flip;
        Vector2 bottomLeftUv;
    };
    const Case cases[] = {{BasicSprite::Flip::Nothing, {uv.outerMin.x, uv.outerMax.y}},
                          {BasicSprite::Flip::Horizontally, {uv.outerMax.x, uv.outerMax.y}},
                          {BasicSprite::Flip::Vertically, {uv.outerMin.x, uv.outerMin.y}},
                          {BasicSprite::Flip::Both, {uv.outerMax.x, uv.outerMin.y}}};
    AtlasSprite& sprite = MakeLoose(atlas, "a", {10, 10});
    for (const Case& c : cases) {
        sprite.SetFlip(c.flip);
        const Vector2 got = sprite.UpdateGeometry().uvs[0];
        EXPECT_FLOAT_EQ(got.x, c.bottomLeftUv.x) << static_cast<int>(c.flip);
        EXPECT_FLOAT_EQ(got.y, c.bottomLeftUv.y) << static_cast<int>(c.flip);
    }
}

TEST_F(AtlasSpriteTest, FillAndDrawRegionCutTheRectangle) {
    AtlasSprite& sprite = MakeLoose(atlas, "a", {100, 100});
    sprite.SetType(BasicSprite::Type::Filled);
    sprite.SetFillAmount(0.25f);
    // A quarter of the width of 100 is 25, kept from the left edge. The texture coordinates are
    // cut by the same share, so the picture is cropped and not squeezed.
    EXPECT_EQ(Quads(sprite.UpdateGeometry()), (std::vector<LocalRect>{{-50, -50, -25, 50}}));
    const PictureUv uv = atlas->GetUv(*atlas->GetSprite("a"));
    EXPECT_FLOAT_EQ(sprite.UpdateGeometry().uvs[2].x,
                    uv.outerMin.x + (uv.outerMax.x - uv.outerMin.x) * 0.25f);

    sprite.SetType(BasicSprite::Type::Simple);
    // The region holds left, bottom, right and top as shares of the size, so 0.25 to 0.75 in
    // height becomes -25 to 25. The fill amount is still 0.25 here, yet the full width is drawn,
    // because a simple sprite ignores it.
    sprite.SetDrawRegion({0, 0.25f, 1, 0.75f});
    EXPECT_EQ(Quads(sprite.UpdateGeometry()), (std::vector<LocalRect>{{-50, -25, 50, 25}}));
    sprite.SetFillAmount(0);
    sprite.SetType(BasicSprite::Type::Filled);
    EXPECT_TRUE(sprite.UpdateGeometry().Empty());
}

TEST_F(AtlasSpriteTest, MissingPicturesDrawNothing) {
    AtlasSprite& unknownSprite = MakeLoose(atlas, "not in the atlas", {10, 10});
    EXPECT_FALSE(unknownSprite.IsValid());
    EXPECT_TRUE(unknownSprite.UpdateGeometry().Empty());
    EXPECT_EQ(Log().Count(LogType::Warning), 0u);

    AtlasSprite& firstSprite = MakeLoose(atlas, "", {10, 10});
    EXPECT_EQ(firstSprite.GetAtlasSprite()->name, "a");

    AtlasSprite& noAtlas = MakeLoose(nullptr, "a", {10, 10});
    // Setting the same missing atlas name twice must warn once, or a sprite that sets it
    // repeatedly would flood the log.
    noAtlas.SetAtlasName("sprite-test-missing");
    noAtlas.SetAtlasName("sprite-test-missing");
    EXPECT_TRUE(noAtlas.UpdateGeometry().Empty());
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
}

TEST_F(AtlasSpriteTest, PixelPerfectTakesThePictureSizeUnlessSlicedWithABorder) {
    AtlasSprite& simple = MakeLoose(atlas, "frame", {100, 50});
    simple.MakePixelPerfect();
    EXPECT_EQ(simple.GetSize(), (Vector2{32, 32}));
    EXPECT_TRUE(simple.IsPixelPerfect());
    // The new picture is not fitted by itself, so the size taken from "frame" no longer matches.
    simple.SetSpriteName("a");
    EXPECT_FALSE(simple.IsPixelPerfect());

    AtlasSprite& sliced = MakeLoose(atlas, "frame", {100, 50});
    // A sliced sprite with a border is meant to be stretched, so its own size is kept.
    sliced.SetType(BasicSprite::Type::Sliced);
    sliced.MakePixelPerfect();
    EXPECT_EQ(sliced.GetSize(), (Vector2{100, 50}));
}

}  // namespace
}  // namespace engine::ui
