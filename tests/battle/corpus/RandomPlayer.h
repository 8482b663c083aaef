#pragma once

#include <cstdint>
#include <random>

#include "battle/ISideTurnHooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BattleStageManager;
namespace Duelframe {
class Player;
}

namespace corpus_test {

// A side that makes random legal plays, each once the battle takes moves again and after a random pause
// (often none, so that it moves the very frame input returns), and passes at random or when nothing is
// left. The local side plays through the touch path (lifting the card, then releasing it on a point); the
// other side through the executor, as the computer player does.
class RandomPlayer final : public ISideTurnHooks {
public:
    static constexpr int kMaxPlaysPerTurn = 10;
    static constexpr int kMaxPauseFrames = 90;

    RandomPlayer(BattleStageManager& driver, std::uint64_t seed) : mDriver(driver), mRandom(seed) {}
    ~RandomPlayer() override;
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override;
    void OnEndTurn(Duelframe::Player& side) override;

private:
    engine::Routine PlayTurn(engine::Ref<Duelframe::Player> side);
    // Plays one random legal play; false when there was none.
    bool PlayOne(Duelframe::Player& side);
    void StopTurn();

    BattleStageManager& mDriver;
    std::mt19937_64 mRandom;
    engine::Ref<Duelframe::Player> mRunningOn;
    engine::RoutineHandle mRoutine;
};

}  // namespace corpus_test
