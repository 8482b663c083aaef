/*
 * Checks a textured sprite's size, UVs and texture against the frame's draw list.
 */
#include "engine/ui/TextureSprite.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

using TextureSpriteTest = testing::UiSceneFixture;

TEST_F(TextureSpriteTest, ShowsThePartOfItsTextureNamedByTheUvRectangle) {
    const std::shared_ptr<const Texture> texture = Texture::Create("photo", 200, 100);
    Panel& panel = MakePanel("panel");
    auto& sprite = GameObject::Create("photo", &panel.GetGameObject()).AddComponent<TextureSprite>();
    sprite.SetTexture(texture);
    sprite.SetUvRect({0.5f, 0}, {1, 0.5f});
    // Sizes the sprite to the part shown: half of 200 by half of 100 gives 100 by 50.
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.GetSize(), (Vector2{100, 50}));

    const DrawList list = Frame();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, texture);
    // V grows downwards here, so the top-left corner has the smaller V.
    EXPECT_EQ(list.Vertices()[1].uv, (Vector2{0.5f, 0}));  // top-left
    EXPECT_EQ(list.Vertices()[3].uv, (Vector2{1, 0.5f}));  // bottom-right

    // Without a texture the sprite adds no draw command at all.
    sprite.SetTexture(nullptr);
    EXPECT_EQ(Frame().Commands().size(), 0u);
}

}  // namespace
}  // namespace engine::ui
