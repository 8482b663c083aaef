/*
 * Checks that a Sprite2D draws the region its sprite record describes and swaps in the next record
 * on update. Both records cut a 32-wide half out of one 64-wide strip, so the right edge's texture
 * coordinate tells which one was drawn.
 */
#include "engine/ui/Sprite2D.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

using Sprite2DTest = testing::UiSceneFixture;

// The texture coordinates assume a texture 64 wide: x 0 gives 0 to 0.5, x 32 gives 0.5 to 1.
std::shared_ptr<const Sprite> MakeRecord(const std::shared_ptr<const Texture>& texture, float x) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {x, 0, 32, 16};
    sprite->uvMin = {x / 64, 0};
    sprite->uvMax = {(x + 32) / 64, 1};
    sprite->texture = texture;
    return sprite;
}

TEST_F(Sprite2DTest, DrawsItsRecordAndSwitchesToTheNextSpriteOnUpdate) {
    const std::shared_ptr<const Texture> texture = Texture::Create("strip", 64, 16);
    Panel& panel = MakePanel("panel");
    auto& sprite = GameObject::Create("sprite", &panel.GetGameObject()).AddComponent<Sprite2D>();
    sprite.SetSprite(MakeRecord(texture, 0));
    // Takes the size from the record's rect, so no size has to be set.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.GetSize(), (Vector2{32, 16}));

    DrawList list = Frame();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, texture);
    EXPECT_FLOAT_EQ(list.Vertices()[2].uv.x, 0.5f);

    sprite.SetNextSprite(MakeRecord(texture, 32));
    // The swap happens in the update, which also clears the pending sprite so that it is applied
    // once.
    StepFrames(1);
    EXPECT_EQ(sprite.GetNextSprite(), nullptr);
    list = Frame();
    EXPECT_FLOAT_EQ(list.Vertices()[2].uv.x, 1.0f);
    EXPECT_EQ(sprite.GetPanel(), &panel);

    // Without a record the widget stays in the panel but adds no command.
    sprite.SetSprite(nullptr);
    EXPECT_EQ(Frame().Commands().size(), 0u);
}

}  // namespace
}  // namespace engine::ui
