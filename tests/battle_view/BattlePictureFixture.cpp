/*
 * Swaps the process-wide font backend and screen size for the length of a picture test, and
 * renders at that same size.
 */
#include "tests/battle_view/BattlePictureFixture.h"

#include "engine/core/FontBackend.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/render/TtfFontBackend.h"
#include "tests/support/TestPictures.h"

namespace battle_view_test {

void BattlePictureFixture::SetUp() {
    BattleViewFixture::SetUp();
    engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    engine::Screen::SetSize(mWidth, mHeight);
}

// Undoes the overrides before the base tears down; otherwise later tests would keep this window
// size and font backend.
void BattlePictureFixture::TearDown() {
    engine::Fonts::SetBackend(nullptr);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    BattleViewFixture::TearDown();
}

std::shared_ptr<engine::Texture> BattlePictureFixture::Render(std::string_view name) const {
    return engine::testing::RenderSoftwarePicture(mWidth, mHeight, name);
}

}  // namespace battle_view_test
