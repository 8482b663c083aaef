#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/RuntimeCard.h"
#include "engine/core/Math.h"
#include "tests/support/EngineFixture.h"

namespace Duelframe {
class PlayerInfo;
}
namespace engine {
class Camera;
class GameObject;
class Texture;
}  // namespace engine

namespace battle_view_test {

// A headless engine with the sample card table, the card views' templates, fresh stencil counters and a
// board camera over the battle layer (one world unit a pixel, the origin at the picture's centre).
class CardViewFixture : public engine::testing::EngineFixture {
protected:
    static constexpr int kPictureWidth = 480;
    static constexpr int kPictureHeight = 320;

    void SetUp() override;
    void TearDown() override;

    // A card of the sample table with its row's stats, owned by a side of the given team.
    RuntimeCardPtr MakeCard(std::int64_t cardIndex, bool localTeam = true);
    // The template built on the battle layer at that world point; null when it is not registered.
    engine::GameObject* Place(const std::string& templatePath, engine::Vector3 position);
    std::shared_ptr<engine::Texture> Render(const char* name);
    engine::Color PixelAt(const engine::Texture& picture, engine::Vector3 world) const;

    engine::Camera* camera = nullptr;

private:
    std::vector<std::shared_ptr<Duelframe::PlayerInfo>> mOwners;
};

}  // namespace battle_view_test
