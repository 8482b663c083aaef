#include "battle/BattleSideFactory.h"

#include "battle/BattleStageManager.h"
#include "battle/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace {

// Stands in for the computer player until it can choose cards: it has no move to make, so it passes.
class PassingComputerHooks final : public ISideTurnHooks {
public:
    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override {
        driver.SendTurnEnd(&side);
    }
};

}  // namespace

BattleSideFactory::Side BattleSideFactory::CreateSide(bool bIsMyteam, bool bComputer) {
    engine::GameObject& object = engine::GameObject::Create(bIsMyteam ? "Player" : "OtherPlayer");
    Side side;
    side.player = engine::Ref<Duelframe::Player>(object.AddComponent<Duelframe::Player>());
    if (bComputer) {
        side.hooks = std::make_unique<PassingComputerHooks>();
    } else {
        side.hooks = std::make_unique<ISideTurnHooks>();
    }
    return side;
}

void BattleSideFactory::DestroySide(Duelframe::Player& side) {
    engine::Destroy(&side.GetGameObject());
}
