/*
 * Sets up the scene shared by the card view tests and takes it down again, with helpers to make
 * cards, build templates and read pixels. SetUp starts the engine before anything that needs it,
 * and TearDown clears the sprite book, screen size and tables, which outlive a single test, before
 * the engine goes.
 */
#include "tests/battle_view/CardViewFixture.h"

#include <gtest/gtest.h>

#include "battle/PlayerInfo.h"
#include "battle_view/BattleEffects.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardMaskReference.h"
#include "battle_view/CardSpriteBook.h"
#include "battle_view/CardTemplates.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "tests/support/SampleTables.h"
#include "tests/support/TestPictures.h"

namespace battle_view_test {

void CardViewFixture::SetUp() {
    EngineFixture::SetUp();
    engine::testing::LoadSampleBundleTables();
    CardMaskReference::Reset();
    CardTemplates::RegisterAll();
    BattleEffects::RegisterTemplates();
    // The screen matches the picture's size, so the draw points PixelAt computes are pixels of the
    // rendered picture.
    engine::Screen::SetSize(kPictureWidth, kPictureHeight);
    engine::GameObject& eye = BoardShapes::AddObject("Camera", nullptr);
    eye.GetTransform().SetPosition({0, 0, -100});
    camera = &eye.AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: 320 / 2 = 160 units up and down, so 320
    // units fill 320 pixels.
    camera->SetOrthographicSize(kPictureHeight / 2.0f);
    camera->SetFarClipPlane(1000);
    camera->SetBackgroundColor(engine::Color::Black());
    // Only the battle layer is drawn; an object left on another layer is missing from the picture.
    camera->SetCullingMask(1u << BoardShapes::kBattleLayer);
}

void CardViewFixture::TearDown() {
    CardSpriteBook::Clear();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    GameTableManager::DestroyInstanceForTests();
    EngineFixture::TearDown();
}

RuntimeCardPtr CardViewFixture::MakeCard(std::int64_t cardIndex, bool localTeam) {
    auto owner = std::make_shared<Duelframe::PlayerInfo>();
    owner->isMyteam = localTeam;
    RuntimeCardPtr card = RuntimeCard::Create();
    card->SetInfo(cardIndex, 1, owner);
    // The card keeps only a weak link to its owner.
    mOwners.push_back(owner);
    return card;
}

// The position goes on a holder, so the template's own local offset is kept beneath it.
engine::GameObject* CardViewFixture::Place(const std::string& templatePath, engine::Vector3 position) {
    engine::GameObject& holder = BoardShapes::AddObject("Holder", nullptr);
    holder.GetTransform().SetPosition(position);
    return CardArtDrawing::InstantiateUnder(holder, templatePath);
}

std::shared_ptr<engine::Texture> CardViewFixture::Render(const char* name) {
    return engine::testing::RenderSoftwarePicture(kPictureWidth, kPictureHeight, name);
}

engine::Color CardViewFixture::PixelAt(const engine::Texture& picture, engine::Vector3 world) const {
    const engine::Vector2 point = camera->WorldToDrawPoint(world);
    // The cast drops the fraction. A world x of -50 lands on column 240 - 50 = 190, so points must
    // stay within 240 units of the centre sideways and 160 up or down.
    return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace battle_view_test
