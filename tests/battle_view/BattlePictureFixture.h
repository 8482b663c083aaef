#pragma once

#include <memory>
#include <string_view>

#include "tests/battle_view/BattleViewFixture.h"

namespace engine {
class Texture;
}

namespace battle_view_test {

// The battle screen in a window of the given size, its texts drawn with the real fonts, rendered by the
// software renderer.
class BattlePictureFixture : public BattleViewFixture {
protected:
    BattlePictureFixture(int width, int height) : mWidth(width), mHeight(height) {}

    void SetUp() override;
    void TearDown() override;

    // The current frame, saved under that name; null (the test failed) when it could not be drawn.
    std::shared_ptr<engine::Texture> Render(std::string_view name) const;

private:
    int mWidth;
    int mHeight;
};

}  // namespace battle_view_test
