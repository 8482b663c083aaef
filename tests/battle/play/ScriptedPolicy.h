#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "battle/BattleStageManager.h"
#include "battle/Player.h"

// Plays the first hand card it can legally play, one after the other once input is back, and passes when
// none is left. Cards it tried that the battle refused are not tried again in the same turn. It either asks
// the driver for the action directly, or plays as a player does: selects the card and touches the point,
// and only while no popup is open and the driver takes input.
class ScriptedPolicy {
public:
    enum class Input { Request, Touch };

    static constexpr float kThinkSeconds = 0.5f;

    static void StartTurn(BattleStageManager& driver, Duelframe::Player& side) {
        Start(driver, side, Input::Request);
    }
    static void StartTurnByTouch(BattleStageManager& driver, Duelframe::Player& side) {
        Start(driver, side, Input::Touch);
    }

    // The point a card would be played on, or null when it has none now.
    static BoardSlot* ChoosePoint(BattleStageManager& battle, Duelframe::Player& side,
                                  const RuntimeCard& card);

private:
    using Tried = std::shared_ptr<std::set<std::int32_t>>;

    static void Start(BattleStageManager& driver, Duelframe::Player& side, Input input);
    static void Think(engine::Ref<BattleStageManager> driverRef, engine::Ref<Duelframe::Player> sideRef,
                      Tried tried, Input input);
    static bool TakesInput(const BattleStageManager& battle, Input input);
    static void Play(BattleStageManager& battle, Duelframe::Player& side, const RuntimeCardPtr& card,
                     BoardSlot& point, Input input);
};
