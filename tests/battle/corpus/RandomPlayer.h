#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "battle/BoardSlotRegistry.h"
#include "battle/ISideTurnHooks.h"
#include "battle/RuntimeCard.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BattleStageManager;
namespace Duelframe {
class Player;
}

namespace corpus_test {

// Where a side's moves go, and when it may make the next one.
struct SideMoves {
    std::function<bool()> canMove;
    std::function<void(Duelframe::Player&, const RuntimeCardPtr&, BoardSlot&)> play;
    std::function<void(Duelframe::Player&)> pass;

    // In a stage battle: the local side plays through the touch path (lifting the card, then releasing it
    // on the point), the other through the executor, as the computer player does.
    static SideMoves Offline(BattleStageManager& driver, bool bIsMyteam);
};

// A side that makes random legal plays, each once it may move again and after a random pause (often none,
// so that it moves the very frame it may), and passes at random or when nothing is left to play.
class RandomPlayer final : public ISideTurnHooks {
public:
    static constexpr int kMaxPlaysPerTurn = 10;
    static constexpr int kMaxPauseFrames = 90;

    RandomPlayer(BattleStageManager& driver, std::uint64_t seed, SideMoves moves)
        : mDriver(driver), mRandom(seed), mMoves(std::move(moves)) {}
    ~RandomPlayer() override;
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override;
    void OnEndTurn(Duelframe::Player& side) override;

private:
    engine::Routine PlayTurn(engine::Ref<Duelframe::Player> side);
    bool CanMoveOrOver() const;
    // Plays one random legal play; false when there was none.
    bool PlayOne(Duelframe::Player& side);
    void StopTurn();

    BattleStageManager& mDriver;
    std::mt19937_64 mRandom;
    SideMoves mMoves;
    engine::Ref<Duelframe::Player> mRunningOn;
    engine::RoutineHandle mRoutine;
};

}  // namespace corpus_test
