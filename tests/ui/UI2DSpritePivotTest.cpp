/*
 * Checks the geometry a UI2DSpritePivot derives from its sprite, size and pixel size, along with
 * its alpha mode. MakeSprite supplies a sprite with a known pivot and MakeWidget puts it on a new
 * object, so each check starts from a fresh widget. The rectangles are compared as two pairs of
 * edges, not as a corner and a size.
 */
#include "ui/UI2DSpritePivot.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ui::LocalRect;

class UI2DSpritePivotTest : public engine::testing::EngineFixture {
protected:
    // A sprite of the given pixels with its pivot at a pixel point, cut from a texture of its size.
    static std::shared_ptr<const engine::Sprite> MakeSprite(float width, float height,
                                                            engine::Vector2 pivotPixels) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, width, height};
        // The sprite keeps its pivot as a fraction of its size, so pixel 16 of 64 is stored as
        // 0.25. Width and height must not be zero.
        sprite->pivot = {pivotPixels.x / width, pivotPixels.y / height};
        sprite->texture =
            engine::Texture::Create("picture", static_cast<int>(width), static_cast<int>(height));
        return sprite;
    }

    static UI2DSpritePivot& MakeWidget(std::shared_ptr<const engine::Sprite> sprite, engine::Vector2 size) {
        auto& widget = engine::GameObject::Create("Pivot").AddComponent<UI2DSpritePivot>();
        widget.SetSprite(std::move(sprite));
        widget.SetSize(size);
        return widget;
    }
};

TEST_F(UI2DSpritePivotTest, TheQuadSitsAroundTheSpritesPivotScaledByThePixelSizeWhateverTheWidgetsPivot) {
    struct Case {
        float pixelSize;
        engine::ui::Pivot pivot;
        LocalRect quad;
    };
    // With the pivot at 0.25 of a 128 wide widget, the edges are -0.25 * 128 = -32 and 0.75 * 128
    // = 96. A pixel size of 2 doubles both, to -64 and 192.
    const Case cases[] = {{1, engine::ui::Pivot::Center, {-32, -32, 96, 96}},
                          {1, engine::ui::Pivot::TopLeft, {-32, -32, 96, 96}},
                          {2, engine::ui::Pivot::BottomRight, {-64, -64, 192, 192}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelSize);
        UI2DSpritePivot& widget = MakeWidget(MakeSprite(64, 64, {16, 16}), {128, 128});
        widget.SetPivot(c.pivot);
        widget.SetPixelSize(c.pixelSize);
        EXPECT_EQ(widget.GetDrawingDimensions(), c.quad);
    }
}

TEST_F(UI2DSpritePivotTest, AFixedAspectNarrowsTheDrawRegionAndPixelPerfectSizesAreEven) {
    UI2DSpritePivot& wide = MakeWidget(MakeSprite(100, 50, {50, 25}), {100, 100});
    wide.SetFixedAspect(true);
    StepFrames(1);
    // A picture twice as wide as high fills only half the height of a square widget, which leaves
    // a quarter free on either side: 0.25 to 0.75.
    EXPECT_EQ(wide.GetDrawRegion(), (LocalRect{0, 0.25f, 1, 0.75f}));

    UI2DSpritePivot& odd = MakeWidget(MakeSprite(33, 20, {0, 0}), {10, 10});
    odd.SetPixelSize(2);
    odd.MakePixelPerfect();
    // The odd width 33 goes up to 34 and the even 20 stays. The pixel size of 2 does not multiply
    // the result.
    EXPECT_EQ(odd.GetSize(), (engine::Vector2{34, 20}));

    UI2DSpritePivot& bare = MakeWidget(nullptr, {10, 10});
    bare.MakePixelPerfect();
    EXPECT_EQ(bare.GetSize(), (engine::Vector2{10, 10})) << "without a texture the size stays";
    EXPECT_EQ(bare.GetDrawingDimensions(), (LocalRect{0, 0, 1, 1})) << "the draw region itself";
}

TEST_F(UI2DSpritePivotTest, PremultipliedAlphaFollowsTheShaderName) {
    UI2DSpritePivot& widget = MakeWidget(MakeSprite(8, 8, {4, 4}), {8, 8});
    EXPECT_FALSE(widget.GetPremultipliedAlpha());
    widget.SetShaderName("Unlit/Premultiplied Colored");
    EXPECT_TRUE(widget.GetPremultipliedAlpha());
}

}  // namespace
